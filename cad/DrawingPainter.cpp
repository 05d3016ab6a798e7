// Turns the entity model into strokes: arcs into polylines, line types into dashes, layer
// colours and weights into stroke colours and widths.
#include <cmath>

#include "cad/Renderer.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

// The bound is the sagitta of one chord. It sets the step in ArcPoints: radius 10 gives
// 2*acos(0.999), about 0.089 rad, so a full circle gets 71 segments.
constexpr double kChordTolerance = 0.01;  // mm between an arc and its polyline
constexpr double kDotLength = 0.3;        // a dot of a line type, drawn as a short stroke

// An arc across zero is unwound by adding turns: 350 to 10 gives -340, then 20 degrees. Equal
// angles on an arc not marked full also come out as a full turn.
std::vector<Point> ArcPoints(const ArcShape& arc) {
    double sweep = arc.full ? 360 : arc.endAngle - arc.startAngle;
    while (sweep <= 0) sweep += 360;
    // For a radius under half the tolerance the cosine would drop below -1 and acos would return
    // NaN, hence the clamp. The radius floor avoids dividing by zero.
    double step = 2 * std::acos(std::fmax(-1.0, 1 - kChordTolerance / std::fmax(arc.radius, 1e-9)));
    // A huge radius makes the step round towards zero, so it is held at 0.001 rad or more, and the
    // next line caps the segment count.
    int n = std::max(2, static_cast<int>(std::ceil(Radians(sweep) / std::fmax(step, 1e-3))));
    n = std::min(n, 4096);
    std::vector<Point> pts;
    pts.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        pts.push_back(Polar(arc.centre, arc.radius, arc.startAngle + sweep * i / n));
    return pts;
}

// Cuts a polyline into the dashes of a pattern (dash > 0, gap < 0, dot 0), starting with a dash.
void DashPolyline(const std::vector<Point>& pts, const std::vector<double>& pattern,
                  const Stroke& stroke, Renderer& r) {
    // Patterns shorter than 0.5 in total are drawn solid, since their dashes would merge anyway
    // and cost a great many strokes.
    double total = 0;
    for (double p : pattern) total += std::fabs(p) + (p == 0 ? kDotLength : 0);
    if (pattern.empty() || total < 0.5) {
        r.Polyline(pts, stroke);
        return;
    }
    std::size_t element = 0;
    // What remains of the current element. It is carried over vertices, so a pattern runs on round
    // corners and along arc polylines instead of restarting at each segment.
    double left = pattern[0] == 0 ? kDotLength : std::fabs(pattern[0]);
    bool on = pattern[0] >= 0;
    std::vector<Point> current;
    if (on) current.push_back(pts.front());
    int guard = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        Point a = pts[i - 1], b = pts[i];
        double len = Distance(a, b), done = 0;
        // With pattern {5, -2} a line of length 10 is cut at 5 and 7, giving strokes 0-5 and 7-10.
        // A zero-length segment never enters the loop, so the division by len is sound.
        while (len - done > left && guard++ < 1000000) {
            done += left;
            Point p = a + (b - a) * (done / len);
            if (on) {
                current.push_back(p);
                r.Polyline(current, stroke);
                current.clear();
            } else {
                // The end of a gap is the first point of the dash that follows; if another gap
                // follows, the point is dropped below.
                current.push_back(p);
            }
            element = (element + 1) % pattern.size();
            left = pattern[element] == 0 ? kDotLength : std::fabs(pattern[element]);
            on = pattern[element] >= 0;
            if (!on) current.clear();
        }
        left -= len - done;
        if (on) current.push_back(b);
    }
    if (on && current.size() > 1) r.Polyline(current, stroke);
}

}  // namespace

Page PageOf(const Drawing& d) {
    const double k = d.plotScale > 0 ? d.plotScale : 1;
    return {0, 0, d.sheetWidth * k, d.sheetHeight * k, k};
}

Rgb PaperColour(int index) {
    switch (index) {
        case 1:
            return {200, 0, 0};
        case 2:
            return {170, 140, 0};
        case 3:
            return {0, 140, 0};
        case 4:
            return {0, 140, 160};
        case 5:
            return {0, 0, 220};
        case 6:
            return {170, 0, 170};
        case 8:
            return {110, 110, 110};
        case 9:
            return {160, 160, 160};
        default:
            return {0, 0, 0};
    }
}

void RenderDrawing(const Drawing& d, Renderer& r, const RenderOptions& options) {
    for (const Entity& e : d.entities) {
        const Layer* layer = d.FindLayer(e.layer);
        Stroke stroke;
        // Line weights are widths on paper: k times wider in the enlarged sheet.
        const double k = d.plotScale > 0 ? d.plotScale : 1;
        // Layer weights are hundredths of a millimetre: 50 gives 0.5 * k. Zero, negative codes
        // such as -3 and a missing layer fall back to 0.25.
        stroke.width = (layer && layer->lineWeight > 0 ? layer->lineWeight / 100.0 : 0.25) * k;
        stroke.color = options.layerColours && layer ? PaperColour(layer->color) : Rgb{};
        const LineType* type = layer ? d.FindLineType(layer->lineType) : nullptr;
        std::vector<double> pattern = type ? type->pattern : std::vector<double>{};
        // The pattern is a copy, so scaling it leaves the drawing's line type untouched.
        for (double& p : pattern) p *= d.lineTypeScale;
        // Thin lines for everything inside dimensions and hatches.
        Stroke thin = stroke;
        thin.width = std::fmin(stroke.width, 0.25 * k);
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, LineShape>) {
                    DashPolyline({s.a, s.b}, pattern, stroke, r);
                } else if constexpr (std::is_same_v<T, ArcShape>) {
                    DashPolyline(ArcPoints(s), pattern, stroke, r);
                } else if constexpr (std::is_same_v<T, TextShape>) {
                    TextShape t = s;
                    t.text = drawing::DecodeTextCodes(s.text);
                    r.Text(t, stroke.color);
                } else if constexpr (std::is_same_v<T, SolidShape>) {
                    r.Triangle(s, stroke.color);
                } else if constexpr (std::is_same_v<T, HatchShape>) {
                    // Hatch and dimension lines bypass DashPolyline and stay solid whatever the
                    // layer's line type.
                    for (const LineShape& l : s.lines) r.Polyline({l.a, l.b}, thin);
                } else if constexpr (std::is_same_v<T, DimensionShape>) {
                    for (const LineShape& l : s.lines) r.Polyline({l.a, l.b}, thin);
                    for (const SolidShape& tri : s.arrows) r.Triangle(tri, stroke.color);
                    for (const TextShape& tx : s.texts) {
                        TextShape t = tx;
                        t.text = drawing::DecodeTextCodes(tx.text);
                        r.Text(t, stroke.color);
                    }
                }
            },
            e.shape);
    }
}

}  // namespace tarnelo::cad
