// Windows-1251 <-> UTF-8 with the DXF escape \U+XXXX for the rest.
#include "cad/TextEncoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "calc/SafeText.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

using UpperHalf = std::array<char32_t, 128>;

// The code points of bytes 0x80..0xFF as glibc's iconv reads Windows-1251; a byte it rejects
// (0x98, unassigned) is U+FFFD.
UpperHalf ReadUpperHalf() {
    iconv_t cd = iconv_open("UTF-32BE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert from CP1251 to UTF-32BE: ") +
                                 std::strerror(errno));
    UpperHalf table{};
    for (int i = 0; i < 128; ++i) {
        char in = static_cast<char>(0x80 + i);
        unsigned char out[8] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (r == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 4) {
            table[i] = 0xFFFD;
            continue;
        }
        table[i] = static_cast<char32_t>(out[0]) << 24 | static_cast<char32_t>(out[1]) << 16 |
                   static_cast<char32_t>(out[2]) << 8 | static_cast<char32_t>(out[3]);
    }
    iconv_close(cd);
    return table;
}

const UpperHalf& High() {
    static const UpperHalf table = ReadUpperHalf();  // built once, thread-safe
    return table;
}

char32_t FromByte(unsigned char b) {
    if (b < 0x80) return b;
    return High()[b - 0x80];
}

}  // namespace

std::string Utf8ToDxf1251(std::string_view utf8) {
    std::string out;
    for (char32_t c : drawing::DecodeUtf8(XmlSafeText(utf8))) {
        if (c < 0x80) {
            // Control characters would break the group-code structure of the file.
            out.push_back(c < 0x20 ? ' ' : static_cast<char>(c));
            continue;
        }
        if (c == 0x2212) {
            // The minus sign has no Windows-1251 code, and the fonts of other DXF readers lack it
            // (LibreCAD draws a box): the hyphen-minus it stands for, which every reader draws.
            out.push_back('-');
            continue;
        }
        int byte = -1;
        if (c >= 0x0410 && c <= 0x044F) byte = 0xC0 + static_cast<int>(c - 0x0410);
        const UpperHalf& high = High();
        for (int i = 0; byte < 0 && c != 0xFFFD && i < 128; ++i)
            if (high[i] == c) byte = 0x80 + i;
        if (byte >= 0) {
            out.push_back(static_cast<char>(byte));
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X",
                          static_cast<unsigned>(c > 0xFFFF ? 0xFFFD : c));
            out += buf;
        }
    }
    return out;
}

std::string Dxf1251ToUtf8(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\' && i + 6 < bytes.size() + 0 && bytes.substr(i + 1, 2) == "U+" &&
            i + 7 <= bytes.size()) {
            unsigned v = 0;
            bool ok = true;
            for (std::size_t k = i + 3; k < i + 7; ++k) {
                char h = bytes[k];
                v <<= 4;
                if (h >= '0' && h <= '9')
                    v |= static_cast<unsigned>(h - '0');
                else if (h >= 'A' && h <= 'F')
                    v |= static_cast<unsigned>(h - 'A' + 10);
                else if (h >= 'a' && h <= 'f')
                    v |= static_cast<unsigned>(h - 'a' + 10);
                else
                    ok = false;
            }
            if (ok) {
                text.push_back(v);
                i += 6;
                continue;
            }
        }
        text.push_back(FromByte(static_cast<unsigned char>(bytes[i])));
    }
    return drawing::EncodeUtf8(text);
}

}  // namespace tarnelo::cad
