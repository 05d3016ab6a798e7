// Pattern lines of a hatch, clipped to its boundary loops by the even-odd rule.
#include "cad/HatchPattern.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tarnelo::cad {
namespace {

struct NamedPattern {
    const char* name;
    PatternLine line;
};

// ANSI31, the standard iron/brick/stone hatch: lines at 45°, through 0,0, 3.175 apart.
constexpr NamedPattern kPatterns[] = {
    {"ANSI31", {45, 0, 0, 0, 3.175}},
};

// A piece of the boundary along which the distance to the hatch lines changes monotonically.
struct Piece {
    Point a, b;
    bool arc = false;
    Point centre;
    double radius = 0;
    double angleA = 0, angleB = 0;  // along the travel, radians, angleB - angleA signed
};

void SplitEdge(const BoundaryEdge& e, double normalAngle, std::vector<Piece>& out) {
    if (!e.arc) {
        Piece piece;
        piece.a = e.start;
        piece.b = e.end;
        out.push_back(piece);
        return;
    }
    double a0 = std::atan2(e.start.y - e.centre.y, e.start.x - e.centre.x);
    double a1 = std::atan2(e.end.y - e.centre.y, e.end.x - e.centre.x);
    double sweep = e.ccw ? a1 - a0 : a0 - a1;
    while (sweep <= 0) sweep += 2 * kPi;
    if (Distance(e.start, e.end) == 0) sweep = 2 * kPi;
    double sign = e.ccw ? 1 : -1;
    // Split where the arc turns with respect to the lines: at the normal's angle and its opposite.
    std::vector<double> cuts;
    for (double base : {normalAngle, normalAngle + kPi}) {
        double d = sign * (base - a0);
        d = std::fmod(d, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        if (d > 1e-12 && d < sweep - 1e-12) cuts.push_back(d);
    }
    std::sort(cuts.begin(), cuts.end());
    Point prev = e.start;
    double prevT = 0;
    cuts.push_back(sweep);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        double t = cuts[i];
        Point p = i + 1 == cuts.size() ? e.end
                                       : Point{e.centre.x + e.radius * std::cos(a0 + sign * t),
                                               e.centre.y + e.radius * std::sin(a0 + sign * t)};
        out.push_back({prev, p, true, e.centre, e.radius, a0 + sign * prevT, a0 + sign * t});
        prev = p;
        prevT = t;
    }
}

}  // namespace

std::optional<std::vector<PatternLine>> FindPattern(const std::string& name) {
    std::string upper;
    for (char c : name)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    for (const NamedPattern& p : kPatterns)
        if (upper == p.name) return std::vector<PatternLine>{p.line};
    return std::nullopt;
}

std::optional<std::vector<LineShape>> ClipPattern(const HatchShape& hatch, std::size_t maxLines) {
    auto pattern = FindPattern(hatch.pattern);
    std::vector<LineShape> result;
    if (!pattern || hatch.loops.empty() || !(hatch.scale > 0)) return result;
    for (const PatternLine& family : *pattern) {
        double alpha = Radians(family.angle + hatch.angle);
        Point d{std::cos(alpha), std::sin(alpha)};
        Point n{-std::sin(alpha), std::cos(alpha)};
        double ra = Radians(hatch.angle);
        Point base{(family.baseX * std::cos(ra) - family.baseY * std::sin(ra)) * hatch.scale,
                   (family.baseX * std::sin(ra) + family.baseY * std::cos(ra)) * hatch.scale};
        double spacing = family.spacing * hatch.scale;
        auto dot = [](Point p, Point q) { return p.x * q.x + p.y * q.y; };
        double origin = dot(base, n);

        std::vector<Piece> pieces;
        for (const BoundaryLoop& loop : hatch.loops)
            for (const BoundaryEdge& e : loop) SplitEdge(e, std::atan2(n.y, n.x), pieces);
        double vmin = 1e300, vmax = -1e300;
        for (const Piece& p : pieces) {
            vmin = std::fmin(vmin, std::fmin(dot(p.a, n), dot(p.b, n)));
            vmax = std::fmax(vmax, std::fmax(dot(p.a, n), dot(p.b, n)));
        }
        double kmin = std::ceil((vmin - origin) / spacing),
               kmax = std::floor((vmax - origin) / spacing);
        if (!(kmax - kmin < static_cast<double>(maxLines))) return std::nullopt;
        std::vector<double> ts;
        for (double k = kmin; k <= kmax; ++k) {
            double v = origin + k * spacing;
            ts.clear();
            for (const Piece& p : pieces) {
                double va = dot(p.a, n), vb = dot(p.b, n);
                if ((va < v) == (vb < v)) continue;  // half-open: a vertex on the line counts once
                if (!p.arc) {
                    double lambda = (v - va) / (vb - va);
                    ts.push_back(dot(p.a + (p.b - p.a) * lambda, d));
                    continue;
                }
                // The circle point at distance v whose angle lies within the piece.
                double beta = std::atan2(n.y, n.x);
                double cosine = std::clamp((v - dot(p.centre, n)) / p.radius, -1.0, 1.0);
                double phi = std::acos(cosine);
                double lo = std::fmin(p.angleA, p.angleB), hi = std::fmax(p.angleA, p.angleB);
                double best = 0, bestMiss = 1e300;
                for (double cand : {beta + phi, beta - phi}) {
                    for (double wrap = -4 * kPi; wrap <= 4 * kPi; wrap += 2 * kPi) {
                        double ang = cand + wrap;
                        double miss = ang < lo ? lo - ang : ang > hi ? ang - hi : 0;
                        if (miss < bestMiss) {
                            bestMiss = miss;
                            best = ang;
                        }
                    }
                }
                Point q{p.centre.x + p.radius * std::cos(best),
                        p.centre.y + p.radius * std::sin(best)};
                ts.push_back(dot(q, d));
            }
            std::sort(ts.begin(), ts.end());
            for (std::size_t i = 0; i + 1 < ts.size(); i += 2) {
                if (ts[i + 1] - ts[i] < 1e-9) continue;
                Point foot = n * v;
                result.push_back({foot + d * ts[i], foot + d * ts[i + 1]});
            }
        }
    }
    return result;
}

}  // namespace tarnelo::cad
