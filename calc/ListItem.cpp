// Finding a list item by what a file or a person gives for it.
#include "ListItem.h"

#include <array>
#include <cstdint>

namespace tarnelo::calc {
namespace {

// A byte that starts no valid UTF-8 sequence, kept as it is.
constexpr char32_t kRawByte = 0x110000;

// Latin letters (lower case) that print like a Cyrillic letter, with that letter.
constexpr std::array<std::pair<char, char32_t>, 14> kLatinTwins{{
    {'a', U'а'}, {'b', U'в'}, {'c', U'с'}, {'e', U'е'}, {'h', U'н'}, {'i', U'і'}, {'k', U'к'},
    {'m', U'м'}, {'o', U'о'}, {'p', U'р'}, {'t', U'т'}, {'x', U'х'}, {'y', U'у'}, {'0', U'о'},
}};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F'; }

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC' || c == U'\u2018' || c == U'`' ||
           c == U'\u00B4';
}

// Case is lowered before the twin table is searched, because the table holds only small Latin
// letters. Latin "C" becomes "c" and then U+0441, the same code point that Cyrillic "С" (U+0421)
// reaches by adding 0x20.
char32_t Folded(char32_t c) {
    if (c >= kRawByte) return c;
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    // The blocks differ in their distance to the small letters: І (U+0406) needs 0x50 to reach
    // U+0456, which is also the twin of Latin "i".
    if (c >= U'\u0410' && c <= U'\u042F') c += 0x20;                 // А…Я
    else if (c >= U'\u0400' && c <= U'\u040F') c += 0x50;            // Ѐ…Џ: Є, І, Ї, Ё
    else if (c == U'\u0490') c = U'\u0491';                          // Ґ
    if (c < 0x80) {
        for (const auto& [latin, cyrillic] : kLatinTwins) {
            if (static_cast<char32_t>(latin) == c) return cyrillic;
        }
    }
    if (IsApostrophe(c)) return U'\'';
    return c;
}

// Decodes one UTF-8 sequence at `i`; a byte that starts no valid sequence stands for itself.
char32_t Next(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t extra = lead >= 0xF0 && lead < 0xF8   ? 3
                              : lead >= 0xE0 && lead < 0xF0 ? 2
                              : lead >= 0xC0 && lead < 0xE0 ? 1
                                                            : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte,
    // so the caller's loop still advances and no read passes the end.
    if (lead >= 0x80 && (extra == 0 || i + extra >= text.size())) {
        ++i;
        return kRawByte + lead;
    }
    if (extra == 0) {
        ++i;
        return lead;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. D0 A1 gives 0x10, then 0x10 << 6 | 0x21 = 0x421.
    char32_t c = lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is used up; the bytes after it are decoded afresh by the next call.
            ++i;
            return kRawByte + lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += 1 + extra;
    return c;
}

void Append(std::string& out, char32_t c) {
    // Undoes the offset added by Next: 0x1100D0 goes back out as the single byte D0.
    if (c >= kRawByte) {
        out += static_cast<char>(c - kRawByte);
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string FoldLookAlikes(std::string_view text) {
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = Next(text, i);
        if (IsBlank(c)) {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing blanks never reach the output.
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        Append(out, Folded(c));
    }
    return out;
}

// Exact matches are tried over the whole list first, so a later item given exactly wins over an
// earlier one that merely folds alike. Within each pass the first match wins. The returned copy
// still views the list's own characters.
std::optional<ListItem> FindListItem(std::span<const ListItem> items, std::string_view given) {
    for (const ListItem& item : items) {
        if (given == item.text || given == item.key) return item;
    }
    const std::string folded = FoldLookAlikes(given);
    for (const ListItem& item : items) {
        // An item without a former text must skip that comparison, or a blank input, which folds
        // to nothing, would match it.
        if (folded == FoldLookAlikes(item.key) || folded == FoldLookAlikes(item.text) ||
            (!item.former.empty() && folded == FoldLookAlikes(item.former))) {
            return item;
        }
    }
    return std::nullopt;
}

}  // namespace tarnelo::calc
