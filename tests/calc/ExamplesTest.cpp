// Every example design gives the verdicts the README states for it: the ones that pass every
// verdict and check, and the failures the others are shipped to show.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "calc/DesignFile.h"
#include "calc/DesignReplay.h"
#include "calc/DesignTables.h"
#include "calc/HeadlessForm.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"

namespace tarnelo::calc {
namespace {

struct Stated {
    bool passes;           // every verdict and every design check
    bool heatFails = false;  // the heat balance among the failures
};

// As the README's table of examples says.
const std::map<std::string, Stated> kStated{
    {"start-design", {false, true}},   {"four-threads", {false, true}}, {"cast-iron-slow", {false}},
    {"tin-bronze-finned", {true}},     {"tin-free-bronze", {true}},     {"cast-iron", {true}},
    {"four-threads-finned", {true}},
};

TEST(Examples, EveryExampleGivesTheVerdictsItStates) {
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TARNELO_EXAMPLES)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const auto stated = kStated.find(name);
        ASSERT_NE(stated, kStated.end()) << "an example without stated verdicts";
        ++seen;
        DesignState s;
        HeadlessForm form;
        ResetToDefaults(s, form);
        HeadlessInput input(form);
        const auto stop = ReplayDesign(ReadDesignFile(entry.path().string()), s, form, input);
        ASSERT_FALSE(stop) << stop->error;
        bool all = true;
        for (const VerdictLabel& verdict : kVerdictLabels) {
            const std::string text = form.text(verdict.control);
            ASSERT_TRUE(text.starts_with(verdict.prefix)) << text;
            all = all && !text.ends_with(verdict.fails);
        }
        for (const DesignCheck& check : s.Checks) all = all && check.ok;
        EXPECT_EQ(all, stated->second.passes);
        EXPECT_EQ(s.OilTemp > kOilTempLimit, stated->second.heatFails) << s.OilTemp;
        if (stated->second.passes) EXPECT_EQ(form.text(kHeatRemedyLabel), "");
    }
    EXPECT_EQ(seen, kStated.size());
}

}  // namespace
}  // namespace tarnelo::calc
