// SVG written directly: polylines with our own dashes, texts in DejaVu Sans Condensed Oblique.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "calc/SafeText.h"
#include "cad/Exporters.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

// Writes a drawing as the text of one SVG document. SvgText sizes an SvgRenderer from the page,
// lets RenderDrawing call it for each stroke, triangle and text, and takes the result from Finish.
// The renderer appends elements to a single string in the order of the calls, so later ones paint
// over earlier ones. Coordinates pass through X and Y, which turn the y-up sheet into SVG's y-down
// one, and then through Num.
std::string Num(double v) {
    // Values that would round to zero are cleared first, so -0.00003 gives 0 and not -0.0000.
    if (std::fabs(v) < 5e-5) v = 0;
    char buf[32];
    // to_chars ignores the locale, so the decimal separator is a point everywhere. A number too
    // long for the buffer yields an empty string.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
    std::string s(buf, ec == std::errc() ? end : buf);
    // Zeros are stripped only behind a decimal point: 12.5000 becomes 12.5, and 100.0000 becomes
    // 100 once the bare point goes too.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;  // a coordinate: ASCII for a program
}

std::string Colour(Rgb c) {
    // Exactly the hash sign, six hex digits and the terminating null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// The text as XML character data: valid UTF-8 without what XML cannot hold, markup escaped.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : XmlSafeText(s)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is
                // signed, and Cyrillic letters would be dropped. Line breaks are dropped here,
                // tabs kept.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out.push_back(c);
        }
    }
    return out;
}

class SvgRenderer : public Renderer {
public:
    // The size is given in paper millimetres and the viewBox in drawing units, so the viewer does
    // the plot scaling: a page 1188 wide at scale 2 shows 594 mm wide. The group opened here stays
    // open until Finish and gives strokes their round ends and no fill.
    explicit SvgRenderer(const Page& page) : x0_(page.x0), top_(page.y0 + page.height) {
        double w = page.width, h = page.height;
        out_ =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
            Num(page.paperWidth()) + "mm\" height=\"" + Num(page.paperHeight()) +
            "mm\" viewBox=\"0 0 " + Num(w) + " " + Num(h) +
            "\">\n"
            "<rect x=\"0\" y=\"0\" width=\"" +
            Num(w) + "\" height=\"" + Num(h) +
            "\" fill=\"#ffffff\"/>\n"
            "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    }
    void Polyline(const std::vector<Point>& pts, const Stroke& s) override {
        if (pts.size() < 2) return;
        out_ += "<polyline points=\"";
        for (std::size_t i = 0; i < pts.size(); ++i) {
            if (i) out_ += ' ';
            out_ += Num(X(pts[i].x)) + "," + Num(Y(pts[i].y));
        }
        out_ += "\" stroke=\"" + Colour(s.color) + "\" stroke-width=\"" + Num(s.width) + "\"/>\n";
    }
    // Sets its own fill and switches the stroke off, because the enclosing group has fill none.
    void Triangle(const SolidShape& t, Rgb fill) override {
        out_ += "<polygon points=\"" + Num(X(t.a.x)) + "," + Num(Y(t.a.y)) + " " + Num(X(t.b.x)) +
                "," + Num(Y(t.b.y)) + " " + Num(X(t.c.x)) + "," + Num(Y(t.c.y)) + "\" fill=\"" +
                Colour(fill) + "\" stroke=\"none\"/>\n";
    }
    void Text(const TextShape& t, Rgb color) override {
        const char* anchor = t.align == TextAlign::Left     ? "start"
                             : t.align == TextAlign::Centre ? "middle"
                                                            : "end";
        // Kept as strings because the rotation centre and the scaling below must use the same
        // insertion point.
        std::string x = Num(X(t.position.x)), y = Num(Y(t.position.y));
        out_ += "<text x=\"" + x + "\" y=\"" + y +
                "\" font-family=\"" + std::string(drawing::kFontFamily) + ", DejaVu Sans, sans-serif\""
                " font-style=\"oblique\" font-size=\"" +
                Num(drawing::EmSize(t.height)) + "\" text-anchor=\"" + anchor + "\" fill=\"" +
                Colour(color) + "\" stroke=\"none\"";
        // Rotation about the insertion point, then the style's width factor along the baseline.
        std::string transform;
        // Drawing angles run counter-clockwise, while SVG's y-down rotate turns clockwise, hence
        // the minus sign.
        if (t.rotation != 0) transform = "rotate(" + Num(-t.rotation) + " " + x + " " + y + ")";
        if (t.widthFactor != 1) {
            if (!transform.empty()) transform += " ";
            // SVG applies the list from right to left: insertion point to the origin, narrowing,
            // and back. A bare scale of 0.75 would also pull a text at x 100 to x 75.
            transform += "translate(" + x + " " + y + ") scale(" + Num(t.widthFactor) +
                         " 1) translate(" + Num(-X(t.position.x)) + " " + Num(-Y(t.position.y)) +
                         ")";
        }
        if (!transform.empty()) out_ += " transform=\"" + transform + "\"";
        out_ += ">" + Escape(t.text) + "</text>\n";
    }
    // Closes the group and the root element in a copy; out_ itself stays open.
    std::string Finish() { return out_ + "</g>\n</svg>\n"; }

private:
    double X(double x) const { return x - x0_; }
    // Measured down from the sheet's upper edge: with top_ at 420, y 415 becomes 5.
    double Y(double y) const { return top_ - y; }
    double x0_, top_;
    std::string out_;
};

}  // namespace

std::string SvgText(const Drawing& drawing, const RenderOptions& options) {
    SvgRenderer r(PageOf(drawing));
    RenderDrawing(drawing, r, options);
    return r.Finish();
}

}  // namespace tarnelo::cad
