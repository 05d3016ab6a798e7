// What the sections of the calculation note are written with: the builder that adds a section's
// paragraphs, formulas and tables to the note, and the sections themselves, one file per step of
// the calculation (NoteLoad.cpp, NoteMaterials.cpp, NoteSizing.cpp, NoteVerification.cpp,
// NoteHeatBalance.cpp, NoteWormShaft.cpp; the initial data, the stop and the sources in CalculationNote.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CalculationNote.h"
#include "calc/NumberForms.h"
#include "calc/Quantities.h"
#include "calc/ResultLabels.h"

namespace tarnelo::report::note {

using calc::DesignState;
using S = calc::DesignState;

// A number put into a formula: as stored, a negative one in brackets.
inline std::string Put(double value) {
    const std::string text = calc::NumberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

inline std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class NoteBuilder {
public:
    NoteBuilder(const DesignState& s, CalculationNote& note) : s_(s), note_(note) {}

    // Field as shown, and as put into a later formula.
    std::string V(double S::*field) const { return ShownText(s_, field); }
    std::string P(double S::*field) const {
        const std::string text = V(field);
        return s_.*field < 0 ? "(" + text + ")" : text;
    }
    std::string I(std::int32_t S::*field) const { return std::to_string(s_.*field); }

    void Section(std::string title) {
        note_.sections.push_back({std::to_string(++sectionCount_), std::move(title), {}});
    }
    void Unnumbered(std::string title) { note_.sections.push_back({"", std::move(title), {}}); }

    void Paragraph(std::string_view marked, bool keepWithNext = false) {
        Add(BlockKind::Paragraph, ParseRuns(marked), keepWithNext);
    }
    void Formula(std::string_view marked) { Add(BlockKind::Formula, ParseRuns(marked)); }
    void Verdict(std::string_view text) {
        Add(BlockKind::Verdict, {{std::string(text), Script::Normal}});
    }

    // One result: what it is, then "symbol = formula = numbers = value unit" on its own line.
    // An empty `numbers` leaves that member out; an empty `formula` as well.
    void Result(std::string_view what, std::string_view formula, const std::string& numbers,
                const std::string& value, std::string_view unit) {
        Paragraph(std::string(what) + ":", true);
        std::string line(formula);
        if (!numbers.empty()) line += " = " + numbers;
        Formula(line + ResultEnd(value, unit));
    }

    // The result of a quantity of the table, its words, symbol and unit taken from its row:
    // "symbol = formula = numbers = value unit", `formula` the right-hand side ("d_{1} − 2,4·m";
    // empty: none). `aside` follows the words ("(округлено до цілого)").
    void Result(double S::*field, std::string_view formula, const std::string& numbers,
                std::string_view aside = {}) {
        const calc::Quantity& row = calc::QuantityOf(field);
        std::string what(row.words);
        if (!aside.empty()) what += " " + std::string(aside);
        std::string line(row.symbol);
        if (!formula.empty()) line += " = " + std::string(formula);
        Result(what, line, numbers, V(field), row.unit);
    }

    // "= value unit." held together on one line (no-break spaces), the degree sign close up.
    static std::string ResultEnd(const std::string& value, std::string_view unit) {
        std::string end = " =\u00A0" + value;
        if (!unit.empty()) end += (unit == "°" ? "" : "\u00A0") + std::string(unit);
        return end + ".";
    }

    void Table(std::vector<std::vector<Runs>> rows) {
        NoteBlock block;
        block.kind = BlockKind::Table;
        block.rows = std::move(rows);
        note_.sections.back().blocks.push_back(std::move(block));
    }

private:
    void Add(BlockKind kind, Runs runs, bool keepWithNext = false) {
        NoteBlock block;
        block.kind = kind;
        block.runs = std::move(runs);
        block.keepWithNext = keepWithNext;
        note_.sections.back().blocks.push_back(std::move(block));
    }

    const DesignState& s_;
    CalculationNote& note_;
    int sectionCount_ = 0;
};

// The verdict of a verification check as a conclusion line.
void Conclusion(NoteBuilder& b, const DesignState& s, calc::Verdict verdict);
// "a ≤ b" when it holds, "a > b" when not.
std::string Compared(const std::string& left, bool holds, const std::string& right);

// The sections, in the order of the tabs.
void LoadParameters(NoteBuilder& b, const DesignState& s);       // NoteLoad.cpp
void Materials(NoteBuilder& b, const DesignState& s);            // NoteMaterials.cpp
void Sizing(NoteBuilder& b, const DesignState& s);               // NoteSizing.cpp
void Geometry(NoteBuilder& b, const DesignState& s);             // NoteSizing.cpp
void EfficiencyAndForces(NoteBuilder& b, const DesignState& s);  // NoteSizing.cpp
void Verification(NoteBuilder& b, const DesignState& s);         // NoteVerification.cpp
void DesignChecks(NoteBuilder& b, const DesignState& s);         // NoteVerification.cpp
void HeatBalance(NoteBuilder& b, const DesignState& s);          // NoteHeatBalance.cpp
void WormShaftAndDrawings(NoteBuilder& b, const DesignState& s); // NoteWormShaft.cpp

}  // namespace tarnelo::report::note
