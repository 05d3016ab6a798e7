// Look-ups in the materials catalogue.
#include "Catalogue.h"

namespace tarnelo::calc {

std::optional<int> LookUpHardness(std::string_view steel, std::string_view treatment) {
    for (const auto& row : kSteels) {
        if (row.steel != steel) continue;
        if (treatment == kHardenedAndTempered) return row.hardenedAndTempered;
        if (treatment == kNormalised) return row.normalised;
    }
    return std::nullopt;
}

const RimStrength* LookUpRimStrength(std::string_view grade, std::string_view casting) {
    for (const auto& row : kRimStrengths) {
        if (row.grade == grade && (row.casting.empty() || row.casting == casting)) return &row;
    }
    return nullptr;
}

const LoadMode* LookUpLoadMode(std::string_view item) {
    for (const auto& mode : kLoadModes) {
        if (mode.item == item) return &mode;
    }
    return nullptr;
}

}  // namespace tarnelo::calc
