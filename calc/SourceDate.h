// The creation date files carry. The program reads it once, at its start (the batch command's
// main, the window's main), and passes it to every writer (the PDFs, the ODT, the report):
// SOURCE_DATE_EPOCH when it is set, so that a design gives the same bytes on every run (the
// reproducible-builds convention); otherwise the moment of writing.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>

namespace tarnelo::calc {

// Seconds since 1970-01-01 00:00 UTC from SOURCE_DATE_EPOCH; nothing when it is unset, not a
// whole number of seconds, or past the year 9999.
inline std::optional<std::time_t> PinnedCreationTime() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || *text == '\0') return std::nullopt;
    constexpr std::time_t kLast = 253402300799;  // 9999-12-31 23:59:59 UTC
    std::time_t seconds = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return std::nullopt;
        seconds = seconds * 10 + (*c - '0');
        if (seconds > kLast) return std::nullopt;
    }
    return seconds;
}

// The one setting of the creation date: read from the environment at the program's start.
struct CreationDate {
    std::optional<std::time_t> pinned;

    static CreationDate FromEnvironment() { return {PinnedCreationTime()}; }
    // The date a file written now carries.
    std::time_t When() const { return pinned ? *pinned : std::time(nullptr); }
};

}  // namespace tarnelo::calc
