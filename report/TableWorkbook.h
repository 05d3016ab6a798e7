// A table as a one-sheet .xlsx workbook: a frozen header row, numbers as numbers.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace tarnelo::report {

struct Table {
    std::string sheetName;
    std::vector<std::string> header;
    std::vector<double> columnWidths;  // characters; missing ones keep the default
    // Each cell empty, a text or a number.
    std::vector<std::vector<std::variant<std::monostate, std::string, double>>> rows;
};

// Writes the workbook through the atomic writer: a reader sees the old file or the whole new
// one. Throws std::runtime_error with the user's message naming the file.
void WriteTableWorkbook(const Table& table, const std::filesystem::path& file);

}  // namespace tarnelo::report
