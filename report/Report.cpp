// Writing report files through the atomic writer: replacing (WriteReport) or never replacing
// (CreateReport).
#include "report/Report.h"

#include <cerrno>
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

fs::path ReportName(const fs::path& folder, int number) {
    std::string name(kReportName);
    if (number > 1) name += " (" + std::to_string(number) + ")";
    name += kReportExtension;
    return folder / name;
}

// Anything at the path, a dangling link included, takes the name. A path that cannot be
// examined (no such folder, no rights) counts as free: writing there then fails with the real
// reason, and the final move never replaces a file anyway.
bool Taken(const fs::path& p) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(p, ec);
    return !ec && status.type() != fs::file_type::not_found;
}

// The complete report in the temporary file of `done`. libxlsxwriter and minizip write only by
// file name: the package goes to a scratch file first, then is copied with the page-break view.
void Compose(const calc::DesignState& state, PendingFile& done) {
    const ReportSheet sheet = BuildReportSheet(state);
    PendingFile raw(done.target());  // never committed: removed when dropped
    WriteSheetPackage(sheet, raw.temporaryPath());
    CopyWithPageBreakPreview(raw.temporaryPath(), done.temporaryPath(), kSheetEntry, sheet.zoom);
}

[[noreturn]] void Fail(const fs::path& file, std::string_view reason) {
    throw std::runtime_error("Не вдалося записати звіт «" + file.string() +
                             "»: " + std::string(reason) + ".");
}

}  // namespace

void WriteReport(const calc::DesignState& state, const fs::path& file) {
    try {
        PendingFile done(file);
        Compose(state, done);
        done.Commit();
    } catch (const FileWriteError& e) {
        Fail(e.file(), e.reason());
    } catch (const WriteFailure& e) {
        Fail(file, e.what());
    } catch (const std::bad_alloc&) {
        Fail(file, SystemErrorReason(ENOMEM));
    }
}

fs::path NextReportPath(const fs::path& folder) {
    for (int number = 1; number <= kMaxReportNumber; ++number) {
        fs::path candidate = ReportName(folder, number);
        if (!Taken(candidate)) return candidate;
    }
    Fail(ReportName(folder, kMaxReportNumber + 1), "у теці забагато звітів");
}

fs::path CreateReport(const calc::DesignState& state, const fs::path& folder) {
    fs::path target = ReportName(folder, 1);
    try {
        target = NextReportPath(folder);
        PendingFile done(target);
        Compose(state, done);
        // Another report may take a name between the look and the move: the move never
        // replaces, so it goes on to the next free name.
        for (int number = 1; number <= kMaxReportNumber; ++number) {
            target = ReportName(folder, number);
            if (Taken(target)) continue;
            done.SetTarget(target);
            if (done.Commit(WhenTaken::Keep)) return target;
        }
        throw WriteFailure("у теці забагато звітів");
    } catch (const FileWriteError& e) {
        Fail(e.file(), e.reason());
    } catch (const WriteFailure& e) {
        Fail(target, e.what());
    } catch (const std::bad_alloc&) {
        Fail(target, SystemErrorReason(ENOMEM));
    }
}

}  // namespace tarnelo::report
