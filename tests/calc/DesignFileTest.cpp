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

// The worm's shaft sizes are numbers of millimetres, written after the title block.
TEST(DesignFile, ShaftSizes) {
    const DesignFile design = ParseDesignText(
        R"({"ShaftEndDiameter": 28, "ShaftCollarLength": 42.5, "StampDeveloper": "К"})");
    EXPECT_EQ(design.numbers.at("ShaftEndDiameter"), 28);
    const std::string text = DesignFileText(design);
    EXPECT_LT(text.find("StampDeveloper"), text.find("ShaftEndDiameter")) << text;
    EXPECT_EQ(ParseDesignText(text), design);
    for (const char* bad : {R"({"ShaftEndDiameter": "28"})", R"({"ShaftJournalLength": 0})",
                            R"({"ShaftCollarDiameter": -40})"})
        EXPECT_THROW(ParseDesignText(bad), DesignFileError) << bad;
}

}  // namespace
}  // namespace tarnelo::calc
