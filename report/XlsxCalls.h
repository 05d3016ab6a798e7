// What every workbook written through libxlsxwriter needs around the library's calls: numbers
// printed in the C locale, the library's English stderr kept from the user, a workbook freed on
// every path, and a failed call turned into a WriteFailure in the user's words.
#pragma once

#include <locale.h>
#include <xlsxwriter.h>

namespace tarnelo::report {

// libxlsxwriter prints numbers with printf ("%.16G"), which follows LC_NUMERIC: under a locale
// with the decimal comma (a desktop program sets the user's locale) it would write "0,44" into
// the XML and the package would be broken. This thread prints in the C locale while it lives.
class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

// libxlsxwriter prints its failures on stderr in English with its source file and line
// ("[ERROR][./src/packager.c:1541]: Error = Error writing to file"); the caller says them again
// in the user's words. Stderr goes to /dev/null while it lives.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// The workbook is freed by workbook_close, which also writes it; a workbook abandoned on an
// error is freed unwritten.
struct WorkbookGuard {
    lxw_workbook* workbook;
    ~WorkbookGuard() {
        if (workbook != nullptr) lxw_workbook_free(workbook);
    }
};

// Throws WriteFailure (or the system error of a failed allocation) unless the call succeeded.
void CheckXlsx(lxw_error error);

}  // namespace tarnelo::report
