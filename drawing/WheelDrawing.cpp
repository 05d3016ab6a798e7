// The drawing geometry of the worm wheel: sizes from the design results, then the sheet points.
#include "WheelDrawing.h"

#include <charconv>
#include <iterator>
#include <cmath>
#include <string>
#include <utility>

#include "calc/ParallelKeys.h"
#include "calc/SheetScale.h"
#include "calc/NumberForms.h"

namespace tarnelo::drawing {
namespace {

using calc::Num;

Num Round(Num v) {
    return Num(calc::RoundHalfEven(v.v));
}

std::string MillimetreText(double v) {
    return calc::NumberText(v);
}

constexpr std::string_view kRemedy =
    " Збільште коефіцієнт діаметра черв'яка q або зменште число зубців колеса Z2 і повторіть "
    "розрахунок.";

// Height above the wheel axis where an arc of the given radius around the worm axis crosses a
// wheel face: Aw - sqrt(R^2 - B2^2/4). An arc narrower than the face never reaches it.
Num FaceCrossing(Num aw, Num radius, Num b2, std::string_view arcName) {
    const Num radicand = radius * radius - b2 * b2 / 4;
    if (radicand.v < 0) {
        throw WheelGeometryError("Колесо не можна накреслити: " + std::string(arcName) +
                                 " радіусом " + MillimetreText(radius.v) +
                                 " мм вужча за ширину вінця b2 = " + MillimetreText(b2.v) + " мм." +
                                 std::string(kRemedy));
    }
    return aw - calc::Sqrt(radicand);
}

// A computed coordinate that is not whole (a point on an arc) to a ten-thousandth of a millimetre.
Num Fine(Num v) {
    return Num(std::nearbyint(v.v * 1e4) / 1e4);
}

// Where the circle around c of radius r crosses the segment a-b nearest to a; a when it does not.
std::pair<Num, Num> CircleCrossing(Num cx, Num cy, Num r, Num ax, Num ay, Num bx, Num by) {
    const double dx = bx.v - ax.v, dy = by.v - ay.v, fx = ax.v - cx.v, fy = ay.v - cy.v;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy),
                 c = fx * fx + fy * fy - r.v * r.v;
    const double disc = b * b - 4 * a * c;
    if (a == 0 || disc < 0) return {ax, ay};
    for (double t : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)})
        if (t >= 0 && t <= 1) return {Fine(Num(ax.v + t * dx)), Fine(Num(ay.v + t * dy))};
    return {ax, ay};
}

std::string Trimmed(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= ' ') --b;
    return std::string(text.substr(a, b - a));
}

// The smallest hole through the disc worth drilling, and the wall kept on each side of a hole.
constexpr double kSmallestHole = 10;

// The chamfers of the bore and of the hub's outer edge: the largest of GOST 10948's series up to
// 2 mm that takes no more than a fifth of the hub's wall, so that the two chamfers and the
// keyway leave the wall standing on a small wheel.
constexpr double kChamferSeries[] = {2, 1.6, 1, 0.6, 0.4};
double HubChamfer(double bore, double hubDiameter) {
    const double wall = (hubDiameter - bore) / 2;
    for (double c : kChamferSeries)
        if (c <= wall / 5) return c;
    return kChamferSeries[std::size(kChamferSeries) - 1];
}
constexpr double kHoleWall = 3;

// The sizes the command text carries beside the points: the drawing's own and those of the
// state that the dimensions use.
struct NamedValue {
    std::string name;
    double value;
};

// Refuses a wheel whose numbers the drawing application could not take as they are: every size
// and point must be finite and within kSheetReach of the sheet's origin. Nothing has been sent
// yet when this throws.
void RequireWithinReach(const calc::DesignState& s, const WheelDrawing& w) {
    std::vector<NamedValue> values;
    for (const WheelSize& size : kWheelSizes)
        values.push_back({std::string(size.name), w.*size.field});
    values.push_back({"B2", w.B2});
    values.push_back({"Aw", w.Aw});
    values.push_back({"DaM2", w.DaM2});
    values.push_back({"Df2", s.Df2});
    for (int n = 1; n <= WheelDrawing::kPointCount; ++n) {
        values.push_back({"P" + std::to_string(n) + ".x", w.P(n).x});
        values.push_back({"P" + std::to_string(n) + ".y", w.P(n).y});
    }
    for (const NamedValue& v : values) {
        if (!std::isfinite(v.value))
            throw WheelGeometryError("Колесо не можна накреслити: розмір " + v.name +
                                     " не є скінченним числом.");
        if (std::fabs(v.value) > kSheetReach)
            throw WheelGeometryError(
                "Колесо не можна накреслити: розмір " + v.name + " = " +
                calc::NumberText(v.value) + " мм виходить за межі аркуша (не більше " +
                calc::NumberText(kSheetReach) + " мм за модулем). Перевірте вхідні дані.");
    }
}

}  // namespace

std::string CoordinateText(double value) {
    // Whole numbers, almost every coordinate, directly: the same digits NumberText writes.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        char digits[24];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
        return std::string(digits, end.ptr);
    }
    // A point placed to a ten-thousandth (an arc's end, a scaled text point): its four
    // decimals, trailing zeros dropped, are the digits the number text form gives.
    const double tenThousandths = value * 1e4;
    if (std::fabs(value) < 1e9 &&
        std::fabs(tenThousandths - std::nearbyint(tenThousandths)) < 1e-6) {
        const long long n = std::llround(tenThousandths);
        const unsigned long long magnitude = static_cast<unsigned long long>(n < 0 ? -n : n);
        char digits[32];
        char* p = digits;
        if (n < 0) *p++ = '-';
        p = std::to_chars(p, digits + sizeof digits, magnitude / 10000).ptr;
        unsigned fraction = static_cast<unsigned>(magnitude % 10000);
        if (fraction != 0) {
            *p++ = '.';
            for (unsigned unit = 1000; fraction != 0; unit /= 10) {
                *p++ = static_cast<char>('0' + fraction / unit);
                fraction %= unit;
            }
        }
        return std::string(digits, p);
    }
    std::string text = calc::PlainNumberText(value);
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

WheelDrawing ComputeWheelDrawing(const calc::DesignState& s) {
    // 1. The design values as calculated: the drawing shows them and changes none.
    WheelDrawing w;
    w.B2 = s.B2;
    w.Aw = s.Aw;
    w.X = s.X;
    w.DaM2 = s.DaM2 > 0 ? s.DaM2 : calc::GreatestWheelDiameter(s);
    const Num B2 = s.B2, Aw = s.Aw, M = s.M, S = s.S, D1 = s.D1, Df2 = s.Df2;

    // 2.-8. The construction's proportions; each size a machinist reads is kept as the
    // calculation or the standard gives it (halves and tenths included), the proportions of
    // the casting are whole millimetres.
    const calc::WheelHub hub = calc::WheelHubSizes(s);
    w.BoreDiameter = hub.bore;
    w.HubLength = hub.length;
    w.HubDiameter = hub.diameter;
    w.DiscThickness = Round(0.25 * B2).v;
    w.DiscOffset = Fine((B2 - Num(w.DiscThickness)) / 2).v;
    w.HoleDiameter = 25;
    w.BoreChamfer = HubChamfer(w.BoreDiameter, w.HubDiameter);
    w.CrownThickness = Round(2.5 * M).v;
    w.TipChamfer = Round(0.5 * M).v;
    w.AuxDepth = Round(0.35 * (0.45 * B2)).v;
    w.CrownInnerDiameter = (Df2 - 2 * Num(w.CrownThickness)).v;
    w.RimInnerDiameter = Round(Num(w.CrownInnerDiameter) - 2 * (1.25 * S)).v;
    w.HoleCircleDiameter =
        Round((Num(w.RimInnerDiameter) - Num(w.HubDiameter)) / 2 + Num(w.HubDiameter)).v;
    w.WormRadius = (D1 / 2).v;
    // The tooth zone is bounded by arcs around the worm axis that touch the wheel's tip and root
    // circles: with the shifted centre distance these are the throat radius d1/2 - m and the
    // worm's tip radius plus clearance d1/2 + 1.2 m.
    w.ThroatRadius = (D1 / 2 - M).v;
    w.RootArcRadius = (D1 / 2 + 1.2 * M).v;
    w.CrownArcRadius = Round(Num(w.RootArcRadius) + S).v;
    w.AuxArcRadius = w.CrownArcRadius + w.AuxDepth;
    // GOST 23360: the key by the bore, the hub groove depth t2 with its tenths.
    const calc::ParallelKeyRow* key = calc::ParallelKeyFor(w.BoreDiameter);
    w.KeywayDepth = key ? key->hubDepth : 0;
    w.KeyWidth = key ? key->width : 0;
    const Num throatRadius = w.ThroatRadius;
    // The sheet's scale: the paper and the view origin are enlarged by k.
    const std::string scaleText = Trimmed(s.StampScale);
    const double k = ScaleDenominator(scaleText);
    w.SheetScale = k > 0 ? k : 1;
    if (k <= 0) {
        w.Notes.push_back(scaleText.empty()
                              ? "Масштаб у штампі не вказано: аркуш накреслено в масштабі 1:1."
                              : "Масштаб «" + scaleText +
                                    "» не прочитано: аркуш накреслено в масштабі 1:1.");
    }
    w.OriginX = calc::kSheetOriginX * w.SheetScale;
    w.OriginY = calc::kSheetOriginY * w.SheetScale;
    // The holes stay inside the disc's web with a wall on each side: a smaller hole where 25 mm
    // does not fit, none where even the smallest does not.
    const double web = (w.RimInnerDiameter - w.HubDiameter) / 2;
    // The disc joins the hub to the rim: a hub that reaches the rim (a shaft too thick for the
    // wheel) leaves no disc to draw, and the construction would turn inside out.
    if (web < kHoleWall && std::fabs(w.RimInnerDiameter) <= kSheetReach) {
        throw WheelGeometryError(
            "Колесо не можна накреслити: маточина ⌀" + MillimetreText(w.HubDiameter) +
            " мм (вал ⌀" + MillimetreText(w.BoreDiameter) +
            " мм під момент T2) не вміщується в обід з внутрішнім діаметром ⌀" +
            MillimetreText(w.RimInnerDiameter) +
            " мм. Збільште міжосьову відстань або модуль, щоб колесо стало більшим за вал.");
    }
    if (web - 2 * kHoleWall < w.HoleDiameter) {
        const double fits = std::floor(web - 2 * kHoleWall);
        w.HoleDiameter = fits >= kSmallestHole ? fits : 0;
    }

    // 12. Points, from the sizes as they are drawn.
    const Num ox = w.OriginX, oy = w.OriginY, hubL = w.HubLength, hubD = w.HubDiameter,
              discT = w.DiscThickness, discO = w.DiscOffset, holeD = w.HoleDiameter,
              tip = w.TipChamfer, rimD = w.RimInnerDiameter, holeC = w.HoleCircleDiameter, boreD = w.BoreDiameter,
              keyW = w.KeyWidth, keyT = w.KeywayDepth, daM = w.DaM2;

    // Half-width of the throat at the outer diameter.
    // The throat arc keeps the designed radius: its ends on the outer cylinder are placed exactly.
    const Num throatOffset = Aw - Fine(daM / 2);
    const Num throatRadicand = throatRadius * throatRadius - throatOffset * throatOffset;
    if (throatRadicand.v < 0) {
        throw WheelGeometryError("Колесо не можна накреслити: дуга вершин зубців радіусом " +
                                 MillimetreText(throatRadius.v) +
                                 " мм не доходить до найбільшого діаметра колеса " +
                                 MillimetreText(daM.v) + " мм (міжосьова відстань " +
                                 MillimetreText(Aw.v) + " мм)." + std::string(kRemedy));
    }
    const Num W = calc::Sqrt(throatRadicand);
    const Num rootY = FaceCrossing(Aw, Num(w.RootArcRadius), B2, "дуга западин зубців");
    const Num crownY = FaceCrossing(Aw, Num(w.CrownArcRadius), B2, "дуга обода під зубцями");
    const Num auxY = FaceCrossing(Aw, Num(w.AuxArcRadius), B2, "допоміжна дуга");
    // The end view stands clear of the main view's diameters (the last 42 paper millimetres
    // right of the hub), its bore 58 away.
    const Num cx = ox + hubL + 58 * w.SheetScale + Fine(boreD / 2);

    auto set = [&w](int n, Num x, Num y) {
        SheetPoint& p = w.P(n);
        p.x = x.v;
        p.y = y.v;
        p.xText = CoordinateText(x.v);
        p.yText = CoordinateText(y.v);
        p.xyText = p.xText + "," + p.yText;
    };
    const Num outerY = oy + Fine(daM / 2);
    const Num chamferY = oy + Fine(daM / 2 - tip);
    const Num hubY = oy + Fine(hubD / 2);
    const Num rimY = oy + Fine(rimD / 2);
    const Num rimChamferY = oy + Fine(rimD / 2 + 2);
    const Num holeTopY = oy + Fine(holeC / 2 + holeD / 2);
    const Num holeBottomY = oy + Fine(holeC / 2 - holeD / 2);
    const Num keywayY = oy + Fine(boreD / 2 + keyT);
    const Num boreY = oy + Fine(boreD / 2);
    const Num chamfer = w.BoreChamfer;
    const Num boreChamferY = oy + Fine(boreD / 2 + chamfer);
    // The arcs around the worm axis meet the faces where they truly cross them, so that each
    // is drawn with its own radius (the worm axis stands at the rounded middle of the face).
    const Num middleX = ox + Fine(B2 / 2);
    const Num leftDx = middleX - ox, rightDx = ox + B2 - middleX;
    auto faceHeight = [&](Num radius, Num dx, Num rounded) {
        const Num radicand = radius * radius - dx * dx;
        return radicand.v >= 0 ? Fine(Aw - calc::Sqrt(radicand)) : Fine(rounded);
    };
    const Num rootLeftY = oy + faceHeight(Num(w.RootArcRadius), leftDx, rootY);
    const Num rootRightY = oy + faceHeight(Num(w.RootArcRadius), rightDx, rootY);
    const Num crownLeftY = oy + faceHeight(Num(w.CrownArcRadius), leftDx, crownY);
    const Num crownRightY = oy + faceHeight(Num(w.CrownArcRadius), rightDx, crownY);
    const Num auxLeftY = faceHeight(Num(w.AuxArcRadius), leftDx, auxY);
    const Num auxRightY = faceHeight(Num(w.AuxArcRadius), rightDx, auxY);

    set(1, ox + hubL, oy);
    set(2, ox, oy);
    set(3, ox, chamferY);
    set(4, ox + tip, outerY);
    set(5, Fine(middleX - W), outerY);
    set(6, Fine(middleX + W), outerY);
    set(7, ox + B2 - tip, outerY);
    set(8, ox + B2, chamferY);
    set(9, ox + B2, hubY);
    set(10, ox + B2 - discO, hubY);
    set(11, ox + B2 - discO, rimY);
    set(12, ox + B2 - 2, rimY);
    set(13, ox + B2 - 2, hubY);
    set(14, ox + B2, rimChamferY);
    set(15, ox, rimChamferY);
    set(16, ox + 2, rimY);
    set(17, ox + discO, rimY);
    set(18, ox + discO, hubY);
    set(19, ox + chamfer, hubY);
    set(20, ox, oy + Fine(hubD / 2 - chamfer));
    set(21, ox + discO, holeTopY);
    set(22, ox + B2 - discO, holeTopY);
    set(23, ox + B2 - discO, holeBottomY);
    set(24, ox + discO, holeBottomY);
    set(25, ox + hubL, hubY);
    set(26, ox + hubL, keywayY);
    set(27, ox, keywayY);
    set(28, ox, boreChamferY);
    set(29, ox + chamfer, boreY);
    set(30, ox + chamfer, oy);
    set(31, ox + hubL - chamfer, boreY);
    set(32, ox + hubL - chamfer, oy);
    // The root arc ends on the face, or on the tip chamfer where it meets the face above it.
    if (rootLeftY.v > chamferY.v) {
        const auto [lx, ly] =
            CircleCrossing(middleX, oy + Aw, Num(w.RootArcRadius), ox, chamferY, ox + tip, outerY);
        set(34, lx, ly);
    } else {
        set(34, ox, rootLeftY);
    }
    if (rootRightY.v > chamferY.v) {
        const auto [rx, ry] = CircleCrossing(middleX, oy + Aw, Num(w.RootArcRadius), ox + B2,
                                             chamferY, ox + B2 - tip, outerY);
        set(33, rx, ry);
    } else {
        set(33, ox + B2, rootRightY);
    }
    set(35, ox, crownLeftY);
    set(36, ox + B2, crownRightY);
    set(37, ox + B2, oy + auxRightY);
    set(38, ox, oy + auxLeftY);
    set(39, ox + discO + discT + 3 * w.SheetScale, oy + Fine(holeC / 2));
    set(40, ox + discO - 3 * w.SheetScale, oy + Fine(holeC / 2));
    set(41, ox + hubL, boreChamferY);
    set(42, middleX, oy + Aw);
    set(43, ox - 100, oy + Fine(daM / 2 + 100));
    set(44, ox + hubL + 10, oy - 60);
    // The hatch picks lie in the middle plane, halfway between the lines that bound each
    // region there: the rim between its inner surface and the crown arc, the hub between the
    // bore (the keyway's bottom above the axis) and its outer surface, the crown between the
    // crown arc and the root arc.
    const Num crownArcY = Aw - Num(w.CrownArcRadius);
    set(45, middleX, oy + Fine((rimD / 2 + crownArcY) / 2));
    set(46, middleX, oy + Fine((boreD / 2 + keyT + hubD / 2) / 2));
    set(47, middleX, oy - Fine((rimD / 2 + crownArcY) / 2));
    set(48, middleX, oy - Fine((boreD / 2 + hubD / 2) / 2));
    set(49, ox, oy - auxLeftY);
    set(50, ox + B2, oy - auxRightY);
    set(51, middleX, oy - Aw);
    set(52, middleX, oy + Fine((crownArcY + Df2 / 2) / 2));
    set(53, middleX, oy - Fine((crownArcY + Df2 / 2) / 2));
    // The end view's centre lines run 3 paper millimetres past the bore and the keyway.
    const Num past = 3 * w.SheetScale;
    set(54, cx - boreD / 2 - past, oy);
    set(55, cx + boreD / 2 + past, oy);
    set(56, cx, oy - boreD / 2 - past);
    set(57, cx, oy + boreD / 2 + keyT + past);
    set(58, cx, oy);
    // The keyway's edges lie on the bore circle, so the bore is drawn with its own diameter.
    const Num halfKey = Fine(keyW / 2);
    const Num boreRadicand = boreD * boreD / 4 - halfKey * halfKey;
    const Num keyEdgeY =
        halfKey.v > 0 && boreRadicand.v > 0 ? Fine(oy + calc::Sqrt(boreRadicand)) : boreY;
    set(59, cx - halfKey, keyEdgeY);
    set(60, cx - halfKey, boreY + keyT);
    set(61, cx + halfKey, boreY + keyT);
    set(62, cx + halfKey, keyEdgeY);

    // The views with their dimensions must stay in the sheet's free field: inside the frame,
    // left of the title block, the requirements above it and the parameter table.
    if (!calc::WheelViewsFit(w.B2, w.DaM2, hub, w.SheetScale)) {
        const std::string next(calc::ProposedSheetScale(s));
        const std::string shown = k > 0 ? scaleText : "1:1";
        w.Notes.push_back(next.empty()
                              ? "Колесо не вміщується у вільне поле аркуша A2 в масштабі " + shown +
                                    " і в жодному масштабі зі списку."
                              : "Колесо не вміщується у вільне поле аркуша A2 в масштабі " + shown +
                                    "; вміститься в масштабі " + next + ".");
    }
    RequireWithinReach(s, w);
    return w;
}

}  // namespace tarnelo::drawing
