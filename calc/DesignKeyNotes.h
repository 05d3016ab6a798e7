// What each key of the design file means and its unit, for the people who write design files by
// hand: the README's table of keys is generated from these rows with the start values and the
// accepted texts of the form (tests/calc/DesignKeyTableTest.cpp), so every key of the file must
// have its row here.
#pragma once

#include <array>
#include <string_view>

namespace tarnelo::calc {

// One row of the table. The key must be spelt exactly as in the design file, because it is the
// only link between the row and the field it describes; the compiler does not compare the two. The
// meaning is plain prose: a range such as 0.8 … 0.95 in it explains but enforces nothing, as
// values are checked when ParseDesignFile reads them. A changed limit therefore needs its row
// changed by hand.
struct DesignKeyNote {
    std::string_view key;
    std::string_view meaning;
    std::string_view unit;  // empty: a ratio, a count or a text
};

// The array takes its size from the rows, so a new key needs only a new row here, besides its
// entry among the keys the reader accepts. "format" and "version" have no row, as they describe
// the file and not the design. Where a row says "without it", it tells what stands when the key is
// left out: a shaft end of 28 mm without a length gets 1.5 · 28 = 42 mm. For Z2 with U = 19.4, the
// products 19.4, 38.8 and 77.6 make 19, 39 and 78 the nearest teeth for one, two and four threads.
inline constexpr auto kDesignKeyNotes = std::to_array<DesignKeyNote>({
    {"P1", "power on the worm shaft (tab 1)", "kW"},
    {"W1", "angular speed of the worm", "rad/s"},
    {"U", "gear ratio", ""},
    {"Lh", "service life", "h"},
    {"OverloadPercent", "short-time overloads", "%"},
    {"Q", "worm diameter coefficient q", ""},
    {"EfficiencyInput", "expected efficiency (0 … 1)", ""},
    {"Z2", "wheel teeth, nearest to z1·U for z1 of 1, 2 or 4 (they choose z1); without it the proposal by U stands", ""},
    {"LoadMode", "load mode", ""},
    {"DriveKind", "non-reversing or reversing drive", ""},
    {"WormMaterial", "worm steel (tab 2)", ""},
    {"HeatTreatment", "heat treatment of the worm", ""},
    {"WheelMaterial", "rim grade (of the speed band or a faster one); without it the load step's grade of the speed band stands", ""},
    {"CastingMethod", "casting of the rim", ""},
    {"Cv", "wear coefficient of the teeth, 0.8 … 0.95 (tin bronzes only)", ""},
    {"ModuleCoef", "module coefficient, 1.5 … 1.7", ""},
    {"BronzeKind", "rim kind for the allowable contact stress", ""},
    {"BendingBasis", "basis of the allowable bending stress: the bronze or the teeth", ""},
    {"AwPick", "centre distance picked; the sizing takes it when the contact strength needs less", "mm"},
    {"ModulePick", "module picked after the sizing (tab 2)", "mm"},
    {"KLoad", "load coefficient K, 1.1 … 1.3 (tab 4)", ""},
    {"HeatTransferCoef", "heat-transfer coefficient of a housing in still air, 9 … 17", "W/(m²·°C)"},
    {"AmbientTemp", "ambient temperature", "°C"},
    {"BaseHeatShare", "share ψ of the heat that leaves through the base, 0 … 0.3", ""},
    {"FinAreaFactor", "what fins add to the housing's cooling area, 1 … 1.5", ""},
    {"Fan", "a fan on the worm shaft blows on the housing", ""},
    {"StampDeveloper", "title block: Розробив (tab 5)", ""},
    {"StampChecker", "title block: Перевірив", ""},
    {"StampTechControl", "title block: Т. контр.", ""},
    {"StampChief", "title block: Керівник", ""},
    {"StampNormControl", "title block: Н. контр.", ""},
    {"StampApprover", "title block: Затвердив", ""},
    {"StampDocumentCode", "document designation", ""},
    {"StampDrawingTitle", "drawing title", ""},
    {"StampMaterial", "material entry; without it the rim grade and its standard", ""},
    {"StampLiteral", "letter of the Літ. box", ""},
    {"StampMass", "mass entry", "kg"},
    {"StampScale", "scale of the sheet; without it the verification's proposal for A2", ""},
    {"StampSheet", "sheet number", ""},
    {"StampSheets", "number of sheets", ""},
    {"StampOrganization", "organisation", ""},
    {"ShaftEndDiameter", "worm shaft: diameter of the end; without it from T1 (tab 5)", "mm"},
    {"ShaftEndLength", "worm shaft: length of the end; without it 1.5 d", "mm"},
    {"ShaftJournalDiameter", "worm shaft: diameter of the bearing journals", "mm"},
    {"ShaftJournalLength", "worm shaft: length of the far journal (the near one twice)", "mm"},
    {"ShaftCollarDiameter", "worm shaft: diameter of the collars", "mm"},
    {"ShaftCollarLength", "worm shaft: length of each collar", "mm"},
    {"Requirements", "the lines of the technical requirements (an array of texts)", ""},
});

}  // namespace tarnelo::calc
