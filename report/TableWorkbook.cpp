// A table as a workbook through libxlsxwriter.
#include "report/TableWorkbook.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <new>

#include "calc/AtomicFile.h"
#include "calc/SafeText.h"
#include "calc/SourceDate.h"
#include "report/WriteFailure.h"
#include "report/XlsxCalls.h"

namespace tarnelo::report {
namespace {

void ComposeTable(const Table& table, const std::filesystem::path& file) {
    CNumericLocale cLocale;
    QuietStderr quiet;
    lxw_workbook_options options{};
    WorkbookGuard guard{workbook_new_opt(file.c_str(), &options)};
    if (guard.workbook == nullptr) ThrowSystemError(ENOMEM);
    lxw_workbook* wb = guard.workbook;
    if (const auto when = calc::PinnedCreationTime()) {
        lxw_doc_properties properties{};
        properties.created = *when;
        CheckXlsx(workbook_set_properties(wb, &properties));
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, table.sheetName.c_str());
    if (ws == nullptr) throw WriteFailure("не вдалося створити аркуш");
    lxw_format* bold = workbook_add_format(wb);
    if (bold == nullptr) ThrowSystemError(ENOMEM);
    format_set_bold(bold);
    for (lxw_col_t col = 0; col < table.columnWidths.size(); ++col) {
        CheckXlsx(worksheet_set_column(ws, col, col, table.columnWidths[col], nullptr));
    }
    for (lxw_col_t col = 0; col < table.header.size(); ++col) {
        CheckXlsx(worksheet_write_string(ws, 0, col, XmlSafeText(table.header[col]).c_str(), bold));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (lxw_col_t col = 0; col < table.rows[r].size(); ++col) {
            const auto& cell = table.rows[r][col];
            if (const auto* text = std::get_if<std::string>(&cell)) {
                CheckXlsx(worksheet_write_string(ws, row, col, XmlSafeText(*text).c_str(), nullptr));
            } else if (const double* number = std::get_if<double>(&cell)) {
                CheckXlsx(worksheet_write_number(ws, row, col, *number, nullptr));
            }
        }
    }
    worksheet_freeze_panes(ws, 1, 0);
    if (!table.header.empty()) {
        CheckXlsx(worksheet_autofilter(ws, 0, 0, static_cast<lxw_row_t>(table.rows.size()),
                                   static_cast<lxw_col_t>(table.header.size() - 1)));
    }
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    const int savedErrno = errno;
    guard.workbook = nullptr;
    if (closed != LXW_NO_ERROR) {
        if (savedErrno != 0) ThrowSystemError(savedErrno);
        throw WriteFailure(std::string("не вдалося записати файл (") + lxw_strerror(closed) + ")");
    }
}

}  // namespace

void WriteTableWorkbook(const Table& table, const std::filesystem::path& file) {
    try {
        PendingFile done(file);
        ComposeTable(table, done.temporaryPath());
        done.Commit();
    } catch (const FileWriteError& e) {
        throw std::runtime_error("Не вдалося записати файл «" + e.file().string() + "»: " + e.reason() + ".");
    } catch (const WriteFailure& e) {
        throw std::runtime_error("Не вдалося записати файл «" + file.string() + "»: " + e.what() + ".");
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("Не вдалося записати файл «" + file.string() + "»: " +
                                 SystemErrorReason(ENOMEM) + ".");
    }
}

}  // namespace tarnelo::report
