// UTF-8 checked byte by byte, as RFC 3629 defines it.
#include "calc/SafeText.h"

#include <cstdio>

namespace tarnelo {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed sequence at s[i], 0 when there is none, with its code point.
std::size_t SequenceAt(std::string_view s, std::size_t i, char32_t& code) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        code = b;
        return 1;
    }
    std::size_t length = 0;
    char32_t c = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
        if (b == 0xE0) low = 0xA0;   // no overlong form
        if (b == 0xED) high = 0x9F;  // no surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
        if (b == 0xF0) low = 0x90;   // no overlong form
        if (b == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (t < low || t > high) : (t & 0xC0) != 0x80) return 0;
        c = (c << 6) | (t & 0x3F);
    }
    code = c;
    return length;
}

bool XmlForbidden(char32_t c) {
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

template <bool kXml>
std::string Clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceAt(text, i, code);
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        if constexpr (kXml) {
            if (XmlForbidden(code)) {
                i += length;
                continue;
            }
            if (code == 0xFFFE || code == 0xFFFF) {
                out += kReplacement;
                i += length;
                continue;
            }
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// A character as the text "\x1B" (ASCII or a stray byte) or "\u0085".
std::string Escaped(char32_t code, bool asByte) {
    char text[12];
    if (asByte || code < 0x80) {
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(code));
    } else {
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(code));
    }
    return text;
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// Appends the first `limit` characters of `text`, escaped; returns how many characters the
// whole text has.
std::size_t AppendShown(std::string& out, std::string_view text, bool keepLineBreaks,
                        std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        char32_t code = 0;
        const std::size_t length = SequenceAt(text, i, code);
        const bool shown = characters < limit;
        if (length == 0) {
            if (shown) out += Escaped(static_cast<unsigned char>(text[i]), true);
            ++i;
            continue;
        }
        if (shown) {
            if (IsControl(code) && !(keepLineBreaks && code == '\n')) {
                out += Escaped(code, false);
            } else {
                out.append(text.substr(i, length));
            }
        }
        i += length;
    }
    return characters;
}

}  // namespace

std::optional<char32_t> FirstControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceAt(text, i, code);
        if (length > 0 && IsControl(code)) return code;
        i += length > 0 ? length : 1;
    }
    return std::nullopt;
}

std::size_t FirstIllFormedByte(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceAt(text, i, code);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string ShownText(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    AppendShown(out, text, keepLineBreaks, std::string_view::npos);
    return out;
}

std::string ShortValue(std::string_view text, std::size_t limit) {
    std::string out;
    const std::size_t characters = AppendShown(out, text, false, limit);
    if (characters > limit) out += "… (усього " + std::to_string(characters) + " символів)";
    return out;
}

std::string ValidUtf8(std::string_view text) {
    return Clean<false>(text);
}

std::string XmlSafeText(std::string_view text) {
    return Clean<true>(text);
}

}  // namespace tarnelo
