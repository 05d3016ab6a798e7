// The calculation note on paper: laid out on A4 pages with the margins of a text document and
// written as PDF (for printing) and as ODT (to edit in a word processor).
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "report/CalculationNote.h"

namespace tarnelo::note {

// The note as a PDF file's bytes: A4 pages, numbered in the upper right corner; `created` is the
// creation date it carries (in UTC).
std::string NotePdf(const report::CalculationNote& note, std::time_t created = std::time(nullptr));
// The note as an OpenDocument text file's bytes, with the same pages.
std::string NoteOdt(const report::CalculationNote& note);

// The ODT written beside a PDF: the same name with the extension .odt.
std::filesystem::path OdtBeside(const std::filesystem::path& pdf);

// Writes both files, each atomically (the PDF first). Throws FileWriteError naming the file.
// A program without a QGuiApplication must make one first (fonts).
void WriteNote(const report::CalculationNote& note, const std::filesystem::path& pdf,
               const std::filesystem::path& odt, std::time_t created = std::time(nullptr));

// Writes the note into `folder` as "Пояснювальна записка.pdf" and ".odt", or under the first
// "… (2)", "… (3)", … whose two names are both free; never replaces a file. Returns the PDF's
// path. Throws FileWriteError naming the file.
std::filesystem::path CreateNote(const report::CalculationNote& note,
                                 const std::filesystem::path& folder,
                                 std::time_t created = std::time(nullptr));

}  // namespace tarnelo::note
