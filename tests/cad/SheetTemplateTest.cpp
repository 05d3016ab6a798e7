// The sheet template: the shipped file is the sheet in code, it has the layers the command text
// uses, and every fixed text point of the title block and the parameter table lies in a cell.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cad/DxfWriter.h"
#include "cad/SheetTemplate.h"
#include "cad/TextMetrics.h"

namespace tarnelo::cad {
namespace {

TEST(SheetTemplate, ShippedFileIsTheSheetInCode) {
    std::ifstream in(TARNELO_TEMPLATE, std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), DxfText(MakeSheetTemplate()))
        << "resources/tarnelo.dxf is stale: cmake --build <dir> --target make_template and run it";
}

TEST(SheetTemplate, LoadsWithLayersAndDimensionSettings) {
    Drawing d = LoadSheetTemplate(TARNELO_TEMPLATE);
    for (const char* name :
         {"Osevie", "Osnovnie", "Shtrichovka", "Vspomogatelnie", "Razmery", "Text"})
        EXPECT_NE(d.FindLayer(name), nullptr) << name;
    ASSERT_NE(d.FindLayer("Osevie"), nullptr);
    const LineType* centre = d.FindLineType(d.FindLayer("Osevie")->lineType);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->pattern.size(), 4u);  // dash-dot
    EXPECT_EQ(d.FindLayer("Osnovnie")->lineWeight, 50);
    EXPECT_EQ(d.dimensionStyle.decimalSeparator, ',');
    EXPECT_EQ(d.dimensionStyle.textHeight, 3.5);
    bool cyrillic = false;
    for (const Entity& e : d.entities)
        if (const auto* t = std::get_if<TextShape>(&e.shape))
            cyrillic = cyrillic || t->text == "Делительный диаметр";
    EXPECT_TRUE(cyrillic);
}

TEST(SheetTemplate, MissingOrBrokenTemplateNamesThePath) {
    try {
        LoadSheetTemplate("/nonexistent/tarnelo.dxf");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/tarnelo.dxf"), std::string::npos);
    }
    std::string broken = ::testing::TempDir() + "broken.dxf";
    std::ofstream(broken) << "0\nSECTION\nnot a code\n";
    EXPECT_THROW(LoadSheetTemplate(broken), std::runtime_error);
}

// A text box crossed by no line of the sheet lies inside one cell.
bool CrossedByGrid(const Drawing& sheet, double x0, double y0, double x1, double y1) {
    for (const Entity& e : sheet.entities) {
        const auto* l = std::get_if<LineShape>(&e.shape);
        if (!l) continue;
        if (l->a.x == l->b.x) {
            double lo = std::min(l->a.y, l->b.y), hi = std::max(l->a.y, l->b.y);
            if (l->a.x > x0 && l->a.x < x1 && hi > y0 && lo < y1) return true;
        } else if (l->a.y == l->b.y) {
            double lo = std::min(l->a.x, l->b.x), hi = std::max(l->a.x, l->b.x);
            if (l->a.y > y0 && l->a.y < y1 && hi > x0 && lo < x1) return true;
        }
    }
    return false;
}

TEST(SheetTemplate, FixedTextPointsFallInsideTheirCells) {
    struct Point3 {
        double x, y, height;
        const char* sample;  // a typical text for the cell
    };
    const Point3 points[] = {
        {485, 48, 7, "ВЕЛКО.ДМ.01.00.000"},
        {545, 30, 4, "У"},
        {582, 20.5, 4, "1"},
        {555, 20.5, 4, "1"},
        {560, 30, 4, "1,5"},
        {577, 30, 4, "1:2"},
        {550, 10, 4, "ВЕЛКО"},
        {480, 10, 4, "Бр010Ф1 ГОСТ 613-79"},
        {475, 30, 5, "Колесо черв'ячне"},
        {422, 5.5, 4, "Іванов"},
        {422, 20.5, 4, "Іванов"},
        {422, 10.5, 4, "Іванов"},
        {422, 25.5, 4, "Іванов"},
        {422, 30.5, 4, "Іванов"},
        {558, 333, 4, "6,3"},
        {558, 323, 4, "40"},
        {558, 310, 4, "Правое"},
        {558, 297, 4, "0,4"},
        {555, 286, 4, "ГОСТ 19036-"},
        {558, 272, 4, "8-В"},
        {558, 261, 4, "160"},
        {558, 248, 4, "252"},
        {558, 232, 4, "ZK1"},
        {558, 217, 4, "4"},
        {558, 203, 4, "-"},
    };
    Drawing sheet = MakeSheetTemplate();
    for (const Point3& p : points) {
        double w = TextWidth(p.sample, p.height);
        EXPECT_FALSE(CrossedByGrid(sheet, p.x, p.y, p.x + w, p.y + p.height))
            << p.x << "," << p.y << " " << p.sample;
    }
    // The designation upside down at 88,412: the text runs left and hangs below the point.
    double w = TextWidth("ВЕЛКО.ДМ.01.00", 6);
    EXPECT_FALSE(CrossedByGrid(sheet, 88 - w, 412 - 6, 88, 412));
    EXPECT_GE(88 - w, 20);
}

}  // namespace
}  // namespace tarnelo::cad
