// Look-ups and extents of the entity model.
#include "cad/Drawing.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

// The size test comes first because std::equal takes its length from a alone. The characters go
// through unsigned char because std::tolower is undefined for negative values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// True when the counter-clockwise sweep from start to end passes the angle a (degrees).
bool SweepContains(double start, double end, double a) {
    // The sweep ends up above 0 and at most 360, so equal angles mean a whole turn. From 350 to 10
    // it is -340, then 20; angle 0 lies 10 past the start and is contained, angle 90 lies 100 past
    // it and is not.
    double sweep = end - start;
    while (sweep <= 0) sweep += 360;
    double d = a - start;
    while (d < 0) d += 360;
    while (d >= 360) d -= 360;
    return d <= sweep;
}

Box ArcExtents(const ArcShape& arc) {
    Box box;
    if (arc.full) {
        box.Add(Point{arc.centre.x - arc.radius, arc.centre.y - arc.radius});
        box.Add(Point{arc.centre.x + arc.radius, arc.centre.y + arc.radius});
        return box;
    }
    // A partial arc reaches its extremes at its ends or at the quadrant points it passes, so these
    // points are enough.
    box.Add(Polar(arc.centre, arc.radius, arc.startAngle));
    box.Add(Polar(arc.centre, arc.radius, arc.endAngle));
    for (double q : {0.0, 90.0, 180.0, 270.0})
        if (SweepContains(arc.startAngle, arc.endAngle, q))
            box.Add(Polar(arc.centre, arc.radius, q));
    return box;
}

Box TextExtents(const TextShape& t) {
    // Measured on the decoded text, because a code such as "%%c" is wider as typed than as drawn.
    double w = drawing::TextWidth(drawing::DecodeTextCodes(t.text), t.height, t.widthFactor);
    // Left edge relative to the position: for a width of 10 it is 0, -5 or -10. The corners are
    // then turned about the position, so the box encloses the rotated text.
    double x0 = t.align == TextAlign::Left ? 0 : t.align == TextAlign::Centre ? -w / 2 : -w;
    Box box;
    for (Point local :
         {Point{x0, 0}, Point{x0 + w, 0}, Point{x0, t.height}, Point{x0 + w, t.height}}) {
        double r = Radians(t.rotation);
        box.Add(Point{t.position.x + local.x * std::cos(r) - local.y * std::sin(r),
                      t.position.y + local.x * std::sin(r) + local.y * std::cos(r)});
    }
    return box;
}

}  // namespace

// The first match wins, and nullptr means none. The pointer refers into the layers vector, so
// adding or removing layers can invalidate it.
const Layer* Drawing::FindLayer(const std::string& name) const {
    for (const Layer& l : layers)
        if (SameName(l.name, name)) return &l;
    return nullptr;
}

const LineType* Drawing::FindLineType(const std::string& name) const {
    for (const LineType& t : lineTypes)
        if (SameName(t.name, name)) return &t;
    return nullptr;
}

Box Extents(const Shape& shape) {
    Box box;
    std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, LineShape>) {
                box.Add(s.a);
                box.Add(s.b);
            } else if constexpr (std::is_same_v<T, ArcShape>) {
                box = ArcExtents(s);
            } else if constexpr (std::is_same_v<T, TextShape>) {
                box = TextExtents(s);
            } else if constexpr (std::is_same_v<T, SolidShape>) {
                box.Add(s.a);
                box.Add(s.b);
                box.Add(s.c);
            } else if constexpr (std::is_same_v<T, HatchShape>) {
                // The loops bound the hatch; its pattern lines are clipped to them and need no
                // visit.
                for (const BoundaryLoop& loop : s.loops)
                    for (const BoundaryEdge& e : loop) {
                        box.Add(e.start);
                        box.Add(e.end);
                        if (e.arc) {  // the quadrant points the arc passes
                            double a0 = AngleOf(e.centre, e.start), a1 = AngleOf(e.centre, e.end);
                            // SweepContains measures counter-clockwise, so a clockwise edge from
                            // 90 to 0 is tested as the same arc from 0 to 90.
                            if (!e.ccw) std::swap(a0, a1);
                            for (double q : {0.0, 90.0, 180.0, 270.0})
                                if (SweepContains(a0, a1, q)) box.Add(Polar(e.centre, e.radius, q));
                        }
                    }
            } else if constexpr (std::is_same_v<T, DimensionShape>) {
                // Only the drawn parts count, each wrapped in a Shape to reuse the branches above;
                // the origins and the text point add nothing themselves.
                for (const LineShape& l : s.lines) box.Add(Extents(Shape{l}));
                for (const SolidShape& a : s.arrows) box.Add(Extents(Shape{a}));
                for (const TextShape& t : s.texts) box.Add(Extents(Shape{t}));
            }
        },
        shape);
    return box;
}

Box Extents(const Drawing& drawing) {
    Box box;
    // Takes in the template's entities as well, whatever their layer; without entities the box
    // stays as constructed.
    for (const Entity& e : drawing.entities) box.Add(Extents(e.shape));
    return box;
}

}  // namespace tarnelo::cad
