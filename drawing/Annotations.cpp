// Title block, parameter table and technical requirements as one-line text commands.
#include "Annotations.h"

#include <array>

#include "CommandText.h"
#include "calc/NumberForms.h"

namespace tarnelo::drawing {
namespace {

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

// The fixed cells of the title block (GOST 2.104 form 1) and the field each shows.
struct StampCell {
    const char* point;
    const char* height;
    const char* rotation;
    std::string calc::DesignState::*field;
};
constexpr std::array<StampCell, 16> kStampCells{{
    {"485,48", "7", "0", &calc::DesignState::StampDocumentCode},
    {"88,412", "6", "180", &calc::DesignState::StampDocumentCode},  // corner box, upside down
    {"545,30", "4", "0", &calc::DesignState::StampLiteral},
    {"582,20.5", "4", "0", &calc::DesignState::StampSheets},
    {"555,20.5", "4", "0", &calc::DesignState::StampSheet},
    {"560,30", "4", "0", &calc::DesignState::StampMass},
    {"577,30", "4", "0", &calc::DesignState::StampScale},
    {"550,10", "4", "0", &calc::DesignState::StampOrganization},
    {"480,10", "4", "0", &calc::DesignState::StampMaterial},
    {"475,30", "5", "0", &calc::DesignState::StampDrawingTitle},
    {"422,5.5", "4", "0", &calc::DesignState::StampApprover},
    {"422,20.5", "4", "0", &calc::DesignState::StampTechControl},
    {"422,10.5", "4", "0", &calc::DesignState::StampNormControl},
    // The free row between "Т. контр." and "Н. контр." shows the head ("Нач.").
    {"422,15.5", "4", "0", &calc::DesignState::StampChief},
    {"422,25.5", "4", "0", &calc::DesignState::StampChecker},
    {"422,30.5", "4", "0", &calc::DesignState::StampDeveloper},
}};

}  // namespace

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

void AppendAnnotations(std::string& script, const calc::DesignState& s,
                       const std::vector<std::string>& requirementLines) {
    CommandText c(script);
    for (const StampCell& cell : kStampCells) {
        c.Text(cell.point, cell.height, cell.rotation, StampText(s.*cell.field));
    }

    // Values of the parameter table, top to bottom: module, teeth, hand of the tooth line, shift,
    // generating worm (GOST 19036-94), accuracy and fit (GOST 3675-81: degree 8, fit type В),
    // centre distance, reference diameter, mating worm type, its threads, its drawing.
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
        "-",
    };
    const char* rows[] = {"558,333", "558,323", "558,310", "558,297", "555,286", "558,272",
                          "558,261", "558,248", "558,232", "558,217", "558,203"};
    // The full standard designation is written at the ESKD size 3.5 so that it stays inside the
    // 35 mm value column; the other values at 4.
    for (std::size_t i = 0; i < std::size(values); ++i) {
        c.Text(rows[i], values[i] == "ГОСТ 19036-94" ? "3.5" : "4", "0", values[i]);
    }

    // Requirements above the title block, 7 apart, the first line highest; written last first.
    const long n = static_cast<long>(requirementLines.size());
    for (long i = n - 1; i >= 0; --i) {
        c.Text("404," + std::to_string(80 + 7 * (n - i)), "4", "0",
               WithoutBreaks(requirementLines[static_cast<std::size_t>(i)]));
    }
}

}  // namespace tarnelo::drawing
