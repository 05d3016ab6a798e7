// A tolerant DXF reader: unknown sections, tables and entities are skipped.
#include "cad/DxfReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/TextEncoding.h"

namespace tarnelo::cad {
namespace {

// The value is a view into the file content, so tags must not outlive the buffer given to
// Tokenize.
struct Tag {
    int code = 0;
    std::string_view value;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A DXF file is a run of line pairs, a group code and its value. Reading stops at the EOF record,
// so anything after it is ignored; a file that ends without one is accepted too.
std::vector<Tag> Tokenize(std::string_view content) {
    std::vector<Tag> tags;
    std::size_t pos = 0;
    auto line = [&](std::string_view& out) {
        if (pos >= content.size()) return false;
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        out = content.substr(pos, end - pos);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        // On a last line without a newline this steps past the end, and the next call returns
        // false. A final newline likewise yields no extra empty line.
        pos = end + 1;
        return true;
    };
    std::string_view codeLine, valueLine;
    while (line(codeLine)) {
        if (!line(valueLine)) throw std::runtime_error("файл обривається посеред запису");
        codeLine = Trim(codeLine);
        int code = 0;
        auto [p, ec] = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
        // The whole line has to be a number: "12a" or a blank line where a code belongs rejects
        // the file.
        if (ec != std::errc() || p != codeLine.data() + codeLine.size())
            throw std::runtime_error("це не файл DXF (неправильний груповий код)");
        // The value is kept untrimmed because spaces can belong to a text; names and numbers are
        // trimmed where they are used.
        tags.push_back({code, valueLine});
        if (code == 0 && Trim(valueLine) == "EOF") break;
    }
    return tags;
}

double Number(std::string_view s) {
    s = Trim(s);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts "inf" and "nan", so these are refused separately. An empty value throws
    // as well, which is why callers test for it first.
    if (ec != std::errc() || !std::isfinite(v))
        throw std::runtime_error("неправильне число у файлі DXF");
    return v;
}

// Width factors of text styles and texts that a drawing may use.
constexpr double kMinWidthFactor = 0.01;
constexpr double kMaxWidthFactor = 100;

// Table names compare without regard to the case of Latin letters.
bool CaseEqual(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Only A-Z are folded. The bytes of Cyrillic letters in UTF-8 pass through unchanged, and
        // no locale is involved.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

// Whole numbers of group codes 60-99 and 270-379, clamped so that no cast overflows.
int Whole(double v) {
    // Fractions are cut off, 2.9 to 2. NaN would pass through clamp, but Number has already
    // refused it.
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

}  // namespace

// One pass over the tags, with the current section as state. Header values must come before the
// tables and entities that depend on them: the version decides how names are decoded, and the text
// style decides which STYLE record counts.
Drawing ReadDxf(std::string_view content) {
    std::vector<Tag> tags = Tokenize(content);
    if (tags.empty()) throw std::runtime_error("файл порожній");
    Drawing d;
    // Set from $ACADVER, compared as a string: "AC1015" stays Windows-1251, while "AC1021" and
    // later are UTF-8.
    bool utf8 = false;
    auto text = [&](std::string_view raw) { return utf8 ? std::string(raw) : Dxf1251ToUtf8(raw); };

    std::string textStyle = "Standard";
    std::string section;
    // The loop has no increment of its own, so each branch must advance i before it continues.
    for (std::size_t i = 0; i < tags.size();) {
        const Tag& t = tags[i];
        if (t.code == 0 && Trim(t.value) == "SECTION" && i + 1 < tags.size() &&
            tags[i + 1].code == 2) {
            section = std::string(Trim(tags[i + 1].value));
            i += 2;
            continue;
        }
        if (t.code == 0 && Trim(t.value) == "ENDSEC") {
            section.clear();
            ++i;
            continue;
        }
        if (section == "HEADER" && t.code == 9) {
            std::string_view name = Trim(t.value);
            std::size_t j = i + 1;
            // Looks among the tags of this variable, up to the next code 9 or 0. An empty result
            // leaves the drawing's default in place.
            auto value = [&](int code) -> std::string_view {
                for (std::size_t k = j; k < tags.size() && tags[k].code != 9 && tags[k].code != 0;
                     ++k)
                    if (tags[k].code == code) return tags[k].value;
                return {};
            };
            if (name == "$TEXTSTYLE" && !value(7).empty())
                textStyle = text(Trim(value(7)));
            else if (name == "$ACADVER")
                utf8 = Trim(value(1)) >= "AC1021";
            else if (name == "$CLAYER" && !value(8).empty())
                d.currentLayer = text(Trim(value(8)));
            else if (name == "$DIMTXT" && !value(40).empty())
                d.dimensionStyle.textHeight = Number(value(40));
            else if (name == "$DIMASZ" && !value(40).empty())
                d.dimensionStyle.arrowSize = Number(value(40));
            else if (name == "$DIMEXE" && !value(40).empty())
                d.dimensionStyle.extensionBeyond = Number(value(40));
            else if (name == "$DIMEXO" && !value(40).empty())
                d.dimensionStyle.extensionOffset = Number(value(40));
            else if (name == "$DIMGAP" && !value(40).empty())
                d.dimensionStyle.textGap = std::fabs(Number(value(40)));
            else if (name == "$DIMDEC" && !value(70).empty())
                d.dimensionStyle.decimals = Whole(Number(value(70)));
            else if (name == "$DIMDSEP" && !value(70).empty()) {
                // The separator is stored as a character code: 44 is a comma, 46 a point. Zero, a
                // space and codes beyond ASCII are ignored.
                int c = Whole(Number(value(70)));
                if (c > 32 && c < 127) d.dimensionStyle.decimalSeparator = static_cast<char>(c);
            } else if (name == "$LIMMAX") {
                if (!value(10).empty()) d.sheetWidth = Number(value(10));
                if (!value(20).empty()) d.sheetHeight = Number(value(20));
            }
            ++i;
            continue;
        }
        // Outside the two sections handled below, tags are skipped one by one; that covers the
        // contents of BLOCKS and OBJECTS.
        if (t.code != 0 || (section != "TABLES" && section != "ENTITIES")) {
            ++i;
            continue;
        }
        // One record or entity: its tags up to the next code 0.
        std::string_view type = Trim(t.value);
        std::size_t end = i + 1;
        while (end < tags.size() && tags[end].code != 0) ++end;
        // The search ends at this record's last tag, so a missing code cannot pick up a value from
        // the next record. Missing and empty values look the same to the caller.
        auto get = [&](int code, std::size_t nth = 0) -> std::string_view {
            for (std::size_t k = i + 1; k < end; ++k)
                if (tags[k].code == code && nth-- == 0) return tags[k].value;
            return {};
        };
        auto num = [&](int code, double fallback = 0) {
            std::string_view v = get(code);
            return v.empty() ? fallback : Number(v);
        };
        if (section == "TABLES" && type == "LAYER") {
            Layer l;
            l.name = text(Trim(get(2)));
            // A negative colour marks a layer that is switched off; -3 is read as colour 3 and the
            // off state is not kept. Whole's clamp also keeps abs away from the smallest int.
            l.color = std::abs(Whole(num(62, 7)));
            if (!get(6).empty()) l.lineType = text(Trim(get(6)));
            l.lineWeight = Whole(num(370, -3));
            // Bit 4 of the flags means locked, so flags of 5 give a locked layer.
            l.locked = (Whole(num(70)) & 4) != 0;
            // The first layer of a name wins; later duplicates are dropped.
            if (!l.name.empty() && !d.FindLayer(l.name)) d.layers.push_back(l);
        } else if (section == "TABLES" && type == "STYLE") {
            // The sheet's one text style; a factor out of any sensible range keeps plain width.
            double f = num(41, 1);
            if (CaseEqual(text(Trim(get(2))), textStyle) && f >= kMinWidthFactor &&
                f <= kMaxWidthFactor)
                d.textWidthFactor = f;
        } else if (section == "TABLES" && type == "LTYPE") {
            LineType lt;
            lt.name = text(Trim(get(2)));
            lt.description = text(get(3));
            // Code 49 repeats once per element, and file order is the pattern's order: positive
            // for a dash, negative for a gap, zero for a dot.
            for (std::size_t k = i + 1; k < end; ++k)
                if (tags[k].code == 49) lt.pattern.push_back(Number(tags[k].value));
            // These names are not stored because the writer emits its own records for them. A
            // layer set to Continuous then finds no line type and is drawn solid.
            static const char* kBuiltIn[] = {"ByBlock", "ByLayer", "Continuous"};
            bool builtIn = false;
            for (const char* b : kBuiltIn) builtIn = builtIn || lt.name == b;
            if (!lt.name.empty() && !builtIn) d.lineTypes.push_back(lt);
        } else if (section == "ENTITIES" && num(67) == 0) {
            // Entities with a non-zero code 67 lie in paper space and have been passed over by the
            // condition above.
            std::string layer = text(Trim(get(8)));
            if (layer.empty()) layer = "0";
            // A point's y code is its x code plus ten: 11 goes with 21.
            auto point = [&](int code) { return Point{num(code), num(code + 10)}; };
            if (type == "LINE") {
                d.entities.push_back({0, layer, LineShape{point(10), point(11)}});
            } else if (type == "ARC" || type == "CIRCLE") {
                ArcShape a;
                a.centre = point(10);
                a.radius = num(40);
                a.full = type == "CIRCLE";
                a.startAngle = a.full ? 0 : num(50);
                a.endAngle = a.full ? 360 : num(51);
                // The end points are derived from the angles, not read: radius 5 about the origin
                // with start angle 90 gives (0, 5). A circle starts and ends at angle 0.
                a.start = Polar(a.centre, a.radius, a.startAngle);
                a.end = a.full ? a.start : Polar(a.centre, a.radius, a.endAngle);
                d.entities.push_back({0, layer, a});
            } else if (type == "TEXT") {
                TextShape s;
                s.height = num(40, 2.5);
                s.rotation = num(50);
                s.text = text(get(1));
                double f = num(41, 1);
                if (f >= kMinWidthFactor && f <= kMaxWidthFactor) s.widthFactor = f;
                int h = Whole(num(72));
                // Other values of code 72 are treated as left-aligned. Centred and right-aligned
                // texts are anchored at the second point, 11/21, which is what the writer fills
                // for them.
                s.align = h == 1 ? TextAlign::Centre : h == 2 ? TextAlign::Right : TextAlign::Left;
                s.position = s.align == TextAlign::Left ? point(10) : point(11);
                d.entities.push_back({0, layer, s});
            } else if (type == "LWPOLYLINE") {
                std::vector<Point> pts;
                for (std::size_t k = i + 1; k < end; ++k)
                    if (tags[k].code == 10 && k + 1 < end && tags[k + 1].code == 20)
                        pts.push_back({Number(tags[k].value), Number(tags[k + 1].value)});
                // A polyline becomes separate lines, one fewer than its points; an empty or
                // one-point polyline adds none.
                for (std::size_t k = 1; k < pts.size(); ++k)
                    d.entities.push_back({0, layer, LineShape{pts[k - 1], pts[k]}});
                // Flag bit 1 closes the outline. With two points the closing side would only
                // repeat the single line, so three are required.
                if ((Whole(num(70)) & 1) && pts.size() > 2)
                    d.entities.push_back({0, layer, LineShape{pts.back(), pts.front()}});
            }
        }
        i = end;
    }
    // Past this check there is at least one layer, which makes front() valid on the next line.
    if (d.layers.empty()) throw std::runtime_error("у файлі немає таблиці шарів");
    if (!d.FindLayer(d.currentLayer)) d.currentLayer = d.layers.front().name;
    return d;
}

}  // namespace tarnelo::cad
