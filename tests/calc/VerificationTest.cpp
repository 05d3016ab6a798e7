// The verification of tab 4: stresses, stiffness, heat balance, verdicts and the scale.
#include <gtest/gtest.h>

#include "CalcFixture.h"

namespace tarnelo::calc {
namespace {

class Verification : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        RunChainTo(ChainStep::Sizing);
    }
    std::string Verdict(const char* label) const { return form.text(label); }
};

TEST_F(Verification, StartDesign) {
    ASSERT_TRUE(Button5Click(s, form).ok);
    EXPECT_EQ(Shown(s.SigmaH), Shown(206.47));
    EXPECT_EQ(Shown(s.SigmaHmax), Shown(252.873));
    EXPECT_EQ(Shown(s.YF2), Shown(1.4));
    EXPECT_EQ(Shown(s.SigmaF), Shown(20.953));
    EXPECT_EQ(Shown(s.FWorm), Shown(2238.49));
    EXPECT_EQ(Shown(s.SupportSpan), Shown(200));
    EXPECT_EQ(Shown(s.DeflectionAllow), Shown(0.05));
    EXPECT_EQ(Shown(s.HousingArea), Shown(0.532));
    EXPECT_EQ(Shown(s.DaM2), Shown(272));
    // [σ]H at the actual Vs 9.865: Cv 0.8 of the books' table, 0.8·275·0.8·1.048 = 184.448 MPa;
    // the estimate Vs' 11.362 with the entered Cv 0.9 gave 207.504, and "забезпечується".
    EXPECT_EQ(Shown(s.SigmaHAllow), Shown(184.448));
    EXPECT_EQ(Verdict("fcLabel138"), "Стійкість зубців проти заїдання і втомного викришування не забезпечується");
    EXPECT_EQ(Verdict("fcLabel167"), "Жорсткість черв'яка достатня");
    EXPECT_EQ(Verdict("fcLabel173"), "Температурна умова роботи не виконується");
    EXPECT_EQ(form.text("ComboBox10"), "1:1");  // daM2 272 fits A2 at full size
    for (auto command : {"Button1", "N8", "N4"}) EXPECT_TRUE(form.isEnabled(command));
    // The failed verdict says what to change, as a number: σH falls as aw^(-3/2), so 160 mm
    // times (206.47 / 189.981)^(2/3) = 169.1 mm, the next standard 200 mm (which holds).
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "Значення поза діапазоном 0,85·[σ]H < σH < 1,03·[σ]H. Контактне напруження σH = "
                  "206,47 МПа більше за 1,03·[σ]H = 189,981 МПа: потрібна міжосьова відстань aw ≥ "
                  "169,1 мм. Виберіть 200 мм у «Приймаємо aw» на вкладці 2 і повторіть розрахунок."});
}

TEST_F(Verification, ContactBand) {
    // sH = 206.47 against [sH] = 206.47 / ratio. Below 0.85 [sH] the gear is underloaded, not
    // failing (it was "не забезпечується" there too).
    const struct {
        double ratio;
        bool message;
        const char* verdict;
    } cases[] = {
        {0.9, false, "забезпечується"},
        {0.85, false, "забезпечується"},
        {1.03, false, "забезпечується"},
        {0.84, true, "забезпечується, передача недовантажена"},
        {0.5, true, "забезпечується, передача недовантажена"},
        {1.04, true, "не забезпечується"},
    };
    for (const auto& c : cases) {
        form.messages.clear();
        s.SigmaHAllow = 206.47 / c.ratio;
        ASSERT_TRUE(Button5Click(s, form).ok);
        EXPECT_EQ(form.messages.size(), c.message ? 1u : 0u) << c.ratio;
        if (c.message) {
            EXPECT_EQ(form.messages[0].text.rfind("Значення поза діапазоном 0,85·[σ]H < σH < 1,03·[σ]H.", 0), 0u);
            // Only a failed verdict names the centre distance that would carry the load.
            EXPECT_EQ(form.messages[0].text.find("потрібна міжосьова відстань") != std::string::npos,
                      c.ratio > 1.03)
                << c.ratio;
        }
        EXPECT_EQ(Verdict("fcLabel138"),
                  std::string("Стійкість зубців проти заїдання і втомного викришування ") + c.verdict)
            << c.ratio;
    }
}

TEST_F(Verification, EqualityGivesThePositiveVerdict) {
    s.SigmaHmaxAllow = 252.873;
    ASSERT_TRUE(Button5Click(s, form).ok);
    EXPECT_EQ(Verdict("fcLabel142"),
              "Контактна міцність зубців при перевантаженні забезпечується");
    s.SigmaHmaxAllow = 252.872;
    ASSERT_TRUE(Button5Click(s, form).ok);
    EXPECT_EQ(Verdict("fcLabel142"),
              "Контактна міцність зубців при перевантаженні не забезпечується");
}

TEST_F(Verification, ToothFormFactorTable) {
    const struct {
        double zv2, yf2;
    } cases[] = {{27.9, 1.80}, {28, 1.76}, {99.9, 1.30}, {100, 1.27}, {149.9, 1.27}, {150, 1.24}, {400, 1.24}};
    for (const auto& c : cases) {
        s.Zv2 = c.zv2;
        ASSERT_TRUE(Button5Click(s, form).ok);
        EXPECT_EQ(Shown(s.YF2), Shown(c.yf2)) << c.zv2;
    }
}

// The table's floor and ceiling (0.16 m² for aw 40 ... 80, 1.4 m² for aw 315 and 400) gave small
// gears too much area and large ones too little; 12 aw^1.7 holds for every centre distance.
TEST_F(Verification, HousingAreaByItsLawNotTheTablesFloor016OrCeiling14) {
    const struct {
        double aw, area;
    } cases[] = {{40, 0.05}, {80, 0.164}, {160, 0.532}, {280, 1.378}, {315, 1.684}, {400, 2.527}};
    for (const auto& c : cases) {
        s.Aw = c.aw;
        ASSERT_TRUE(Button5Click(s, form).ok);
        EXPECT_EQ(Shown(s.HousingArea), Shown(c.area)) << c.aw;
    }
}

TEST_F(Verification, OilTemperatureLimitIsInclusive) {
    // With the ambient at 0 the oil warms by `rise`; an ambient of 85 - rise gives 85 exactly.
    s.AmbientTemp = 0;
    ASSERT_TRUE(Button5Click(s, form).ok);
    const double rise = s.OilTemp;
    const struct {
        double ambient;
        const char* verdict;
    } cases[] = {{RoundDecimals(85 - rise, 3), "Температурна умова роботи виконується"},
                 {RoundDecimals(85.001 - rise, 3), "Температурна умова роботи не виконується"}};
    for (const auto& c : cases) {
        s.AmbientTemp = c.ambient;
        ASSERT_TRUE(Button5Click(s, form).ok);
        EXPECT_EQ(Verdict("fcLabel173"), c.verdict) << s.OilTemp;
    }
}

TEST_F(Verification, GreatestDiameterAndScale) {
    const struct {
        double da2, m;
        int z1;
        double aw;
        double daM2;
        const char* scale;  // nullptr: the box keeps its text
    } cases[] = {
        // The largest scale at which the views fit the sheet: 1:1 up to about 330 (the start
        // design's hub, 77 long on a 52 bore, keeps a small wheel at 1:1); none for 3000.
        {121.5, 5, 2, 160, 129, "1:1"}, {120, 5, 1, 160, 130, "1:1"}, {120, 2.5, 4, 160, 122, "1:1"},
        {92.5, 5, 2, 160, 100, "1:1"},  {32.5, 5, 2, 160, 40, "1:1"},  {292.5, 5, 2, 200, 300, "1:1"},
        {592.5, 5, 2, 200, 600, "1:2"}, {792.5, 5, 2, 200, 800, "1:2,5"}, {1092.5, 5, 2, 200, 1100, "1:4"},
        {182.5, 5, 2, 200, 190, "1:1"}, {2992.5, 5, 2, 200, 3000, nullptr},
    };
    for (const auto& c : cases) {
        s.Da2 = c.da2;
        s.M = c.m;
        s.Z1 = c.z1;
        s.Aw = c.aw;
        form.setText("ComboBox10", "без змін");
        ASSERT_TRUE(Button5Click(s, form).ok);
        EXPECT_EQ(Shown(s.DaM2), Shown(c.daM2)) << c.da2;
        EXPECT_EQ(form.text("ComboBox10"), c.scale ? c.scale : "без змін") << c.daM2;
    }
}

TEST_F(Verification, LoadFactorIsReadAgainAtTheStart) {
    form.type("Edit7", "1,35");
    Edit7Exit(s, form);
    ASSERT_EQ(form.messages.size(), 1u);
    ASSERT_TRUE(Button5Click(s, form).ok);
    ASSERT_GE(form.messages.size(), 2u);  // the contact band may complain after it
    EXPECT_EQ(form.messages[1].text,
              "Коефіцієнт навантаження K = 1,35 поза рекомендованим діапазоном 1,1…1,3: значення "
              "прийнято, перевірте його.");
    EXPECT_EQ(Shown(s.KLoad), Shown(1.35));
}

TEST_F(Verification, ArithmeticErrorStopsAndKeepsEarlierResults) {
    ASSERT_TRUE(Button5Click(s, form).ok);
    ResetToDefaults(s, form);  // later commands off, labels "---"
    RunChainTo(ChainStep::Sizing);
    s.Df1 = 0;  // I0 = 0: the deflection divides by it
    const auto outcome = Button5Click(s, form);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "Ділення на нуль");
    EXPECT_EQ(form.text("Label57"), "2238,49");
    EXPECT_EQ(form.text("Label58"), "0");
    EXPECT_EQ(form.text("Label60"), "---");
    EXPECT_EQ(form.text("fcLabel167"), "---");
    EXPECT_FALSE(form.isEnabled("N4"));

    s.Df1 = 53;
    s.T2 = -1;  // the square root of a negative number
    const auto negative = Button5Click(s, form);
    EXPECT_FALSE(negative.ok);
    EXPECT_EQ(negative.error, "Корінь з від'ємного числа");
}

}  // namespace
}  // namespace tarnelo::calc
