// The design file of the batch command: which inputs a person would set, read from JSON.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarnelo::cli {

// A design file that cannot be replayed; what() names the key and what is wrong with it.
class DesignFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every key is optional; a missing one leaves the window's start value.
struct DesignFile {
    std::map<std::string, double> numbers;      // P1, W1, U, Lh, …
    std::map<std::string, std::string> texts;   // LoadMode, DriveKind, …, Stamp…
    std::optional<std::vector<std::string>> requirements;  // lines of Memo1
};

DesignFile ParseDesignFile(const nlohmann::json& document);
DesignFile ReadDesignFile(const std::string& path);

}  // namespace tarnelo::cli
