import re,subprocess
def sub(p, old, new, count=1):
    t=open(p).read()
    assert old in t, (p, old[:60])
    t=t.replace(old,new) if count==0 else t.replace(old,new,count)
    open(p,'w').write(t)
# rename field everywhere
files=subprocess.check_output(['git','grep','-l','HardnessHRC','--','calc','report','tests','cli','app','bench']).decode().split()
for f in files:
    t=open(f).read().replace('HardnessHRC','WormHardness'); open(f,'w').write(t)
sub('calc/DesignState.h','F(LoadModeName) F(DriveKind) F(WormMaterial) F(HeatTreatment) F(WheelMaterial)               \\',
    'F(LoadModeName) F(DriveKind) F(WormMaterial) F(HeatTreatment) F(WormHardnessUnit)             \\\n    F(WheelMaterial)                                                                             \\')
sub('calc/Catalogue.h','''struct SteelHardness {
    std::string_view steel;
    int hardenedAndTempered;  // kHardenedAndTempered
    int normalised;           // kNormalised
};

// Worm hardness HRC by steel and heat treatment.
inline constexpr std::array<SteelHardness, 6> kSteels{{
    {"Cталь 45", 44, 45},
    {"Cталь 50", 46, 47},
    {"Cталь 40Г2", 48, 49},
    {"Сталь 40Х", 50, 51},
    {"Cталь 40ХН", 52, 53},
    {"Cталь 35ХГСА", 54, 55},
}};

constexpr std::optional<int> LookUpHardness(std::string_view steel, std::string_view treatment) {''','''inline constexpr std::string_view kBrinell = "HB";
inline constexpr std::string_view kRockwellC = "HRC";

struct Hardness {
    int value;
    std::string_view unit;  // kBrinell or kRockwellC
};

struct SteelHardness {
    std::string_view steel;
    Hardness hardenedAndTempered;  // kHardenedAndTempered: the threads hardened and tempered
    Hardness normalised;           // kNormalised
};

// Worm hardness by steel and heat treatment: the lower bound of the range the steel tables give
// (what a worm of that steel and treatment is sure to have). Normalised steels in HB; threads
// hardened (induction) and tempered in HRC.
inline constexpr std::array<SteelHardness, 6> kSteels{{
    {"Cталь 45", {45, kRockwellC}, {179, kBrinell}},
    {"Cталь 50", {45, kRockwellC}, {179, kBrinell}},
    {"Cталь 40Г2", {45, kRockwellC}, {187, kBrinell}},
    {"Сталь 40Х", {45, kRockwellC}, {179, kBrinell}},
    {"Cталь 40ХН", {48, kRockwellC}, {187, kBrinell}},
    {"Cталь 35ХГСА", {46, kRockwellC}, {207, kBrinell}},
}};

constexpr std::optional<Hardness> LookUpHardness(std::string_view steel, std::string_view treatment) {''')
sub('calc/DesignTables.h','''inline constexpr int kHardWormHrc = 45;  // a hardened and ground worm allows more contact stress
''','''inline constexpr int kHardWormHrc = 45;  // a hardened and ground worm allows more contact stress

// Whether a worm of this hardness takes the hard-worm allowables: 45 HRC or more. A hardness in
// HB (a normalised or improved steel, below 350 HB) never does.
constexpr bool IsHardWorm(int hardness, std::string_view unit) {
    return unit == kRockwellC && hardness >= kHardWormHrc;
}
''')
sub('calc/FormDefaults.h','''inline constexpr int kStartHardness = *LookUpHardness(kStartSteel, kStartTreatment);''',
'''inline constexpr Hardness kStartHardness = *LookUpHardness(kStartSteel, kStartTreatment);''')
sub('calc/ResetToDefaults.cpp','''    s.WormHardness = kStartHardness;
    Show<&DesignState::WormHardness>(s, ui);''','''    s.WormHardness = kStartHardness.value;
    s.WormHardnessUnit = kStartHardness.unit;
    ShowWormHardness(s, ui);''')
sub('calc/Materials.cpp','''    if (const auto hrc = LookUpHardness(s.WormMaterial, s.HeatTreatment)) {
        s.WormHardness = *hrc;
        Show<&DesignState::WormHardness>(s, ui);
    }''','''    if (const auto hardness = LookUpHardness(s.WormMaterial, s.HeatTreatment)) {
        s.WormHardness = hardness->value;
        s.WormHardnessUnit = hardness->unit;
        ShowWormHardness(s, ui);
    }''')
sub('calc/StepSupport.h','''// The rim's yield strength;''','''// The worm's hardness with its unit: "179 HB", "45 HRC".
inline void ShowWormHardness(const DesignState& s, UiPort& ui) {
    if (ui.quiet()) return;
    static const ResultLabel& row = ResultLabelOf(&DesignState::WormHardness);
    ui.setText(row.control, std::to_string(s.WormHardness) + " " + s.WormHardnessUnit);
}

// The rim's yield strength;''')
sub('calc/AllowableStresses.cpp','''        s.WormHardness >= kHardWormHrc ? stresses.contactHardWorm : stresses.contactSoftWorm;''',
'''        IsHardWorm(s.WormHardness, s.WormHardnessUnit) ? stresses.contactHardWorm : stresses.contactSoftWorm;''')
sub('calc/VariantSearch.cpp','''    if (const auto hrc = LookUpHardness(work.WormMaterial, work.HeatTreatment)) work.WormHardness = *hrc;''',
'''    if (const auto hardness = LookUpHardness(work.WormMaterial, work.HeatTreatment)) {
        work.WormHardness = hardness->value;
        work.WormHardnessUnit = hardness->unit;
    }''')
sub('report/CalculationNote.cpp','''    row("Твердість витків черв'яка", "–", "HRC", b.I(&S::WormHardness));''','''    row("Твердість витків черв'яка", "–", s.WormHardnessUnit, b.I(&S::WormHardness));''')
sub('report/NoteMaterials.cpp','''                b.I(&S::WormHardness) + " HRC.");''','''                b.I(&S::WormHardness) + " " + s.WormHardnessUnit + ".");''')
sub('report/NoteMaterials.cpp','''    const bool hard = s.WormHardness >= calc::kHardWormHrc;''','''    const bool hard = calc::IsHardWorm(s.WormHardness, s.WormHardnessUnit);''')
sub('report/ReportSheet.cpp','''    if (!row.unit.empty()) r.cells[2].value = std::string(row.unit);''','''    if (!row.unit.empty()) r.cells[2].value = std::string(row.unit);
    // The worm's hardness is in HB or HRC by its treatment.
    if (row.value.integer == &calc::DesignState::WormHardness) r.cells[2].value = state.WormHardnessUnit;''')
sub('report/ReportRows.h','''{25, RowKind::Data, "- твердість", "Н1", "HRC", Int(&S::WormHardness)},''','''{25, RowKind::Data, "- твердість", "Н1", "", Int(&S::WormHardness)},''')
sub('tests/report/ReportTest.cpp','''s.WormHardness = 51,''','''s.WormHardness = 51, s.WormHardnessUnit = "HRC",''')
sub('report/NoteMaterials.cpp','''                 (hard ? "не менше 45 HRC)" : "менше 45 HRC)"),''','''                 (hard ? "не менше " : "менше ") + std::to_string(calc::kHardWormHrc) + " " +
                 std::string(calc::kRockwellC) + ")",''')
