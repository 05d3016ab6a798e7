// Arithmetic that refuses division by zero, overflow and invalid operations instead of giving
// inf or NaN: the running step stops at the formula and reports the error.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace tarnelo::calc {

// An arithmetic error of a calculation step; what() is the Ukrainian text shown to the user.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZero = "Ділення на нуль";
inline constexpr const char* kOverflow = "Переповнення при обчисленні";
inline constexpr const char* kInvalidOperation = "Недопустима операція з плаваючою комою";
inline constexpr const char* kNegativeRoot = "Корінь з від'ємного числа";

// A double whose every operation is checked. Formulas keep their written order: C++ evaluates
// a * b / c as (a * b) / c, exactly as the formula reads.
struct Num {
    double v = 0;
    constexpr Num() = default;
    constexpr Num(double value) : v(value) {}  // NOLINT: implicit on purpose, for literals
};

inline Num Checked(double r) {
    if (std::isnan(r)) throw CalcError(kInvalidOperation);
    if (std::isinf(r)) throw CalcError(kOverflow);
    return Num(r);
}

inline Num operator+(Num a, Num b) { return Checked(a.v + b.v); }
inline Num operator-(Num a, Num b) { return Checked(a.v - b.v); }
inline Num operator*(Num a, Num b) { return Checked(a.v * b.v); }
inline Num operator/(Num a, Num b) {
    if (b.v == 0) throw CalcError(kDivisionByZero);
    return Checked(a.v / b.v);
}
inline Num operator-(Num a) { return Num(-a.v); }
inline Num operator+(Num a, double b) { return a + Num(b); }
inline Num operator+(double a, Num b) { return Num(a) + b; }
inline Num operator-(Num a, double b) { return a - Num(b); }
inline Num operator-(double a, Num b) { return Num(a) - b; }
inline Num operator*(Num a, double b) { return a * Num(b); }
inline Num operator*(double a, Num b) { return Num(a) * b; }
inline Num operator/(Num a, double b) { return a / Num(b); }
inline Num operator/(double a, Num b) { return Num(a) / b; }

inline Num Sqrt(Num a) {
    if (a.v < 0) throw CalcError(kNegativeRoot);
    return Checked(std::sqrt(a.v));
}

// Real power base^exponent; a negative base with a fractional exponent is a negative root.
inline Num Power(Num base, double exponent) {
    if (base.v == 0 && exponent < 0) throw CalcError(kDivisionByZero);
    if (base.v < 0 && exponent != std::trunc(exponent)) throw CalcError(kNegativeRoot);
    return Checked(std::pow(base.v, exponent));
}

inline Num Cos(Num a) { return Checked(std::cos(a.v)); }
inline Num Tan(Num a) { return Checked(std::tan(a.v)); }
inline Num Atan(Num a) { return Checked(std::atan(a.v)); }

}  // namespace tarnelo::calc
