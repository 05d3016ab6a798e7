// Number forms: NumberText, ParseNumber, RoundDecimals, RoundHalfEven.
#include "NumberForms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tarnelo::calc {
namespace {

// A positive finite value rounded to at most 15 significant digits: digits "d1d2...dk" (no
// trailing zeros, k >= 1) and the decimal exponent of d1.
struct Decimal15 {
    char digits[20];
    int count = 0;
    int exponent = 0;
};

// Splits "d.ddde+XX" into its digits and decimal exponent.
void ReadScientific(const char* begin, const char* end, char* digits, int& count, int& exponent) {
    count = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;  // sign
    exponent = 0;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (negative) exponent = -exponent;
}

Decimal15 ToDecimal15(double magnitude) {
    Decimal15 d;
    char buf[40];
    // The shortest round-trip digits S of the value. With 15 or fewer digits S is the value
    // rounded to 15 digits. With more, rounding S gives the same as rounding the exact value,
    // except when S lies exactly halfway between two 15-digit decimals: had the exact value
    // been on the other side of that midpoint, the midpoint itself (shorter, or as short and
    // closer) would have been the shortest digits. Only that tie needs the exact expansion.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    char digits[20];
    int count = 0;
    int exponent = 0;
    ReadScientific(buf, res.ptr, digits, count, exponent);

    if (count > 15) {
        const int d16 = digits[15] - '0';
        const bool beyond = count > 16 && digits[16] != '0';
        if (d16 == 5 && !beyond) {
            res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
            ReadScientific(buf, res.ptr, digits, count, exponent);
        } else {
            count = 15;
            if (d16 >= 5) {  // round up, carrying through nines
                int i = 14;
                while (i >= 0 && digits[i] == '9') digits[i--] = '0';
                if (i >= 0) {
                    ++digits[i];
                } else {
                    digits[0] = '1';
                    ++exponent;
                }
            }
        }
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    std::memcpy(d.digits, digits, static_cast<size_t>(count));
    d.count = count;
    d.exponent = exponent;
    return d;
}

void AppendFixed(std::string& out, const Decimal15& d) {
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i) out.push_back(i < d.count ? d.digits[i] : '0');
        if (d.count > d.exponent + 1) {
            out.push_back(',');
            out.append(d.digits + d.exponent + 1, d.digits + d.count);
        }
    } else {
        out.append("0,");
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out.append(d.digits, d.digits + d.count);
    }
}

std::string SpecialText(double value, std::string_view minus) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? std::string(minus) + "INF" : "INF";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The length of a thousands separator at `i`: a space, a no-break space (U+00A0) or a narrow
// no-break space (U+202F) in UTF-8; 0 for anything else.
std::size_t ThousandsGap(std::string_view t, std::size_t i) {
    if (t[i] == ' ') return 1;
    if (t.substr(i, 2) == "\xC2\xA0") return 2;
    if (t.substr(i, 3) == "\xE2\x80\xAF") return 3;
    return 0;
}

constexpr std::array<double, 10> kPowersDown = {1.0,   0.1,    0.01,    0.001,    0.0001,
                                                1e-05, 1e-06,  1e-07,   1e-08,    1e-09};

// The number of a text written with "." (built here, always well formed).
double ParsePointText(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

namespace {

// The number text with `minus` for the signs of the value and of its exponent.
std::string FormatNumber(double value, std::string_view minus) {
    if (!std::isfinite(value)) return SpecialText(value, minus);
    if (value == 0) return "0";
    const Decimal15 d = ToDecimal15(std::fabs(value));
    char buf[56];
    char* p = buf;
    if (value < 0) p = std::copy(minus.begin(), minus.end(), p);
    if (d.exponent >= -4 && d.exponent <= 14) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i) *p++ = i < d.count ? d.digits[i] : '0';
            if (d.count > d.exponent + 1) {
                *p++ = ',';
                for (int i = d.exponent + 1; i < d.count; ++i) *p++ = d.digits[i];
            }
        } else {
            *p++ = '0';
            *p++ = ',';
            for (int i = 0; i < -d.exponent - 1; ++i) *p++ = '0';
            for (int i = 0; i < d.count; ++i) *p++ = d.digits[i];
        }
    } else {
        *p++ = d.digits[0];
        if (d.count > 1) {
            *p++ = ',';
            for (int i = 1; i < d.count; ++i) *p++ = d.digits[i];
        }
        *p++ = 'E';
        if (d.exponent < 0) p = std::copy(minus.begin(), minus.end(), p);
        p = std::to_chars(p, buf + sizeof buf, d.exponent < 0 ? -d.exponent : d.exponent).ptr;
    }
    return std::string(buf, p);
}

// The length of a minus at `i`: the hyphen-minus, the minus sign U+2212 or the en dash U+2013
// (UTF-8); 0 for anything else.
std::size_t MinusAt(std::string_view t, std::size_t i) {
    if (t[i] == '-') return 1;
    if (t.substr(i, 3) == "\xE2\x88\x92" || t.substr(i, 3) == "\xE2\x80\x93") return 3;
    return 0;
}

}  // namespace

std::string NumberText(double value) { return FormatNumber(value, kMinusSign); }

std::string PlainNumberText(double value) { return FormatNumber(value, "-"); }

std::string FixedNumberText(double value) {
    if (!std::isfinite(value)) return SpecialText(value, kMinusSign);
    if (value == 0) return "0";
    std::string out;
    if (value < 0) out.append(kMinusSign);
    AppendFixed(out, ToDecimal15(std::fabs(value)));
    return out;
}

std::optional<double> ParseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty() || t.size() > 400) return std::nullopt;

    std::string s;  // the same number with "." for from_chars, sign taken off
    s.reserve(t.size());
    size_t i = 0;
    bool negative = false;
    if (t[i] == '+') {
        ++i;
    } else if (const std::size_t minus = MinusAt(t, i)) {
        negative = true;
        i += minus;
    }
    int mantissaDigits = 0;
    // The whole part, in groups of three after the first when a person separates thousands
    // ("20 000", with a space, a no-break space or a narrow no-break space).
    int group = 0;
    bool grouped = false;
    while (i < t.size()) {
        if (t[i] >= '0' && t[i] <= '9') {
            s.push_back(t[i++]);
            ++mantissaDigits;
            ++group;
            continue;
        }
        const std::size_t gap = ThousandsGap(t, i);
        if (gap == 0 || group == 0 || i + gap >= t.size() || t[i + gap] < '0' || t[i + gap] > '9') {
            break;
        }
        if (grouped ? group != 3 : group > 3) return std::nullopt;
        grouped = true;
        group = 0;
        i += gap;
    }
    if (grouped && group != 3) return std::nullopt;
    // The decimal comma of the program, or a point as many keyboards type it.
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        s.push_back('.');
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { s.push_back(t[i++]); ++mantissaDigits; }
    }
    if (mantissaDigits == 0) return std::nullopt;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        s.push_back('e');
        ++i;
        if (i < t.size() && t[i] == '+') {
            ++i;
        } else if (const std::size_t minus = i < t.size() ? MinusAt(t, i) : 0) {
            negativeExponent = true;
            s.push_back('-');
            i += minus;
        }
        int expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { s.push_back(t[i++]); ++expDigits; }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;

    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (!negativeExponent) return std::nullopt;  // too large for a double
        v = 0;                                       // too small: it reads as zero
    } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return negative ? -v : v;
}

namespace {

constexpr std::array<double, 10> kPowersUp = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53

// The digit at 1-based fractional position p of a decimal.
int FractionDigit(const Decimal15& d, int p) {
    const int index = d.exponent + p;
    return index >= 0 && index < d.count ? d.digits[index] - '0' : 0;
}

// The decimal text "I,F1…Fn", its fraction cut (not rounded) after n digits and, optionally, its
// n-th digit replaced: the number of that text and, when it is below 2^53, the text's digits as
// the integer k = I F1…Fn. One correctly rounded division k / 10^n gives the double nearest to
// the text, as reading the text would.
struct CutDecimal {
    double value;
    std::uint64_t k;
    bool exact;
};

CutDecimal CutToDecimals(const Decimal15& d, int n, int lastDigit) {
    const int intDigits = d.exponent + 1;
    if (intDigits + n <= 15) {
        // k = the digits down to the n-th decimal: the first m significant digits, then zeros.
        const int m = std::min(d.count, intDigits + n);
        std::uint64_t k = 0;
        for (int i = 0; i < m; ++i) k = k * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
        for (int i = std::max(m, 0); i < intDigits + n; ++i) k *= 10;
        if (lastDigit >= 0) k = k - k % 10 + static_cast<std::uint64_t>(lastDigit);
        return {static_cast<double>(k) / kPowersUp[static_cast<size_t>(n)], k, true};
    }
    // Beyond 2^53 the integer is not exact: read the text instead.
    std::string text;
    for (int i = 0; i < intDigits; ++i) text.push_back(i < d.count ? d.digits[i] : '0');
    if (intDigits <= 0) text.push_back('0');
    text.push_back('.');
    for (int p = 1; p <= n; ++p) {
        text.push_back(static_cast<char>('0' + (p == n && lastDigit >= 0 ? lastDigit : FractionDigit(d, p))));
    }
    return {ParsePointText(text), 0, false};
}

// The number text of k / 10^n, for k with at most 15 digits and n <= 4 (always fixed notation).
std::string ScaledText(std::uint64_t k, int n) {
    if (k == 0) return "0";
    char digits[24];
    const int len = static_cast<int>(std::to_chars(digits, digits + sizeof digits, k).ptr - digits);
    int fracEnd = len;  // trailing zeros of the fraction are dropped
    while (fracEnd > len - n && fracEnd > 0 && digits[fracEnd - 1] == '0') --fracEnd;
    char buf[40];
    char* p = buf;
    if (len > n) {
        p = std::copy(digits, digits + (len - n), p);
    } else {
        *p++ = '0';
    }
    if (fracEnd > len - n) {
        *p++ = ',';
        for (int i = len - n; i < 0; ++i) *p++ = '0';
        for (int i = std::max(len - n, 0); i < fracEnd; ++i) *p++ = digits[i];
    }
    return std::string(buf, p);
}

struct RoundedDigits {
    double value;
    std::uint64_t k;  // the rounded value's digits over 10^n, when `exact`
    bool exact;
    bool unchanged;
};

RoundedDigits RoundThroughDecimal(double value, int n);

__extension__ typedef unsigned __int128 Wide;

constexpr std::array<std::uint64_t, 20> kTens = [] {
    std::array<std::uint64_t, 20> tens{};
    std::uint64_t p = 1;
    for (auto& t : tens) {
        t = p;
        p *= 10;
    }
    return tens;
}();

// 10^-5 ... 10^15 as doubles, by exponent + 5: where the decimal exponent of a value is first
// looked for (a power below one is not exact, and the rounding below settles the rest).
constexpr std::array<double, 21> kDecades{1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,
                                           1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                           1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value's 15 significant digits as the integer D = value * 10^F rounded to a whole number,
// with 10^14 <= D < 10^15, computed exactly from the value's binary digits; false when that
// rounding meets an exact tie (the digits then come the long way).
bool Digits15(double value, int& F, std::uint64_t& D) {
    // value = mantissa / 2^shift, a positive normal double.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    // 2^(biased - 1023) <= value < 2^(biased - 1022): the decimal exponent is this or one more
    // (78913 / 2^18 is log10(2) to the digits that matter here).
    int e10 = ((biased - 1023) * 78913) >> 18;
    if (e10 >= -5 && e10 < 15 && value >= kDecades[static_cast<std::size_t>(e10 + 6)]) ++e10;
    for (int attempt = 0; attempt < 3; ++attempt) {
        F = 14 - e10;
        if (F < 1 || F > 19 || shift <= 0 || shift >= 120) return false;
        const Wide scaled = static_cast<Wide>(mantissa) * kTens[static_cast<std::size_t>(F)];
        const Wide whole = scaled >> shift;
        const Wide rest = scaled - (whole << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest == half) return false;
        const Wide rounded = whole + (rest > half ? 1 : 0);
        if (rounded >= kTens[15]) {
            ++e10;
        } else if (rounded < kTens[14]) {
            --e10;
        } else {
            D = static_cast<std::uint64_t>(rounded);
            return true;
        }
    }
    return false;
}

// D / 10^p, each power a constant the compiler divides by with a multiplication.
template <std::size_t... P>
std::uint64_t DivideByTenOf(std::uint64_t D, int p, std::index_sequence<P...>) {
    std::uint64_t q = 0;
    ((p == static_cast<int>(P) ? (q = D / kTens[P], true) : false) || ...);
    return q;
}
std::uint64_t DivideByTen(std::uint64_t D, int p) {
    return DivideByTenOf(D, p, std::make_index_sequence<18>{});
}

// RoundThroughDigits in whole numbers, for the magnitudes results have (1e-4 up to 1e14): the
// same digits decide, the same division k / 10^n gives the value. Nothing when the value is
// outside that span, its digits meet a tie, or a carry runs through all fifteen digits.
std::optional<RoundedDigits> RoundThroughWholeDigits(double value, int n) {
    if (!(value >= 1e-4 && value < 1e14)) return std::nullopt;
    // A whole number below 1e14 has all its digits and no decimals: it stays as it is.
    if (value == std::trunc(value)) return RoundedDigits{value, 0, false, true};
    int F = 0;
    std::uint64_t D = 0;
    if (!Digits15(value, F, D)) return std::nullopt;
    if (F <= n) return RoundedDigits{value, 0, false, true};
    // The digits down to the (n+2)-th decimal (zeros past the fifteenth digit).
    std::uint64_t upToN2 = 0;
    bool beyondN2 = false;  // a digit other than zero after the (n+2)-th decimal
    if (F - n - 2 >= 0) {
        upToN2 = DivideByTen(D, F - n - 2);
        beyondN2 = D - upToN2 * kTens[static_cast<std::size_t>(F - n - 2)] != 0;
    } else {
        upToN2 = D * 10;
    }
    const std::uint64_t k = upToN2 / 100;
    const int N = static_cast<int>(upToN2 % 1000);
    if (N % 100 == 0 && !beyondN2) return RoundedDigits{value, 0, false, true};  // n decimals or fewer
    const int e = N / 100;
    const int rest = N % 100;
    const bool up = rest > 50 || (rest == 50 && e % 2 == 1);
    const std::uint64_t rounded = k + (up ? 1 : 0);
    if (rounded >= kTens[15]) return std::nullopt;
    return RoundedDigits{static_cast<double>(rounded) / kPowersUp[static_cast<size_t>(n)], rounded, true, false};
}

RoundedDigits RoundThroughDigits(double value, int n) {
    if (!(value > 0) || !std::isfinite(value) || n < 1 || n >= static_cast<int>(kPowersDown.size()))
        return {value, 0, false, true};
    if (n <= 4) {
        if (const auto quick = RoundThroughWholeDigits(value, n)) return *quick;
    }
    return RoundThroughDecimal(value, n);
}

RoundedDigits RoundThroughDecimal(double value, int n) {
    const Decimal15 d = ToDecimal15(value);
    const int fractionDigits = d.count - d.exponent - 1;
    if (fractionDigits <= n) return {value, 0, false, true};

    const int N = FractionDigit(d, n) * 100 + FractionDigit(d, n + 1) * 10 + FractionDigit(d, n + 2);
    int e = N / 100;
    const int rest = N % 100;
    if (rest > 50 || (rest == 50 && e % 2 == 1)) ++e;
    if (e <= 9) {
        const CutDecimal cut = CutToDecimals(d, n, e);
        return {cut.value, cut.k, cut.exact, false};
    }
    // Carry: the first n digits plus one unit of the n-th decimal, written in the number text
    // form and cut after n decimals. When the digits fit an integer k below 10^15 the text of
    // that double sum is exactly the decimal (k + 1) / 10^n: the sum is within 1.5 ulp of it,
    // far inside half a unit of the fifteenth digit, and it has no more than n decimals.
    const CutDecimal first = CutToDecimals(d, n, -1);
    if (first.exact && first.k + 1 < 1000000000000000ULL) {
        const std::uint64_t k = first.k + 1;
        return {static_cast<double>(k) / kPowersUp[static_cast<size_t>(n)], k, true, false};
    }
    const double sum = first.value + kPowersDown[static_cast<size_t>(n)];
    const CutDecimal cut = CutToDecimals(ToDecimal15(sum), n, -1);
    return {cut.value, cut.k, cut.exact, false};
}

}  // namespace

// The rounding through the value's decimal digits alone: the reference the quick path through
// the whole-number digits is checked against.
double RoundDecimalsByDecimalDigits(double value, int n) {
    if (!(value > 0) || !std::isfinite(value) || n < 1 || n >= static_cast<int>(kPowersDown.size()))
        return value;
    return RoundThroughDecimal(value, n).value;
}

// A negative value is rounded as its magnitude, so that -0,15873 shows as -0,159 and not with
// all its digits.
double RoundDecimals(double value, int n) {
    if (value < 0) return -RoundThroughDigits(-value, n).value;
    return RoundThroughDigits(value, n).value;
}

ShownNumber RoundDecimalsShown(double value, int n) {
    if (value < 0) {
        ShownNumber magnitude = RoundDecimalsShown(-value, n);
        magnitude.value = -magnitude.value;
        if (magnitude.text != "0") magnitude.text.insert(0, kMinusSign);
        return magnitude;
    }
    const RoundedDigits r = RoundThroughDigits(value, n);
    if (!r.unchanged && r.exact && r.k < 1000000000000000ULL && n <= 4) {
        return {r.value, ScaledText(r.k, n)};
    }
    return {r.value, NumberText(r.value)};
}

double RoundHalfEven(double value) {
    // Explicit rather than nearbyint(): the result must not depend on the FPU rounding mode.
    const double r = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(r, 2.0) != 0) {
        return r - std::copysign(1.0, value);
    }
    return r;
}

}  // namespace tarnelo::calc
