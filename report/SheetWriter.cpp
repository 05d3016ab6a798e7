// The report sheet through libxlsxwriter: one format per distinct cell format, merges, column
// widths, row heights, page setup and window settings.
#include "report/SheetWriter.h"

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "calc/SafeText.h"
#include "report/XlsxCalls.h"
#include "report/WriteFailure.h"

namespace tarnelo::report {
namespace {

uint8_t Alignment(HAlign align) {
    switch (align) {
        case HAlign::Center:
            return LXW_ALIGN_CENTER;
        case HAlign::Left:
            return LXW_ALIGN_LEFT;
        case HAlign::General:
            break;
    }
    return LXW_ALIGN_NONE;
}

class FormatCache {
public:
    explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* Get(const CellFormat& f) {
        for (const auto& [known, format] : formats_) {
            if (known == f) return format;
        }
        lxw_format* format = workbook_add_format(workbook_);
        if (format == nullptr) ThrowSystemError(ENOMEM);
        if (f.bold) format_set_bold(format);
        if (!f.fontName.empty()) format_set_font_name(format, f.fontName.c_str());
        if (f.fontSize > 0) format_set_font_size(format, f.fontSize);
        if (f.align != HAlign::General) format_set_align(format, Alignment(f.align));
        if (f.border) format_set_border(format, LXW_BORDER_THIN);
        if (!f.numberFormat.empty()) format_set_num_format(format, f.numberFormat.c_str());
        if (f.fontColour != 0) format_set_font_color(format, f.fontColour);
        if (f.wrap) format_set_text_wrap(format);
        if (f.alignTop) format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        formats_.emplace_back(f, format);
        return format;
    }

private:
    lxw_workbook* workbook_;
    std::vector<std::pair<CellFormat, lxw_format*>> formats_;
};

void WriteCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const Cell& cell,
               lxw_format* format) {
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
        CheckXlsx(worksheet_write_string(ws, row, col, XmlSafeText(*text).c_str(), format));
    } else if (const double* number = std::get_if<double>(&cell.value)) {
        CheckXlsx(worksheet_write_number(ws, row, col, *number, format));
    } else {
        CheckXlsx(worksheet_write_blank(ws, row, col, format));
    }
}

std::string CloseFailure(lxw_error error, int savedErrno) {
    switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return SystemErrorReason(ENOMEM);
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
            return "не вдалося створити проміжний файл у теці звіту" +
                   (savedErrno != 0 ? " (" + SystemErrorReason(savedErrno) + ")" : std::string());
        default:
            if (savedErrno != 0) return SystemErrorReason(savedErrno);
            return std::string("не вдалося записати файл (") + lxw_strerror(error) + ")";
    }
}

// One worksheet with its cells, page setup and window settings.
lxw_worksheet* WriteWorksheet(lxw_workbook* wb, FormatCache& formats, const ReportSheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.c_str());
    if (ws == nullptr) throw WriteFailure("не вдалося створити аркуш");

    for (lxw_col_t col = 0; col < sheet.columnWidths.size(); ++col) {
        CheckXlsx(worksheet_set_column(ws, col, col, sheet.columnWidths[col], nullptr));
    }
    for (lxw_row_t r = 0; r < sheet.rows.size(); ++r) {
        const SheetRow& row = sheet.rows[r];
        if (row.height > 0) CheckXlsx(worksheet_set_row(ws, r, row.height, nullptr));
        if (row.merged) {
            const Cell& first = row.cells[0];
            const auto* text = std::get_if<std::string>(&first.value);
            const std::string safe = text != nullptr ? XmlSafeText(*text) : std::string();
            CheckXlsx(worksheet_merge_range(ws, r, 0, r, row.cells.size() - 1, safe.c_str(),
                                        formats.Get(first.format)));
            continue;
        }
        for (lxw_col_t col = 0; col < row.cells.size(); ++col) {
            WriteCell(ws, r, col, row.cells[col], formats.Get(row.cells[col].format));
        }
    }

    worksheet_set_margins(ws, sheet.marginInches, sheet.marginInches, sheet.marginInches,
                          sheet.marginInches);
    if (sheet.landscape) worksheet_set_landscape(ws);
    if (sheet.paperSize > 0) worksheet_set_paper(ws, static_cast<uint8_t>(sheet.paperSize));
    if (sheet.printAreaRows > 0) {
        CheckXlsx(worksheet_print_area(ws, 0, 0, sheet.printAreaRows - 1,
                                   static_cast<lxw_col_t>(sheet.columnWidths.size() - 1)));
    }
    if (sheet.fitToPageWidth) worksheet_fit_to_pages(ws, 1, 0);
    if (sheet.repeatRow >= 0) {
        const auto row = static_cast<lxw_row_t>(sheet.repeatRow);
        CheckXlsx(worksheet_repeat_rows(ws, row, row));
    }
    if (!sheet.showGridlines) worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    worksheet_set_zoom(ws, static_cast<uint16_t>(sheet.zoom));
    worksheet_set_selection(ws, 0, 0, 0, 0);
    return ws;
}

}  // namespace

void WriteSheetPackage(const ReportSheet& sheet, const std::filesystem::path& file,
                       std::time_t created) {
    CNumericLocale cLocale;
    QuietStderr quiet;
    std::string folder = file.parent_path().string();
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    WorkbookGuard guard{workbook_new_opt(file.c_str(), &options)};
    if (guard.workbook == nullptr) ThrowSystemError(ENOMEM);
    lxw_workbook* wb = guard.workbook;
    // The creation date of docProps/core.xml; the package entries carry libxlsxwriter's fixed
    // 1980-01-01.
    lxw_doc_properties properties{};
    properties.created = created;
    CheckXlsx(workbook_set_properties(wb, &properties));

    // The first sheet's formats are made first, so its cells keep their style numbers whatever
    // follows.
    FormatCache formats(wb);
    lxw_worksheet* first = WriteWorksheet(wb, formats, sheet);
    for (const ReportSheet& following : sheet.followingSheets) WriteWorksheet(wb, formats, following);
    worksheet_activate(first);

    errno = 0;
    lxw_error closed = workbook_close(wb);
    const int savedErrno = errno;
    guard.workbook = nullptr;
    if (closed != LXW_NO_ERROR) throw WriteFailure(CloseFailure(closed, savedErrno));
}

}  // namespace tarnelo::report
