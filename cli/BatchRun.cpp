// The batch run: the window's handlers replayed on a headless form.
#include "BatchRun.h"

#include <algorithm>
#include <system_error>

#include "calc/AtomicFile.h"
#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/FormDefaults.h"
#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"
#include "calc/Wiring.h"

namespace tarnelo::cli {
namespace {

using calc::DesignState;
using calc::HeadlessForm;

using calc::HeadlessInput;

// The design checks as {name, value, limit, ok, text}, the figures rounded as they are shown.
nlohmann::ordered_json ChecksJson(const DesignState& s) {
    nlohmann::ordered_json checks = nlohmann::ordered_json::array();
    for (const calc::DesignCheck& check : s.Checks) {
        checks.push_back({{"name", calc::CheckName(check.kind)},
                          {"value", calc::RoundDecimals(check.value, 3)},
                          {"limit", calc::RoundDecimals(check.limit, 3)},
                          {"ok", check.ok},
                          {"text", calc::CheckText(check)}});
    }
    return checks;
}

}  // namespace

std::optional<Stop> Replay(const DesignFile& design, DesignState& s, HeadlessForm& form) {
    calc::ResetToDefaults(s, form);
    HeadlessInput input(form);
    return calc::ReplayDesign(design, s, form, input);
}

nlohmann::ordered_json ResultsJson(const DesignState& state, const HeadlessForm& form,
                           const std::optional<Stop>& stop) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    calc::ForEachField(
        state, [&](std::string_view name, const double& v) { fields[std::string(name)] = v; },
        [&](std::string_view name, const std::int32_t& v) { fields[std::string(name)] = v; },
        [&](std::string_view name, const std::string& v) { fields[std::string(name)] = v; });

    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (const auto& m : form.messages) {
        messages.push_back({{"text", m.text},
                            {"kind", m.kind == calc::MessageKind::Error ? "error" : "message"},
                            {"beep", m.beep}});
    }
    nlohmann::ordered_json conclusions = nlohmann::ordered_json::array();
    for (const calc::VerdictLabel& verdict : calc::kVerdictLabels) {
        // A verdict label is shown when its verdict is first written.
        conclusions.push_back(form.isVisible(verdict.control) ? form.text(verdict.control)
                                                              : std::string());
    }
    nlohmann::ordered_json results;
    results["state"] = std::move(fields);
    results["messages"] = std::move(messages);
    results["conclusions"] = std::move(conclusions);
    results["checks"] = ChecksJson(state);
    results["scale"] = form.text("ComboBox10");
    results["stopped"] = stop ? nlohmann::ordered_json{{"step", stop->step}, {"error", stop->error}}
                              : nlohmann::ordered_json(nullptr);
    results["drawing"] = nullptr;
    return results;
}

int RunBatch(const DesignFile& design, const std::filesystem::path& outDir,
             const std::vector<BatchOutput*>& outputs, std::ostream* log) {
    DesignState state;
    HeadlessForm form;
    std::optional<Stop> stop = Replay(design, state, form);
    nlohmann::ordered_json results = ResultsJson(state, form, stop);
    std::filesystem::create_directories(outDir);
    // Temporaries a killed run left; those of a run still writing are locked and stay.
    RemoveStaleTemporaries(outDir);
    // The state stays as the verification left it: the outputs only read it. After a stop only
    // the outputs that cover a stopped chain run.
    for (BatchOutput* output : outputs) {
        if (stop && !output->alsoWhenStopped()) continue;
        try {
            output->Write(state, form, outDir, results);
        } catch (const std::exception& e) {
            // The window shows a refusal in a message box: it is a message as well.
            results["messages"].push_back({{"text", e.what()}, {"kind", "error"}, {"beep", false}});
            if (stop) continue;
            stop = Stop{std::string(output->step()), e.what()};
            results["stopped"] = {{"step", stop->step}, {"error", stop->error}};
        }
    }
    WriteFileAtomically(outDir / "results.json", results.dump(2) + "\n");

    // Files of our names that this run did not write belong to an earlier run: they go.
    for (BatchOutput* output : outputs) {
        for (const std::string& name : output->FileNames()) {
            const auto& written = output->Written();
            if (std::find(written.begin(), written.end(), name) != written.end()) continue;
            std::error_code ignored;
            std::filesystem::remove(outDir / name, ignored);
        }
    }

    if (log) {
        for (const auto& m : results["messages"]) {
            std::string line = m["text"].get<std::string>();
            for (char& c : line)
                if (c == '\n' || c == '\r') c = ' ';
            *log << "tarnelo-cli: " << line << "\n";
        }
        if (stop) {
            std::string line = stop->error;
            for (char& c : line)
                if (c == '\n' || c == '\r') c = ' ';
            *log << "tarnelo-cli: зупинено на кроці «" << stop->step << "»: " << line << "\n";
        }
    }
    return stop ? 1 : 0;
}

}  // namespace tarnelo::cli
