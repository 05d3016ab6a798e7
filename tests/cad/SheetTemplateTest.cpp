// The sheet template: the shipped files are the sheets in code (a start for a user's own
// template), it has the layers the command text uses, and every fixed text point of the title
// block and the parameter table lies in a cell.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cad/CommandInterpreter.h"
#include "cad/DxfReader.h"
#include "cad/DxfWriter.h"
#include "cad/SheetTemplate.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {
namespace {

TEST(SheetTemplate, ShippedFilesAreTheSheetsInCode) {
    const struct {
        const char* file;
        Drawing sheet;
    } sheets[] = {{TARNELO_TEMPLATE, MakeSheetTemplate()}, {TARNELO_WORM_TEMPLATE, MakeWormSheetTemplate()}};
    for (const auto& [file, sheet] : sheets) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream shipped;
        shipped << in.rdbuf();
        EXPECT_EQ(shipped.str(), DxfText(sheet))
            << file << " is stale: cmake --build <dir> --target make_template and run it";
    }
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
    EXPECT_EQ(d.dimensionStyle.decimals, 3);  // sizes as calculated, up to three decimals
    bool cyrillic = false;
    for (const Entity& e : d.entities)
        if (const auto* t = std::get_if<TextShape>(&e.shape))
            cyrillic = cyrillic || t->text == "Міжосьова відстань";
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

// The text style's width factor comes from the template, every new text and dimension text takes
// it, and the measured width (what places texts and bounds the drawing) shrinks by it. A template
// whose style lacks the factor, or has one no drawing could use, keeps plain width.
TEST(SheetTemplate, TextStyleWidthFactorNarrowsMeasuredTexts) {
    Drawing d = LoadSheetTemplate(TARNELO_TEMPLATE);
    EXPECT_EQ(d.textWidthFactor, 0.75);
    CommandInterpreter interpreter(d);
    interpreter.Run("_.-text\r100,100\r4\r0\rКоваленко\r_.dimlinear\r0,0\r0,20\r-10,10\r");
    ASSERT_TRUE(interpreter.Rejected().empty());
    const auto& text = std::get<TextShape>(d.entities[d.entities.size() - 2].shape);
    EXPECT_EQ(text.widthFactor, 0.75);
    Box box = Extents(Shape{text});
    EXPECT_NEAR(box.maxX - box.minX, 0.75 * drawing::TextWidth("Коваленко", 4), 1e-9);
    EXPECT_LT(box.maxX - box.minX, 23 - 2);  // the title block's surname column
    const auto& dim = std::get<DimensionShape>(d.entities.back().shape);
    ASSERT_FALSE(dim.texts.empty());
    EXPECT_EQ(dim.texts[0].widthFactor, 0.75);

    // The factor goes back out with the style and each text.
    Drawing again = ReadDxf(DxfText(d));
    EXPECT_EQ(again.textWidthFactor, 0.75);

    const std::string shipped = DxfText(MakeSheetTemplate());
    const std::size_t style = shipped.find("AcDbTextStyleTableRecord");
    const std::size_t code = shipped.find(" 41\r\n0.75\r\n", style);
    ASSERT_NE(code, std::string::npos);
    for (const char* replacement : {"", " 41\r\n0\r\n", " 41\r\n-0.75\r\n", " 41\r\n1e9\r\n"}) {
        std::string dxf = shipped;
        dxf.replace(code, std::string(" 41\r\n0.75\r\n").size(), replacement);
        EXPECT_EQ(ReadDxf(dxf).textWidthFactor, 1) << replacement;
    }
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
        {480, 10, 4, "БрО10Ф1 ГОСТ 613-79"},
        {475, 30, 5, "Колесо черв'ячне"},
        {422, 5.5, 4, "Коваленко"},
        {422, 20.5, 4, "Іваненко"},
        {422, 10.5, 4, "Коваленко"},
        {422, 25.5, 4, "Іваненко"},
        {422, 30.5, 4, "Коваленко"},
        {558, 333, 4, "6,3"},
        {558, 323, 4, "40"},
        {558, 310, 4, "Правий"},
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
    const double f = sheet.textWidthFactor;
    for (const Point3& p : points) {
        double w = drawing::TextWidth(p.sample, p.height, f);
        EXPECT_FALSE(CrossedByGrid(sheet, p.x, p.y, p.x + w, p.y + p.height))
            << p.x << "," << p.y << " " << p.sample;
    }
    // The designation upside down at 88,412: the text runs left and hangs below the point.
    double w = drawing::TextWidth("ВЕЛКО.ДМ.01.00", 6, f);
    EXPECT_FALSE(CrossedByGrid(sheet, 88 - w, 412 - 6, 88, 412));
    EXPECT_GE(88 - w, 20);
}

}  // namespace
}  // namespace tarnelo::cad
