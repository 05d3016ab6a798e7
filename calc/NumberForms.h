// Number forms of the program: the text of a number, reading a typed number, and rounding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnelo::calc {

// The minus sign of every number a person reads (U+2212, as Ukrainian typesetting writes it).
inline constexpr std::string_view kMinusSign = "\u2212";

// The text form of every number the program shows: 15 significant digits, decimal comma, no
// thousands separator, no trailing fractional zeros, scientific form ("1,5E−5") outside
// 0.0001 <= |v| < 1e15, a negative value and a negative exponent with the minus sign "−"
// ("−0,5"); a value that is zero, of either sign, is "0". Independent of the locale.
std::string NumberText(double value);

// NumberText with the ASCII hyphen-minus for a sign ("-0,5", "1,5E-5"): the form for texts a
// program reads back (coordinates of the command script, table files, design-file texts).
std::string PlainNumberText(double value);

// The fixed-notation digits of NumberText for every magnitude ("0,000015", "100000000000000000000").
std::string FixedNumberText(double value);

// Reads a number as a person types it: optional blanks, sign, digits with one decimal comma or
// point, optional exponent ("E" or "e", sign, digits). A minus is the hyphen-minus "-", the minus
// sign "−" or its look-alike the en dash "–". The whole part may separate thousands by
// a space, a no-break space or a narrow no-break space, in groups of three ("20 000"). An empty
// text, letters, a misplaced separator or a number beyond the doubles give no value: a text is
// read whole or not at all.
std::optional<double> ParseNumber(std::string_view text);

// Rounds a value to n decimals through its decimal digits: only the digits at positions n, n+1
// and n+2 decide, half-even on the last two. A negative value is rounded as its magnitude
// (RoundDecimals(-v) = -RoundDecimals(v)); zero and a value with n or fewer decimals come back
// unchanged, bit for bit.
double RoundDecimals(double value, int n);

// RoundDecimals of a positive value through its decimal text only, without the whole-number
// path RoundDecimals takes for common magnitudes; the two agree bit for bit.
double RoundDecimalsByDecimalDigits(double value, int n);

// RoundDecimals together with the number text of its result, formed from the same digits.
struct ShownNumber {
    double value;
    std::string text;
};
ShownNumber RoundDecimalsShown(double value, int n);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

}  // namespace tarnelo::calc
