// Locking, staging and putting in place the files of a batch run.
#include "cli/OutputFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tarnelo::cli {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw OutputFolderError("Не вдалося " + what + " «" + path.string() + "»: " +
                            SystemErrorReason(error) + ".");
}

// mkdir -p in the user's words: each missing folder of the path made in turn.
void MakeFolders(const fs::path& folder) {
    fs::path path;
    for (const fs::path& part : folder) {
        path /= part;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                throw OutputFolderError("Не вдалося створити теку «" + folder.string() + "»: «" +
                                        path.string() + "» — це файл, а не тека.");
            }
            continue;
        }
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail("створити теку", path, errno);
    }
}

bool IsRegularFile(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Exists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool IsFolder(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Swaps two names atomically; false where the file system cannot (then a plain rename is used).
int Exchange(const fs::path& a, const fs::path& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return 0;
    return errno;
}

}  // namespace

OutputFolder::OutputFolder(const fs::path& folder, bool wait)
    : folder_(folder.empty() ? fs::path(".") : folder) {
    MakeFolders(folder_);
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) Fail("відкрити теку", folder_, errno);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) Fail("заблокувати теку", folder_, errno);
        if (!wait) {
            ::close(fd_);
            throw OutputFolderBusy("Тека «" + folder_.string() +
                                   "» зайнята іншим запуском tarnelo-cli; спробуйте пізніше або "
                                   "запустіть без --no-wait, щоб дочекатися.");
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) Fail("заблокувати теку", folder_, errno);
        }
    }
    RemoveStaleTemporaries(folder_);
    try {
        staging_.emplace(folder_);
    } catch (const FileWriteError& e) {
        ::close(fd_);
        throw OutputFolderError("Не вдалося записати у теку «" + folder_.string() + "»: " + e.reason() + ".");
    }
}

OutputFolder::~OutputFolder() {
    staging_.reset();  // the private folder and what it still holds: unfinished or replaced files
    if (fd_ >= 0) ::close(fd_);  // the lock goes with it
}

void OutputFolder::Commit(const std::vector<std::string>& written, const std::vector<std::string>& ownNames) {
    // A folder at an output's name stops the run before anything moves.
    for (const std::string& name : written) {
        if (IsFolder(folder_ / name)) {
            throw OutputFolderError("Не вдалося записати файл «" + (folder_ / name).string() +
                                    "»: на місці файлу є тека.");
        }
    }
    struct Moved {
        std::string name;
        bool exchanged;  // the earlier file now in the private folder
    };
    std::vector<Moved> moved;
    const auto undo = [&] {
        for (auto m = moved.rbegin(); m != moved.rend(); ++m) {
            const fs::path here = folder_ / m->name, there = staging() / m->name;
            if (m->exchanged) {
                Exchange(there, here);
            } else {
                ::rename(here.c_str(), there.c_str());
            }
        }
    };
    for (const std::string& name : written) {
        const fs::path from = staging() / name, to = folder_ / name;
        int error = 0;
        bool exchanged = false;
        if (Exists(to)) {
            error = Exchange(from, to);
            exchanged = error == 0;
            if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
                error = ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;  // no way back
            }
        } else if (::rename(from.c_str(), to.c_str()) != 0) {
            error = errno;
        }
        if (error != 0) {
            undo();
            Fail("записати файл", to, error);
        }
        moved.push_back({name, exchanged});
    }
    // Our names the run did not write belong to an earlier run. Moved into the private folder
    // first and looked at there, where nobody can swap them: a link or a folder goes back.
    for (const std::string& name : ownNames) {
        if (std::find(written.begin(), written.end(), name) != written.end()) continue;
        const fs::path here = folder_ / name, aside = staging() / (".earlier-" + name);
        if (!IsRegularFile(here)) continue;
        if (::rename(here.c_str(), aside.c_str()) != 0) continue;
        if (!IsRegularFile(aside)) ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, here.c_str(), RENAME_NOREPLACE);
    }
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace tarnelo::cli
