// The unit shown beside each input and result of the tabs: the inputs' units are those of their
// limits (InputLimits.h), the results' are listed here by their labels.
#pragma once

#include <array>
#include <string_view>

#include "InputLimits.h"

namespace tarnelo::calc {

struct ControlUnit {
    std::string_view control;
    std::string_view unit;
};

inline constexpr std::string_view kMpaUnit = "МПа";
inline constexpr std::string_view kMmUnit = "мм";

inline constexpr ControlUnit kResultUnits[] = {
    // Tab 1
    {"Label1", "кВт"}, {"Label2", "рад/с"}, {"Label3", "Н·м"}, {"Label4", "Н·м"},
    {"Label5", "Н·м"}, {"Label6", "м/с"},
    // Tab 2
    // Label11, the worm's hardness, shows its unit (HB or HRC) in its own text.
    {"Label12", kMpaUnit}, {"Label13", kMpaUnit}, {"Label14", kMpaUnit},
    {"Label15", kMpaUnit}, {"Label16", kMpaUnit}, {"Label17", kMpaUnit}, {"Label19", kMpaUnit},
    {"Label21", kMpaUnit}, {"Label43", kMmUnit}, {"Label41", kMmUnit}, {"ComboBox9", kMmUnit},
    {"ComboBox11", kMmUnit},
    // Tab 3
    {"Label29", kMmUnit}, {"Label30", kMmUnit}, {"Label31", kMmUnit}, {"Label32", kMmUnit},
    {"Label33", kMmUnit}, {"Label34", kMmUnit}, {"Label35", kMmUnit}, {"Label38", kMmUnit},
    {"Label36", kMmUnit}, {"Label37", kMmUnit}, {"Label22", kMmUnit}, {"Label23", kMmUnit},
    {"Label24", kMmUnit}, {"Label26", "°"}, {"Label27", "м/с"}, {"Label48", "Н"},
    {"Label49", "Н"}, {"Label50", "Н"}, {"Label52", "м/с"},
    // Tab 4
    {"Label53", kMpaUnit}, {"Label54", kMpaUnit}, {"Label55", kMpaUnit}, {"Label56", kMpaUnit},
    {"Label57", "Н"}, {"Label58", "мм⁴"}, {"Label59", kMmUnit}, {"Label10", kMpaUnit},
    {"Label60", kMmUnit}, {"Label62", kMmUnit}, {"Label63", "°C"},
};

// Every control with a unit: the inputs, then the results.
inline constexpr auto kControlUnits = [] {
    constexpr std::size_t inputs = [] {
        std::size_t n = 0;
        for (const InputLimit& limit : kInputLimits) n += limit.unit.empty() ? 0 : 1;
        return n;
    }();
    std::array<ControlUnit, inputs + std::size(kResultUnits)> all{};
    std::size_t n = 0;
    for (const InputLimit& limit : kInputLimits) {
        if (!limit.unit.empty()) all[n++] = {limit.control, limit.unit};
    }
    for (const ControlUnit& result : kResultUnits) all[n++] = result;
    return all;
}();

}  // namespace tarnelo::calc
