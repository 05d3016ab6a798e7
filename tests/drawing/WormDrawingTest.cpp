// The worm's drawing: the preliminary shaft and its entries, the worm's length by the shift, the
// designation and material entries, the sheet's scale and the command text's parameter table.
#include <gtest/gtest.h>

#include <string>

#include "StartDesign.h"
#include "calc/DesignTables.h"
#include "calc/WormShaft.h"
#include "drawing/WheelDrawing.h"
#include "drawing/WormDrawing.h"

namespace tarnelo::drawing {
namespace {

using testing::StartDesign;

TEST(WormShaft, StartDesignByTheCourseBooksMethod) {
    StartDesign d;
    // T1 33.333 N m: cbrt(33333 / (0.2 * 20)) = 20.27 -> 21 (Ra40); 21 + 2 * 3 = 27 -> bearing
    // bore 30; 30 + 3 * 2 = 36; the key of 17 ... 22 mm: 6 x 6, t1 3.5.
    const calc::WormShaft w = calc::ComputeWormShaft(d.state);
    EXPECT_EQ(w.EndDiameter, 21);
    EXPECT_EQ(w.EndLength, 32);  // 1.5 * 21 = 31.5, half to even
    EXPECT_EQ(w.JournalDiameter, 30);
    EXPECT_EQ(w.JournalLength, 18);
    EXPECT_EQ(w.SealJournalLength, 36);
    EXPECT_EQ(w.CollarDiameter, 36);
    // Span 200 between the bearings' middles: (200 - b1) / 2 - 18 / 2.
    EXPECT_EQ(w.CollarLength, std::nearbyint((d.state.SupportSpan - d.state.B1) / 2 - 9));
    EXPECT_EQ(w.KeyWidth, 6);
    EXPECT_EQ(w.KeyDepth, 3.5);
    EXPECT_EQ(w.KeyLength, 25);  // the longest standard key within 32 - 5
    EXPECT_EQ(w.TotalLength, 32 + 36 + 2 * w.CollarLength + d.state.B1 + 18);
    EXPECT_EQ(w.Lead, 31.416);  // pi * 5 * 2
}

TEST(WormShaft, GivenSizesReplaceTheDefaultsAndMoveThoseAfterThem) {
    StartDesign d;
    calc::ShaftInputs given;
    given[0] = 28;  // the end
    const calc::WormShaft w = calc::ComputeWormShaft(d.state, given);
    EXPECT_EQ(w.EndDiameter, 28);
    EXPECT_EQ(w.EndLength, 42);
    EXPECT_EQ(w.JournalDiameter, 35);  // 28 + 2 * 3.5 = 35
    EXPECT_EQ(w.CollarDiameter, 45);   // 35 + 3 * 2.5 = 42.5, the next of Ra40
    // A thin worm (da1 40 under the collars of a 28 mm end): the computed collars take the
    // largest standard size below the tip; a given one is still refused.
    d.state.Da1 = 40;
    EXPECT_EQ(calc::ComputeWormShaft(d.state, given).CollarDiameter, 38);  // 35 + 3 * 2.5 -> 45
    given[4] = 40;
    EXPECT_THROW(calc::ComputeWormShaft(d.state, given), calc::CalcError);
}

TEST(WormShaft, RefusesSizesThatBuildNoShaft) {
    StartDesign d;
    struct Case {
        std::size_t entry;
        double value;
        const char* says;
    };
    const Case cases[] = {
        {0, -5, "додатним"},
        {0, 5, "не менше 6 мм"},  // a key of GOST 23360 left no shaft (NaN points)
        {0, 20000, "не більше 10000 мм"},
        {2, 20, "більшим за діаметр вихідного кінця"},
        {4, 28, "більшим за діаметр цапф"},
        {4, 80, "меншим за діаметр вершин"},
        {1, 8, "замала для шпонки"},
    };
    for (const Case& c : cases) {
        calc::ShaftInputs given;
        given[c.entry] = c.value;
        try {
            calc::ComputeWormShaft(d.state, given);
            ADD_FAILURE() << c.entry << " = " << c.value << " taken";
        } catch (const calc::CalcError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(WormShaft, EntriesOfTheTab) {
    StartDesign d;
    d.form.setText("Edit40", " 25 ");
    d.form.setText("Edit42", "");
    calc::ShaftInputs given = calc::ReadShaftInputs(d.form);
    EXPECT_EQ(given[0], 25.0);
    EXPECT_FALSE(given[2]);
    d.form.setText("Edit44", "сорок");
    EXPECT_THROW(calc::ReadShaftInputs(d.form), calc::CalcError);
}

TEST(WormShaft, StandardDiameters) {
    EXPECT_EQ(calc::StandardDiameterAtLeast(20.27), 21);
    EXPECT_EQ(calc::StandardDiameterAtLeast(22), 22);
    EXPECT_EQ(calc::StandardDiameterAtLeast(22.01), 24);
    EXPECT_EQ(calc::StandardDiameterAtLeast(4), 5);
    EXPECT_EQ(calc::StandardDiameterAtLeast(600), 600);
}

TEST(WormLength, ByThreadsAndShift) {
    struct Case {
        int z1;
        double x, z2, base, perTooth;
    };
    const Case cases[] = {
        {2, 0, 50, 11, 0.06},      {4, 0, 40, 12.5, 0.09},   {2, 0.5, 50, 11, 0.1},
        {1, 1, 40, 12, 0.1},       {4, 1, 40, 13, 0.1},      {2, -1, 40, 12.5, 0},
        {4, -1, 40, 14.5, 0},      {2, -0.5, 40, 8, 0.06},   {4, -0.5, 40, 9.5, 0.09},
        // Between rows the longer worm: 0.397 takes the row of 0.5, -0.8 that of -1.
        {4, 0.397, 40, 12.5, 0.1}, {2, -0.8, 40, 12.5, 0},   {2, 1.2, 40, 12, 0.1},
    };
    for (const Case& c : cases) {
        const calc::WormLengthFactors f = calc::WormLengthFor(c.z1, c.x, c.z2);
        EXPECT_EQ(f.base, c.base) << c.z1 << " " << c.x;
        EXPECT_EQ(f.perTooth, c.perTooth) << c.z1 << " " << c.x;
    }
}

TEST(WormDrawing, DesignationAndMaterial) {
    EXPECT_EQ(WormDesignation("ВЕЛКО.ДМ.001"), "ВЕЛКО.ДМ.002");
    EXPECT_EQ(WormDesignation(" КП.09.199.СБ "), "КП.09.200.СБ");
    EXPECT_EQ(WormDesignation("ВЕЛКО.ДМ."), "ВЕЛКО.ДМ.01");
    EXPECT_EQ(WormDesignation("А.99"), "А.100");
    EXPECT_EQ(WormDesignation("  "), "");
    EXPECT_EQ(WormMaterialEntry("Сталь 40Х"), "Сталь 40Х ГОСТ 4543-71");
    EXPECT_EQ(WormMaterialEntry("Cталь 40ХН"), "Сталь 40ХН ГОСТ 4543-71");  // Latin C in the list
    EXPECT_EQ(WormMaterialEntry("Cталь 45"), "Сталь 45 ГОСТ 1050-88");
}

TEST(WormDrawing, LargestScaleThatFits) {
    StartDesign d;
    const WormDrawing w = ComputeWormDrawing(d.state);
    EXPECT_EQ(w.ScaleText, "1:1");
    EXPECT_TRUE(w.Notes.empty());
    // Longer collars: 366 mm of worm between 25 and 303 paper mm need 1:2, 766 mm 1:4.
    for (const auto& [collars, scale] : {std::pair{100.0, "1:2"}, std::pair{300.0, "1:4"}}) {
        calc::ShaftInputs given;
        given[5] = collars;
        const WormDrawing longer = ComputeWormDrawing(d.state, given);
        EXPECT_EQ(longer.ScaleText, scale) << collars;
        EXPECT_EQ(longer.SheetScale, ScaleDenominator(scale));
    }
}

// The title block as on the wheel's sheet: a one-sheet document leaves "Лист" blank, and an
// entry cut to fit its cell is named.
TEST(WormDrawing, TitleBlockEntries) {
    StartDesign d;
    const WormDrawing w = ComputeWormDrawing(d.state);
    const auto ones = [&] {
        const std::string text = BuildWormScript(d.state, w).text;
        int n = 0;
        for (std::size_t at = text.find("\r1\r"); at != std::string::npos; at = text.find("\r1\r", at + 1)) ++n;
        return n;
    };
    const int oneSheet = ones();  // "Листів" 1, "Лист" blank
    d.state.StampSheets = "2";
    EXPECT_EQ(ones(), oneSheet);  // "Лист" 1, "Листів" 2
    d.state.StampSheets = "1";
    std::vector<std::string> notes;
    BuildWormScript(d.state, w, &notes);
    EXPECT_TRUE(notes.empty());
    d.state.StampDeveloper = std::string(60, 'W');
    BuildWormScript(d.state, w, &notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("«Розробив»"), std::string::npos) << notes[0];
}

TEST(WormDrawing, TheTableHoldsTheCalculationsNumbers) {
    StartDesign d;
    d.state.StampDocumentCode = "ВЕЛКО.ДМ.001";
    const WormDrawing w = ComputeWormDrawing(d.state);
    const std::string text = BuildWormScript(d.state, w).text;
    for (const std::string& value :
         {std::string("\r5\r"), std::string("\r2\r"), std::string("\rZK1\r"),
          std::string("\r8%%d45'18\"\r"), std::string("\r20%%d\r"), std::string("\r65\r"),
          std::string("\r31,416\r"), std::string("\rВЕЛКО.ДМ.001\r"),
          std::string("\rВЕЛКО.ДМ.002\r"), std::string("\rЧерв'як\r"),
          // The material entry on two lines of its cell.
          std::string("\rСталь 40Х ГОСТ\r"), std::string("\r4543-71\r")})
        EXPECT_NE(text.find(value), std::string::npos) << value;
}

}  // namespace
}  // namespace tarnelo::drawing
