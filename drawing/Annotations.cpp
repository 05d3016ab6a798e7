// Title block, parameter table and technical requirements as one-line text commands.
#include "Annotations.h"

#include <array>
#include <cmath>

#include "CommandText.h"
#include "WheelDrawing.h"
#include "drawing/TextMetrics.h"
#include "calc/NumberForms.h"
#include "calc/SafeText.h"
#include "calc/WormShaft.h"

namespace tarnelo::drawing {
namespace {

// The heights of GOST 2.304 a title-block entry takes, largest first; none below 2.5 mm.
constexpr double kFontSizes[] = {14, 10, 7, 5, 3.5, 2.5};
constexpr double kSmallestEntryHeight = 2.5;
// What a text keeps from its cell's lines: 1 mm each side, and between two lines of an entry;
// a single line leaves 1.5 mm of its cell's height (3.5 mm text in the 5 mm rows).
constexpr double kCellInset = 1;
constexpr double kSingleLineMargin = 1.5;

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

// Width of a text as every reader draws it: the font's own proportions, no width factor (some
// readers ignore the style's), so a text measured so stays inside its cell in all of them.
double PlainWidth(const std::string& text, double height) {
    return TextWidth(DecodeTextCodes(text), height, 1);
}

// A cell of the title block (GOST 2.104 form 1 at x 404-589, y 5-60) and the entry it shows.
// Upside down (rotation 180) the text starts at the cell's right edge.
struct StampCell {
    double left, right, bottom, top;
    double height;  // the largest height the entry takes
    double rotation;
    int lines;      // the most lines the entry may take
    const char* name;  // the entry's label on tab 5, for a message
    std::string calc::DesignState::*field;
};
constexpr std::array<StampCell, 16> kStampCells{{
    {469, 589, 45, 60, 7, 0, 1, "Позначення документа", &calc::DesignState::StampDocumentCode},
    // The box at the top-left corner holds the designation again, upside down.
    {20, 90, 401, 415, 5, 180, 1, "Позначення документа", &calc::DesignState::StampDocumentCode},
    // The letter in the first of the three "Літ." cells.
    {539, 544, 25, 40, 5, 0, 1, "Літ.", &calc::DesignState::StampLiteral},
    {577, 589, 20, 25, 3.5, 0, 1, "Аркушів", &calc::DesignState::StampSheets},
    {551, 559, 20, 25, 3.5, 0, 1, "Аркуш", &calc::DesignState::StampSheet},
    {554, 571, 25, 40, 5, 0, 1, "Маса", &calc::DesignState::StampMass},
    {571, 589, 25, 40, 5, 0, 1, "Масштаб", &calc::DesignState::StampScale},
    {539, 589, 5, 20, 5, 0, 2, "Організація", &calc::DesignState::StampOrganization},
    {469, 539, 5, 20, 5, 0, 2, "Матеріал", &calc::DesignState::StampMaterial},
    {469, 539, 20, 45, 7, 0, 2, "Найменування креслення", &calc::DesignState::StampDrawingTitle},
    // The names in the 23 mm column, one 5 mm row each.
    {421, 444, 5, 10, 3.5, 0, 1, "Затвердив", &calc::DesignState::StampApprover},
    {421, 444, 20, 25, 3.5, 0, 1, "Т. контр.", &calc::DesignState::StampTechControl},
    {421, 444, 10, 15, 3.5, 0, 1, "Н. контр.", &calc::DesignState::StampNormControl},
    // The free row between "Т. контр." and "Н. контр." shows the head ("Керівник").
    {421, 444, 15, 20, 3.5, 0, 1, "Керівник", &calc::DesignState::StampChief},
    {421, 444, 25, 30, 3.5, 0, 1, "Перевірив", &calc::DesignState::StampChecker},
    {421, 444, 30, 35, 3.5, 0, 1, "Розробив", &calc::DesignState::StampDeveloper},
}};

// An entry as it is laid into its cell: one or two lines at one height.
struct CellLayout {
    double height = 0;
    std::vector<std::string> lines;
    bool cut = false;
};

// The text split at the blank that leaves the longest first line fitting `room`; empty when
// no split fits both lines.
std::vector<std::string> TwoLines(const std::string& text, double height, double room) {
    for (std::size_t i = text.rfind(' '); i != std::string::npos && i > 0;
         i = text.rfind(' ', i - 1)) {
        std::string first = text.substr(0, i);
        std::size_t next = i;
        while (next < text.size() && text[next] == ' ') ++next;
        std::string second = text.substr(next);
        while (!first.empty() && first.back() == ' ') first.pop_back();
        if (first.empty() || second.empty()) continue;
        if (PlainWidth(first, height) <= room && PlainWidth(second, height) <= room)
            return {first, second};
    }
    return {};
}

// The longest head of `text` (whole UTF-8 characters) no wider than `room`.
std::string HeadThatFits(const std::string& text, double height, double room) {
    std::size_t cut = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (PlainWidth(text.substr(0, i), height) > room) break;
        cut = i;
    }
    std::string head = text.substr(0, cut);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head;
}

// GOST 2.304 and the title block's habit: the entry at its height on one line; else on two
// lines; else at the next smaller height of the series, down to 2.5 mm; else cut to its cell.
CellLayout LayOut(const std::string& text, double maxHeight, int maxLines, double room,
                  double cellHeight) {
    for (double h : kFontSizes) {
        if (h > maxHeight || h < kSmallestEntryHeight) continue;
        if (h > cellHeight - kSingleLineMargin) continue;
        if (PlainWidth(text, h) <= room) return {h, {text}, false};
        if (maxLines >= 2 && 2 * h + kCellInset <= cellHeight - 2 * kCellInset) {
            std::vector<std::string> two = TwoLines(text, h, room);
            if (!two.empty()) return {h, std::move(two), false};
        }
    }
    // Cut: as much as fits at the smallest height, on the lines the cell allows.
    const double h = kSmallestEntryHeight;
    CellLayout layout{h, {}, true};
    std::string rest = text;
    const int lines = maxLines >= 2 && 2 * h + kCellInset <= cellHeight - 2 * kCellInset ? 2 : 1;
    for (int i = 0; i < lines && !rest.empty(); ++i) {
        std::string head = HeadThatFits(rest, h, room);
        // A line ends at a blank where one falls in its second half.
        if (i + 1 < lines && head.size() < rest.size()) {
            const std::size_t blank = head.rfind(' ');
            if (blank != std::string::npos && blank > head.size() / 2) head = head.substr(0, blank);
        }
        layout.lines.push_back(head);
        std::size_t next = head.size();
        while (next < rest.size() && rest[next] == ' ') ++next;
        rest = rest.substr(next);
    }
    return layout;
}

// The value column of the parameter table (x 554-589), the rows as the template lays them.
struct ValueRow {
    double bottom, top;
};
constexpr ValueRow kValueRows[] = {
    {331, 341}, {321, 331}, {307, 321}, {294, 307}, {283, 294}, {269, 283},
    {258, 269}, {245, 258}, {229, 245}, {214, 229}, {200, 214},
};
constexpr double kValueLeft = 554, kValueRight = 589, kValueHeight = 3.5;

// The requirements: a column of the title block's width above it, lines 7 mm apart from y = 87
// up to the parameter table's lower edge.
constexpr double kRequirementsX = 404, kRequirementsWidth = 184.5, kRequirementsHeight = 5;
constexpr double kRequirementsTop = 198;

}  // namespace

std::string SheetNumber(double paper, double k) {
    return CoordinateText(std::nearbyint(paper * k * 1e4) / 1e4);
}

bool CellEntry(CommandText& c, const SheetCell& cell, const std::string& text, double k) {
    const double room = cell.right - cell.left - 2 * kCellInset;
    const double cellHeight = cell.top - cell.bottom;
    const bool upsideDown = cell.rotation == 180;
    const double x = upsideDown ? cell.right - kCellInset : cell.left + kCellInset;
    auto write = [&](double y, double h, const std::string& line) {
        c.Text(SheetNumber(x, k) + "," + SheetNumber(y, k), SheetNumber(h, k),
               CoordinateText(cell.rotation), line);
    };
    // The baseline of a single line: the text in the middle of its cell's height.
    auto single = [&](double h) {
        return upsideDown ? cell.top - (cellHeight - h) / 2 : cell.bottom + (cellHeight - h) / 2;
    };
    if (text.empty()) {
        const double h = std::fmin(cell.height, cellHeight - kSingleLineMargin);
        write(single(h), h, text);
        return true;
    }
    const CellLayout layout = LayOut(text, cell.height, cell.lines, room, cellHeight);
    const double h = layout.height;
    if (layout.lines.size() == 1) {
        write(single(h), h, layout.lines[0]);
    } else {
        // Two lines a millimetre apart, the pair in the middle of the cell.
        const double middle = (cell.bottom + cell.top) / 2;
        write(middle + kCellInset / 2, h, layout.lines[0]);
        write(middle - kCellInset / 2 - h, h, layout.lines[1]);
    }
    return !layout.cut;
}

std::vector<std::string> WrapLine(const std::string& given, double height, double width) {
    // A stray byte (which a design file and the window never give) becomes U+FFFD.
    const std::string line = ValidUtf8(given);
    // The rest of the line begins at `from`; the advances are those of the line from `base`, a
    // place where the rest reads as the line does (anew where a cut fell inside a text code).
    std::size_t from = 0, base = 0;
    HeadAdvances heads = HeadAdvancesOf(line);
    const auto wide = [&](std::size_t end) {  // line[from, end)
        return WidthOfUnits(heads.units[end - base] - heads.units[from - base], height) > width;
    };
    std::vector<std::string> out;
    while (wide(line.size())) {
        // The longest head that fits, ended at a blank where there is one.
        const std::size_t n = line.size() - from;
        std::size_t cut = 0, blank = std::string::npos;
        for (std::size_t i = 1; i <= n; ++i) {
            if (i < n && (static_cast<unsigned char>(line[from + i]) & 0xC0) == 0x80) continue;
            if (wide(from + i)) break;
            cut = i;
            if (i < n && line[from + i] == ' ') blank = i;
        }
        if (cut == 0) break;
        const std::size_t at = blank != std::string::npos && blank > 0 ? blank : cut;
        out.push_back(line.substr(from, at));
        std::size_t next = at;
        while (next < n && line[from + next] == ' ') ++next;
        from += next;
        if (heads.inCode[from - base]) {
            base = from;
            heads = HeadAdvancesOf(std::string_view(line).substr(from));
        }
    }
    out.push_back(line.substr(from));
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
        std::string text = StampText(s.*cell.field);
        // GOST 2.104: a document of one sheet leaves the sheet number blank.
        if (cell.field == &calc::DesignState::StampSheet && text == "1" &&
            StampText(s.StampSheets) == "1")
            text.clear();
        if (!CellEntry(c, {cell.left, cell.right, cell.bottom, cell.top, cell.height,
                           cell.rotation, cell.lines},
                       text, k))
            notes.push_back(std::string("Напис графи «") + cell.name +
                            "» не вміщується в штамп навіть шрифтом 2,5 мм: його накреслено "
                            "скороченим — скоротіть напис.");
    }

    // Values of the parameter table, top to bottom: module, teeth, hand of the tooth line, shift,
    // generating worm (GOST 19036-94), accuracy and fit (GOST 3675-81: degree 8, fit type В),
    // centre distance, reference diameter, mating worm type, its threads, its drawing (the worm's
    // designation, "-" without a document code).
    const std::string values[] = {
        calc::NumberText(s.M),
        calc::NumberText(s.Z2),
        "Правий",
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
        CellEntry(c, {kValueLeft, kValueRight, row.bottom, row.top, kValueHeight, 0, 1}, values[i],
                  k);
    }

    // Requirements above the title block, wrapped to its width, 7 apart, the first line highest;
    // written last first. Lines that would reach the parameter table are left off, and said so:
    // only counted, so that a file of a million short lines keeps a sheet's worth in memory.
    const std::size_t room =
        static_cast<std::size_t>((kRequirementsTop - kRequirementsHeight - 80) / 7);
    std::vector<std::string> lines;
    std::size_t wrapped = 0;
    for (const std::string& given : requirementLines) {
        for (std::string& part :
             WrapLine(WithoutBreaks(given), kRequirementsHeight, kRequirementsWidth)) {
            if (lines.size() < room) lines.push_back(std::move(part));
            ++wrapped;
        }
    }
    if (wrapped > room) {
        notes.push_back("Технічні вимоги: над штампом уміщується " + std::to_string(room) +
                        " рядків, а їх " + std::to_string(wrapped) + "; останні " +
                        std::to_string(wrapped - room) + " не накреслено — скоротіть вимоги.");
    }
    const long n = static_cast<long>(lines.size());
    for (long i = n - 1; i >= 0; --i) {
        c.Text(SheetNumber(kRequirementsX, k) + "," + SheetNumber(80 + 7 * (n - i), k),
               SheetNumber(kRequirementsHeight, k), "0", lines[static_cast<std::size_t>(i)]);
    }
    return notes;
}

}  // namespace tarnelo::drawing
