// The output folder of one batch run: locked for the whole run, every file written first into a
// private folder inside it, then the set put in place together.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/AtomicFile.h"

namespace tarnelo::cli {

// The folder cannot be made, locked or filled; what() names it and says why, in Ukrainian.
class OutputFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another run holds the folder and the caller chose not to wait.
class OutputFolderBusy : public OutputFolderError {
public:
    using OutputFolderError::OutputFolderError;
};

class OutputFolder {
public:
    // Makes the folder (and its parents) when missing, takes its lock (an exclusive flock of the
    // folder itself: a second run waits, or with `wait` false throws OutputFolderBusy), removes
    // what killed runs left and makes the private folder the outputs go to.
    OutputFolder(const std::filesystem::path& folder, bool wait);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Where the run writes its files (mode 0700, nobody else can swap anything in it).
    const std::filesystem::path& staging() const { return staging_->path(); }

    // Puts the files `written` of the private folder in place under their names, replacing the
    // earlier ones, all or none: a failure puts back what was moved and throws
    // OutputFolderError. Then the files of `ownNames` this run did not write go: regular files
    // only, never a folder or a link of such a name.
    void Commit(const std::vector<std::string>& written, const std::vector<std::string>& ownNames);

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    std::optional<PrivateFolder> staging_;
};

}  // namespace tarnelo::cli
