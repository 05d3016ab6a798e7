// The report as a sheet: every cell with its value and format, the column widths, merges, page
// and window settings. Built from the design state; the package writer turns it into a file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/DesignState.h"

namespace tarnelo::report {

enum class HAlign { General, Center, Left };

struct CellFormat {
    bool bold = false;
    std::string fontName;  // empty: the workbook's default font
    double fontSize = 0;   // points; 0: the default size
    HAlign align = HAlign::General;
    bool border = false;       // thin continuous line on all four sides
    std::string numberFormat;  // empty: General
    std::uint32_t fontColour = 0;  // 0xRRGGBB; 0: the default (automatic) colour
    bool wrap = false;             // long texts wrap within the cell
    bool alignTop = false;         // at the top of a tall row rather than the bottom
    bool operator==(const CellFormat&) const = default;
};

// An empty cell, a text, or a number.
using CellValue = std::variant<std::monostate, std::string, double>;

struct Cell {
    CellValue value;
    CellFormat format;
};

struct SheetRow {
    std::array<Cell, 4> cells;
    bool merged = false;  // A:D merged into one cell that shows A's value
    double height = 0;    // points; 0: the default height
};

struct ReportSheet {
    std::string name;
    std::array<double, 4> columnWidths{};  // in characters of the default font
    std::vector<SheetRow> rows;

    // Page setup
    double marginInches = 0;  // all four margins
    bool landscape = false;
    int paperSize = 0;      // spreadsheet paper code; 0: the printer's default
    int printAreaRows = 0;  // print area A1 to column D of this row
    bool fitToPageWidth = false;  // printed scaled to one page wide
    int repeatRow = -1;           // this row (from 0) printed atop every page; -1: none

    // Window
    bool showGridlines = true;
    bool pageBreakPreview = false;
    int zoom = 100;

    // The sheets that follow this one in the same workbook (the report's design checks); the
    // first sheet is the one shown when the workbook opens.
    std::vector<ReportSheet> followingSheets;
};

// The sheets of a report: the calculation, then the design checks.
ReportSheet BuildReportSheet(const calc::DesignState& state);

// The second sheet, "Перевірки": one row per design check with its value, bound and the
// conclusion sentence, green when it holds and red when not.
ReportSheet BuildChecksSheet(const calc::DesignState& state);

// The number format that shows a stored value as the program's number text shows it: "0" for
// whole numbers, "0.00" for two decimals, "0.0E-0" for the scientific form; a negative value
// gets a second part that writes its minus as the texts do ("0.00;\"−\"0.00").
std::string NumberFormatFor(double value);

// The digits part of NumberFormatFor, without a part for negative values.
std::string DigitsFormatFor(double value);

}  // namespace tarnelo::report
