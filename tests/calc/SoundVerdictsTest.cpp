// Designs a review against the course books reproduced: each case is named by the wrong value it
// gave and must now give the sound one.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/DesignFile.h"
#include "calc/DesignReplay.h"
#include "calc/DesignTables.h"
#include "calc/HeadlessForm.h"
#include "calc/NumberForms.h"
#include "calc/Steps.h"

namespace tarnelo::calc {
namespace {

struct MeasuredRun {
    DesignState s;
    HeadlessForm form;
    std::optional<ReplayStop> stop;
    std::vector<std::string> messages;
};

// A design file's text, or an example's name.
MeasuredRun RunMeasured(const char* json) {
    MeasuredRun r;
    HeadlessInput input(r.form);
    ResetToDefaults(r.s, r.form);
    const DesignFile design = json[0] == '{' ? ParseDesignFile(nlohmann::json::parse(json))
                                             : ReadDesignFile(std::string(TARNELO_EXAMPLES) + "/" + json + ".json");
    r.stop = ReplayDesign(design, r.s, r.form, input);
    for (const Message& m : r.form.messages) r.messages.push_back(m.text);
    return r;
}

bool HasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The cast-iron example of the examples folder without its picked distance.
constexpr const char* kCastIronWithTinKind =
    R"({"P1": 2.2, "W1": 25, "U": 20, "Q": 11.2, "Lh": 12000, "LoadMode": "medium-normal",
        "DriveKind": "reversing", "EfficiencyInput": 0.763, "WormMaterial": "steel-45",
        "HeatTreatment": "normalised", "WheelMaterial": "SCh15", "CastingMethod": "sand",
        "BronzeKind": "tin", "BendingBasis": "teeth", "ModuleCoef": 1.5})";

// The earlier tin-free-bronze and cast-iron examples: a rim run above its grade's speed.
constexpr const char* kTinFreeBronzeAtAw200 =
    R"({"P1": 4, "W1": 150, "U": 20, "Lh": 20000, "LoadMode": "light", "WheelMaterial": "BrA10Zh4N4",
        "CastingMethod": "centrifugal", "WormMaterial": "steel-45", "HeatTreatment": "normalised",
        "BendingBasis": "teeth", "Q": 11.2, "ModuleCoef": 1.5, "AwPick": "200", "FinAreaFactor": 1.5,
        "EfficiencyInput": 0.824})";
constexpr const char* kCastIronAtAw400 =
    R"({"P1": 2.2, "W1": 25, "U": 20, "Q": 11.2, "Lh": 12000, "LoadMode": "medium-normal",
        "DriveKind": "reversing", "EfficiencyInput": 0.763, "WormMaterial": "steel-45",
        "HeatTreatment": "normalised", "WheelMaterial": "SCh15", "CastingMethod": "sand",
        "BendingBasis": "teeth", "ModuleCoef": 1.5, "AwPick": "400"})";

TEST(SoundVerdicts, MeasuredCases) {
    const struct {
        const char* name;
        const char* json;
        std::function<void(const MeasuredRun&)> check;
    } cases[] = {
        {"tin-free bronze rated with KHL 1.15: [σ]H 285", R"({"P1": 2.2, "W1": 50, "U": 25, "Lh": 5000})",
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.s.WheelMaterial, "БрА10Ж4Н4");
             EXPECT_EQ(r.s.BronzeKind, kTinFreeBronze);
             EXPECT_EQ(r.s.SigmaH0, 248.075);  // 300 - 25 Vs' at Vs' 2.077, no life factor
             EXPECT_EQ(r.s.SigmaHAllowEstimate, r.s.SigmaH0);
             EXPECT_FALSE(r.form.isVisible("Label18"));
         }},
        {"cast iron with the tin kind: [σ]H 152.75, aw 250", kCastIronWithTinKind,
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.s.BronzeKind, kGreyCastIron);
             EXPECT_TRUE(HasText(r.messages, "Вид матеріалу вінця «" + std::string(kTinBronze) +
                                                  "» не відповідає марці СЧ15: прийнято «" +
                                                  std::string(kGreyCastIron) + "»."));
             EXPECT_EQ(r.s.SigmaH0, 133.49);  // 175 - 35 Vs' at Vs' 1.186: soft worm, no life factor
             EXPECT_EQ(r.s.SigmaHAllowEstimate, 133.49);
             EXPECT_EQ(r.s.AwStd, 315);
         }},
        {"cast iron's yield strength: 0", kCastIronWithTinKind,
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.form.text("Label13"), "—");
             EXPECT_EQ(r.form.text("ComboBox8"), kGreyCastIron);
             EXPECT_EQ(r.form.items("ComboBox8"), std::vector<std::string>{std::string(kGreyCastIron)});
         }},
        {"tin-free bronze at Vs 6.83 rated at Vs' 4.9: [σ]H 152.4, \"забезпечується\"", kTinFreeBronzeAtAw200,
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.s.SigmaHAllowEstimate, 152.4);
             EXPECT_EQ(r.s.Vs, 6.827);
             EXPECT_EQ(NumberText(r.s.SigmaHAllow), "104,325");  // the soft worm's 275 - 25 Vs at the actual Vs
             EXPECT_EQ(r.form.text("fcLabel138"),
                       "Стійкість зубців проти заїдання і втомного викришування не забезпечується");
             const DesignCheck& rim = r.s.Checks.back();
             ASSERT_EQ(rim.kind, CheckKind::RimMaterialSpeed);
             EXPECT_FALSE(rim.ok);
         }},
        {"cast iron at Vs 2.28 beyond its 2 m/s: no word", kCastIronAtAw400,
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.s.SigmaHAllow, 95.34);  // 175 - 35 Vs at Vs 2.276, not 133.49 at Vs' 1.186
             EXPECT_FALSE(r.s.Checks.back().ok);
             EXPECT_EQ(r.s.Checks.back().kind, CheckKind::RimMaterialSpeed);
         }},
        {"tin bronze at Vs 9.87 with the entered Cv 0.9: [σ]H 207.5", "start-design",
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.s.CvActual, 0.8);  // the books' Cv at 8 m/s and more, smaller than 0.9
             EXPECT_EQ(r.s.SigmaHAllow, 184.448);
             EXPECT_GT(r.s.SigmaH, 1.03 * r.s.SigmaHAllow);
             EXPECT_EQ(r.form.text("fcLabel138"),
                       "Стійкість зубців проти заїдання і втомного викришування не забезпечується");
         }},
        {"normalised steel 45 rated 45 HRC, a hard worm",
         R"({"P1": 0.37, "WormMaterial": "steel-45", "HeatTreatment": "normalised"})",
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.s.WormHardness, 207);
             EXPECT_EQ(r.s.WormHardnessUnit, kBrinell);
             EXPECT_EQ(r.form.text("Label11"), "207 HB");
             EXPECT_EQ(r.s.SigmaH0, 180.375);  // the soft worm's 275 - 25 Vs' at Vs' 3.785
             EXPECT_EQ(r.s.AwStd, 63);         // not the 50 that ranked it before the hardened worm
         }},
        {"hardened steel 45 rated 44 HRC, a soft worm",
         R"({"P1": 0.37, "WormMaterial": "steel-45", "HeatTreatment": "hardened-tempered"})",
         [](const MeasuredRun& r) {
             EXPECT_EQ(r.form.text("Label11"), "45 HRC");
             EXPECT_EQ(r.s.SigmaH0, 205.375);  // the hard worm's 300 - 25 Vs'
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredRun r = RunMeasured(c.json);
        ASSERT_FALSE(r.stop) << r.stop->error;
        c.check(r);
    }
}

}  // namespace
}  // namespace tarnelo::calc
