// What a typed number may be: the limits of every numeric input, shared by the window's fields
// and the design file. A value outside them is one the calculation cannot use (an efficiency of
// 1,5, a fraction of a tooth, a temperature below absolute zero) and is refused; the advisory
// ranges of the method (Cv 0,8…0,95, K 1,1…1,3, …) only warn, in the handlers.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "DesignState.h"

namespace tarnelo::calc {

struct InputLimit {
    std::string_view key;      // the design file's key
    std::string_view control;  // the entry field
    std::string_view name;     // how a message names the input
    std::string_view unit;     // shown beside the field; empty: a pure number
    double DesignState::*field;
    double low;  // the smallest value allowed, or the bound it must exceed
    bool lowIncluded;
    double high = std::numeric_limits<double>::infinity();
    bool highIncluded = false;
    bool whole = false;  // a count: no fraction
};

inline constexpr double kAbsoluteZero = -273.15;  // °C
inline constexpr double kNone = std::numeric_limits<double>::infinity();

// Physical limits only: a positive power, speed, life, ratio and coefficient; an efficiency
// between 0 and 1 (no machine gives out more than it takes); Cv a reduction of the allowable
// stress (at most 1); whole teeth.
inline constexpr InputLimit kInputLimits[] = {
    {"P1", "Edit1", "Потужність P1", "кВт", &DesignState::P1, 0, false},
    {"W1", "Edit2", "Кутова швидкість ω1", "рад/с", &DesignState::W1, 0, false},
    {"U", "Edit3", "Передаточне число u", "", &DesignState::U, 0, false},
    {"Lh", "Edit4", "Строк служби Lh", "год", &DesignState::Lh, 0, false},
    {"OverloadPercent", "Edit5", "Перевантаження", "%", &DesignState::OverloadPercent, 0, false},
    {"Q", "Edit8", "Коефіцієнт діаметра черв'яка q", "", &DesignState::Q, 0, false},
    {"EfficiencyInput", "Edit9", "ККД", "", &DesignState::EfficiencyInput, 0, false, 1, false},
    {"Z2", "Edit15", "Число зубців колеса z2", "", &DesignState::Z2, 0, false, kNone, false, true},
    {"Cv", "Edit6", "Коефіцієнт Cv", "", &DesignState::Cv, 0, false, 1, true},
    {"ModuleCoef", "Edit10", "Коефіцієнт модуля", "", &DesignState::ModuleCoef, 0, false},
    {"KLoad", "Edit7", "Коефіцієнт навантаження K", "", &DesignState::KLoad, 0, false},
    {"HeatTransferCoef", "Edit12", "Коефіцієнт тепловіддачі Kт", "Вт/(м²·°C)",
     &DesignState::HeatTransferCoef, 0, false},
    {"AmbientTemp", "Edit13", "Температура повітря t0", "°C", &DesignState::AmbientTemp,
     kAbsoluteZero, false},
    {"BaseHeatShare", "Edit33", "Частка тепла через основу ψ", "", &DesignState::BaseHeatShare, 0,
     true},
    {"FinAreaFactor", "Edit34", "Коефіцієнт площі ребер kр", "", &DesignState::FinAreaFactor, 1,
     true},
};

// The row of an entry field or of a design file's key; none for another control.
const InputLimit* LimitOfControl(std::string_view control);
const InputLimit* LimitOfKey(std::string_view key);

// What is accepted, as a message says it: "більше 0 і менше 1", "ціле число більше 0".
std::string AcceptedText(const InputLimit& limit);

// Why a value is refused ("має бути більше 0 і менше 1"); nothing when it is accepted. A value
// must be finite and read back as itself from its text form.
std::optional<std::string> Refusal(const InputLimit& limit, double value);

// Teeth Z2 that agree with z1 threads at the ratio u: a whole number within a half of z1·u.
bool TeethAgree(double z2, double z1, double u);
// The teeth accepted for the threads and ratio: "ціле число, найближче до z1·u = 2·25 = 50 (50),
// або для інших z1: 25 (z1 = 1), 100 (z1 = 4)".
std::string TeethAccepted(double z1, double u);
// The worm threads (1, 2 or 4) whose Z1·U the teeth agree with; none for other teeth.
std::optional<int> ThreadsOfTeeth(double z2, double u);

}  // namespace tarnelo::calc
