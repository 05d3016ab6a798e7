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

RimCastings RimCastingsOf(std::string_view grade, double vsEstimate) {
    RimCastings castings;
    if (vsEstimate < kSandCastingBelow) {
        castings.items[static_cast<std::size_t>(castings.count++)] = kCastSand;
        castings.shown = kCastSand;
    }
    for (const RimStrength& row : kRimStrengths) {
        if (row.grade != grade || row.casting.empty()) continue;
        if (castings.count < static_cast<int>(castings.items.size())) {
            castings.items[static_cast<std::size_t>(castings.count++)] = row.casting;
        }
    }
    if (const RimGrade* row = LookUpRimGrade(grade); row && !row->castingShown.empty()) {
        castings.shown = row->castingShown;
    }
    return castings;
}

std::array<std::string_view, 2> RimGradesOf(SpeedBand band) {
    std::array<std::string_view, 2> grades{};
    std::size_t n = 0;
    for (const auto& row : kRimGrades) {
        if (row.band == band && n < grades.size()) grades[n++] = row.grade;
    }
    return grades;
}

std::vector<std::string_view> RimGradesFor(SpeedBand band) {
    std::vector<std::string_view> grades;
    for (SpeedBand from : {SpeedBand::Low, SpeedBand::Middle, SpeedBand::High}) {
        if (from < band) continue;
        for (const auto& row : kRimGrades) {
            if (row.band == from) grades.push_back(row.grade);
        }
    }
    return grades;
}

std::string RimMaterialText(std::string_view grade) {
    std::string text(grade);
    if (const RimGrade* row = LookUpRimGrade(grade)) {
        text += ' ';
        text += row->standard;
    }
    return text;
}

double ReducedFrictionAngle(double slidingSpeed, RimMaterial material) {
    const auto minutes = [material](const FrictionAngleRow& row) {
        return static_cast<double>(material == RimMaterial::TinBronze ? row.tinBronze
                                                                      : row.tinFreeBronzeOrCastIron);
    };
    const auto& table = kReducedFrictionAngles;
    if (!(slidingSpeed > table.front().slidingSpeed)) return minutes(table.front()) / 60;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const FrictionAngleRow& upper = table[i];
        if (slidingSpeed > upper.slidingSpeed) continue;
        const FrictionAngleRow& lower = table[i - 1];
        const double t = (slidingSpeed - lower.slidingSpeed) / (upper.slidingSpeed - lower.slidingSpeed);
        return (minutes(lower) + t * (minutes(upper) - minutes(lower))) / 60;
    }
    return minutes(table.back()) / 60;
}

const LoadMode* LookUpLoadMode(std::string_view item) {
    for (const auto& mode : kLoadModes) {
        if (mode.item.text == item) return &mode;
    }
    return nullptr;
}

std::span<const ListItem> ListItemsOf(std::string_view list) {
    if (list == "LoadMode") return kLoadModeItems;
    if (list == "DriveKind") return kDriveKinds;
    if (list == "WormMaterial") return kSteelItems;
    if (list == "HeatTreatment") return kHeatTreatments;
    if (list == "WheelMaterial") return kRimGradeItems;
    if (list == "CastingMethod") return kCastings;
    if (list == "BronzeKind") return kBronzeKinds;
    if (list == "BendingBasis") return kBendingBases;
    return {};
}

std::string ListKeyOf(std::string_view list, std::string_view given) {
    const std::optional<ListItem> item = FindListItem(ListItemsOf(list), given);
    return std::string(item ? item->key : given);
}

std::string ListTextOf(std::string_view list, std::string_view given) {
    const std::optional<ListItem> item = FindListItem(ListItemsOf(list), given);
    return std::string(item ? item->text : given);
}

}  // namespace tarnelo::calc
