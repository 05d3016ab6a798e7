// Texts made safe for the files we write: valid UTF-8, and nothing an XML document cannot hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnelo {

// `text` with every byte that does not belong to a well-formed UTF-8 sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a code point beyond U+10FFFF)
// replaced by U+FFFD, one for each such byte.
std::string ValidUtf8(std::string_view text);

// ValidUtf8(text) without the characters XML 1.0 cannot hold: the control characters other than
// tab, line feed and carriage return are dropped, the non-characters U+FFFE and U+FFFF become
// U+FFFD. Every writer of SVG, xlsx and DXF texts passes them through here.
std::string XmlSafeText(std::string_view text);

// The byte offset of the first byte of `text` that does not belong to a well-formed UTF-8
// sequence; npos when the whole text is well-formed.
std::size_t FirstIllFormedByte(std::string_view text);

// The first control character of `text` (C0, DEL, C1: what ShownText escapes); none: nullopt.
std::optional<char32_t> FirstControlCharacter(std::string_view text);

// A text for a terminal or a message box: every control character (C0, DEL, C1) shown as
// "\x1B" or "\u0085", every ill-formed byte as "\xFF", so that nothing in it can move the
// cursor, set a title or clear a screen. With `keepLineBreaks` a line feed stays (message boxes
// of several lines); otherwise it is escaped as well.
std::string ShownText(std::string_view text, bool keepLineBreaks = false);

// A value quoted in a message: at most `limit` characters of it, and when it was longer an
// ellipsis and its whole size ("… (усього 1048576 символів)"). Control characters escaped.
std::string ShortValue(std::string_view text, std::size_t limit = 80);

}  // namespace tarnelo
