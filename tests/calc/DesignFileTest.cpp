// The design file: what the writer gives the reader takes back unchanged, in the form's order.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/DesignFile.h"

namespace tarnelo::calc {
namespace {

TEST(DesignFile, EveryExampleComesBackFromItsOwnText) {
    for (const auto& entry : std::filesystem::directory_iterator(TARNELO_EXAMPLES)) {
        SCOPED_TRACE(entry.path().string());
        const DesignFile design = ReadDesignFile(entry.path().string());
        const std::string text = DesignFileText(design);
        EXPECT_EQ(text.rfind("{\n  \"format\": \"tarnelo-design\",\n  \"version\": 1,", 0), 0u) << text;
        EXPECT_EQ(ParseDesignText(text), design);
        EXPECT_EQ(DesignFileText(ParseDesignText(text)), text);
    }
}

TEST(DesignFile, NumbersKeepTheirBitsAndWholeOnesStayWhole) {
    DesignFile design;
    design.numbers = {{"P1", 10}, {"EfficiencyInput", 0.82}, {"U", 31.5}, {"Lh", 1e-7},
                      {"AmbientTemp", -5}};
    design.texts = {{"StampDeveloper", "Коваленко \"молодший\""}, {"ModulePick", "6,3"}};
    design.requirements = std::vector<std::string>{};
    const std::string text = DesignFileText(design);
    EXPECT_NE(text.find("\"P1\": 10,"), std::string::npos) << text;
    EXPECT_EQ(ParseDesignText(text), design);
}

// The advisory ranges of the method only warn when the design runs: such a file is read.
TEST(DesignFile, AdvisoryRangesAreReadAndLimitsAreNot) {
    EXPECT_NO_THROW(ParseDesignText(R"({"Cv": 0.96, "KLoad": 2, "HeatTransferCoef": 30,
                                        "ModuleCoef": 1.8, "EfficiencyInput": 0.5, "AmbientTemp": -40,
                                        "U": 31.5, "Z2": 31})"));
    for (const char* refused : {R"({"EfficiencyInput": 0})", R"({"Lh": -1})", R"({"Q": 1e-400})",
                                R"({"U": 10, "Z2": 50})", R"({"OverloadPercent": 0})"}) {
        EXPECT_THROW(ParseDesignText(refused), DesignFileError) << refused;
    }
}

}  // namespace
}  // namespace tarnelo::calc
