// Shapes moved as the drawing application's commands move them.
#include "cad/ShapeTransforms.h"

#include <cmath>
#include <utility>
#include <variant>

namespace tarnelo::cad {
namespace {

// Makes mirrored and enlarged copies of drawing shapes. Mirrored and Scaled each hand Transformed
// a point mapping and a set of corrections by type; Transformed copies the shape, runs MovePoints
// over the copy and then corrects its sizes, angles or senses. A new shape type does not compile
// without its own MovePoints overload, but the catch-all correction accepts it silently, so its
// sizes and senses need a thought in both functions.
template <class Move, class... P>
void MoveEach(const Move& move, P&... points) {
    ((points = move(points)), ...);
}

// Every point a shape keeps moved by `move`: ends, centres, positions, a hatch's boundary and
// pattern lines, a dimension's definition points and what it draws.
template <class Move>
void MovePoints(LineShape& l, const Move& move) {
    MoveEach(move, l.a, l.b);
}
template <class Move>
void MovePoints(ArcShape& arc, const Move& move) {
    MoveEach(move, arc.centre, arc.start, arc.end);
}
template <class Move>
void MovePoints(TextShape& t, const Move& move) {
    MoveEach(move, t.position);
}
template <class Move>
void MovePoints(SolidShape& t, const Move& move) {
    MoveEach(move, t.a, t.b, t.c);
}
template <class Move>
void MovePoints(HatchShape& h, const Move& move) {
    for (BoundaryLoop& loop : h.loops)
        for (BoundaryEdge& e : loop) MoveEach(move, e.start, e.end, e.centre);
    MoveEach(move, h.seed);
    for (LineShape& l : h.lines) MovePoints(l, move);
}
template <class Move>
void MovePoints(DimensionShape& dim, const Move& move) {
    // The definition points and the drawn lines, arrows and texts are stored side by side, so both
    // must move or the picture parts from what it measures.
    MoveEach(move, dim.origin1, dim.origin2, dim.linePoint, dim.textPoint);
    for (LineShape& l : dim.lines) MovePoints(l, move);
    for (SolidShape& t : dim.arrows) MovePoints(t, move);
    for (TextShape& t : dim.texts) MovePoints(t, move);
}

// Joins lambdas into one overload set. A lambda for a named shape type wins over the generic one
// on an equal match, so the catch-all only takes types without a correction.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The shape with its points moved, then what is no point (sizes, senses) mended by `extra`.
template <class Move, class Extra>
Shape Transformed(const Shape& shape, const Move& move, const Extra& extra) {
    // The lambda names Shape as its return type because std::visit needs the same type from every
    // alternative.
    return std::visit(
        [&](const auto& s) -> Shape {
            auto m = s;
            MovePoints(m, move);
            extra(m);
            return m;
        },
        shape);
}

}  // namespace

// Drops a perpendicular from p to the line and goes as far again beyond its foot. With a (0,0), b
// (10,0) and p (3,4), t is 0.3, the foot (3,0) and the image (3,-4). The points a and b must
// differ, as their squared distance is the divisor.
Point Reflect(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    Point foot{a.x + t * dx, a.y + t * dy};
    return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

Shape Scaled(const Shape& shape, Point base, double f) {
    const auto move = [&](Point p) { return base + (p - base) * f; };
    return Transformed(shape, move,
                       Overloaded{
                           [f](ArcShape& m) { m.radius = m.radius * f; },
                           [f](TextShape& m) { m.height = m.height * f; },
                           [f](HatchShape& m) {
                               for (BoundaryLoop& loop : m.loops)
                                   for (BoundaryEdge& e : loop) e.radius = e.radius * f;
                               // The pattern lines were already spread by the move; the stored
                               // scale has to agree with them.
                               m.scale = m.scale * f;
                           },
                           [f](DimensionShape& m) {
                               if (m.kind == DimensionShape::Kind::Linear)
                                   m.measurement = m.measurement * f;
                               // The move shifted only the texts' positions; the arrows grew with
                               // their corners and need nothing here.
                               for (TextShape& t : m.texts) t.height = t.height * f;
                           },
                           [](auto&) {},
                       });
}

// Reflection keeps lengths, so radii, heights and measurements stay; only arcs and hatch edges
// need their sense mended.
Shape Mirrored(const Shape& shape, Point a, Point b) {
    const auto move = [&](Point p) { return Reflect(p, a, b); };
    const double axis = AngleOf(a, b);
    return Transformed(shape, move,
                       Overloaded{
                           // Reflection turns the sense: the image runs counter-clockwise from
                           // the end's image to the start's.
                           [axis](ArcShape& m) {
                               std::swap(m.start, m.end);
                               const double start = m.startAngle, end = m.endAngle;
                               // A direction at angle t reflects to 2 * axis - t. In a vertical
                               // axis (90) an arc from 0 to 90 becomes 90 to 180. fmod keeps the
                               // sign of its dividend, hence the added 720.
                               m.startAngle = std::fmod(720.0 + 2 * axis - end, 360.0);
                               m.endAngle = std::fmod(720.0 + 2 * axis - start, 360.0);
                               // Modulo 360 both ends of a full circle fold to the same angle,
                               // which would leave an empty sweep.
                               if (m.full) {
                                   m.startAngle = 0;
                                   m.endAngle = 360;
                               }
                           },
                           [](HatchShape& m) {
                               // Edges keep their start and end, so the loop's order of travel
                               // holds and the sense flips instead.
                               for (BoundaryLoop& loop : m.loops)
                                   for (BoundaryEdge& e : loop) e.ccw = !e.ccw;
                           },
                           [](auto&) {},
                       });
}

}  // namespace tarnelo::cad
