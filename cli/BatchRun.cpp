// The batch run: the window's handlers replayed on a headless form.
#include "BatchRun.h"

#include "calc/AtomicFile.h"
#include "calc/Catalogue.h"
#include "calc/FormDefaults.h"
#include "calc/NumberForms.h"
#include "calc/Steps.h"

namespace tarnelo::cli {
namespace {

using calc::DesignState;
using calc::HeadlessForm;

// Sets a field as a person does: the text typed, then the field's handler.
struct Typist {
    const DesignFile& design;
    DesignState& state;
    HeadlessForm& form;

    using Handler = void (*)(DesignState&, calc::UiPort&);

    void number(const char* key, std::string_view control, Handler handler) {
        if (auto it = design.numbers.find(key); it != design.numbers.end()) {
            form.type(control, calc::NumberText(it->second));
        }
        handler(state, form);
    }
    void text(const char* key, std::string_view control) {
        if (auto it = design.texts.find(key); it != design.texts.end()) form.type(control, it->second);
    }
    bool has(const char* key) const { return design.numbers.contains(key) || design.texts.contains(key); }
};

constexpr std::string_view kConclusionLabels[] = {"fcLabel138", "fcLabel142", "fcLabel147",
                                                 "fcLabel149", "fcLabel167", "fcLabel173"};

}  // namespace

std::optional<Stop> Replay(const DesignFile& design, DesignState& s, HeadlessForm& form) {
    Typist t{design, s, form};
    calc::ResetToDefaults(s, form);

    t.number("P1", "Edit1", calc::Edit1Exit);
    t.number("W1", "Edit2", calc::Edit2Exit);
    t.number("U", "Edit3", calc::Edit3Exit);
    t.number("Lh", "Edit4", calc::Edit4Change);
    t.number("OverloadPercent", "Edit5", calc::Edit5Exit);
    t.number("Q", "Edit8", calc::Edit8Change);
    t.number("EfficiencyInput", "Edit9", calc::Edit9Exit);
    if (t.has("Z2")) t.number("Z2", "Edit15", calc::Edit15Exit);
    t.text("LoadMode", "ComboBox4");
    calc::ComboBox4Change(s, form);
    t.text("DriveKind", "ComboBox3");
    calc::ComboBox3Change(s, form);
    if (auto r = calc::Button4Click(s, form); !r.ok) return Stop{"load", r.error};

    t.text("WormMaterial", "ComboBox1");
    calc::ComboBox1Change(s, form);
    // The steel change empties the treatment box: the treatment is picked again.
    form.type("ComboBox2", design.texts.contains("HeatTreatment") ? design.texts.at("HeatTreatment")
                                                                  : std::string(calc::kNormalised));
    calc::ComboBox2Change(s, form);
    t.text("WheelMaterial", "ComboBox5");
    calc::ComboBox5Change(s, form);
    // The grade change rebuilds the casting list; the method is picked afterwards.
    form.type("ComboBox6", design.texts.contains("CastingMethod") ? design.texts.at("CastingMethod")
                                                                  : std::string(calc::kCastChill));
    calc::ComboBox6Change(s, form);
    t.number("Cv", "Edit6", calc::Edit6Exit);
    t.number("ModuleCoef", "Edit10", calc::Edit10Exit);
    t.text("BronzeKind", "ComboBox8");
    if (auto r = calc::ComboBox8Change(s, form); !r.ok) return Stop{"bronze", r.error};
    if (auto it = design.texts.find("BendingBasis"); it != design.texts.end()) {
        form.check(it->second == "teeth" ? "RadioButton2" : "RadioButton1");
    }
    if (auto r = calc::Button6Click(s, form); !r.ok) return Stop{"sizing", r.error};

    if (auto it = design.texts.find("ModulePick"); it != design.texts.end()) {
        form.type("ComboBox9", it->second);
        calc::ComboBox9Change(s, form);
    }
    t.number("KLoad", "Edit7", calc::Edit7Exit);
    t.number("HeatTransferCoef", "Edit12", calc::Edit12Exit);
    t.number("AmbientTemp", "Edit13", calc::Edit13Change);
    if (auto r = calc::Button5Click(s, form); !r.ok) return Stop{"verification", r.error};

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
    for (auto label : kConclusionLabels) {
        // A conclusion label is shown when its verdict is first written.
        conclusions.push_back(form.isVisible(label) ? form.text(label) : std::string());
    }
    nlohmann::ordered_json results;
    results["state"] = std::move(fields);
    results["messages"] = std::move(messages);
    results["conclusions"] = std::move(conclusions);
    results["scale"] = form.text("ComboBox10");
    results["stopped"] = stop ? nlohmann::ordered_json{{"step", stop->step}, {"error", stop->error}}
                              : nlohmann::ordered_json(nullptr);
    results["drawing"] = nullptr;
    return results;
}

int RunBatch(const DesignFile& design, const std::filesystem::path& outDir,
             const std::vector<BatchOutput*>& outputs) {
    DesignState state;
    HeadlessForm form;
    std::optional<Stop> stop = Replay(design, state, form);
    nlohmann::ordered_json results = ResultsJson(state, form, stop);
    std::filesystem::create_directories(outDir);
    if (!stop) {
        // The state stays as the verification left it; the drawing may round B2, Aw and X
        // afterwards, and its own summary says so.
        for (BatchOutput* output : outputs) {
            try {
                output->Write(state, form, outDir, results);
            } catch (const std::exception& e) {
                stop = Stop{std::string(output->step()), e.what()};
                results["stopped"] = {{"step", stop->step}, {"error", stop->error}};
                break;
            }
        }
    }
    WriteFileAtomically(outDir / "results.json", results.dump(2) + "\n");
    return stop ? 1 : 0;
}

}  // namespace tarnelo::cli
