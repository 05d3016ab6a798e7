// Output files that readers see whole or not at all: every file the program writes goes here.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnelo {

// Why an output file could not be written. what() is the whole message for the user
// ("Не вдалося записати файл «…»: на диску немає місця."); reason() is the part after the colon,
// for callers that word the message themselves.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(std::filesystem::path file, std::string reason);
    // With the whole message worded by the caller ("Не вдалося записати звіт «…»: …").
    FileWriteError(std::filesystem::path file, std::string reason, const std::string& message);
    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

// The user's words for a system error number ("на диску немає місця", "такої теки немає", ...).
std::string SystemErrorReason(int error);

// What to do when the target's name is already taken at the moment of the move.
enum class WhenTaken { Replace, Keep };

// The new content of a file, gathered in a temporary file of the target's folder (so that the
// final move is a rename on one file system). The temporary gets a fresh random name, is created
// exclusively and never through a symbolic link, with mode 0644 less the umask, is held locked
// (flock) while it is written, and is removed again unless Commit moves it into place. Errors throw FileWriteError naming the target.
class PendingFile {
public:
    // Gives the name of the next temporary to try; a name already taken is not used.
    using TemporaryName = std::string (*)();
    // ".tarnelo-<16 random hex digits>.tmp"
    static std::string RandomTemporaryName();

    explicit PendingFile(std::filesystem::path target,
                         TemporaryName temporaryName = RandomTemporaryName);
    // The temporary in `temporaryFolder` (a PrivateFolder on the target's file system) instead
    // of beside the target: a library that reopens it by name then works where nobody else can
    // swap it.
    PendingFile(std::filesystem::path target, const std::filesystem::path& temporaryFolder);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::filesystem::path& target() const { return target_; }
    // Another name in the same folder (the next free name of a numbered series).
    void SetTarget(std::filesystem::path target);

    void Write(std::string_view bytes);
    // For a library that writes only by file name: it opens, fills and closes this file itself
    // before Commit.
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // Puts the content on the disk, renames the temporary to the target and makes the folder's
    // new entry durable. WhenTaken::Keep never replaces: it returns false, changing nothing, when
    // something already holds the target's name.
    bool Commit(WhenTaken whenTaken = WhenTaken::Replace);

private:
    [[noreturn]] void Fail(int error) const;
    [[noreturn]] void Fail(std::string reason) const;
    int MoveKeepingExisting() const;
    void SyncFolder() const;

    void Create(const std::filesystem::path& temporaryFolder, TemporaryName temporaryName);

    std::filesystem::path target_;
    std::filesystem::path folder_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// A folder of this run's own inside `parent` (".tarnelo-dir-<6 random characters>", mode 0700): nobody else
// can put, swap or link anything in it, so a library that writes by file name writes there.
// Held locked while it lives; removed with everything in it when dropped. Throws FileWriteError
// naming `parent` when it cannot be made.
class PrivateFolder {
public:
    explicit PrivateFolder(const std::filesystem::path& parent);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// A numbered series of names in a folder: "stem.ext", "stem (2).ext", "stem (3).ext", … The first
// extension is the file's, the others name its companions written beside it (a note's ".odt"
// beside its ".pdf"); a number is free when none of its names is taken by anything, a dangling
// link included.
struct NumberedName {
    std::filesystem::path folder;
    std::string stem;
    std::vector<std::string> extensions;
    int limit = 999;

    std::filesystem::path At(int number, std::size_t extension = 0) const;
    // The first free number; 0 when all up to `limit` are taken.
    int FirstFree() const;
    // Moves `pending` in under the first free number, never replacing: a name another program
    // takes between the look and the move sends it on to the next. Returns the number; 0 when
    // the series is full (the temporary then stays uncommitted).
    int Commit(PendingFile& pending) const;
};

// Removes the temporaries that writers killed before their end left in `folder`: those of our
// name pattern that no running writer holds locked, private folders of this user included. Links
// and other files stay. Returns how many went; a folder that cannot be read removes nothing.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Replaces `file` with `bytes`: a reader sees the old content or the whole new one; on failure
// the old file stays as it was and no temporary is left. Throws FileWriteError.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnelo
