// The worm's sheet: the main view of the worm on its shaft, the section of the end's keyway, the
// axial profile of the thread, the dimensions, the title block, the parameter table and the
// technical requirements, as one command text.
#include "WormDrawing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Annotations.h"
#include "DrawingScript.h"
#include "WheelDrawing.h"
#include "WormSheet.h"
#include "calc/NumberForms.h"

namespace tarnelo::drawing {
namespace {

constexpr double kPi = std::numbers::pi;
// Half the profile angle of the basic worm (GOST 19036-94), degrees.
constexpr double kProfileAngle = 20;

// A coordinate placed to a ten-thousandth of a millimetre, as the command line takes it.
double Fine(double v) {
    return std::nearbyint(v * 1e4) / 1e4;
}

std::string WormPt(double x, double y) {
    return CoordinateText(Fine(x)) + "," + CoordinateText(Fine(y));
}

// The chamfer of both ends of the shaft by the end's diameter (GOST 10948 sizes), no more than a
// quarter of the shorter end step.
double EndChamfer(const calc::WormShaft& w) {
    const double d = w.EndDiameter;
    const double c = d <= 30 ? 1 : d <= 50 ? 1.6 : d <= 80 ? 2 : 2.5;
    return std::fmin(c, std::fmin(w.EndLength, w.JournalLength) / 4);
}

// Every place of the sheet, in drawing units (the paper's millimetres times k).
struct Layout {
    double k = 1;
    // Main view: x of each face from the end with the key, radii of the steps.
    double ox = 0, oy = 0, xb = 0, xc = 0, xd = 0, xe = 0, xf = 0, xg = 0;
    double rE = 0, rJ = 0, rC = 0, ra = 0, r1 = 0, rf = 0;
    double cEnd = 0, cJournal = 0, ch = 0;  // chamfers of the end, the far journal, the thread
    double xk1 = 0, xk2 = 0, keyBottom = 0;  // the keyway in the main view
    // Section A-A of the end.
    double xs = 0, ys = 0, keyEdgeY = 0;
    // The axial profile: left end, tip, root and base heights, the pitch.
    double xq = 0, yTip = 0, yRoot = 0, yBase = 0, p = 0;
    // How far the lowest element reaches and how far right it stands.
    double lowest = 0, lowRight = 0, top = 0, right = 0;
};

Layout MakeLayout(const calc::DesignState& s, const calc::WormShaft& w, double k) {
    Layout l;
    l.k = k;
    l.rE = w.EndDiameter / 2;
    l.rJ = w.JournalDiameter / 2;
    l.rC = w.CollarDiameter / 2;
    l.ra = s.Da1 / 2;
    l.r1 = s.D1 / 2;
    l.rf = s.Df1 / 2;
    // Both ends of the shaft take the end's chamfer, which the requirements state.
    l.cEnd = EndChamfer(w);
    l.cJournal = l.cEnd;
    l.ch = std::fmin(s.M, l.ra - l.rC);
    // Room on the left for the arrows of a short end's length drawn outside.
    l.ox = 30 * k;
    l.xb = l.ox + w.EndLength;
    l.xc = l.xb + w.SealJournalLength;
    l.xd = l.xc + w.CollarLength;
    l.xe = l.xd + s.B1;
    l.xf = l.xe + w.CollarLength;
    l.xg = l.xf + w.JournalLength;
    // The top: the thread, or the cutting plane's stroke and letter above the end.
    l.top = std::fmax(l.ra + 4 * k, l.rE + 26 * k);
    l.oy = std::nearbyint(283 * k - l.top);
    l.xk1 = l.ox + (w.EndLength - w.KeyLength) / 2;
    l.xk2 = l.xk1 + w.KeyLength;
    l.keyBottom = l.oy + l.rE - w.KeyDepth;
    // Below the view: the lengths at 9 and 18 paper mm, then the band of the section and profile.
    const double band = l.oy - l.ra - 26 * k;
    // Room on the left for the depth's dimension and the arrows of a thin end's diameter.
    l.xs = l.ox + l.rE + 14 * k;
    l.ys = band - 17 * k - l.rE;
    const double half = w.KeyWidth / 2;
    l.keyEdgeY = l.ys + std::sqrt(l.rE * l.rE - half * half);
    l.p = kPi * s.M;
    l.xq = l.xs + l.rE + 30 * k;
    l.yTip = band - 10 * k - 1.3 * s.M;
    l.yRoot = l.yTip - 2.2 * s.M;
    l.yBase = l.yRoot - 0.8 * s.M;
    l.lowest = std::fmin(l.ys - l.rE - 9 * k, l.yBase - 16 * k);
    l.lowRight = l.xq + 2 * l.p + 4 * k;
    l.right = std::fmax(l.xg + 3 * k, l.lowRight);
    return l;
}

// The views with their dimensions inside the free field: right of the frame's left edge, left
// of the parameter table and the requirements, above the title block where they reach it.
bool Fits(const Layout& l) {
    const double k = l.k;
    if (l.xg + 3 * k > 303 * k || l.lowRight > 303 * k) return false;
    if (l.oy + l.top > 287 * k) return false;
    return l.lowRight <= 225 * k ? l.lowest >= 10 * k : l.lowest >= 65 * k;
}

std::string WormTrimmed(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= ' ') --b;
    return std::string(text.substr(a, b - a));
}

// An angle in degrees as degrees, minutes and seconds: 8.755 -> 8°45'18".
std::string AngleText(double degrees) {
    long total = std::lround(degrees * 3600);
    const long d = total / 3600, m = total / 60 % 60, sec = total % 60;
    return std::to_string(d) + "%%d" + std::to_string(m) + "'" + std::to_string(sec) + "\"";
}

// The title block's entries on the worm's sheet: the wheel sheet's cells moved to the A3 frame.
constexpr SheetCell kDocumentCode{469, 589, 45, 60, 7, 0, 1}, kCornerCode{20, 90, 401, 415, 5, 180, 1},
    kLiteral{539, 544, 25, 40, 5, 0, 1}, kSheets{577, 589, 20, 25, 3.5, 0, 1},
    kSheet{551, 559, 20, 25, 3.5, 0, 1}, kMass{554, 571, 25, 40, 5, 0, 1},
    kScale{571, 589, 25, 40, 5, 0, 1}, kOrganization{539, 589, 5, 20, 5, 0, 2},
    kMaterial{469, 539, 5, 20, 5, 0, 2}, kTitle{469, 539, 20, 45, 7, 0, 2},
    kApprover{421, 444, 5, 10, 3.5, 0, 1}, kTechControl{421, 444, 20, 25, 3.5, 0, 1},
    kNormControl{421, 444, 10, 15, 3.5, 0, 1}, kChief{421, 444, 15, 20, 3.5, 0, 1},
    kChecker{421, 444, 25, 30, 3.5, 0, 1}, kDeveloper{421, 444, 30, 35, 3.5, 0, 1};

// An entry of the title block; one cut to fit its cell is named in `notes`.
void Stamp(CommandText& c, const SheetCell& cell, const std::string& text, double k,
           std::vector<std::string>* notes, const char* name, bool corner = false) {
    const double dx = corner ? 0 : kWormStampShiftX;
    const double dy = corner ? kWormCornerShiftY : kWormStampShiftY;
    if (!CellEntry(c, SheetCell{cell.left + dx, cell.right + dx, cell.bottom + dy, cell.top + dy,
                                cell.height, cell.rotation, cell.lines},
                   text, k) &&
        notes)
        notes->push_back(std::string("Напис графи «") + name +
                         "» не вміщується в штамп креслення черв'яка навіть шрифтом 2,5 мм: "
                         "його накреслено скороченим — скоротіть напис.");
}

}  // namespace

std::string WormMaterialEntry(std::string_view steel) {
    std::string grade = WormTrimmed(steel);
    // The catalogue writes some grades with a Latin C: the entry takes the Cyrillic word.
    const std::size_t blank = grade.find(' ');
    const std::string mark = blank == std::string::npos ? grade : grade.substr(blank + 1);
    bool alloy = false;
    for (char ch : mark)
        if (static_cast<unsigned char>(ch) >= 0x80) alloy = true;  // a Cyrillic alloy letter
    return "Сталь " + mark + (alloy ? " ГОСТ 4543-71" : " ГОСТ 1050-88");
}

std::vector<std::string> WormRequirements(const calc::DesignState& s,
                                          const calc::WormShaft& shaft) {
    return {
        "1. Твердість витків не менше " + std::to_string(s.WormHardness) + " " +
            s.WormHardnessUnit + " (" + WormTrimmed(s.HeatTreatment) + ").",
        "2. Робочі поверхні витків шліфувати і полірувати.",
        "3. Невказані фаски " + calc::NumberText(EndChamfer(shaft)) +
            "x45%%d, радіуси не більше 1 мм.",
        "4. Невказані граничні відхилення розмірів: h14, H14, %%pIT14/2.",
    };
}

WormDrawing ComputeWormDrawing(const calc::DesignState& s, const calc::ShaftInputs& given) {
    WormDrawing w;
    w.shaft = calc::ComputeWormShaft(s, given);
    for (double v : {w.shaft.TotalLength, w.shaft.EndDiameter, w.shaft.JournalDiameter,
                     w.shaft.CollarDiameter, s.Da1, s.D1, s.Df1, s.B1, s.M}) {
        if (!std::isfinite(v) || std::fabs(v) > kSheetReach / 10)
            throw calc::CalcError("Черв'як не можна накреслити: розмір " + calc::NumberText(v) +
                                  " мм виходить за межі аркуша. Перевірте вхідні дані.");
    }
    if (!(s.M > 0) || !(s.Df1 > 0) || s.Df1 >= s.D1 || s.D1 >= s.Da1 || !(s.B1 > 0))
        throw calc::CalcError("Черв'як не можна накреслити: розміри нарізки (d1, da1, df1, b1) "
                              "не утворюють витка. Повторіть розрахунок.");
    w.ScaleText = "1:5";
    w.SheetScale = 5;
    bool fitted = false;
    for (std::string_view candidate : kSheetScales) {
        const double k = ScaleDenominator(candidate);
        if (Fits(MakeLayout(s, w.shaft, k))) {
            w.ScaleText = std::string(candidate);
            w.SheetScale = k;
            fitted = true;
            break;
        }
    }
    if (!fitted)
        w.Notes.push_back("Черв'як не вміщується у вільне поле аркуша A3 в жодному масштабі зі "
                          "списку: накреслено в масштабі 1:5.");
    const Layout l = MakeLayout(s, w.shaft, w.SheetScale);
    w.OriginX = l.ox;
    w.OriginY = l.oy;
    w.Designation = WormDesignation(s.StampDocumentCode);
    return w;
}

CommandScript BuildWormScript(const calc::DesignState& s, const WormDrawing& w,
                              std::vector<std::string>* notes) {
    CommandScript script;
    script.text.reserve(8192);
    CommandText c(script);
    const calc::WormShaft& sh = w.shaft;
    const Layout l = MakeLayout(s, sh, w.SheetScale);
    const double k = l.k, oy = l.oy;
    auto K = [k](double paper) { return paper * k; };

    c.TextsAsWritten();
    if (k != 1) c.SheetScale(CoordinateText(k));
    auto line = [&c](double x1, double y1, double x2, double y2) {
        c.Line(WormPt(x1, y1), WormPt(x2, y2));
    };
    // A line and its mirror image below the axis.
    auto both = [&](double x1, double r1, double x2, double r2) {
        line(x1, oy + r1, x2, oy + r2);
        line(x1, oy - r1, x2, oy - r2);
    };
    // A face seen edge-on: across the shaft from -r to r.
    auto face = [&](double x, double r) {
        if (r > 0) line(x, oy - r, x, oy + r);
    };

    // Main view: the outline.
    c.Layer(kLayerOutlines);
    face(l.ox, l.rE - l.cEnd);
    face(l.ox + l.cEnd, l.rE);
    both(l.ox, l.rE - l.cEnd, l.ox + l.cEnd, l.rE);
    line(l.ox + l.cEnd, oy + l.rE, l.xk1, oy + l.rE);
    line(l.xk2, oy + l.rE, l.xb, oy + l.rE);
    line(l.ox + l.cEnd, oy - l.rE, l.xb, oy - l.rE);
    // The keyway cut into the end's top.
    line(l.xk1, oy + l.rE, l.xk1, l.keyBottom);
    line(l.xk1, l.keyBottom, l.xk2, l.keyBottom);
    line(l.xk2, l.keyBottom, l.xk2, oy + l.rE);
    face(l.xb, l.rJ);
    both(l.xb, l.rJ, l.xc, l.rJ);
    face(l.xc, l.rC);
    both(l.xc, l.rC, l.xd, l.rC);
    // The threaded part with its end chamfers.
    face(l.xd, l.ra - l.ch);
    both(l.xd, l.ra - l.ch, l.xd + l.ch, l.ra);
    face(l.xd + l.ch, l.ra);
    both(l.xd + l.ch, l.ra, l.xe - l.ch, l.ra);
    face(l.xe - l.ch, l.ra);
    both(l.xe - l.ch, l.ra, l.xe, l.ra - l.ch);
    face(l.xe, l.ra - l.ch);
    both(l.xe, l.rC, l.xf, l.rC);
    face(l.xf, l.rC);
    both(l.xf, l.rJ, l.xg - l.cJournal, l.rJ);
    face(l.xg - l.cJournal, l.rJ);
    both(l.xg - l.cJournal, l.rJ, l.xg, l.rJ - l.cJournal);
    face(l.xg, l.rJ - l.cJournal);
    // The cutting plane of section A-A through the middle of the keyway.
    const double xm = (l.xk1 + l.xk2) / 2;
    line(xm, oy + l.rE + K(12), xm, oy + l.rE + K(20));
    line(xm, oy - l.rE - K(2), xm, oy - l.rE - K(10));

    // Section A-A: the end's circle broken by the keyway.
    const double half = sh.KeyWidth / 2;
    const double keyTop = l.ys + l.rE - sh.KeyDepth;
    c.Arc(WormPt(l.xs, l.ys), WormPt(l.xs - half, l.keyEdgeY), WormPt(l.xs + half, l.keyEdgeY));
    line(l.xs - half, l.keyEdgeY, l.xs - half, keyTop);
    line(l.xs - half, keyTop, l.xs + half, keyTop);
    line(l.xs + half, keyTop, l.xs + half, l.keyEdgeY);

    // The axial profile of the thread: two threads between the middles of two spaces, cut out of
    // the worm down to below the root.
    const double xq = l.xq, p = l.p, tg = std::tan(kProfileAngle * kPi / 180);
    const double tipHalf = p / 4 - s.M * tg, rootHalf = p / 4 + 1.2 * s.M * tg;
    const double xt1 = xq + p / 2, xt2 = xq + 3 * p / 2, xEnd = xq + 2 * p;
    line(xq, l.yBase, xEnd, l.yBase);
    line(xq, l.yBase, xq, l.yRoot);
    line(xEnd, l.yBase, xEnd, l.yRoot);
    line(xq, l.yRoot, xt1 - rootHalf, l.yRoot);
    for (double xt : {xt1, xt2}) {
        line(xt - rootHalf, l.yRoot, xt - tipHalf, l.yTip);
        line(xt - tipHalf, l.yTip, xt + tipHalf, l.yTip);
        line(xt + tipHalf, l.yTip, xt + rootHalf, l.yRoot);
    }
    line(xt1 + rootHalf, l.yRoot, xt2 - rootHalf, l.yRoot);
    line(xt2 + rootHalf, l.yRoot, xEnd, l.yRoot);

    // Hatching of the section and the profile, before the centre lines cross them.
    c.Layer(kLayerHatching);
    const std::string hatchScale = CoordinateText(1.5 * k);
    c.Hatch(WormPt(l.xs, l.ys - l.rE / 2), hatchScale);
    c.Hatch(WormPt(xt1, (l.yBase + l.yRoot) / 2), hatchScale);

    // Centre lines: the axis, the pitch cylinder, the section's cross, the profile's pitch line.
    c.Layer(kLayerAxes);
    line(l.ox - K(5), oy, l.xg + K(5), oy);
    both(l.xd - K(3), l.r1, l.xe + K(3), l.r1);
    line(l.xs - l.rE - K(4), l.ys, l.xs + l.rE + K(4), l.ys);
    line(l.xs, l.ys - l.rE - K(4), l.xs, l.ys + l.rE + K(4));
    const double yPitch = l.yTip - s.M;
    line(xq - K(3), yPitch, xEnd + K(3), yPitch);

    // Thin lines: the thread's root in the view, the flanks of a thread run on to their meeting
    // point for the profile angle.
    c.Layer(kLayerAuxiliary);
    both(l.xd + l.ch, l.rf, l.xe - l.ch, l.rf);
    const double apexY = l.yTip + tipHalf / tg;
    line(xt2 - tipHalf, l.yTip, xt2, apexY);
    line(xt2 + tipHalf, l.yTip, xt2, apexY);

    // Dimensions.
    c.Layer(kLayerDimensions);
    constexpr const char* kDiameter = "%%c<>";
    constexpr const char* kJournalFit = "%%c<>k6";
    const double xSeal = l.xb + sh.SealJournalLength / 2;
    c.DimT(WormPt(xSeal, oy + l.rJ), WormPt(xSeal, oy - l.rJ), kJournalFit, WormPt(xSeal, oy));
    const double xCollar = l.xc + sh.CollarLength / 2;
    c.DimT(WormPt(xCollar, oy + l.rC), WormPt(xCollar, oy - l.rC), kDiameter, WormPt(xCollar, oy));
    const double xa1 = l.xd + 0.2 * s.B1, xd1 = l.xd + 0.5 * s.B1, xf1 = l.xd + 0.8 * s.B1;
    c.DimT(WormPt(xa1, oy + l.ra), WormPt(xa1, oy - l.ra), kDiameter, WormPt(xa1, oy));
    c.DimT(WormPt(xd1, oy + l.r1), WormPt(xd1, oy - l.r1), kDiameter, WormPt(xd1, oy));
    c.DimT(WormPt(xf1, oy + l.rf), WormPt(xf1, oy - l.rf), kDiameter, WormPt(xf1, oy));
    const double xJournal = l.xf + sh.JournalLength / 2;
    c.DimT(WormPt(xJournal, oy + l.rJ), WormPt(xJournal, oy - l.rJ), kJournalFit, WormPt(xJournal, oy));
    // The lengths as a chain below the view, the whole length under them.
    const double xs[] = {l.ox, l.xb, l.xc, l.xd, l.xe, l.xf, l.xg};
    const double rs[] = {l.rE - l.cEnd, l.rJ, l.rC, l.ra - l.ch, l.ra - l.ch, l.rC, l.rJ - l.cJournal};
    const double yChain = oy - l.ra - K(9), yTotal = oy - l.ra - K(18);
    for (int i = 0; i + 1 < 7; ++i)
        c.Dim(WormPt(xs[i], oy - rs[i]), WormPt(xs[i + 1], oy - rs[i + 1]),
              WormPt((xs[i] + xs[i + 1]) / 2, yChain));
    c.Dim(WormPt(l.ox, oy - rs[0]), WormPt(l.xg, oy - rs[6]), WormPt((l.ox + l.xg) / 2, yTotal));
    // The key's length above the end; the chamfers of the thread's ends.
    c.Dim(WormPt(l.xk1, oy + l.rE), WormPt(l.xk2, oy + l.rE), WormPt(xm, oy + l.rE + K(6)));
    c.DimT(WormPt(l.xe - l.ch, oy + l.ra), WormPt(l.xe, oy + l.ra - l.ch), "<>x45%%d\\X2 фаски",
           WormPt(l.xe, oy + l.ra + K(5)));
    // Section A-A: the keyway's width and what stays under it.
    c.DimT(WormPt(l.xs - half, l.keyEdgeY), WormPt(l.xs + half, l.keyEdgeY), "<>N9",
           WormPt(l.xs, l.ys + l.rE + K(6)));
    // The depth left of the section: on the right its text met the keyway's width.
    c.Dim(WormPt(l.xs, l.ys - l.rE), WormPt(l.xs, keyTop), WormPt(l.xs - l.rE - K(8), l.ys));
    // The end's diameter on its section, where the keyway leaves the view no room for it.
    c.DimT(WormPt(l.xs - l.rE, l.ys), WormPt(l.xs + l.rE, l.ys), kDiameter,
           WormPt(l.xs, l.ys - l.rE - K(8)));
    // The profile: the axial pitch and the thread's depth.
    c.Dim(WormPt(xt1 - p / 4, yPitch), WormPt(xt2 - p / 4, yPitch), WormPt(xq + p, l.yBase - K(8)));
    c.Dim(WormPt(xt1 - tipHalf, l.yTip), WormPt(xt1 - rootHalf, l.yRoot), WormPt(xq - K(8), l.yRoot));

    // Texts: the view labels, the title block, the table's values, the requirements.
    c.Layer(kLayerText);
    c.Text(WormPt(xm + K(2), oy + l.rE + K(14)), CoordinateText(K(5)), "0", "А");
    c.Text(WormPt(xm + K(2), oy - l.rE - K(10)), CoordinateText(K(5)), "0", "А");
    c.Text(WormPt(l.xs - K(6), l.ys + l.rE + K(12)), CoordinateText(K(5)), "0", "А-А");
    c.Text(WormPt(xt2 + K(2), apexY), CoordinateText(K(3.5)), "0", "40%%d");
    c.Text(WormPt(xq, l.yBase - K(16)), CoordinateText(K(3.5)), "0", "Профіль витка в осьовому перерізі");

    const std::string designation = w.Designation;
    // GOST 2.104: a document of one sheet leaves the sheet number blank, as on the wheel's sheet.
    std::string sheet = StampText(s.StampSheet);
    if (sheet == "1" && StampText(s.StampSheets) == "1") sheet.clear();
    Stamp(c, kDocumentCode, designation, k, notes, "Позначення документа");
    Stamp(c, kCornerCode, designation, k, nullptr, "", true);
    Stamp(c, kLiteral, StampText(s.StampLiteral), k, notes, "Літ.");
    Stamp(c, kSheets, StampText(s.StampSheets), k, notes, "Листів");
    Stamp(c, kSheet, sheet, k, notes, "Лист");
    Stamp(c, kMass, "", k, notes, "Маса");
    Stamp(c, kScale, w.ScaleText, k, notes, "Масштаб");
    Stamp(c, kOrganization, StampText(s.StampOrganization), k, notes, "Організація");
    Stamp(c, kMaterial, WormMaterialEntry(s.WormMaterial), k, notes, "Матеріал");
    Stamp(c, kTitle, "Черв'як", k, notes, "Найменування");
    Stamp(c, kApprover, StampText(s.StampApprover), k, notes, "Затвердив");
    Stamp(c, kTechControl, StampText(s.StampTechControl), k, notes, "Т. контр.");
    Stamp(c, kNormControl, StampText(s.StampNormControl), k, notes, "Н. контр.");
    Stamp(c, kChief, StampText(s.StampChief), k, notes, "Нач.");
    Stamp(c, kChecker, StampText(s.StampChecker), k, notes, "Перевірив");
    Stamp(c, kDeveloper, StampText(s.StampDeveloper), k, notes, "Розробив");

    const std::string mating = StampText(s.StampDocumentCode);
    const std::string values[] = {
        calc::NumberText(s.M),
        std::to_string(s.Z1),
        "ZK1",
        AngleText(s.Gamma),
        "Правий",
        "20%%d",
        "ГОСТ 19036-94",
        "8-В",
        calc::NumberText(sh.ChordThickness),
        calc::NumberText(sh.ChordHeight),
        calc::NumberText(s.D1),
        calc::NumberText(sh.Lead),
        mating.empty() ? "-" : mating,
    };
    static_assert(std::size(values) == kWormTableRows.size());
    for (std::size_t i = 0; i < kWormTableRows.size(); ++i) {
        const WormTableRow& row = kWormTableRows[i];
        CellEntry(c, SheetCell{kWormTableSymbol, kWormTableRight, row.bottom, row.top,
                               kWormValueHeight, 0, 1},
                  values[i], k);
    }

    std::vector<std::string> lines;
    for (const std::string& given : WormRequirements(s, sh))
        for (std::string& part :
             WrapLine(given, kWormRequirementsHeight, kWormRequirementsWidth))
            lines.push_back(std::move(part));
    const long n = static_cast<long>(lines.size());
    for (long i = n - 1; i >= 0; --i) {
        const double y = kWormRequirementsBase + 7 * static_cast<double>(n - 1 - i);
        c.Text(CoordinateText(Fine(K(kWormRequirementsX))) + "," + CoordinateText(Fine(K(y))),
               CoordinateText(Fine(K(kWormRequirementsHeight))), "0",
               lines[static_cast<std::size_t>(i)]);
    }
    return script;
}

WormDrawing DrawWorm(const calc::DesignState& s, const calc::ShaftInputs& given, DrawingApp& app,
                     const std::string& templatePath) {
    WormDrawing w = ComputeWormDrawing(s, given);
    app.Connect();
    app.SetVisible(true);
    app.AddDocument(Sheet::Worm, templatePath);
    app.SendScript(BuildWormScript(s, w, &w.Notes));
    w.Refused = app.Refused();
    return w;
}

}  // namespace tarnelo::drawing
