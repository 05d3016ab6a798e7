// Geometry of linear and radius dimensions (ESKD look: text above the line, filled arrows,
// text moved outside beside the extension line nearer the picked point when it does not fit).
#include "cad/Dimensioning.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

constexpr double kArrowHalfWidth = 0.17;  // of the arrow length

struct TextLines {
    std::string upper, lower;
};

TextLines ComposeText(const std::string& userText, const std::string& measured,
                      const std::string& prefix) {
    std::string text = userText.empty() ? prefix + "<>" : userText;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "<>") == 0) {
            out += measured;
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    TextLines lines;
    std::size_t split = out.find("\\X");
    lines.upper = out.substr(0, split);
    if (split != std::string::npos) lines.lower = out.substr(split + 2);
    return lines;
}

SolidShape Arrow(Point tip, Point towardsBase, double length) {
    double d = Distance(tip, towardsBase);
    Point u = d > 0 ? (towardsBase - tip) * (1.0 / d) : Point{1, 0};
    Point n{-u.y, u.x};
    Point base = tip + u * length;
    double hw = length * kArrowHalfWidth;
    return {tip, base + n * hw, base - n * hw};
}

}  // namespace

std::string MeasuredText(double value, const DimensionStyle& style) {
    char buffer[64];
    int decimals = style.decimals < 0 ? 0 : style.decimals > 8 ? 8 : style.decimals;
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "?";
    std::string s(buffer, end);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    for (char& c : s)
        if (c == '.') c = style.decimalSeparator;
    return s;
}

DimensionShape MakeLinearDimension(Point o1, Point o2, Point location, LinearDirection direction,
                                   const std::string& userText, const DimensionStyle& style,
                                   double widthFactor) {
    bool horizontal;
    if (direction != LinearDirection::Automatic) {
        horizontal = direction == LinearDirection::Horizontal;
    } else if (o1.x == o2.x && o1.y != o2.y) {
        horizontal = false;
    } else if (o1.y == o2.y) {
        horizontal = true;
    } else {
        // As a CAD program decides: above or below the two points gives a horizontal dimension,
        // left or right of them a vertical one.
        double outX = std::fmax(
            0.0, std::fmax(std::fmin(o1.x, o2.x) - location.x, location.x - std::fmax(o1.x, o2.x)));
        double outY = std::fmax(
            0.0, std::fmax(std::fmin(o1.y, o2.y) - location.y, location.y - std::fmax(o1.y, o2.y)));
        horizontal = outX == outY ? std::fabs(o2.x - o1.x) >= std::fabs(o2.y - o1.y) : outY > outX;
    }
    // Local frame: e along the measurement, n towards the text side ("above" the line).
    Point e = horizontal ? Point{1, 0} : Point{0, 1};
    Point n = horizontal ? Point{0, 1} : Point{-1, 0};
    auto dot = [](Point a, Point b) { return a.x * b.x + a.y * b.y; };
    double c = dot(location, n);
    auto at = [&](double s, double off) { return e * s + n * (c + off); };
    double s1 = dot(o1, e), s2 = dot(o2, e);
    double smin = std::fmin(s1, s2), smax = std::fmax(s1, s2);

    DimensionShape dim;
    dim.kind = DimensionShape::Kind::Linear;
    dim.origin1 = o1;
    dim.origin2 = o2;
    dim.rotation = horizontal ? 0 : 90;
    dim.measurement = smax - smin;
    dim.userText = userText;
    dim.linePoint = at(s2, 0);

    // Extension lines from the origins to a little beyond the dimension line.
    for (auto [o, s] : {std::pair{o1, s1}, std::pair{o2, s2}}) {
        Point d = at(s, 0);
        double len = Distance(o, d);
        if (len < 1e-9) continue;
        Point u = (d - o) * (1.0 / len);
        dim.lines.push_back(
            LineShape{o + u * style.extensionOffset, d + u * style.extensionBeyond});
    }

    TextLines text = ComposeText(userText, MeasuredText(dim.measurement, style), "");
    double h = style.textHeight;
    double width = std::fmax(drawing::TextWidth(drawing::DecodeTextCodes(text.upper), h, widthFactor),
                             drawing::TextWidth(drawing::DecodeTextCodes(text.lower), h, widthFactor));
    double a = style.arrowSize, gap = style.textGap;
    double length = smax - smin;
    // Best fit, as a CAD program places them: both inside when both fit, else the text inside
    // and the arrows outside, else the arrows inside and the text outside, else both outside.
    bool bothFit = length >= width + 2 * a + 2 * gap;
    bool textFits = length >= width + 2 * gap;
    bool arrowsFit = length >= 2.4 * a;
    bool textInside = bothFit || textFits;
    bool arrowsInside = bothFit || (!textFits && arrowsFit);
    double smid = (smin + smax) / 2;
    bool rightSide = dot(location, e) >= smid;

    double lineFrom = smin, lineTo = smax;
    if (!arrowsInside) {
        lineFrom = smin - 2 * a;
        lineTo = smax + 2 * a;
    }
    double textS;
    TextAlign align;
    if (textInside) {
        textS = smid;
        align = TextAlign::Centre;
    } else if (rightSide) {
        textS = smax + (arrowsInside ? gap : a + gap);
        align = TextAlign::Left;
        lineTo = std::fmax(lineTo, textS + width + gap);
    } else {
        textS = smin - (arrowsInside ? gap : a + gap);
        align = TextAlign::Right;
        lineFrom = std::fmin(lineFrom, textS - width - gap);
    }
    dim.lines.push_back(LineShape{at(lineFrom, 0), at(lineTo, 0)});
    Point p1 = at(smin, 0), p2 = at(smax, 0);
    if (arrowsInside) {
        dim.arrows.push_back(Arrow(p1, p2, a));
        dim.arrows.push_back(Arrow(p2, p1, a));
    } else {
        dim.arrows.push_back(Arrow(p1, at(smin - 1, 0), a));
        dim.arrows.push_back(Arrow(p2, at(smax + 1, 0), a));
    }
    double rotation = horizontal ? 0 : 90;
    if (!text.upper.empty())
        dim.texts.push_back(TextShape{at(textS, gap), h, rotation, text.upper, align, widthFactor});
    if (!text.lower.empty())
        dim.texts.push_back(
            TextShape{at(textS, -gap - h), h, rotation, text.lower, align, widthFactor});
    double textMid = align == TextAlign::Centre ? textS
                     : align == TextAlign::Left ? textS + width / 2
                                                : textS - width / 2;
    dim.textPoint = at(textMid, gap + h / 2);
    return dim;
}

DimensionShape MakeRadiusDimension(const ArcShape& arc, Point location, const std::string& userText,
                                   const DimensionStyle& style, double widthFactor) {
    DimensionShape dim;
    dim.kind = DimensionShape::Kind::Radius;
    dim.measurement = arc.radius;
    dim.userText = userText;
    double distance = Distance(arc.centre, location);
    double theta = distance > 0 ? AngleOf(arc.centre, location) : 0;
    Point dir{std::cos(Radians(theta)), std::sin(Radians(theta))};
    Point q = Polar(arc.centre, arc.radius, theta);
    dim.origin1 = arc.centre;
    dim.origin2 = q;
    dim.linePoint = arc.centre;

    TextLines text = ComposeText(userText, MeasuredText(arc.radius, style), "R");
    double h = style.textHeight, gap = style.textGap, a = style.arrowSize;
    double width = std::fmax(drawing::TextWidth(drawing::DecodeTextCodes(text.upper), h, widthFactor),
                             drawing::TextWidth(drawing::DecodeTextCodes(text.lower), h, widthFactor));

    // An arc that does not reach the dimension line gets an extension arc to it, from its
    // nearer end, as a CAD program draws it.
    if (!arc.full) {
        double sweep = arc.endAngle - arc.startAngle;
        while (sweep <= 0) sweep += 360;
        double into = theta - arc.startAngle;
        while (into < 0) into += 360;
        while (into >= 360) into -= 360;
        if (into > sweep) {
            double pastEnd = into - sweep, beforeStart = 360 - into;
            double from = pastEnd < beforeStart ? arc.startAngle + sweep : arc.startAngle;
            double span = pastEnd < beforeStart ? pastEnd : -beforeStart;
            int n = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / 3)));
            Point prev = Polar(arc.centre, arc.radius, from);
            for (int i = 1; i <= n; ++i) {
                Point p = Polar(arc.centre, arc.radius, from + span * i / n);
                dim.lines.push_back(LineShape{prev, p});
                prev = p;
            }
        }
    }

    // The text runs along the dimension line and reads from the left or from below.
    double rotation = theta;
    if (rotation > 90 && rotation <= 270) rotation -= 180;
    if (rotation > 180) rotation -= 360;
    Point up{-std::sin(Radians(rotation)), std::cos(Radians(rotation))};
    Point middle;
    if (distance >= arc.radius) {
        // Outside: from the arc through the picked point and on under the text; arrow inwards.
        Point end = location + dir * (width + 2 * gap);
        dim.lines.push_back(LineShape{q, end});
        dim.arrows.push_back(Arrow(q, q + dir, a));
        middle = location + dir * (gap + width / 2);
    } else {
        // Inside: from the centre to the arc, arrow outwards, the text at the picked point.
        dim.lines.push_back(LineShape{arc.centre, q});
        dim.arrows.push_back(Arrow(q, arc.centre, a));
        middle = location;
    }
    dim.texts.push_back(
        TextShape{middle + up * gap, h, rotation, text.upper, TextAlign::Centre, widthFactor});
    if (!text.lower.empty())
        dim.texts.push_back(TextShape{middle - up * (gap + h), h, rotation, text.lower,
                                      TextAlign::Centre, widthFactor});
    dim.textPoint = middle + up * (gap + h / 2);
    return dim;
}

}  // namespace tarnelo::cad
