// Writing report files: a complete package in a temporary file beside the target, flushed to
// the disk, then moved into place, replacing (WriteReport) or never replacing (CreateReport).
#include "report/Report.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "report/PageBreakPreview.h"
#include "report/ReportSheet.h"
#include "report/SheetWriter.h"
#include "report/WriteFailure.h"

namespace tarnelo::report {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReportName = "Розрахунок черв'ячної передачі";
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

// A file of this process in the target's folder (so that the final move stays on one file
// system), removed when dropped unless released.
class TempFile {
public:
    explicit TempFile(const fs::path& folder) {
        static std::atomic<unsigned> counter{0};
        for (;;) {
            fs::path candidate = folder / (".~tarnelo-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter++) + ".tmp");
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                path_ = std::move(candidate);
                return;
            }
            if (errno != EEXIST) ThrowSystemError(errno);
        }
    }
    TempFile(TempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TempFile& operator=(TempFile&&) = delete;
    ~TempFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    const fs::path& path() const { return path_; }
    void Release() { path_.clear(); }

private:
    fs::path path_;
};

void SyncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowSystemError(errno);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0) ThrowSystemError(error);
}

// Makes the new directory entry durable; a folder that cannot be synced (some network file
// systems) still holds the complete file.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The complete report in a temporary file of `folder`, on the disk.
TempFile Compose(const calc::DesignState& state, const fs::path& folder) {
    const ReportSheet sheet = BuildReportSheet(state);
    TempFile raw(folder);
    WriteSheetPackage(sheet, raw.path());
    TempFile done(folder);
    CopyWithPageBreakPreview(raw.path(), done.path(), kSheetEntry, sheet.zoom);
    SyncFile(done.path());
    return done;
}

// Moves `from` to `to` unless `to` exists. Returns 0 or the error number (EEXIST: taken).
int MoveNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // File systems without that flag: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // No hard links (FAT, some network shares): reserve the name, then move onto the reservation.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(to.c_str());
    return error;
}

[[noreturn]] void Fail(const fs::path& file, std::string_view reason) {
    throw std::runtime_error("Не вдалося записати звіт «" + file.string() +
                             "»: " + std::string(reason) + ".");
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

void WriteReport(const calc::DesignState& state, const fs::path& file) {
    try {
        const fs::path folder = FolderOf(file);
        TempFile done = Compose(state, folder);
        if (::rename(done.path().c_str(), file.c_str()) != 0) ThrowSystemError(errno);
        done.Release();
        SyncFolder(folder);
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
        TempFile done = Compose(state, folder);
        // Another report may take a name between the look and the move: the move never
        // replaces, so it goes on to the next free name.
        for (int number = 1; number <= kMaxReportNumber; ++number) {
            target = ReportName(folder, number);
            if (Taken(target)) continue;
            const int error = MoveNoReplace(done.path(), target);
            if (error == EEXIST) continue;
            if (error != 0) ThrowSystemError(error);
            done.Release();
            SyncFolder(folder);
            return target;
        }
        throw WriteFailure("у теці забагато звітів");
    } catch (const WriteFailure& e) {
        Fail(target, e.what());
    } catch (const std::bad_alloc&) {
        Fail(target, SystemErrorReason(ENOMEM));
    }
}

}  // namespace tarnelo::report
