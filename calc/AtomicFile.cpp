// A temporary file beside the target, written, synced and renamed over it; the folder synced.
#include "calc/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

namespace tarnelo {
namespace {

namespace fs = std::filesystem;

struct ErrorReason {
    int error;
    std::string_view reason;
};

constexpr std::array<ErrorReason, 19> kReasons{{
    {ENOENT, "такої теки немає"},
    {ENOTDIR, "частина шляху не є текою"},
    {EACCES, "немає прав на запис у цю теку"},
    {EPERM, "немає прав на запис у цю теку"},
    {EROFS, "диск доступний лише для читання"},
    {ENOSPC, "на диску немає місця"},
    {EDQUOT, "вичерпано дозволений обсяг диска"},
    {EFBIG, "файл перевищує дозволений розмір"},
    {EISDIR, "на місці файлу є тека"},
    {ENAMETOOLONG, "задовга назва файлу"},
    {EIO, "помилка запису на диск"},
    {ENOMEM, "не вистачає пам'яті"},
    {EMFILE, "відкрито забагато файлів"},
    {ENFILE, "відкрито забагато файлів"},
    {EEXIST, "файл із такою назвою вже є"},
    {EBUSY, "файл зайнятий іншою програмою"},
    {ETXTBSY, "файл зайнятий іншою програмою"},
    {ELOOP, "на місці файлу є символьне посилання"},
    {EXDEV, "тимчасовий файл опинився на іншому диску"},
}};

// Tries before giving up on finding a free temporary name (each try has 64 random bits).
constexpr int kNameTries = 100;

constexpr std::string_view kTemporaryPrefix = ".tarnelo-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kPrivatePrefix = ".tarnelo-dir-";  // and six characters of mkdtemp

// Removes the folder `name` (relative to `at`) and everything in it, never following a link: a
// link inside is removed as a link. Only for our private folders, which nobody else can enter.
bool RemoveTree(int at, const char* name, int depth = 0) {
    const int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view child(entry->d_name);
        if (child == "." || child == "..") continue;
        if (::unlinkat(fd, entry->d_name, 0) == 0) continue;
        if ((errno == EISDIR || errno == EPERM) && depth < 8) RemoveTree(fd, entry->d_name, depth + 1);
    }
    ::closedir(dir);
    return ::unlinkat(at, name, AT_REMOVEDIR) == 0;
}

// True when `name` in the folder is the very file open as `fd` (no link, not replaced).
bool SameFile(int fd, const fs::path& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           S_ISREG(named.st_mode) && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

}  // namespace

std::string PendingFile::RandomTemporaryName() {
    std::random_device random;
    const unsigned long long bits = (static_cast<unsigned long long>(random()) << 32) ^
                                    static_cast<unsigned long long>(random());
    char name[40];
    std::snprintf(name, sizeof name, "%s%016llx%s", kTemporaryPrefix.data(), bits,
                  kTemporarySuffix.data());
    return name;
}

FileWriteError::FileWriteError(fs::path file, std::string reason)
    : std::runtime_error("Не вдалося записати файл «" + file.string() + "»: " + reason + "."),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

FileWriteError::FileWriteError(fs::path file, std::string reason, const std::string& message)
    : std::runtime_error(message), file_(std::move(file)), reason_(std::move(reason)) {}

std::string SystemErrorReason(int error) {
    for (const ErrorReason& r : kReasons) {
        if (r.error == error) return std::string(r.reason);
    }
    return "системна помилка № " + std::to_string(error);
}

PendingFile::PendingFile(fs::path target, TemporaryName temporaryName)
    : target_(std::move(target)),
      folder_(target_.has_parent_path() ? target_.parent_path() : fs::path(".")) {
    Create(folder_, temporaryName);
}

PendingFile::PendingFile(fs::path target, const fs::path& temporaryFolder)
    : target_(std::move(target)),
      folder_(target_.has_parent_path() ? target_.parent_path() : fs::path(".")) {
    Create(temporaryFolder, RandomTemporaryName);
}

void PendingFile::Create(const fs::path& temporaryFolder, TemporaryName temporaryName) {
    for (int i = 0; i < kNameTries; ++i) {
        fs::path candidate = temporaryFolder / temporaryName();
        // O_EXCL with O_CREAT refuses any existing entry, a planted link included.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            if (errno != EEXIST) Fail(errno);
            continue;
        }
        // Locked while it is ours: the clean-up of another run removes only unlocked ones. One
        // that took it between our open and our lock has removed the name: a fresh name then.
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && SameFile(fd_, candidate)) {
            temporary_ = std::move(candidate);
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    Fail(EEXIST);
}

PendingFile::~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void PendingFile::SetTarget(fs::path target) {
    target_ = std::move(target);
}

void PendingFile::Fail(int error) const {
    Fail(SystemErrorReason(error));
}

void PendingFile::Fail(std::string reason) const {
    throw FileWriteError(target_, std::move(reason));
}

void PendingFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PendingFile::Commit(WhenTaken whenTaken) {
    if (temporary_.empty()) Fail("файл уже переміщено");
    if (::fsync(fd_) != 0) Fail(errno);
    // A library that wrote by name must have written this very file: a temporary replaced
    // meanwhile (by a link, say) is not moved into place.
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd_, &opened) != 0) Fail(errno);
    if (::lstat(temporary_.c_str(), &named) != 0) Fail(errno);
    if (!S_ISREG(named.st_mode) || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        Fail("тимчасовий файл підмінено");

    if (whenTaken == WhenTaken::Replace) {
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    } else if (const int error = MoveKeepingExisting(); error == EEXIST) {
        return false;  // the temporary stays ours: another name may take it
    } else if (error != 0) {
        Fail(error);
    }
    temporary_.clear();
    ::close(fd_);  // the content is on the disk already
    fd_ = -1;
    SyncFolder();
    return true;
}

// Moves the temporary to the target unless the target exists. Returns 0 or the error number
// (EEXIST: the name is taken).
int PendingFile::MoveKeepingExisting() const {
    const char* from = temporary_.c_str();
    const char* to = target_.c_str();
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // File systems without that flag: a hard link never replaces either.
    if (::link(from, to) == 0) {
        ::unlink(from);
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // No hard links (FAT, some network shares): reserve the name, then move onto the reservation.
    const int fd = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::close(fd);
    if (::rename(from, to) == 0) return 0;
    const int error = errno;
    ::unlink(to);
    return error;
}

// Makes the new directory entry durable; a folder that cannot be synced (some network file
// systems) still holds the complete file.
void PendingFile::SyncFolder() const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

PrivateFolder::PrivateFolder(const fs::path& parent) {
    std::string name = ((parent.empty() ? fs::path(".") : parent) / kPrivatePrefix).string() + "XXXXXX";
    // mkdtemp makes it with mode 0700 under a fresh name, never through a link.
    if (::mkdtemp(name.data()) == nullptr) throw FileWriteError(parent, SystemErrorReason(errno));
    path_ = name;
    fd_ = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
}

PrivateFolder::~PrivateFolder() {
    RemoveTree(AT_FDCWD, path_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

fs::path NumberedName::At(int number, std::size_t extension) const {
    std::string name = stem;
    if (number > 1) name += " (" + std::to_string(number) + ")";
    return folder / (name + extensions.at(extension));
}

int NumberedName::FirstFree() const {
    const auto taken = [](const fs::path& path) {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0;
    };
    for (int number = 1; number <= limit; ++number) {
        bool free = true;
        for (std::size_t e = 0; e < extensions.size() && free; ++e) free = !taken(At(number, e));
        if (free) return number;
    }
    return 0;
}

int NumberedName::Commit(PendingFile& pending) const {
    for (int tries = 0; tries < limit; ++tries) {
        const int number = FirstFree();
        if (number == 0) return 0;
        pending.SetTarget(At(number));
        if (pending.Commit(WhenTaken::Keep)) return number;
    }
    return 0;
}

int RemoveStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        const fs::path path = folder / std::string(name);
        if (name.size() == kPrivatePrefix.size() + 6 && name.starts_with(kPrivatePrefix)) {
            // A private folder of ours that no living run holds; never through a link, never
            // another user's (which we could not enter anyway).
            const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (dir < 0) continue;
            struct stat info {};
            if (::fstat(dir, &info) == 0 && info.st_uid == ::geteuid() &&
                ::flock(dir, LOCK_EX | LOCK_NB) == 0 && RemoveTree(AT_FDCWD, path.c_str()))
                ++removed;
            ::close(dir);
            continue;
        }
        if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size() ||
            !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
            continue;
        // Never through a link, never waiting: a file locked by a running writer stays.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path) &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    PendingFile pending(file);
    pending.Write(bytes);
    pending.Commit();
}

}  // namespace tarnelo
