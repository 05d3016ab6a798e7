// Number forms: NumberText, ParseNumber, RoundDecimals, RoundHalfEven.
#include "NumberForms.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tarnelo::calc {
namespace {

// A positive finite value rounded to at most 15 significant digits: digits "d1d2...dk" (no
// trailing zeros, k >= 1) and the decimal exponent of d1.
struct Decimal15 {
    char digits[20];
    int count = 0;
    int exponent = 0;
};

Decimal15 ToDecimal15(double magnitude) {
    Decimal15 d;
    char buf[40];
    // Fast path: the shortest round-trip digits. When there are 15 or fewer of them they are the
    // value rounded to 15 digits, because a double's half-ulp is far below half a unit of the
    // fifteenth digit.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', res.ptr - buf));
    int mantissaDigits = (e - buf) - (e - buf > 1 ? 1 : 0);  // minus the point
    if (mantissaDigits > 15) {
        res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
        e = static_cast<const char*>(std::memchr(buf, 'e', res.ptr - buf));
    }
    for (const char* p = buf; p < e; ++p) {
        if (*p != '.') d.digits[d.count++] = *p;
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    int exp = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exp);
    d.exponent = exp;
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

std::string SpecialText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::array<double, 10> kPowersDown = {1.0,   0.1,    0.01,    0.001,    0.0001,
                                                1e-05, 1e-06,  1e-07,   1e-08,    1e-09};

// The number of a text written with "." (built here, always well formed).
double ParsePointText(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace

std::string NumberText(double value) {
    if (!std::isfinite(value)) return SpecialText(value);
    if (value == 0) return "0";
    Decimal15 d = ToDecimal15(std::fabs(value));
    std::string out;
    out.reserve(24);
    if (value < 0) out.push_back('-');
    if (d.exponent >= -4 && d.exponent <= 14) {
        AppendFixed(out, d);
    } else {
        out.push_back(d.digits[0]);
        if (d.count > 1) {
            out.push_back(',');
            out.append(d.digits + 1, d.digits + d.count);
        }
        out.push_back('E');
        char buf[8];
        auto r = std::to_chars(buf, buf + sizeof buf, d.exponent);
        out.append(buf, r.ptr);
    }
    return out;
}

std::string FixedNumberText(double value) {
    if (!std::isfinite(value)) return SpecialText(value);
    if (value == 0) return "0";
    std::string out;
    if (value < 0) out.push_back('-');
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
    if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
    int mantissaDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { s.push_back(t[i++]); ++mantissaDigits; }
    if (i < t.size() && t[i] == ',') {
        s.push_back('.');
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { s.push_back(t[i++]); ++mantissaDigits; }
    }
    if (mantissaDigits == 0) return std::nullopt;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        s.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negativeExponent = t[i] == '-';
            if (negativeExponent) s.push_back('-');
            ++i;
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

double RoundDecimals(double value, int n) {
    if (!(value > 0) || !std::isfinite(value) || n < 1 || n >= static_cast<int>(kPowersDown.size()))
        return value;
    const Decimal15 d = ToDecimal15(value);
    // Integer digits I and fractional digits F of the fixed notation.
    std::string intPart, frac;
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i) intPart.push_back(i < d.count ? d.digits[i] : '0');
        if (d.count > d.exponent + 1) frac.assign(d.digits + d.exponent + 1, d.digits + d.count);
    } else {
        intPart = "0";
        frac.assign(static_cast<size_t>(-d.exponent - 1), '0');
        frac.append(d.digits, d.digits + d.count);
    }
    if (static_cast<int>(frac.size()) <= n) return value;

    auto digitAt = [&](int pos) {  // 1-based position in F; beyond the end counts as 0
        return pos <= static_cast<int>(frac.size()) ? frac[pos - 1] - '0' : 0;
    };
    const int N = digitAt(n) * 100 + digitAt(n + 1) * 10 + digitAt(n + 2);
    int e = N / 100;
    const int rest = N % 100;
    if (rest > 50 || (rest == 50 && e % 2 == 1)) ++e;

    std::string text = intPart;
    text.push_back('.');
    if (e <= 9) {
        text.append(frac, 0, static_cast<size_t>(n - 1));
        text.push_back(static_cast<char>('0' + e));
        return ParsePointText(text);
    }
    // Carry: the first n digits plus one unit of the n-th decimal, cut after n decimals.
    text.append(frac, 0, static_cast<size_t>(n));
    const double sum = ParsePointText(text) + kPowersDown[static_cast<size_t>(n)];
    std::string sumText = FixedNumberText(sum);
    const size_t comma = sumText.find(',');
    if (comma != std::string::npos) {
        if (sumText.size() > comma + 1 + static_cast<size_t>(n)) sumText.resize(comma + 1 + n);
        sumText[comma] = '.';
    }
    return ParsePointText(sumText);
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
