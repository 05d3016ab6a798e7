// Plane geometry of the sheet: points in millimetres and the few helpers the engine shares.
#pragma once

#include <cmath>

namespace tarnelo::cad {

inline constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
inline double Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}
inline double Degrees(double radians) {
    return radians * 180.0 / kPi;
}
inline double Radians(double degrees) {
    return degrees * kPi / 180.0;
}
// Angle of the direction from c to p in degrees, 0 <= a < 360.
inline double AngleOf(Point c, Point p) {
    double a = Degrees(std::atan2(p.y - c.y, p.x - c.x));
    return a < 0 ? a + 360.0 : a;
}
inline Point Polar(Point c, double radius, double degrees) {
    return {c.x + radius * std::cos(Radians(degrees)), c.y + radius * std::sin(Radians(degrees))};
}

// Axis-aligned extents.
struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void Add(Point p) {
        minX = std::fmin(minX, p.x);
        minY = std::fmin(minY, p.y);
        maxX = std::fmax(maxX, p.x);
        maxY = std::fmax(maxY, p.y);
    }
    void Add(const Box& b) {
        if (!b.Empty()) {
            Add(Point{b.minX, b.minY});
            Add(Point{b.maxX, b.maxY});
        }
    }
    bool Empty() const { return minX > maxX; }
};

}  // namespace tarnelo::cad
