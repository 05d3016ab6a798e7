// Advance widths of DejaVu Sans Condensed Oblique (font units of 2048 per em, capitals 1493
// high), taken from the font file for the characters a drawing uses. The drawing library links
// no font library; tests/drawing/FontAdvanceTest.cpp checks every value of these tables, the em
// and the cap height against the font file the program ships with.
#include "drawing/TextMetrics.h"

#include <algorithm>
#include <array>

namespace tarnelo::drawing {
namespace {

constexpr double kUnitsPerEm = 2048;
constexpr double kCapHeight = 1493;
constexpr int kDefaultAdvance = 1172;

constexpr std::array<short, 95> kAsciiAdvance{
    585,  738,  847,  1544, 1172, 1751, 1437, 506,  719,  719,  921,  1544, 585,  665,  585,  621,
    1172, 1172, 1172, 1172, 1172, 1172, 1172, 1172, 1172, 1172, 621,  621,  1544, 1544, 1544, 978,
    1843, 1260, 1264, 1287, 1419, 1164, 1060, 1428, 1386, 543,  543,  1208, 1026, 1590, 1378, 1450,
    1111, 1450, 1280, 1170, 1125, 1349, 1260, 1822, 1262, 1125, 1262, 719,  621,  719,  1544, 921,
    921,  1129, 1170, 1013, 1170, 1134, 648,  1170, 1168, 512,  512,  1067, 512,  1795, 1168, 1127,
    1170, 1170, 757,  960,  722,  1168, 1090, 1507, 1090, 1090, 967,  1172, 621,  1172, 1544};

// U+0400 ... U+045F
constexpr std::array<short, 96> kCyrillicAdvance{
    1164, 1164, 1449, 1026, 1287, 1170, 543,  543,  543,  2016, 1926, 1449, 1308, 1378, 1123, 1386,
    1260, 1264, 1264, 1026, 1440, 1164, 1985, 1181, 1378, 1378, 1308, 1386, 1590, 1386, 1450, 1386,
    1111, 1287, 1125, 1123, 1586, 1262, 1431, 1263, 1971, 2016, 1534, 1508, 1264, 1287, 1989, 1280,
    1129, 1136, 1086, 968,  1274, 1134, 1660, 980,  1197, 1197, 1113, 1178, 1390, 1205, 1127, 1205,
    1170, 1013, 1073, 1090, 1575, 1090, 1254, 1089, 1686, 1736, 1302, 1455, 1086, 1011, 1551, 1108,
    1134, 1134, 1152, 968,  1011, 960,  512,  512,  512,  1663, 1656, 1201, 1113, 1197, 1090, 1205};

}  // namespace

int AdvanceUnits(char32_t c) {
    if (c >= 0x20 && c < 0x7f) return kAsciiAdvance[c - 0x20];
    if (c >= 0x400 && c < 0x460) return kCyrillicAdvance[c - 0x400];
    switch (c) {
        case 0xB0:
            return 921;  // degree
        case 0x2300:
            return 1109;  // diameter
        case 0xB1:
            return 1544;  // plus-minus
        case 0x2212:
            return 1544;  // minus sign, as wide as the plus
        default:
            return kDefaultAdvance;
    }
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0   ? b
                     : extra == 1 ? (b & 0x1F)
                     : extra == 2 ? (b & 0x0F)
                                  : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (t & 0x3F);
        }
        if (!ok || c > 0x10FFFF) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

// The character a text code "%%x" stands for (UTF-8), or nullptr when "%%x" is no code.
const char* CodeCharacter(char code) {
    switch (code) {
        case 'c':
        case 'C':
            return "\u2300";
        case 'd':
        case 'D':
            return "\u00B0";
        case 'p':
        case 'P':
            return "\u00B1";
        case '%':
            return "%";
        default:
            return nullptr;
    }
}

}  // namespace

std::string DecodeTextCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == '%') {
            if (const char* sub = CodeCharacter(text[i + 2])) {
                out += sub;
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

HeadAdvances HeadAdvancesOf(std::string_view text) {
    const std::size_t n = text.size();
    HeadAdvances heads{std::vector<double>(n + 1, 0), std::vector<bool>(n + 1, false)};
    double units = 0;  // whole numbers: every sum exact, in any order
    for (std::size_t i = 0; i < n;) {
        const char* sub = text[i] == '%' && i + 2 < n && text[i + 1] == '%' ? CodeCharacter(text[i + 2]) : nullptr;
        if (sub) {
            // A head that ends inside the code reads its "%" signs as they are.
            heads.units[i + 1] = units + AdvanceUnits('%');
            heads.units[i + 2] = units + 2 * AdvanceUnits('%');
            heads.inCode[i + 1] = heads.inCode[i + 2] = true;
            units += AdvanceUnits(DecodeUtf8(sub).front());
            i += 3;
        } else {
            const auto b = static_cast<unsigned char>(text[i]);
            const std::size_t length = std::min<std::size_t>(b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4, n - i);
            for (std::size_t k = 1; k < length; ++k) heads.units[i + k] = units;  // not a boundary
            units += AdvanceUnits(DecodeUtf8(text.substr(i, length)).front());
            i += length;
        }
        heads.units[i] = units;
    }
    return heads;
}

double WidthOfUnits(double units, double height, double widthFactor) {
    return units / kCapHeight * height * widthFactor;
}

double TextWidth(std::string_view utf8, double height, double widthFactor) {
    double units = 0;
    for (char32_t c : DecodeUtf8(utf8)) units += AdvanceUnits(c);
    return WidthOfUnits(units, height, widthFactor);
}

double EmSize(double height) {
    return height * kUnitsPerEm / kCapHeight;
}

}  // namespace tarnelo::drawing
