// The calculation note of a design: its sections, paragraphs, formulas and tables as plain
// values, for a writer of a page format to lay out. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/DesignState.h"
#include "calc/Quantities.h"

namespace tarnelo::report {

// Where a piece of text sits on its line: on it, below it (K with index HL) or above it (10⁷);
// the note marks its symbols and formulas as the quantities' table does.
using Script = calc::Script;
using Run = calc::SymbolRun;
using Runs = std::vector<Run>;

// Runs from a text in the note's short notation: "_{…}" is set as a subscript, "^{…}" as a
// superscript ("[σ]_{H}", "K_{HL} = (10^{7}/N_{HE2})^{1/8}").
Runs ParseRuns(std::string_view marked);
// The text of runs with the scripts dropped.
std::string PlainText(const Runs& runs);

enum class BlockKind {
    Paragraph,  // body text, first line indented
    Formula,    // a formula on its own line, centred
    Verdict,    // a conclusion, set apart from the body text
    Table,      // rows of cells, the first row the heading
};

struct NoteBlock {
    BlockKind kind = BlockKind::Paragraph;
    Runs runs;                            // every kind but Table
    std::vector<std::vector<Runs>> rows;  // Table
    // Not to be left alone at the foot of a page: the words that introduce a formula or a table.
    bool keepWithNext = false;
};

struct NoteSection {
    std::string number;  // "1"; empty for the list of sources
    std::string title;
    std::vector<NoteBlock> blocks;
};

struct CalculationNote {
    std::string title;      // "ПОЯСНЮВАЛЬНА ЗАПИСКА"
    std::string subtitle;   // what the note is of
    std::string signature;  // the designation and the developer, as the title block holds them
    std::vector<NoteSection> sections;
};

// How far the chain of calculation steps went for the note to explain.
enum class NoteStage {
    Nothing,   // not even the load step ran through
    Load,      // the load step ran
    Sizing,    // the sizing run with the geometry ran
    Verified,  // the verification ran: the whole calculation
};

struct NoteProgress {
    NoteStage stage = NoteStage::Verified;
    // When the chain stopped: the batch command's name of the step ("load", "sizing", …) and
    // the reason, as the error box said it.
    std::string stoppedAt;
    std::string reason;
};

// The note of the state up to the stage reached; a stopped chain ends the calculation with a
// sentence saying where and why. Every number appears as the window shows it.
CalculationNote BuildCalculationNote(const calc::DesignState& state, const NoteProgress& progress);

// The whole note as text, one block a line (table cells separated by tabs): for tests and for
// searching it.
std::string NoteText(const CalculationNote& note);

// The text the window shows for a field: rounded as its result label rounds it, the number text
// form; an input or a value without a label as it is stored.
std::string ShownText(const calc::DesignState& state, double calc::DesignState::*field);

}  // namespace tarnelo::report
