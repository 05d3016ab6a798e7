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

// Sets a field as a person does: the text typed or the radio button selected, then the field's
// handler. Returns the outcome of a handler that failed.
std::optional<calc::StepOutcome> ReplayField(const calc::FieldWiring& field, const DesignFile& design,
                                             DesignState& s, HeadlessForm& form) {
    if (field.keyKind == calc::DesignKey::None) return std::nullopt;
    const std::string key(field.key);
    const auto number = design.numbers.find(key);
    const auto text = design.texts.find(key);
    const bool given = number != design.numbers.end() || text != design.texts.end();
    if (field.keyKind == calc::DesignKey::Choice) {
        if (!given || text->second != field.text) return std::nullopt;
        form.check(field.control);
    } else if (given) {
        form.type(field.control, number != design.numbers.end() ? calc::NumberText(number->second)
                                                                 : text->second);
    } else if (field.absent == calc::WhenAbsent::Skip) {
        return std::nullopt;
    } else if (field.absent == calc::WhenAbsent::TypeStart) {
        form.type(field.control, field.text);
    }
    if (calc::StepOutcome outcome = field.handler(s, form); !outcome.ok) return outcome;
    return std::nullopt;
}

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
    for (const calc::ChainCommand& command : calc::kChainCommands) {
        for (const calc::FieldWiring& field : calc::kFieldWiring) {
            if (field.feeds != command.step) continue;
            if (auto failed = ReplayField(field, design, s, form)) {
                return Stop{std::string(field.stop), failed->error};
            }
        }
        if (auto r = command.run(s, form); !r.ok) return Stop{std::string(command.name), r.error};
    }

    for (const auto& entry : calc::kStampEntries) {
        if (auto it = design.texts.find(std::string(entry.field)); it != design.texts.end()) {
            form.type(entry.control, it->second);
        }
    }
    if (design.requirements) {
        std::string memo;
        for (size_t i = 0; i < design.requirements->size(); ++i) {
            if (i) memo += '\n';
            memo += (*design.requirements)[i];
        }
        form.type("Memo1", memo);
    }
    calc::Button1Click(s, form);
    return std::nullopt;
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
    if (!stop) {
        // The state stays as the verification left it; the drawing may round B2, Aw and X
        // afterwards, and its own summary says so.
        for (BatchOutput* output : outputs) {
            try {
                output->Write(state, form, outDir, results);
            } catch (const std::exception& e) {
                stop = Stop{std::string(output->step()), e.what()};
                results["stopped"] = {{"step", stop->step}, {"error", stop->error}};
                // The window shows a refusal in a message box: it is a message as well.
                results["messages"].push_back(
                    {{"text", stop->error}, {"kind", "error"}, {"beep", false}});
                break;
            }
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
