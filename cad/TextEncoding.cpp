// Windows-1251 <-> UTF-8 with the DXF escape \U+XXXX for the rest.
#include "cad/TextEncoding.h"

#include <array>
#include <cstdio>

#include "calc/SafeText.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

// Upper half of Windows-1251 (0x98 is unassigned).
constexpr std::array<char16_t, 64> kHigh{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char32_t FromByte(unsigned char b) {
    if (b < 0x80) return b;
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return kHigh[b - 0x80];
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
        for (int i = 0; byte < 0 && i < 64; ++i)
            if (kHigh[i] == c && c != 0xFFFD) byte = 0x80 + i;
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
