// Text codes of CAD texts and the advance widths of the drawing font, without any font library.
#pragma once

#include <string>
#include <string_view>

namespace tarnelo::drawing {

// The drawing's font: its family, as a renderer asks for it (the oblique face of it), and the
// file a DXF text style names. The window's captions use the same condensed family.
inline constexpr const char* kFontFamily = "DejaVu Sans Condensed";
inline constexpr const char* kFontFile = "DejaVuSansCondensed-Oblique.ttf";

// "%%c" -> diameter sign, "%%d" -> degree sign, "%%p" -> plus-minus, "%%%" -> "%". UTF-8 in and
// out.
std::string DecodeTextCodes(std::string_view text);

// Width in millimetres of a decoded UTF-8 text in DejaVu Sans Condensed Oblique whose capital
// letters are `height` high (a CAD text height is the height of the capitals), its glyphs scaled
// along the baseline by the text style's `widthFactor`.
double TextWidth(std::string_view utf8, double height, double widthFactor = 1);

// Em size of the font for a given capital height.
double EmSize(double height);

// Code points of a UTF-8 text; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tarnelo::drawing
