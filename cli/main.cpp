// tarnelo-cli: replays a design file as a person sets it in the window and writes the results.
#include <malloc.h>

#include <iostream>

#include <QString>
#include <QtGlobal>
#include <CLI/CLI.hpp>

#include "cli/BatchRun.h"
#include "calc/DesignFile.h"
#include "cli/DrawingOutput.h"
#include "cli/WormOutput.h"
#include "cli/NoteOutput.h"
#include "cli/ReportOutput.h"
#include "cli/VariantsOutput.h"

namespace {

constexpr const char* kDescription = R"(Replays a worm-gear design as a person sets it in the Tarnelo window and writes
the results into the output folder.

DESIGN is a design file as the window saves it (DESIGN.tarnelo) or a .json of the same
content: one UTF-8 JSON object, "format": "tarnelo-design" and "version": 1 first (a
file without "format" is read as version 1). Every other key is optional and a missing
key keeps the window's start value. Numbers are JSON numbers, texts JSON strings; the
texts of the lists must be those of the window's lists.
  Load (tab 1):    P1, W1, U, Lh, OverloadPercent, Q, EfficiencyInput,
                   Z2 (after the gear-ratio proposal), LoadMode, DriveKind
  Materials:       WormMaterial, HeatTreatment, WheelMaterial, CastingMethod, Cv,
                   ModuleCoef, BronzeKind, BendingBasis ("bronze" or "teeth")
  After sizing:    ModulePick (a standard module as the list writes it, such as "6,3")
  Verification:    KLoad, HeatTransferCoef, AmbientTemp
  Title block:     StampDeveloper, StampChecker, StampTechControl, StampChief,
                   StampNormControl, StampApprover, StampDocumentCode,
                   StampDrawingTitle, StampMaterial, StampLiteral, StampMass,
                   StampScale, StampSheet, StampSheets, StampOrganization
  Worm's shaft:    ShaftEndDiameter, ShaftEndLength, ShaftJournalDiameter,
                   ShaftJournalLength, ShaftCollarDiameter, ShaftCollarLength (mm;
                   a size left out is computed from the torque and the sizes before it)
  Requirements:    array of the lines of the technical requirements

Every value goes through the handler the window runs when a person sets it, in the
window's order: load data, load step, materials, sizing, module pick, verification,
title block, then the report and the drawing.

Writes into DIR (created if missing, never wiped; each file written atomically;
a file of the names below that the run did not write is removed):
  results.json   the design state, messages, conclusions, scale, where the chain
                 stopped (or null) and the drawing's sizes and points
  report.xlsx    the calculation report
  drawing.scr    the drawing's command text (CR LF), drawing.dxf/.svg/.pdf
  worm.scr       the worm's drawing (A3), worm.dxf/.svg/.pdf; its shaft sizes in
                 results.json ("worm"); --no-worm leaves them out
  note.pdf, note.odt  with --note: the calculation note, every formula with its
                 numbers (also for a design whose calculation stopped)

Every message of the run and the reason of a stop are printed on stderr, one line
each. The scale of the title block ("1:2") is the drawing's scale: the sheet is
drawn k times enlarged around full-size views and plotted on A2 at 1:k.

With --variants it searches every gear for the design's load instead (rim grades of
the speed band with their castings, steels and treatments, Z1 1, 2, 4, the standard q,
module coefficients 1.5 to 1.7, both bending bases) and writes variants.csv and
variants.json into DIR, valid candidates first, by Aw, then rim mass; --all-grades
tries every rim grade, those of other bands marked as refused.

Exit status: 0 the chain ran; 1 a step stopped on an error or the drawing
application refused an answer (what ran is still written); 2 the design file is
unreadable, malformed, of another format or a newer version, or a value is out of range
or not in the catalogue: one line on stderr names the key, the value and the accepted
values (nothing written).)";

QtMessageHandler previousHandler = nullptr;

}  // namespace

// Qt's note that it made its own runtime folder says nothing to a user of a batch command.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

int main(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(QuietQtMessages);
    // Keep freed heap instead of handing it back at once: the report's zip compression takes and
    // frees a large buffer per package entry, and trimming each time costs more than the work.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    CLI::App app{kDescription, "tarnelo-cli"};
    std::string designPath;
    std::string outDir;
    app.add_option("DESIGN", designPath, "the design file (.tarnelo or .json)")->required();
    app.add_option("--out", outDir, "the output folder")->required();
    bool writeNote = false;
    app.add_flag("--note", writeNote, "also write the calculation note (note.pdf, note.odt)");
    bool noWorm = false;
    app.add_flag("--no-worm", noWorm, "leave out the worm's drawing (worm.dxf, .svg, .pdf, .scr)");
    bool variants = false;
    app.add_flag("--variants", variants, "search the variants of the design's load");
    bool allGrades = false;
    app.add_flag("--all-grades", allGrades, "with --variants: every rim grade, not only the band's");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    tarnelo::cli::DesignFile design;
    try {
        design = tarnelo::cli::ReadDesignFile(designPath);
    } catch (const tarnelo::cli::DesignFileError& e) {
        std::cerr << "tarnelo-cli: " << designPath << ": " << e.what() << "\n";
        return 2;
    }
    try {
        if (variants) return tarnelo::cli::RunVariants(design, outDir, {.allGrades = allGrades}, &std::cerr);
        tarnelo::cli::ReportOutput report;
        tarnelo::cli::DrawingOutput drawing;
        drawing.requirements = design.requirements;
        tarnelo::cli::NoteOutput note;
        // The note before the drawing: the drawing stores B2, Aw and X rounded for its sheet.
        std::vector<tarnelo::cli::BatchOutput*> outputs{&report};
        if (writeNote) outputs.push_back(&note);
        outputs.push_back(&drawing);
        tarnelo::cli::WormOutput worm;
        if (!noWorm) outputs.push_back(&worm);
        return tarnelo::cli::RunBatch(design, outDir, outputs, &std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "tarnelo-cli: " << e.what() << "\n";
        return 1;
    }
}
