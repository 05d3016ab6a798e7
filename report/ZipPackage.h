// Zip packages (the report's .xlsx, the note's .odt) read and written in memory with minizip: no
// file by name, nothing another program could swap in between.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnelo::report {

// 1980-01-01 00:00 as a DOS date and time: the first valid date a zip entry can carry, the one
// libxlsxwriter gives every entry, so that a package is the same whenever it is made.
inline constexpr unsigned long kZipEpoch = (1UL << 21) | (1UL << 16);

struct ZipEntry {
    std::string name;
    // The content; for a raw entry the compressed bytes as the package stores them.
    std::string data;
    bool raw = false;
    int method = 8;   // 8 deflated, 0 stored
    int level = -1;   // zlib's default compression
    unsigned long crc = 0;                // of a raw entry's content
    std::uint64_t uncompressedSize = 0;   // of a raw entry
    unsigned long dosDate = kZipEpoch;
    std::string extra;
    unsigned long internalAttributes = 0;
    unsigned long externalAttributes = 0;
};

// Every entry of the package in its order; `raw` keeps them compressed, as they are stored.
// Throws WriteFailure when the bytes are no zip package.
std::vector<ZipEntry> ReadZip(std::string_view package, bool raw);

// The package of the entries in their order. Throws WriteFailure.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace tarnelo::report
