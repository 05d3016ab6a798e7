// Writing report files through the atomic writer: replacing (WriteReport) or never replacing
// (CreateReport).
#include "report/Report.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "calc/AtomicFile.h"
#include "calc/Steps.h"
#include "report/PageBreakPreview.h"
#include "report/ReportSheet.h"
#include "report/SheetWriter.h"
#include "report/WriteFailure.h"

namespace tarnelo::report {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReportName = calc::text::kProgramTitle;
constexpr std::string_view kReportExtension = ".xlsx";
constexpr int kMaxReportNumber = 100000;
constexpr std::string_view kSheetEntry = "xl/worksheets/sheet1.xml";

NumberedName ReportSeries(const fs::path& folder) {
    return {folder, std::string(kReportName), {std::string(kReportExtension)}, kMaxReportNumber};
}

// A file of our private folder, whole.
std::string ReadPrivateFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) ThrowSystemError(errno != 0 ? errno : EIO);
    return bytes;
}

// The complete report in the temporary file of `done`. libxlsxwriter writes only by file name:
// the package goes to a scratch file inside a private folder beside the target that nobody else
// can enter, then is copied with the page-break view.
void Compose(const calc::DesignState& state, std::time_t created, const PrivateFolder& scratch,
             PendingFile& done) {
    const ReportSheet sheet = BuildReportSheet(state);
    const fs::path raw = scratch.path() / "sheet.xlsx";
    WriteSheetPackage(sheet, raw, created);
    done.Write(PackageWithPageBreakPreview(ReadPrivateFile(raw), kSheetEntry, sheet.zoom));
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

[[noreturn]] void Fail(const fs::path& file, std::string_view reason) {
    throw FileWriteError(file, std::string(reason),
                         "Не вдалося записати звіт «" + file.string() + "»: " + std::string(reason) + ".");
}

}  // namespace

void WriteReport(const calc::DesignState& state, const fs::path& file, std::time_t created) {
    try {
        const PrivateFolder scratch(FolderOf(file));
        PendingFile done(file, scratch.path());
        Compose(state, created, scratch, done);
        done.Commit();
    } catch (const FileWriteError& e) {
        Fail(file, e.reason());
    } catch (const WriteFailure& e) {
        Fail(file, e.what());
    } catch (const std::bad_alloc&) {
        Fail(file, SystemErrorReason(ENOMEM));
    }
}

fs::path NextReportPath(const fs::path& folder) {
    const NumberedName series = ReportSeries(folder);
    const int number = series.FirstFree();
    if (number == 0) Fail(series.At(kMaxReportNumber + 1), "у теці забагато звітів");
    return series.At(number);
}

fs::path CreateReport(const calc::DesignState& state, const fs::path& folder,
                      std::time_t created) {
    const NumberedName series = ReportSeries(folder);
    fs::path target = series.At(1);
    try {
        target = NextReportPath(folder);
        const PrivateFolder scratch(folder);
        PendingFile done(target, scratch.path());
        Compose(state, created, scratch, done);
        if (const int number = series.Commit(done)) return series.At(number);
        throw WriteFailure("у теці забагато звітів");
    } catch (const FileWriteError& e) {
        Fail(target, e.reason());
    } catch (const WriteFailure& e) {
        Fail(target, e.what());
    } catch (const std::bad_alloc&) {
        Fail(target, SystemErrorReason(ENOMEM));
    }
}

}  // namespace tarnelo::report
