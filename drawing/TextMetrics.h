// Text codes of CAD texts and the advance widths of the drawing font, without any font library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The advances, in font units, of every head of a well-formed UTF-8 text as DecodeTextCodes and
// TextWidth take the head alone: units[i] for the head of i bytes, i at a character boundary (a
// "%%c" the head cuts stays "%" signs). inCode[i]: i falls inside a text code, where the text
// after it begins differently than the whole text's reading has it. One pass; the heads of one
// line can be measured without decoding each of them again.
struct HeadAdvances {
    std::vector<double> units;
    std::vector<bool> inCode;
};
HeadAdvances HeadAdvancesOf(std::string_view utf8);

// Advance width of one character in font units (2048 per em); a character the table lacks is as
// wide as a digit.
int AdvanceUnits(char32_t c);

// TextWidth of a text whose advances add up to `units` font units.
double WidthOfUnits(double units, double height, double widthFactor = 1);

// Em size of the font for a given capital height.
double EmSize(double height);

// Code points of a UTF-8 text; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tarnelo::drawing
