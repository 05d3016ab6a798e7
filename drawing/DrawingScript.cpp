// The drawing steps of the worm wheel in the order the result relies on.
#include "DrawingScript.h"

#include <cmath>

#include "CommandText.h"
#include "TextMetrics.h"
#include "calc/NumberForms.h"

namespace tarnelo::drawing {
namespace {

// "x,y" of two computed values, to a ten-thousandth of a millimetre (sizes carry three
// decimals, their halves four).
std::string Pt(double x, double y) {
    return CoordinateText(std::nearbyint(x * 1e4) / 1e4) + "," +
           CoordinateText(std::nearbyint(y * 1e4) / 1e4);
}

constexpr const char* kDiameter = "%%c<>";
constexpr const char* kChamfers = "<>x45%%d\\X2 фаски";
constexpr const char* kChamfersOneLine = "<>x45%%d 2 фаски";

}  // namespace

std::string DrawingScript(const calc::DesignState& s, const WheelDrawing& w) {
    CommandScript script;
    AppendDrawingScript(script, s, w);
    return std::move(script.text);
}

void AppendDrawingScript(CommandScript& script, const calc::DesignState& s, const WheelDrawing& w) {
    script.text.reserve(6144);  // the whole text of a usual sheet
    CommandText c(script);
    auto P = [&w](int n) -> const std::string& { return w.P(n).text(); };
    const double ox = w.OriginX, oy = w.OriginY, B2 = w.B2, Aw = w.Aw, DaM2 = w.DaM2, Df2 = s.Df2,
                 Da2 = s.Da2;
    // Distances on the paper (dimension-line offsets) are k times longer in the drawing.
    const double k = w.SheetScale;

    c.TextsAsWritten();
    if (k != 1) c.SheetScale(CoordinateText(k));
    const bool hole = w.HoleDiameter > 0;

    // End view of the bore with its keyway (steps 1-8); it lies right of the mirror window.
    c.Layer(kLayerAxes);
    c.Line(P(54), P(55));
    c.Line(P(56), P(57));
    c.Layer(kLayerOutlines);
    c.Line(P(59), P(60));
    c.Line(P(60), P(61));
    c.Line(P(61), P(62));
    c.Arc(P(58), P(59), P(62));

    // The hole's centre line (the wheel axis follows the hatching: the mirror would copy it onto
    // itself).
    c.Layer(kLayerAxes);
    if (hole) c.Line(P(39), P(40));

    // Upper half of the section outline (steps 13-40).
    c.Layer(kLayerOutlines);
    constexpr int kOutline[][2] = {
        {2, 3},   {3, 4},   {4, 5},   {6, 7},   {7, 8},   {8, 9},   {9, 10},  {10, 11}, {11, 12},
        {12, 13}, {12, 14}, {15, 16}, {16, 17}, {17, 18}, {18, 19}, {19, 20}, {21, 22}, {23, 24},
        {9, 25},  {25, 26}, {28, 29}, {29, 30}, {29, 31}, {31, 32}, {31, 41}, {25, 1},
    };
    for (const auto& [a, b] : kOutline) {
        // Without a hole in the disc its two edges are not drawn.
        if (!hole && (a == 21 || a == 23)) continue;
        c.Line(P(a), P(b));
    }
    // The edge line of the rim's left inner chamfer, straight down to the hub, whose own chamfer
    // may be smaller.
    c.Line(P(16), Pt(w.P(16).x, w.P(19).y));

    // Tooth zone (steps 41-44): the throat arc is kept in a56 for the radius dimension, so the
    // statement must follow its arc directly.
    c.Arc(P(42), P(5), P(6));
    c.Statement("(setq a56 (entlast) ) ");
    c.Arc(P(42), P(34), P(33));
    c.Arc(P(42), P(35), P(36));

    // Mirror everything of the section to the lower half, keeping the source (step 45).
    c.Command("_.mirror").Answer("_w").Answer(P(43)).Answer(P(44)).Answer("");
    c.Answer(P(1)).Answer(P(2)).Answer("");
    // Keyway bottom, upper half only (step 46); this command goes without the prefix.
    c.Command("line").Answer(P(26)).Answer(P(27)).Answer("");

    // Hatching after the mirror, before the auxiliary arcs (steps 47-53).
    c.Layer(kLayerHatching);
    // Without the hole the hub and the rim form one region, hatched from the rim's pick.
    const std::string hatchScale = CoordinateText(1.5 * k);
    for (int n : {45, 46, 47, 48, 52, 53})
        if (hole || (n != 46 && n != 48)) c.Hatch(P(n), hatchScale);

    // The centre lines that bound no hatch: the wheel axis, 3 paper millimetres past the faces
    // (GOST 2.303: 2-5 mm past the contour), and the arc around the worm axis through the tip
    // chamfers' ends, in both halves (a deep worm's arc would cut the crown's region).
    c.Layer(kLayerAxes);
    c.Line(Pt(ox - 3 * k, oy), Pt(ox + w.HubLength + 3 * k, oy));
    c.Arc(P(42), P(4), P(7));
    c.Arc(P(51), Pt(w.P(7).x, 2 * oy - w.P(7).y), Pt(w.P(4).x, 2 * oy - w.P(4).y));

    // Auxiliary arcs (steps 54-56).
    c.Layer(kLayerAuxiliary);
    c.Arc(P(42), P(38), P(37));
    c.Arc(P(51), P(50), P(49));

    // Dimensions (steps 57-76).
    c.Layer(kLayerDimensions);
    const double middleX = w.P(42).x;
    const double yh = oy - (w.HoleCircleDiameter / 2 + w.HoleDiameter / 2);
    auto K = [k](double paper) { return paper * k; };
    const SheetPoint& p3 = w.P(3);
    const SheetPoint& p4 = w.P(4);
    const SheetPoint& p12 = w.P(12);
    const SheetPoint& p14 = w.P(14);
    const SheetPoint& p19 = w.P(19);
    const SheetPoint& p16 = w.P(16);
    const SheetPoint& p29 = w.P(29);
    const SheetPoint& p39 = w.P(39);
    const SheetPoint& p40 = w.P(40);
    const SheetPoint& p42 = w.P(42);
    const SheetPoint& p55 = w.P(55);
    const SheetPoint& p58 = w.P(58);
    const SheetPoint& p60 = w.P(60);
    const SheetPoint& p24 = w.P(24);
    const SheetPoint& p23 = w.P(23);
    const SheetPoint& p26 = w.P(26);

    c.DimT(P(29), Pt(p29.x, oy - w.BoreDiameter / 2), kDiameter, Pt(ox - K(10), oy + K(7)));
    c.DimT(P(19), Pt(p19.x, oy - w.HubDiameter / 2), kDiameter, Pt(ox - K(20), oy - K(7)));
    c.DimT(P(40), Pt(p40.x, oy - w.HoleCircleDiameter / 2), kDiameter,
           Pt(ox - K(30), oy + K(7)));
    c.DimT(P(16), Pt(p16.x, oy - w.RimInnerDiameter / 2), kDiameter,
           Pt(ox - K(40), oy - K(7)));
    if (hole) c.DimT(P(22), P(23), kDiameter, Pt(p39.x + K(7), p39.y - K(5)));
    c.DimT(Pt(middleX, oy + Df2 / 2), Pt(middleX, oy - Df2 / 2), kDiameter,
           Pt(ox + w.HubLength + K(22), oy - K(7)));
    c.DimT(P(7), Pt(w.P(7).x, oy - DaM2 / 2), kDiameter,
           Pt(ox + w.HubLength + K(32), oy + K(7)));
    // The tip diameter at the middle plane, the bottom of the throat (GOST 2.406).
    c.DimT(Pt(middleX, oy + Da2 / 2), Pt(middleX, oy - Da2 / 2), kDiameter,
           Pt(ox + w.HubLength + K(42), oy - K(7)));
    // The hub length once: a hub as long as the face is the face width's dimension.
    if (w.HubLength != B2)
        c.Dim(Pt(ox, oy - w.HubDiameter / 2), Pt(ox + w.HubLength, oy - w.HubDiameter / 2),
              Pt(ox + K(10), oy - (DaM2 / 2 + K(24))));
    c.Dim(Pt(ox, oy - (DaM2 / 2 - w.TipChamfer)),
          Pt(ox + B2, oy - (DaM2 / 2 - w.TipChamfer)),
          Pt(ox + K(10), oy - (DaM2 / 2 + K(12))));
    // The crown's thickness in a chain with the band below it, left of the face: the right of
    // the face keeps the rim's chamfers.
    // Two short links put their texts end to end: where a text does not fit its link as every
    // reader draws it (the font's own widths, 3.5 mm high with a 1 mm gap each side, as the
    // template's dimension style), the band's dimension takes a line of its own further out.
    const double crownThickness = (Df2 - w.CrownInnerDiameter) / 2;
    const double linkRoom = std::fmax(TextWidth(calc::NumberText(crownThickness), K(3.5)),
                                      TextWidth(calc::NumberText(w.AuxDepth), K(3.5))) +
                            2 * K(1);
    const double bandLineX = crownThickness < linkRoom || w.AuxDepth < linkRoom ? ox - K(20) : ox - K(10);
    c.Dim(Pt(middleX, oy + Df2 / 2), Pt(middleX, oy + w.CrownInnerDiameter / 2),
          Pt(ox - K(10), oy - K(7)));
    c.DimT(Pt(middleX, oy + (w.CrownInnerDiameter / 2 - w.AuxDepth)),
           Pt(middleX, oy + w.CrownInnerDiameter / 2), calc::NumberText(w.AuxDepth),
           Pt(bandLineX, oy - K(7)));
    c.Dim(Pt(ox, yh), Pt(p24.x, yh), Pt(ox + w.DiscOffset / 2, yh + K(5)));
    c.Dim(Pt(p24.x, yh), Pt(p23.x, yh), Pt(ox + w.DiscOffset / 2, yh + K(5)));
    c.DimT(P(3), Pt(p4.x, p3.y), kChamfers, Pt(ox - K(32), p4.y + K(10)));
    // The rim's inner chamfers measured just below the rim, their text right of the face.
    const double rimChamferLineY = p12.y - K(4);
    c.DimT(Pt(p12.x, rimChamferLineY), Pt(p14.x, rimChamferLineY), kChamfers,
           Pt(p14.x + K(15), rimChamferLineY));
    // The bore's chamfers on one line inside the bore, clear of the axis where the bore leaves
    // room; the face and the chamfer's edge line are its extension lines.
    const double chamferLineY = oy + std::fmax(K(0.5), (w.BoreDiameter / 2 - K(5)) / 2);
    c.DimT(Pt(ox, chamferLineY), Pt(p29.x, chamferLineY), kChamfersOneLine,
           Pt(ox + K(10), chamferLineY));
    // Radius of the throat: the arc kept in a56, picked at the worm axis.
    c.Command("_.dimradius");
    c.Answer("(list a56 (list " + p42.xText + " " + p42.yText + "))");
    // Its text inside the throat, on a leader 30 degrees off the vertical, clear of the rim.
    c.Answer(Pt(middleX - 0.25 * w.ThroatRadius, oy + Aw - 0.433 * w.ThroatRadius));
    c.Dim(Pt(p58.x, oy - w.BoreDiameter / 2), Pt(p58.x, p26.y), Pt(p55.x + K(10), oy));
    c.DimT(P(60), P(61), "<> Js9", Pt(p58.x, p60.y + K(10)));

    c.Layer(kLayerText);
}

}  // namespace tarnelo::drawing
