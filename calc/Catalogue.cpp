// Look-ups in the materials catalogue.
#include "Catalogue.h"

namespace tarnelo::calc {

const RimStrength* LookUpRimStrength(std::string_view grade, std::string_view casting) {
    for (const auto& row : kRimStrengths) {
        if (row.grade == grade && (row.casting.empty() || row.casting == casting)) return &row;
    }
    return nullptr;
}

const RimGrade* LookUpRimGrade(std::string_view grade) {
    for (const auto& row : kRimGrades) {
        if (row.grade == grade) return &row;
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
