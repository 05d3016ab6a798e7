// The batch run: the window's handlers replayed on a headless form.
#include "BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <new>
#include <utility>
#include <system_error>

#include "calc/AtomicFile.h"
#include "calc/SafeText.h"
#include "cli/DrawingOutput.h"
#include "cli/NoteOutput.h"
#include "cli/OutputFolder.h"
#include "cli/ReportOutput.h"
#include "cli/VariantsOutput.h"
#include "cli/WormOutput.h"
#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/FormDefaults.h"
#include "calc/HeatBalance.h"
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

// The heat balance: its inputs, the oil temperature against its limit, and what would make a
// failed balance pass (null before a verification); a centre distance that none of the series
// reaches is null.
nlohmann::ordered_json HeatJson(const DesignState& s) {
    nlohmann::ordered_json heat;
    heat["HeatTransferCoef"] = s.HeatTransferCoef;
    heat["AmbientTemp"] = s.AmbientTemp;
    heat["BaseHeatShare"] = s.BaseHeatShare;
    heat["FinAreaFactor"] = s.FinAreaFactor;
    heat["Fan"] = s.Fan != 0;
    heat["HousingArea"] = s.HousingArea;
    heat["WormSpeed"] = s.WormSpeed;
    heat["FanHeatTransferCoef"] = s.FanHeatTransferCoef;
    heat["OilTemp"] = s.OilTemp;
    heat["limit"] = calc::kOilTempLimit;
    const calc::HeatRemedies& r = s.Heat;
    if (!r.computed) {
        heat["holds"] = nullptr;
        heat["remedies"] = nullptr;
        return heat;
    }
    heat["holds"] = !(s.OilTemp > calc::kOilTempLimit);
    auto aw = [](double value) { return value > 0 ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr); };
    heat["remedies"] = {
        {"areaNeeded", r.areaNeeded},
        {"coefNeeded", r.coefNeeded},
        {"fanCounted", r.fanCounted},
        {"oilTempWithFan", r.fanCounted ? nlohmann::ordered_json(r.oilTempWithFan) : nlohmann::ordered_json(nullptr)},
        {"fanEnough", r.fanCounted && !(r.oilTempWithFan > calc::kOilTempLimit)},
        {"awWithoutFan", aw(r.awBare)},
        {"awWithFan", aw(r.awFan)},
        {"coilHeat", r.coilHeat},
        {"text", calc::HeatRemedyText(s)},
    };
    return heat;
}

// The state's fields that hold a list item, with the design key of their list.
constexpr std::pair<std::string_view, std::string_view> kListFields[] = {
    {"LoadModeName", "LoadMode"},     {"DriveKind", "DriveKind"},
    {"WormMaterial", "WormMaterial"}, {"HeatTreatment", "HeatTreatment"},
    {"WheelMaterial", "WheelMaterial"}, {"CastingMethod", "CastingMethod"},
    {"RimCasting", "CastingMethod"},  {"BronzeKind", "BronzeKind"},
    {"BendingBasis", "BendingBasis"},
};

// Each list item of the state as {key, text}; an item the catalogue does not know keeps its
// text as the key.
nlohmann::ordered_json ListsJson(const DesignState& s) {
    nlohmann::ordered_json lists = nlohmann::ordered_json::object();
    calc::ForEachField(
        s, [](std::string_view, const double&) {}, [](std::string_view, const std::int32_t&) {},
        [&](std::string_view name, const std::string& value) {
            for (const auto& [field, list] : kListFields) {
                if (field != name) continue;
                lists[std::string(name)] = {{"key", calc::ListKeyOf(list, value)},
                                            {"text", calc::ListTextOf(list, value)}};
            }
        });
    return lists;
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
    results["lists"] = ListsJson(state);
    results["messages"] = std::move(messages);
    results["conclusions"] = std::move(conclusions);
    results["checks"] = ChecksJson(state);
    results["heat"] = HeatJson(state);
    results["scale"] = form.text("ComboBox10");
    results["stopped"] = stop ? nlohmann::ordered_json{{"step", stop->step}, {"error", stop->error}}
                              : nlohmann::ordered_json(nullptr);
    results["drawing"] = nullptr;
    results["worm"] = nullptr;
    return results;
}

std::vector<std::string> OwnFileNames() {
    std::vector<std::string> names{"results.json"};
    const ReportOutput report;
    const DrawingOutput drawing;
    const NoteOutput note;
    const WormOutput worm;
    for (const BatchOutput* output : std::initializer_list<const BatchOutput*>{&report, &drawing, &worm, &note}) {
        for (std::string& name : output->FileNames()) names.push_back(std::move(name));
    }
    for (const char* name : kVariantFiles) names.emplace_back(name);
    return names;
}

std::string LogLine(std::string_view text) {
    return "tarnelo-cli: " + ShownText(text) + "\n";
}

int RunBatch(const DesignFile& design, const std::filesystem::path& outDir,
             const std::vector<BatchOutput*>& outputs, std::ostream* log, RunOptions options) {
    DesignState state;
    HeadlessForm form;
    std::optional<Stop> stop = Replay(design, state, form);
    nlohmann::ordered_json results = ResultsJson(state, form, stop);
    // What the run could not write; the earlier files then stay as they were.
    std::string failure;
    std::optional<OutputFolder> folder;
    const auto printAll = [&] {
        if (!log) return;
        for (const auto& m : results["messages"]) *log << LogLine(m["text"].get<std::string>());
        if (stop) *log << LogLine("зупинено на кроці «" + stop->step + "»: " + stop->error);
        if (!failure.empty()) *log << LogLine(failure);
        if (!failure.empty() && folder) {
            *log << LogLine("Файли попереднього запуску в теці «" + outDir.string() +
                            "» залишено без змін.");
        }
    };
    // A file the run writes is named by its place in the output folder, not in the private one.
    const auto notWritten = [&](const FileWriteError& e) {
        return "Не вдалося записати файл «" + (outDir / e.file().filename()).string() + "»: " +
               e.reason() + ".";
    };
    try {
        folder.emplace(outDir, options.wait);
    } catch (const OutputFolderBusy& e) {
        if (log) *log << LogLine(e.what());
        return 3;
    } catch (const OutputFolderError& e) {
        failure = e.what();
        printAll();
        return 1;
    }
    std::vector<std::string> written;
    try {
        // The state stays as the verification left it: the outputs only read it. After a stop
        // only the outputs that cover a stopped chain run.
        for (BatchOutput* output : outputs) {
            if (stop && !output->alsoWhenStopped()) continue;
            output->created = options.created;
            try {
                output->Write(state, form, folder->staging(), results);
            } catch (const FileWriteError&) {
                throw;
            } catch (const std::exception& e) {
                // The window shows a refusal in a message box: it is a message as well.
                results["messages"].push_back({{"text", e.what()}, {"kind", "error"}, {"beep", false}});
                if (!stop) {
                    stop = Stop{std::string(output->step()), e.what()};
                    results["stopped"] = {{"step", stop->step}, {"error", stop->error}};
                }
            }
            written.insert(written.end(), output->Written().begin(), output->Written().end());
        }
        WriteFileAtomically(folder->staging() / "results.json", results.dump(2) + "\n");
        written.push_back("results.json");
        folder->Commit(written, OwnFileNames());
    } catch (const FileWriteError& e) {
        failure = notWritten(e);
    } catch (const OutputFolderError& e) {
        failure = e.what();
    } catch (const std::bad_alloc&) {
        failure = "Не вдалося записати файли в теку «" + outDir.string() + "»: " + SystemErrorReason(ENOMEM) + ".";
    }
    printAll();
    return stop || !failure.empty() ? 1 : 0;
}

}  // namespace tarnelo::cli
