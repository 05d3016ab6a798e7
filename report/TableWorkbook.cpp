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

namespace tarnelo::report {
namespace {

// libxlsxwriter prints numbers with printf, which follows LC_NUMERIC: the C locale while it writes.
class CNumbers {
public:
    CNumbers() {
        c_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (c_ == static_cast<locale_t>(nullptr)) ThrowSystemError(errno);
        previous_ = uselocale(c_);
    }
    ~CNumbers() {
        uselocale(previous_);
        freelocale(c_);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

void CheckTable(lxw_error error) {
    if (error == LXW_NO_ERROR) return;
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) ThrowSystemError(ENOMEM);
    throw WriteFailure(std::string("помилка побудови аркуша (") + lxw_strerror(error) + ")");
}

void ComposeTable(const Table& table, const std::filesystem::path& file) {
    CNumbers cLocale;
    lxw_workbook_options options{};
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    if (wb == nullptr) ThrowSystemError(ENOMEM);
    struct Guard {
        lxw_workbook* wb;
        ~Guard() {
            if (wb != nullptr) lxw_workbook_free(wb);
        }
    } guard{wb};
    if (const auto when = calc::PinnedCreationTime()) {
        lxw_doc_properties properties{};
        properties.created = *when;
        CheckTable(workbook_set_properties(wb, &properties));
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, table.sheetName.c_str());
    if (ws == nullptr) throw WriteFailure("не вдалося створити аркуш");
    lxw_format* bold = workbook_add_format(wb);
    if (bold == nullptr) ThrowSystemError(ENOMEM);
    format_set_bold(bold);
    for (lxw_col_t col = 0; col < table.columnWidths.size(); ++col) {
        CheckTable(worksheet_set_column(ws, col, col, table.columnWidths[col], nullptr));
    }
    for (lxw_col_t col = 0; col < table.header.size(); ++col) {
        CheckTable(worksheet_write_string(ws, 0, col, XmlSafeText(table.header[col]).c_str(), bold));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (lxw_col_t col = 0; col < table.rows[r].size(); ++col) {
            const auto& cell = table.rows[r][col];
            if (const auto* text = std::get_if<std::string>(&cell)) {
                CheckTable(worksheet_write_string(ws, row, col, XmlSafeText(*text).c_str(), nullptr));
            } else if (const double* number = std::get_if<double>(&cell)) {
                CheckTable(worksheet_write_number(ws, row, col, *number, nullptr));
            }
        }
    }
    worksheet_freeze_panes(ws, 1, 0);
    if (!table.header.empty()) {
        CheckTable(worksheet_autofilter(ws, 0, 0, static_cast<lxw_row_t>(table.rows.size()),
                                   static_cast<lxw_col_t>(table.header.size() - 1)));
    }
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    const int savedErrno = errno;
    guard.wb = nullptr;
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
