// One design check of the course books: the checked quantity, the bound it is held to and
// whether it holds. The sentence the user reads is formed from these only when it is shown
// (DesignChecks.h), so that making the checks costs the calculation almost nothing.
#pragma once

namespace tarnelo::calc {

// The checks, in the order they are made and shown.
enum class CheckKind {
    RimWidth,       // b2 <= 0.75 da1 (Z1 = 1, 2) or 0.67 da1 (Z1 = 4)
    WheelTeeth,     // Z2 >= 28
    WormStiffness,  // q >= qmin = 0.212 Z2
    GearRatio,      // |UActual - U| / U <= 4 %
    ToolShift,      // -1 <= x <= 1
    Efficiency,     // the entered efficiency within 5 % of 0.95 tg(y) / tg(y + phi')
    SelfLocking,    // y <= phi': information only, never a failure
    RimMaterialSpeed,  // the actual Vs no higher than the rim's material is good for
};
inline constexpr int kCheckKindCount = static_cast<int>(CheckKind::RimMaterialSpeed) + 1;

struct DesignCheck {
    CheckKind kind = CheckKind::RimWidth;
    double value = 0;  // the quantity checked (a deviation in per cent for GearRatio, Efficiency)
    double limit = 0;  // its bound (the upper one for ToolShift, phi' for SelfLocking)
    bool ok = true;
    // Figures the sentence quotes besides the value and the limit.
    double share = 0;          // RimWidth: the share of da1 that bounds b2
    double computed = 0;       // GearRatio: UActual; Efficiency: the efficiency from the angles
    double reference = 0;      // GearRatio: U; Efficiency: the efficiency entered
    double frictionAngle = 0;  // Efficiency: phi', degrees
    double slidingSpeed = 0;   // Efficiency: Vs, m/s
    double leadAngle = 0;      // Efficiency: y, degrees

    bool operator==(const DesignCheck&) const = default;
};

}  // namespace tarnelo::calc
