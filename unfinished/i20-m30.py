def sub(p, old, new):
    t=open(p).read()
    assert old in t, (p, old[:70])
    open(p,'w').write(t.replace(old,new,1))
sub('calc/Sizing.cpp','''    if (s.Z2 == 0) throw CalcError(std::string(text::kZeroTeeth));
    s.Z2ForModule = s.Z2;
    Store<&S::MCalc>(s, ui, Num(s.ModuleCoef) * s.AwStd / s.Z2);
''','''    // A wheel has whole teeth: the nearest whole number to Z1 U, a half going up. The module is
    // computed with them, so that the tool shift it leaves is the gear's (the proposal's 50
    // teeth for U 20.3 gave x = 5).
    Store<&S::Z2>(s, ui, std::round((Num(s.Z1) * s.U).v));
    if (s.Z2 == 0) throw CalcError(std::string(text::kZeroTeeth));
    s.Z2ForModule = s.Z2;
    Store<&S::MCalc>(s, ui, Num(s.ModuleCoef) * s.AwStd / s.Z2);
''')
sub('calc/Sizing.cpp','''    // A wheel has whole teeth: the nearest whole number to Z1 U, a half going up.
    Store<&S::Z2>(s, ui, std::round((Num(s.Z1) * s.U).v));
    Store<&S::QMin>''','''    Store<&S::QMin>''')
sub('calc/Sizing.cpp','''// The tool shift that brings the module and teeth to the accepted centre distance; out of its
// range the message sends the user to q and Z2 on the first tab.
void ToolShift(DesignState& s, UiPort& ui) {
    using S = DesignState;
    Store<&S::X>(s, ui, Num(s.AwStd) / s.M - (Num(s.Z2) + s.QAccepted) / 2);
    if (s.X < kToolShiftRange.low || s.X > kToolShiftRange.high) {
        Warn(ui, text::kShiftRange, false);
        ui.showTab(0);
        ui.focus("Edit15");
    }
}
''','''namespace {

// The tool shift of a module, rounded as X is stored.
double ShiftOf(const DesignState& s, double m) {
    const Num x = Num(s.AwStd) / m - (Num(s.Z2) + s.QAccepted) / 2;
    return RoundDecimals(x.v, ResultLabelOf(&DesignState::X).decimals);
}

bool ShiftInRange(double x) { return x >= kToolShiftRange.low && x <= kToolShiftRange.high; }

// Why a gear with this module cannot be cut, and the standard q values (GOST 19672) that would
// keep the shift in range for the centre distance and module; when none does, what to change.
std::string ShiftOutOfRangeText(const DesignState& s, double m, double x) {
    std::string fitting;
    for (double q : kWormDiameterCoefSeries) {
        DesignState trial;
        trial.AwStd = s.AwStd, trial.Z2 = s.Z2, trial.QAccepted = q;
        if (ShiftInRange(ShiftOf(trial, m))) fitting += (fitting.empty() ? "" : "; ") + NumberText(q);
    }
    std::string text = std::string(text::kShiftRange) + ": x = " + NumberText(x) + " при aw = " +
                       NumberText(s.AwStd) + " мм, m = " + NumberText(m) + " мм і Z2 = " + NumberText(s.Z2) +
                       ". Колесо не можна нарізати стандартним інструментом. ";
    if (fitting.empty()) return text + "Жодне стандартне q не дає x у межах: змініть U, Z1 або aw.";
    return text + "x у межах дають стандартні q = " + fitting + ".";
}

}  // namespace

// The tool shift that brings the module and teeth to the accepted centre distance. Out of its
// range no wheel can be cut: the run stops here with the q values that would do, and sends the
// user to q on the first tab.
void ToolShift(DesignState& s, UiPort& ui) {
    using S = DesignState;
    Store<&S::X>(s, ui, Num(s.AwStd) / s.M - (Num(s.Z2) + s.QAccepted) / 2);
    if (!ShiftInRange(s.X)) {
        ui.showTab(0);
        ui.focus("Edit8");
        throw CalcError(ShiftOutOfRangeText(s, s.M, s.X));
    }
}
''')
sub('calc/Sizing.cpp','''    s.M = picked;
    if (!s.Sized) return {};
''','''    if (!s.Sized) {
        s.M = picked;
        return {};
    }
    // A module that leaves the shift out of range gives a gear that cannot be cut: refused, the
    // module kept.
    if (const double x = ShiftOf(s, picked); !ShiftInRange(x)) {
        Warn(ui, ShiftOutOfRangeText(s, picked, x) + " Залишено модуль " + kept + ".", true);
        ui.setText("ComboBox9", kept);
        ui.focus("ComboBox9");
        return {};
    }
    s.M = picked;
''')
sub('calc/VariantSearch.h','''// Worm diameter coefficients q of GOST 19672 (first and second rows together, ascending).
inline constexpr std::array<double, 13> kWormDiameterCoefSeries{
    6.3, 7.1, 8, 9, 10, 11.2, 12.5, 14, 16, 18, 20, 22.4, 25};
''','')
sub('calc/DesignTables.h','''// ---- Allowable stresses of the rim by sliding-speed band''','''// Worm diameter coefficients q of GOST 19672 (first and second rows together, ascending).
inline constexpr std::array<double, 13> kWormDiameterCoefSeries{
    6.3, 7.1, 8, 9, 10, 11.2, 12.5, 14, 16, 18, 20, 22.4, 25};

// ---- Allowable stresses of the rim by sliding-speed band''')
