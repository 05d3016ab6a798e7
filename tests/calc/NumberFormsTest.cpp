// The number text form, reading typed numbers, and rounding through decimal digits.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <string>

#include "calc/NumberForms.h"

namespace tarnelo::calc {
namespace {

struct RoundCase {
    double value;
    int n;
    double expected;
};

TEST(RoundDecimals, WorkedExamples) {
    const RoundCase cases[] = {
        {12.34567, 3, 12.346}, {12.3455, 3, 12.346},  {12.3445, 3, 12.344}, {3.9996, 3, 4},
        {0.0004999, 3, 0},     {2.099999, 3, 2.1},    {3.14, 1, 3.1},       {3.97, 1, 4},
        {2.25, 1, 2.2},        {2.35, 1, 2.4},        {0.125, 2, 0.12},     {0.135, 2, 0.14},
        {0.996, 2, 1},         {9.9996, 3, 10},       {5, 3, 5},
        {0.000015, 3, 0},      {0.12501, 2, 0.12},    {12.344501, 3, 12.344},
        {1024.9995, 3, 1025},  {0, 3, 0},             {12.34, 3, 12.34},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundDecimals(c.value, c.n), c.expected) << c.value << " to " << c.n;
    }
}

TEST(RoundDecimals, NegativeValuesAreRoundedAsTheirMagnitude) {
    // Once left with all their digits: -1.23456 stayed -1.23456, a tool shift of -10/63 was shown
    // as "-0,158730158730158".
    const struct {
        double value;
        int n;
        double expected;
        const char* text;
    } cases[] = {
        {-1.23456, 3, -1.235, "\u22121,235"},
        {-0.15873015873015817, 3, -0.159, "\u22120,159"},
        {-2.25, 1, -2.2, "\u22122,2"},  // half to even on the magnitude
        {-3.9996, 3, -4, "\u22124"},    // carry
        {-0.0004999, 3, -0.0, "0"},      // rounds to zero: no minus sign shown
        {-12.5, 3, -12.5, "\u221212,5"},  // few decimals: unchanged
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundDecimals(c.value, c.n), c.expected) << c.value;
        EXPECT_EQ(RoundDecimals(c.value, c.n), -RoundDecimals(-c.value, c.n)) << c.value;
        const ShownNumber shown = RoundDecimalsShown(c.value, c.n);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(shown.value),
                  std::bit_cast<std::uint64_t>(RoundDecimals(c.value, c.n)))
            << c.value;
        EXPECT_EQ(shown.text, c.text) << c.value;
    }
}

TEST(RoundDecimals, ValuesWithFewDecimalsComeBackBitForBit) {
    for (double v : {0.1, 0.3, 12.5, 1e20, 7.0, 2.675, -0.1, -12.5, -2.675, -1e20}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundDecimals(v, 3)), std::bit_cast<std::uint64_t>(v));
    }
    const double negativeZero = -0.0;
    EXPECT_TRUE(std::signbit(RoundDecimals(negativeZero, 3)));
}

// A person reads the minus sign "−" (U+2212), a program the hyphen-minus: the same digits.
TEST(NumberText, Forms) {
    const struct {
        double value;
        const char* text;
        const char* plain;  // the form for programs, where it differs
    } cases[] = {
        {10, "10"},          {0.5, "0,5"},          {0.00012, "0,00012"}, {0.000015, "1,5E\u22125", "1,5E-5"},
        {2e20, "2E20"},      {-3, "\u22123", "-3"},  {0, "0"},             {-0.0, "0"},
        {-0.15873015873015817, "\u22120,158730158730158", "-0,158730158730158"},
        {-2.5e-7, "\u22122,5E\u22127", "-2,5E-7"},  {-2e20, "\u22122E20", "-2E20"},
        {12.34, "12,34"},    {683.333, "683,333"},  {0.0001, "0,0001"},   {1e15, "1E15"},
        {999999999999999, "999999999999999"},       {1.0 / 3.0, "0,333333333333333"},
        {137509870.83139777, "137509870,831398"},   {2.0 / 3.0 * 1e-7, "6,66666666666667E\u22128", "6,66666666666667E-8"},
        {0.1 + 0.2, "0,3"},  {-std::numeric_limits<double>::infinity(), "\u2212INF", "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
        EXPECT_EQ(PlainNumberText(c.value), c.plain ? c.plain : c.text) << c.value;
        // Both read back as the value they show.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(ParseNumber(NumberText(c.value)), ParseNumber(PlainNumberText(c.value))) << c.value;
        }
    }
    EXPECT_EQ(FixedNumberText(-1.5e-5), "\u22120,000015");
    // A value rounding to zero shows no sign.
    EXPECT_EQ(NumberText(RoundDecimals(-0.0004, 3)), "0");
}

TEST(ParseNumber, ReadsAWholeNumberOrNothing) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5}, {" 7 ", 7.0},   {"-3", -3.0},  {"-0", 0.0},   {"+2,5", 2.5},
        {"1,5E-5", 1.5e-5}, {"2e3", 2000.0}, {",5", 0.5}, {"12.5", 12.5}, {"2e4", 20000.0},
        // Thousands as people separate them: a space, a no-break space, a narrow one.
        {"20 000", 20000.0}, {"20\u00A0000", 20000.0}, {"1\u202F234\u00A0567,5", 1234567.5},
        {"1 000", 1000.0},
        // A text that is a number only in part gives nothing, never its first digits.
        {"2o000", std::nullopt}, {"1o", std::nullopt}, {"2 0000", std::nullopt},
        {"20 00", std::nullopt}, {"1234 567", std::nullopt}, {"20 000 ", 20000.0},
        {"1.5,2", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt},
        {"1,2,3", std::nullopt}, {"1E", std::nullopt}, {"1 ,5", std::nullopt},
        {"--1", std::nullopt}, {"1E999", std::nullopt}, {"12,5x", std::nullopt},
        // A minus as a person types it: the minus sign, or the en dash that looks like it.
        {"\u22125", -5.0}, {"\u20135", -5.0}, {" \u22120,5 ", -0.5}, {"1,5E\u22125", 1.5e-5},
        {"2e\u20133", 0.002}, {"\u2212", std::nullopt}, {"\u2212\u22125", std::nullopt},
        {"\u2014" "5", std::nullopt}, {"5\u2212", std::nullopt}, {"\xE2\x88", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(122.5), 122);
    EXPECT_EQ(RoundHalfEven(128.5000001), 129);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

}  // namespace
}  // namespace tarnelo::calc

namespace tarnelo::calc {
namespace {

// The 15-digit text built the slow, exact way: printf-style rounding of the binary value.
std::string ReferenceDigits(double v) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    return std::string(buf, r.ptr);
}

// The seven steps of the rounding rule, literally, on texts: an independent reference.
double ReferenceRound(double value, int n) {
    if (value < 0) return -ReferenceRound(-value, n);
    if (value == 0) return value;
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, r.ptr);
    const size_t e = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    const int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string I, F;
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) I += i < static_cast<int>(digits.size()) ? digits[i] : '0';
        if (static_cast<int>(digits.size()) > exponent + 1) F = digits.substr(exponent + 1);
    } else {
        I = "0";
        F = std::string(-exponent - 1, '0') + digits;
    }
    if (static_cast<int>(F.size()) <= n) return value;
    auto at = [&](int pos) { return pos <= static_cast<int>(F.size()) ? F[pos - 1] - '0' : 0; };
    const int N = at(n) * 100 + at(n + 1) * 10 + at(n + 2);
    int q = N / 100;
    if (N % 100 > 50 || (N % 100 == 50 && q % 2 == 1)) ++q;
    double result = 0;
    if (q <= 9) {
        const std::string text = I + "." + F.substr(0, n - 1) + char('0' + q);
        std::from_chars(text.data(), text.data() + text.size(), result);
        return result;
    }
    const std::string text = I + "." + F.substr(0, n);
    std::from_chars(text.data(), text.data() + text.size(), result);
    const double sum = result + (n == 1 ? 0.1 : 0.001);
    std::string shown = FixedNumberText(sum);
    if (auto comma = shown.find(','); comma != std::string::npos) {
        if (shown.size() > comma + 1 + n) shown.resize(comma + 1 + n);
        shown[comma] = '.';
    }
    std::from_chars(shown.data(), shown.data() + shown.size(), result);
    return result;
}

TEST(NumberForms, FastPathsAgreeWithTheLiteralRules) {
    // Values of every magnitude, and values lying on 15-digit midpoints, where a shortcut
    // through the shortest digits could round the wrong way.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 20);
    for (int i = 0; i < 200000; ++i) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 4 == 0) {  // a midpoint: 15 digits then a 5
            char text[40];
            auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 15);
            char* e = std::find(text, r.ptr, 'e');
            e[-1] = '5';
            std::from_chars(text, r.ptr, v);
        }
        for (int n : {1, 3}) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundDecimals(v, n)),
                      std::bit_cast<std::uint64_t>(ReferenceRound(v, n)))
                << v << " to " << n;
            const ShownNumber shown = RoundDecimalsShown(v, n);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(shown.value), std::bit_cast<std::uint64_t>(RoundDecimals(v, n)));
            ASSERT_EQ(shown.text, NumberText(shown.value)) << v << " to " << n;
            const ShownNumber negative = RoundDecimalsShown(-v, n);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(negative.value),
                      std::bit_cast<std::uint64_t>(ReferenceRound(-v, n)))
                << -v << " to " << n;
            ASSERT_EQ(negative.text, NumberText(negative.value)) << -v << " to " << n;
        }
        const std::string ref = ReferenceDigits(v);
        const double rounded = std::stod(ref);  // the value rounded to 15 digits (C locale)
        ASSERT_EQ(NumberText(v), NumberText(rounded)) << ref;
    }
}

TEST(NumberForms, WholeDigitRoundingAgreesWithTheDecimalDigits) {
    // Results of the calculation's magnitudes, and values a few units in the last place from
    // the decimals that decide the rounding (x,xxx50, x,xxx49, x,xxx5 and nines that carry).
    std::mt19937_64 random(15122026);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-5, 15);
    std::uniform_int_distribution<std::uint64_t> whole(0, 99999999);
    std::uniform_int_distribution<int> ulps(-3, 3);
    for (int i = 0; i < 300000; ++i) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        const int n = 1 + i % 4;
        if (i % 3 == 1) {  // on a deciding digit: k / 10^(n+2) with a tail of 50, 49 or 99
            static constexpr int kTails[] = {50, 49, 99, 51, 0, 5};
            const std::uint64_t k = whole(random) * 100 + static_cast<std::uint64_t>(kTails[i % 6]);
            v = static_cast<double>(k) / std::pow(10.0, n + 2);
        }
        if (i % 3 == 2) {
            for (int u = ulps(random); u != 0; u += u > 0 ? -1 : 1) {
                v = std::nextafter(v, u > 0 ? INFINITY : 0.0);
            }
        }
        if (!(v > 0)) continue;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundDecimals(v, n)),
                  std::bit_cast<std::uint64_t>(RoundDecimalsByDecimalDigits(v, n)))
            << std::bit_cast<std::uint64_t>(v) << " to " << n;
        if (i % 16 == 0) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundDecimals(v, n)),
                      std::bit_cast<std::uint64_t>(ReferenceRound(v, n)))
                << v << " to " << n;
        }
        ASSERT_EQ(RoundDecimalsShown(v, n).text, NumberText(RoundDecimals(v, n))) << v << " to " << n;
    }
}

}  // namespace
}  // namespace tarnelo::calc
