// Texts made safe for the files we write: valid UTF-8, and nothing an XML document cannot hold.
#pragma once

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

}  // namespace tarnelo
