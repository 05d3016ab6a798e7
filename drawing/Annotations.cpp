// Title block, parameter table and technical requirements as one-line text commands.
#include "Annotations.h"

#include <array>
#include <cmath>

#include "CommandText.h"
#include "WheelDrawing.h"
#include "drawing/TextMetrics.h"
#include "calc/NumberForms.h"
#include "calc/WormShaft.h"

namespace tarnelo::drawing {
namespace {

// The text style's width factor (the template's) and the narrowest a text is condensed to.
constexpr double kStyleWidthFactor = 0.75;
constexpr double kNarrowestFactor = 0.5;

// No blank, no control character: the start and end of a title-block text.
bool IsVisible(char c) {
    return static_cast<unsigned char>(c) > ' ';
}

std::string WithoutBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

// A text's place on the paper: its start point, its size, and the cell it must stay inside
// (the right edge for a text read forwards, the left edge for one turned upside down).
struct StampCell {
    double x, y;
    double height;
    double rotation;
    double limit;  // x the text must not pass
    std::string calc::DesignState::*field;
};
// GOST 2.104 form 1 at x 404-589, y 5-60: the 5 mm rows take 3.5 mm text 1 mm above their
// lower line; the larger cells keep their sizes.
constexpr std::array<StampCell, 16> kStampCells{{
    {485, 48, 7, 0, 588, &calc::DesignState::StampDocumentCode},
    {88, 412, 6, 180, 22, &calc::DesignState::StampDocumentCode},  // corner box, upside down
    {545, 30, 4, 0, 548.5, &calc::DesignState::StampLiteral},
    {582, 21, 3.5, 0, 588.5, &calc::DesignState::StampSheets},
    {555, 21, 3.5, 0, 558.5, &calc::DesignState::StampSheet},
    {556, 30, 4, 0, 570.5, &calc::DesignState::StampMass},
    {573, 30, 4, 0, 588.5, &calc::DesignState::StampScale},
    {541, 10, 4, 0, 588, &calc::DesignState::StampOrganization},
    {471, 10, 4, 0, 538, &calc::DesignState::StampMaterial},
    {471, 30, 5, 0, 538, &calc::DesignState::StampDrawingTitle},
    {422, 6, 3.5, 0, 443.5, &calc::DesignState::StampApprover},
    {422, 21, 3.5, 0, 443.5, &calc::DesignState::StampTechControl},
    {422, 11, 3.5, 0, 443.5, &calc::DesignState::StampNormControl},
    // The free row between "Т. контр." and "Н. контр." shows the head ("Нач.").
    {422, 16, 3.5, 0, 443.5, &calc::DesignState::StampChief},
    {422, 26, 3.5, 0, 443.5, &calc::DesignState::StampChecker},
    {422, 31, 3.5, 0, 443.5, &calc::DesignState::StampDeveloper},
}};

// The value column of the parameter table (x 554-589): each value centred in its row like the
// labels, the rows as the template lays them (bottom, top).
struct ValueRow {
    double x, bottom, top;
};
constexpr ValueRow kValueRows[] = {
    {558, 331, 341}, {558, 321, 331}, {558, 307, 321}, {558, 294, 307},
    {555, 283, 294}, {558, 269, 283}, {558, 258, 269}, {558, 245, 258},
    {558, 229, 245}, {558, 214, 229}, {558, 200, 214},
};
constexpr double kValueHeight = 3.5;
constexpr double kValueLimit = 588.5;

// The requirements: a column of the title block's width above it, lines 7 mm apart from y = 87
// up to the parameter table's lower edge.
constexpr double kRequirementsX = 404, kRequirementsWidth = 184.5, kRequirementsHeight = 4;
constexpr double kRequirementsTop = 198;

}  // namespace

std::string SheetNumber(double paper, double k) {
    return CoordinateText(std::nearbyint(paper * k * 1e4) / 1e4);
}

void CellText(CommandText& c, double x, double y, double height, double rotation, double limit,
              const std::string& text, double k) {
    if (text.empty()) {
        c.Text(SheetNumber(x, k) + "," + SheetNumber(y, k), SheetNumber(height, k),
               CoordinateText(rotation), text);
        return;
    }
    const double room = std::fabs(limit - x);
    // No glyph of the font is wider than its em: a text of few bytes fits without measuring.
    const double widest = static_cast<double>(text.size()) * EmSize(height) * kStyleWidthFactor;
    const double natural =
        widest <= room ? widest
                       : TextWidth(DecodeTextCodes(text), height, kStyleWidthFactor);
    if (natural <= room) {
        c.Text(SheetNumber(x, k) + "," + SheetNumber(y, k), SheetNumber(height, k),
               CoordinateText(rotation), text);
        return;
    }
    // Condensed to the cell; below half the normal width the text gets smaller instead.
    double h = height;
    const double atHalf = TextWidth(DecodeTextCodes(text), height, kNarrowestFactor);
    if (atHalf > room) h = height * room / atHalf;
    const double end = rotation == 180 ? x - room : x + room;
    c.FitText(SheetNumber(x, k) + "," + SheetNumber(y, k),
              SheetNumber(end, k) + "," + SheetNumber(y, k), SheetNumber(h, k), text);
}

std::vector<std::string> WrapLine(const std::string& line, double height, double width) {
    auto wide = [&](const std::string& t) {
        return TextWidth(DecodeTextCodes(t), height, kStyleWidthFactor) > width;
    };
    std::vector<std::string> out;
    std::string rest = line;
    while (wide(rest)) {
        // The longest head that fits, ended at a blank where there is one.
        std::size_t cut = 0, blank = std::string::npos;
        for (std::size_t i = 1; i <= rest.size(); ++i) {
            if (i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) continue;
            if (wide(rest.substr(0, i))) break;
            cut = i;
            if (i < rest.size() && rest[i] == ' ') blank = i;
        }
        if (cut == 0) break;
        const std::size_t at = blank != std::string::npos && blank > 0 ? blank : cut;
        out.push_back(rest.substr(0, at));
        std::size_t next = at;
        while (next < rest.size() && rest[next] == ' ') ++next;
        rest = rest.substr(next);
    }
    out.push_back(rest);
    return out;
}

std::string StampText(std::string_view entry) {
    std::size_t first = 0;
    std::size_t last = entry.size();
    while (first < last && !IsVisible(entry[first])) ++first;
    while (last > first && !IsVisible(entry[last - 1])) --last;
    return WithoutBreaks(entry.substr(first, last - first));
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> AppendAnnotations(std::string& script, const calc::DesignState& s,
                                           const std::vector<std::string>& requirementLines,
                                           double k) {
    CommandScript marked;
    marked.text = std::move(script);
    std::vector<std::string> notes = AppendAnnotations(marked, s, requirementLines, k);
    script = std::move(marked.text);
    return notes;
}

std::vector<std::string> AppendAnnotations(CommandScript& script, const calc::DesignState& s,
                                           const std::vector<std::string>& requirementLines,
                                           double k) {
    CommandText c(script);
    std::vector<std::string> notes;
    for (const StampCell& cell : kStampCells) {
        CellText(c, cell.x, cell.y, cell.height, cell.rotation, cell.limit,
                 StampText(s.*cell.field), k);
    }

    // Values of the parameter table, top to bottom: module, teeth, hand of the tooth line, shift,
    // generating worm (GOST 19036-94), accuracy and fit (GOST 3675-81: degree 8, fit type В),
    // centre distance, reference diameter, mating worm type, its threads, its drawing (the worm's
    // designation, "-" without a document code).
    const std::string values[] = {
        calc::NumberText(s.M),
        calc::NumberText(s.Z2),
        "Правое",
        calc::NumberText(s.X),
        "ГОСТ 19036-94",
        "8-В",
        calc::NumberText(s.Aw),
        calc::NumberText(s.D2),
        "ZK1",
        std::to_string(s.Z1),
        calc::WormDesignation(s.StampDocumentCode).empty()
            ? "-"
            : calc::WormDesignation(s.StampDocumentCode),
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const ValueRow& row = kValueRows[i];
        CellText(c, row.x, (row.bottom + row.top) / 2 - kValueHeight / 2, kValueHeight, 0,
                 kValueLimit, values[i], k);
    }

    // Requirements above the title block, wrapped to its width, 7 apart, the first line highest;
    // written last first. Lines that would reach the parameter table are left off, and said so.
    std::vector<std::string> lines;
    for (const std::string& given : requirementLines) {
        for (std::string& part :
             WrapLine(WithoutBreaks(given), kRequirementsHeight, kRequirementsWidth))
            lines.push_back(std::move(part));
    }
    const std::size_t room =
        static_cast<std::size_t>((kRequirementsTop - kRequirementsHeight - 80) / 7);
    if (lines.size() > room) {
        notes.push_back("Технічні вимоги: над штампом уміщується " + std::to_string(room) +
                        " рядків, а їх " + std::to_string(lines.size()) + "; останні " +
                        std::to_string(lines.size() - room) + " не накреслено — скоротіть вимоги.");
        lines.resize(room);
    }
    const long n = static_cast<long>(lines.size());
    for (long i = n - 1; i >= 0; --i) {
        c.Text(SheetNumber(kRequirementsX, k) + "," + SheetNumber(80 + 7 * (n - i), k),
               SheetNumber(kRequirementsHeight, k), "0", lines[static_cast<std::size_t>(i)]);
    }
    return notes;
}

}  // namespace tarnelo::drawing
