// Writing a file so that readers see either the old or the complete new content.
#pragma once

#include <filesystem>
#include <string_view>

namespace tarnelo::cad {

// Writes to a temporary file beside `path`, then renames it over `path`. Throws
// std::runtime_error naming the path on failure; the old file stays as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace tarnelo::cad
