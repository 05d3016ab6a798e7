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

}  // namespace
}  // namespace tarnelo::calc
