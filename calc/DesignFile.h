// The design file: the inputs of a design as a person set them, shared by the window and the
// batch command. JSON, extension .tarnelo; no computed result is ever stored in it.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>


namespace tarnelo::calc {

inline constexpr std::string_view kDesignFormat = "tarnelo-design";
inline constexpr int kDesignVersion = 1;
inline constexpr std::string_view kDesignExtension = ".tarnelo";

// The bounds of a design file: what a design can hold, and what the reading, the drawing and the
// note can take in well under a second and a few megabytes. The README and `--help` give them.
inline constexpr std::size_t kMaxDesignFileBytes = 1 << 20;  // 1 MB
inline constexpr int kMaxDesignNesting = 16;                  // levels of objects and arrays
inline constexpr std::size_t kMaxTextCharacters = 500;       // a list text or a title-block entry
inline constexpr std::size_t kMaxRequirementCharacters = 2000;  // one line of the requirements

// A design file that cannot be replayed; what() says, in one line, which key or what of the file
// is wrong, the value found and what is accepted.
class DesignFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every key is optional; a missing one leaves the window's start value.
struct DesignFile {
    std::map<std::string, double> numbers;      // P1, W1, U, Lh, …
    std::map<std::string, std::string> texts;   // list keys (LoadMode, DriveKind, …), Stamp…
    std::optional<std::vector<std::string>> requirements;  // lines of Memo1

    bool operator==(const DesignFile&) const = default;
};

// Checks every key and value. A document without "format" is read as version 1 (the batch
// command's files before the format had a name). A list's value may be the item's key, its text,
// the text of earlier versions or a look-alike form of them; the design holds the item's key.
DesignFile ParseDesignFile(const nlohmann::json& document);
// The text of a file: at most kMaxDesignFileBytes of UTF-8 without a NUL, one JSON object nested
// at most kMaxDesignNesting levels with no key twice in an object and nothing after it.
DesignFile ParseDesignText(std::string_view text);
// Reads and checks a file; a file that cannot be read throws DesignFileError too, and so does
// anything but a regular file (a folder, a pipe, a device such as /dev/zero: refused before
// reading) and a file over kMaxDesignFileBytes.
DesignFile ReadDesignFile(const std::string& path);

// The file's text: "format" and "version" first, then the keys in the order of the form, the
// title block and the requirements; UTF-8, two-space indent, a final line break.
std::string DesignFileText(const DesignFile& design);

}  // namespace tarnelo::calc
