// Shapes moved as the drawing application's commands move them.
#include "cad/ShapeTransforms.h"

#include <cmath>
#include <variant>

namespace tarnelo::cad {

Point Reflect(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    Point foot{a.x + t * dx, a.y + t * dy};
    return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

Shape Scaled(const Shape& shape, Point base, double f) {
    auto r = [&](Point p) { return base + (p - base) * f; };
    return std::visit(
        [&](const auto& s) -> Shape {
            using T = std::decay_t<decltype(s)>;
            T m = s;
            if constexpr (std::is_same_v<T, LineShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
            } else if constexpr (std::is_same_v<T, ArcShape>) {
                m.centre = r(s.centre);
                m.radius = s.radius * f;
                m.start = r(s.start);
                m.end = r(s.end);
            } else if constexpr (std::is_same_v<T, TextShape>) {
                m.position = r(s.position);
                m.height = s.height * f;
            } else if constexpr (std::is_same_v<T, SolidShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
                m.c = r(s.c);
            } else if constexpr (std::is_same_v<T, HatchShape>) {
                for (BoundaryLoop& loop : m.loops)
                    for (BoundaryEdge& e : loop) {
                        e.start = r(e.start);
                        e.end = r(e.end);
                        e.centre = r(e.centre);
                        e.radius = e.radius * f;
                    }
                m.seed = r(s.seed);
                m.scale = s.scale * f;
                for (LineShape& l : m.lines) l = {r(l.a), r(l.b)};
            } else if constexpr (std::is_same_v<T, DimensionShape>) {
                m.origin1 = r(s.origin1);
                m.origin2 = r(s.origin2);
                m.linePoint = r(s.linePoint);
                m.textPoint = r(s.textPoint);
                if (s.kind == DimensionShape::Kind::Linear) m.measurement = s.measurement * f;
                for (LineShape& l : m.lines) l = {r(l.a), r(l.b)};
                for (SolidShape& t : m.arrows) t = {r(t.a), r(t.b), r(t.c)};
                for (TextShape& t : m.texts) {
                    t.position = r(t.position);
                    t.height = t.height * f;
                }
            }
            return m;
        },
        shape);
}


Shape Mirrored(const Shape& shape, Point a, Point b) {
    auto r = [&](Point p) { return Reflect(p, a, b); };
    double axis = AngleOf(a, b);
    return std::visit(
        [&](const auto& s) -> Shape {
            using T = std::decay_t<decltype(s)>;
            T m = s;
            if constexpr (std::is_same_v<T, LineShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
            } else if constexpr (std::is_same_v<T, ArcShape>) {
                // Reflection turns the sense: the image runs counter-clockwise from end to start.
                m.centre = r(s.centre);
                m.start = r(s.end);
                m.end = r(s.start);
                m.startAngle = std::fmod(720.0 + 2 * axis - s.endAngle, 360.0);
                m.endAngle = std::fmod(720.0 + 2 * axis - s.startAngle, 360.0);
                if (s.full) {
                    m.startAngle = 0;
                    m.endAngle = 360;
                }
            } else if constexpr (std::is_same_v<T, TextShape>) {
                m.position = r(s.position);
            } else if constexpr (std::is_same_v<T, SolidShape>) {
                m.a = r(s.a);
                m.b = r(s.b);
                m.c = r(s.c);
            } else if constexpr (std::is_same_v<T, HatchShape>) {
                for (BoundaryLoop& loop : m.loops)
                    for (BoundaryEdge& e : loop) {
                        e.start = r(e.start);
                        e.end = r(e.end);
                        e.centre = r(e.centre);
                        e.ccw = !e.ccw;
                    }
                m.seed = r(s.seed);
                for (LineShape& l : m.lines) {
                    l.a = r(l.a);
                    l.b = r(l.b);
                }
            } else if constexpr (std::is_same_v<T, DimensionShape>) {
                m.origin1 = r(s.origin1);
                m.origin2 = r(s.origin2);
                m.linePoint = r(s.linePoint);
                m.textPoint = r(s.textPoint);
                for (LineShape& l : m.lines) l = {Reflect(l.a, a, b), Reflect(l.b, a, b)};
                for (SolidShape& t : m.arrows)
                    t = {Reflect(t.a, a, b), Reflect(t.b, a, b), Reflect(t.c, a, b)};
                for (TextShape& t : m.texts) t.position = Reflect(t.position, a, b);
            }
            return m;
        },
        shape);
}


}  // namespace tarnelo::cad
