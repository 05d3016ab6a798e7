// tarnelo-cli: replays a design file as a person sets it in the window and writes the results.
#include <malloc.h>

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <QString>
#include <QtGlobal>
#include <CLI/CLI.hpp>

#include "cli/BatchRun.h"
#include "calc/DesignFile.h"
#include "calc/SourceDate.h"
#include "cli/DrawingOutput.h"
#include "cli/WormOutput.h"
#include "cli/NoteOutput.h"
#include "cli/ReportOutput.h"
#include "cli/HelpText.h"
#include "cli/VariantsOutput.h"
#include "drawing/DrawingApp.h"

namespace {

// The help as CLI11 prints it: the sections of the shared text, each under its title.
std::string Description() {
    std::string text;
    for (const tarnelo::cli::HelpSection& section : tarnelo::cli::kHelpSections) {
        if (!text.empty()) text += "\n\n";
        if (!section.title.empty()) text += std::string(section.title) + ":\n";
        text += tarnelo::cli::HelpBody(section);
    }
    return text;
}

std::string_view OptionText(std::string_view name) {
    for (const tarnelo::cli::HelpOption& option : tarnelo::cli::kHelpOptions) {
        if (option.name == name) return option.text;
    }
    return {};
}

// What CLI11 found wrong, in the program's language. CLI11's own texts are English.
std::string ArgumentError(const CLI::ParseError& error, const CLI::App& app) {
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        if (app.get_option("DESIGN")->count() == 0) {
            return "не вказано файл проєкту (DESIGN; \"-\" читає його зі стандартного входу)";
        }
        return "не вказано теку результатів: --out ТЕКА";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        return "параметр --out потребує назви теки: --out ТЕКА";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        // "The following argument(s) was/were not expected: a b"
        std::string extras = error.what();
        if (const auto colon = extras.find(": "); colon != std::string::npos) extras.erase(0, colon + 2);
        const bool option = extras.size() > 1 && extras.front() == '-';
        return (option ? "невідомий параметр «" : "зайвий аргумент «") + extras + "»";
    }
    return std::string("неправильний рядок команди (") + error.what() + ")";
}

// The design from standard input ("-") or a file.
tarnelo::cli::DesignFile ReadDesign(const std::string& path) {
    if (path != "-") return tarnelo::cli::ReadDesignFile(path);
    // At most one byte past the limit: endless input (/dev/zero) is refused, not gathered.
    std::string text(tarnelo::calc::kMaxDesignFileBytes + 1, '\0');
    std::cin.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (std::cin.bad()) throw tarnelo::cli::DesignFileError("не вдалося прочитати стандартний вхід");
    text.resize(static_cast<std::size_t>(std::cin.gcount()));
    return tarnelo::calc::ParseDesignText(text);
}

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
    CLI::App app{Description(), std::string(tarnelo::cli::kCommandName)};
    app.set_help_flag("-h,--help", std::string(tarnelo::cli::kHelpFlagText));
    app.set_version_flag("--version", std::string(tarnelo::cli::kCommandName) + " " + TARNELO_VERSION,
                         std::string(OptionText("--version")));
    std::string designPath;
    std::string outDir;
    app.add_option("DESIGN", designPath, std::string(OptionText("DESIGN")))->required()->type_name("");
    app.add_option("--out", outDir, std::string(OptionText("--out")))->required()->type_name("DIR");
    bool writeNote = false;
    app.add_flag("--note", writeNote, std::string(OptionText("--note")));
    bool noWorm = false;
    app.add_flag("--no-worm", noWorm, std::string(OptionText("--no-worm")));
    bool variants = false;
    app.add_flag("--variants", variants, std::string(OptionText("--variants")));
    bool allGrades = false;
    app.add_flag("--all-grades", allGrades, std::string(OptionText("--all-grades")));
    bool noWait = false;
    app.add_flag("--no-wait", noWait, std::string(OptionText("--no-wait")));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "tarnelo-cli: " << ArgumentError(e, app) << "\nДокладніше: tarnelo-cli --help\n";
        return 2;
    }

    // The one reading of the creation date, for every file of the run.
    const tarnelo::cli::RunOptions run{.wait = !noWait,
                                       .created = tarnelo::calc::CreationDate::FromEnvironment().When()};
    tarnelo::cli::DesignFile design;
    try {
        design = ReadDesign(designPath);
    } catch (const tarnelo::cli::DesignFileError& e) {
        std::cerr << tarnelo::cli::LogLine((designPath == "-" ? "стандартний вхід" : designPath) + ": " +
                                           e.what());
        return 2;
    }
    try {
        if (variants) return tarnelo::cli::RunVariants(design, outDir, {.allGrades = allGrades}, &std::cerr, run);
        // A user's own sheet templates, read once, here.
        const auto templates = tarnelo::drawing::SheetTemplates::FromEnvironment();
        tarnelo::cli::ReportOutput report;
        tarnelo::cli::DrawingOutput drawing;
        drawing.requirements = design.requirements;
        drawing.templatePath = templates.wheel;
        tarnelo::cli::NoteOutput note;
        std::vector<tarnelo::cli::BatchOutput*> outputs{&report};
        if (writeNote) outputs.push_back(&note);
        outputs.push_back(&drawing);
        tarnelo::cli::WormOutput worm;
        worm.templatePath = templates.worm;
        if (!noWorm) outputs.push_back(&worm);
        return tarnelo::cli::RunBatch(design, outDir, outputs, &std::cerr, run);
    } catch (const std::exception& e) {
        std::cerr << tarnelo::cli::LogLine(e.what());
        return 1;
    }
}
