// The creation date of a written PDF set afterwards (the drawing's and the note's): QPdfWriter
// always writes the current local time, and a date must give the same bytes in every time zone.
// Plain bytes, no Qt: the lowest layer holds it for both writers.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnelo {

// The PDF with its /CreationDate set to `when` in UTC ("D:YYYYMMDDHHmmSSZ") and every
// cross-reference offset behind the date moved by the change in length. A PDF without the date
// or without a cross-reference table comes back unchanged.
std::string WithPdfCreationDate(std::string_view pdf, std::time_t when);

// The same on a file, rewritten in place. False when it cannot be read or written.
bool SetPdfCreationDate(const std::filesystem::path& file, std::time_t when);

}  // namespace tarnelo
