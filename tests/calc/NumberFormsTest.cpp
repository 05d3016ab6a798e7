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
        {0.996, 2, 1},         {9.9996, 3, 10},       {-1.23456, 3, -1.23456}, {5, 3, 5},
        {0.000015, 3, 0},      {0.12501, 2, 0.12},    {12.344501, 3, 12.344},
        {1024.9995, 3, 1025},  {0, 3, 0},             {12.34, 3, 12.34},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundDecimals(c.value, c.n), c.expected) << c.value << " to " << c.n;
    }
}

TEST(RoundDecimals, ValuesWithFewDecimalsComeBackBitForBit) {
    for (double v : {0.1, 0.3, 12.5, 1e20, 7.0, 2.675}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundDecimals(v, 3)), std::bit_cast<std::uint64_t>(v));
    }
    const double negativeZero = -0.0;
    EXPECT_TRUE(std::signbit(RoundDecimals(negativeZero, 3)));
}

TEST(NumberText, Forms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10, "10"},          {0.5, "0,5"},          {0.00012, "0,00012"}, {0.000015, "1,5E-5"},
        {2e20, "2E20"},      {-3, "-3"},            {0, "0"},             {-0.0, "0"},
        {12.34, "12,34"},    {683.333, "683,333"},  {0.0001, "0,0001"},   {1e15, "1E15"},
        {999999999999999, "999999999999999"},       {1.0 / 3.0, "0,333333333333333"},
        {137509870.83139777, "137509870,831398"},   {2.0 / 3.0 * 1e-7, "6,66666666666667E-8"},
        {0.1 + 0.2, "0,3"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(ParseNumber, AcceptsTheDecimalCommaOnly) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,5", 12.5}, {" 7 ", 7.0},   {"-3", -3.0},  {"-0", 0.0},   {"+2,5", 2.5},
        {"1,5E-5", 1.5e-5}, {"2e3", 2000.0}, {",5", 0.5},
        {"12.5", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt},
        {"1 000", std::nullopt}, {"1,2,3", std::nullopt}, {"1E", std::nullopt},
        {"--1", std::nullopt}, {"1E999", std::nullopt}, {"12,5x", std::nullopt},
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

TEST(NumberText, FastDigitsAgreeWithExactRounding) {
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
            const ShownNumber shown = RoundDecimalsShown(v, n);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(shown.value), std::bit_cast<std::uint64_t>(RoundDecimals(v, n)));
            ASSERT_EQ(shown.text, NumberText(shown.value)) << v << " to " << n;
        }
        const std::string ref = ReferenceDigits(v);
        const double rounded = std::stod(ref);  // the value rounded to 15 digits (C locale)
        ASSERT_EQ(NumberText(v), NumberText(rounded)) << ref;
    }
}

}  // namespace
}  // namespace tarnelo::calc
