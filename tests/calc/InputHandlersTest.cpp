// Reading the input fields, the range checks, the proposals and the materials handlers.
#include <gtest/gtest.h>

#include "CalcFixture.h"
#include "calc/Catalogue.h"
#include "calc/DesignTables.h"
#include "calc/InputLimits.h"
#include "calc/Wiring.h"

namespace tarnelo::calc {
namespace {

using Handlers = CalcFixture;

// A number is read whole or not at all: a refused text leaves the value as it was, the field
// shows that value again and keeps the focus, and one box names the input, the text and what is
// accepted.
TEST_F(Handlers, EntriesAreReadWholeOrRefused) {
    const struct {
        const char* field;
        const char* text;
        double stored;        // after leaving; the start value when refused
        const char* message;  // empty: accepted
    } cases[] = {
        {"Edit4", "20 000", 20000, ""},
        {"Edit4", "20\u00A0000", 20000, ""},
        {"Edit4", "2e4", 20000, ""},
        {"Edit4", "2o000", 20000, "Строк служби Lh: «2o000» — не число; має бути більше 0"},
        {"Edit8", "1o", 13, "Коефіцієнт діаметра черв'яка q: «1o» — не число; має бути більше 0"},
        {"Edit8", "12.5", 12.5, ""},
        {"Edit1", "", 10, "Потужність P1: «» — порожньо; має бути більше 0"},
        {"Edit1", "-3", 10, "Потужність P1: «-3» — має бути більше 0"},
        {"Edit1", "0", 10, "Потужність P1: «0» — має бути більше 0"},
        {"Edit9", "1,5", 0.82, "ККД: «1,5» — має бути більше 0 і менше 1"},
        {"Edit9", "1", 0.82, "ККД: «1» — має бути більше 0 і менше 1"},
        {"Edit15", "50,5", 50, "Число зубців колеса z2: «50,5» — має бути ціле число більше 0"},
        {"Edit15", "51", 50,
         "Число зубців колеса z2: «51» — має бути ціле число, найближче до z1·u = 2·25 = 50 (50), або для "
         "інших z1: 25 (z1 = 1), 100 (z1 = 4)"},
        {"Edit15", "100", 100, ""},  // four threads
        {"Edit6", "1,2", 0.9, "Коефіцієнт Cv: «1,2» — має бути більше 0 і не більше 1"},
        {"Edit12", "-14", 14, "Коефіцієнт тепловіддачі Kт: «-14» — має бути більше 0"},
        {"Edit13", "-273,15", 23, "Температура повітря t0: «-273,15» — має бути більше −273,15"},
        {"Edit13", "-40", -40, ""},
        // The minus sign the program writes, and the en dash that looks like it, read as a minus.
        {"Edit13", "−40", -40, ""},
        {"Edit13", "–40", -40, ""},
        {"Edit13", "–300", 23, "Температура повітря t0: «–300» — має бути більше −273,15"},
        {"Edit13", "0", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        ResetToDefaults(s, form);
        form.messages.clear();
        form.focusHistory.clear();
        const InputLimit& limit = *LimitOfControl(c.field);
        const std::string before = form.text(c.field);
        form.type(c.field, c.text);
        for (const FieldWiring& field : kFieldWiring) {
            if (field.control == c.field) field.handler(s, form);
        }
        EXPECT_EQ(Shown(s.*limit.field), Shown(c.stored));
        if (*c.message) {
            ASSERT_EQ(form.messages.size(), 1u);
            EXPECT_EQ(form.messages[0], (Message{c.message, MessageKind::Error, true}));
            EXPECT_EQ(form.text(c.field), before);  // the value kept, shown again
            EXPECT_EQ(form.focusHistory, std::vector<std::string>{c.field});
        } else {
            EXPECT_TRUE(form.messages.empty() || form.messages[0].kind == MessageKind::Message);
        }
    }
}

// The teeth of another thread count choose that worm: a variant of four threads at U 20 is kept
// in a design file by its 80 teeth, and opens as four threads again.
TEST_F(Handlers, TeethOfAnotherThreadCountChooseThatWorm) {
    ResetToDefaults(s, form);
    form.type("Edit3", "20");
    Edit3Exit(s, form);
    ASSERT_EQ(s.Z1, 2);
    for (const auto& [teeth, threads] : {std::pair{"80", 4}, std::pair{"20", 1}, std::pair{"40", 2}}) {
        form.type("Edit15", teeth);
        Edit15Exit(s, form);
        EXPECT_EQ(s.Z1, threads) << teeth;
        EXPECT_EQ(form.text("Label9"), std::to_string(threads));
    }
    EXPECT_TRUE(form.messages.empty());
}

// The typed teeth are used for everything: the module is computed with the teeth the wheel
// gets. At a ratio between the series' the proposal is the whole number nearest Z1·U.
TEST_F(Handlers, TeethAgreeWithTheRatioAndMakeTheModule) {
    ResetToDefaults(s, form);
    form.type("Edit3", "31,5");
    Edit3Exit(s, form);
    EXPECT_EQ(form.text("Edit15"), "32");
    form.type("Edit15", "31");  // 31,5 rounds either way
    Edit15Exit(s, form);
    EXPECT_TRUE(form.messages.empty());
    ASSERT_TRUE(Button4Click(s, form).ok);
    ASSERT_TRUE(SizeWithFittingQ().ok);
    EXPECT_EQ(s.Z2, 31);
    EXPECT_EQ(s.Z2ForModule, 31);
    EXPECT_EQ(Shown(s.MCalc), Shown(RoundDecimals(s.ModuleCoef * s.AwStd / 31, 3)));
}

TEST_F(Handlers, AmbientTemperatureTakesZeroAndFrost) {
    // A frosty surrounding lowers the oil temperature by as much.
    RunChainTo(ChainStep::Sizing);
    ASSERT_TRUE(Button5Click(s, form).ok);
    const double at23 = s.OilTemp;
    form.type("Edit13", "-17");
    Edit13Change(s, form);
    ASSERT_TRUE(Button5Click(s, form).ok);
    EXPECT_EQ(Shown(s.OilTemp), Shown(RoundDecimals(at23 - 40, 3)));
}

TEST_F(Handlers, RangeChecksWarnWithoutBeepAndKeepTheValue) {
    const struct {
        const char* field;
        void (*handler)(DesignState&, UiPort&);
        const char* text;
        bool warns;
    } cases[] = {
        {"Edit7", Edit7Exit, "1,3", false},  {"Edit7", Edit7Exit, "1,1", false},
        {"Edit7", Edit7Exit, "1,31", true},  {"Edit12", Edit12Exit, "9", false},
        {"Edit12", Edit12Exit, "17", false}, {"Edit12", Edit12Exit, "17,5", true},
        {"Edit10", Edit10Exit, "1,7", false}, {"Edit10", Edit10Exit, "1,8", true},
        {"Edit6", Edit6Exit, "0,8", false},  {"Edit6", Edit6Exit, "0,96", true},
    };
    for (const auto& c : cases) {
        form.messages.clear();
        form.type(c.field, c.text);
        c.handler(s, form);
        if (c.warns) {
            ASSERT_EQ(form.messages.size(), 1u) << c.field << " " << c.text;
            // The input, the value and the advised range: the bare "поза діапазоном" named none.
            EXPECT_EQ(form.messages[0].text.rfind(std::string(LimitOfControl(c.field)->name) + " = ", 0), 0u)
                << form.messages[0].text;
            EXPECT_NE(form.messages[0].text.find("поза рекомендованим діапазоном"), std::string::npos);
            EXPECT_FALSE(form.messages[0].beep);
            EXPECT_EQ(form.focusHistory.back(), c.field);
        } else {
            EXPECT_TRUE(form.messages.empty()) << c.field << " " << c.text;
        }
    }
    EXPECT_EQ(Shown(s.Cv), Shown(0.96));  // stored although out of range
}

TEST_F(Handlers, NotANumberInARangeFieldGivesOneMessageAndKeepsTheValue) {
    form.type("Edit7", "1,2x");
    Edit7Exit(s, form);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Коефіцієнт навантаження K: «1,2x» — не число; має бути більше 0"});
    EXPECT_EQ(Shown(s.KLoad), Shown(1.1));
}

TEST_F(Handlers, EfficiencyBandFollowsTheGearRatio) {
    const struct {
        double u;
        const char* text;
        bool warns;
    } cases[] = {
        {10, "0,87", false}, {10, "0,92", false}, {10, "0,86", true}, {20, "0,74", true},
        {40, "0,75", false}, {40, "0,76", true},  {14, "0,5", false}, {70, "0,1", false},
    };
    for (const auto& c : cases) {
        s.U = c.u;
        form.messages.clear();
        form.type("Edit9", c.text);
        Edit9Exit(s, form);
        EXPECT_EQ(form.messages.size(), c.warns ? 1u : 0u) << c.u << " " << c.text;
    }
}

TEST_F(Handlers, GearRatioProposal) {
    const struct {
        const char* u;
        int z1;
        double z2;
        const char* z2Text;
    } cases[] = {
        {"8", 4, 32, "32"}, {"8,5", 4, 34, "34"}, {"12,5", 4, 50, "50"}, {"16", 2, 32, "32"},
        {"63", 1, 63, "63"}, {"14", 2, 28, "28"}, {"80", 1, 80, "80"},
    };
    for (const auto& c : cases) {
        form.type("Edit3", c.u);
        Edit3Exit(s, form);
        EXPECT_EQ(Shown(s.Z1), Shown(c.z1)) << c.u;
        EXPECT_EQ(Shown(s.Z2), Shown(c.z2)) << c.u;
        EXPECT_EQ(form.text("Edit15"), c.z2Text);
        EXPECT_EQ(form.text("Label9"), std::to_string(c.z1));
    }
    EXPECT_EQ(form.hint("Edit9"), "0,70...0,75");
    form.type("Edit3", "8");
    Edit3Exit(s, form);
    EXPECT_EQ(form.hint("Edit8"), "...8");
}

TEST_F(Handlers, LoadModeAndDriveKind) {
    form.type("ComboBox4", "середній рівноймовірний");
    ComboBox4Change(s, form);
    EXPECT_EQ(form.text("fcLabel33"), "середнього рівноймовірного");
    EXPECT_EQ(s.LoadModeName, "середній рівноймовірний");
    EXPECT_EQ(Shown(s.KFE), Shown(0.1));
    EXPECT_EQ(Shown(s.KHE), Shown(0.2));
    form.type("ComboBox4", "зовсім інший");
    ComboBox4Change(s, form);
    EXPECT_EQ(Shown(s.KFE), Shown(0.1));
    form.type("ComboBox3", "будь-що");
    ComboBox3Change(s, form);
    EXPECT_EQ(s.DriveKind, "будь-що");
}

TEST_F(Handlers, SteelAndTreatmentGiveTheHardness) {
    // The treatment picked stays with a new steel and the hardness follows at once: the box was
    // emptied and the former steel's 45 HRC went into a run and its documents.
    form.type("ComboBox1", "Сталь 40ХН");
    ComboBox1Change(s, form);
    EXPECT_EQ(form.text("ComboBox2"), kHardenedAndTempered);
    EXPECT_EQ(form.text("Label11"), "48 HRC");
    EXPECT_EQ(s.WormHardness, 48);
    // Normalised steels were rated 45 ... 55 HRC, as hard as a hardened worm (steel 45 normalised
    // is about 180 ... 210 HB): each treatment has its own hardness and unit.
    const struct {
        const char* steel;
        std::string_view treatment;
        int hardness;
        std::string_view unit;
    } cases[] = {
        {"Сталь 45", kHardenedAndTempered, 45, kRockwellC},
        {"Сталь 45", kNormalised, 207, kBrinell},
        {"Сталь 40ХН", kHardenedAndTempered, 48, kRockwellC},
        {"Сталь 35ХГСА", kNormalised, 229, kBrinell},
    };
    for (const auto& c : cases) {
        form.type("ComboBox1", c.steel);
        ComboBox1Change(s, form);
        form.type("ComboBox2", c.treatment);
        ComboBox2Change(s, form);
        EXPECT_EQ(s.WormHardness, c.hardness) << c.steel;
        EXPECT_EQ(s.WormHardnessUnit, c.unit) << c.steel;
        EXPECT_EQ(form.text("Label11"), std::to_string(c.hardness) + " " + std::string(c.unit));
        EXPECT_EQ(IsHardWorm(s.WormHardness, s.WormHardnessUnit), c.unit == kRockwellC) << c.steel;
    }
    // A Latin first letter and a Latin "a" name the same steel, as the list shows it.
    form.type("ComboBox1", "Cтaль 45");
    ComboBox1Change(s, form);
    EXPECT_EQ(s.WormMaterial, "Сталь 45");
    form.type("ComboBox2", "нормализация");
    ComboBox2Change(s, form);
    EXPECT_EQ(s.WormHardness, 207);
}

TEST_F(Handlers, RimGradeFillsTheCastingList) {
    const struct {
        double vs;
        const char* grade;
        std::vector<std::string> items;
        const char* text;
    } cases[] = {
        {11, "БрО10Н1Ф1", {}, "відцентровий"},
        {11, "БрО10Ф1", {"у кокіль", "у землю"}, ""},
        {3, "БрА10Ж4Н4", {"відцентровий", "у кокіль"}, ""},
        {2, "СЧ15", {}, ""},
        {1, "СЧ18", {"у землю"}, "у землю"},
        {1, "БрА10Ж3Мц1", {"у землю", "у кокіль", "у землю"}, "у землю"},
    };
    for (const auto& c : cases) {
        s.VsEstimate = c.vs;
        form.type("ComboBox5", c.grade);
        ComboBox5Change(s, form);
        EXPECT_EQ(s.WheelMaterial, c.grade);
        EXPECT_EQ(form.items("ComboBox6"), c.items) << c.grade;
        EXPECT_EQ(form.text("ComboBox6"), c.text) << c.grade;
        EXPECT_EQ(s.RimCasting, c.text) << c.grade;  // the strengths are looked up with it
    }
    EXPECT_EQ(s.CastingMethod, "у кокіль");  // only the casting box's own change stores it
}

TEST_F(Handlers, BronzeKindChange) {
    // Before the load step there are no cycles: nothing happens.
    s.NHE2 = 0;
    form.type("ComboBox8", "олов'яна бронза");
    EXPECT_TRUE(ComboBox8Change(s, form).ok);
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(form.text("Label19"), "---");

    // A life factor out of its range is held to the nearer bound with a beep and an error box;
    // the rim stays a tin bronze (it was switched to tin-free, so that a longer life gave a
    // higher allowable stress).
    const struct {
        double nhe2;
        double khl, allow;
        const char* taken;
    } cases[] = {
        {1e6, 1.15, 230, "1,15"},    // 1.334 computed
        {1e9, 0.67, 134, "0,67"},    // 0.562 computed
        {1e7, 1, 200, nullptr},      // in range: no message
    };
    s.SigmaH0 = 200;
    for (const auto& c : cases) {
        form.messages.clear();
        s.NHE2 = c.nhe2;
        EXPECT_TRUE(ComboBox8Change(s, form).ok);
        EXPECT_EQ(Shown(s.KHL), Shown(c.khl)) << c.nhe2;
        EXPECT_EQ(Shown(s.SigmaHAllow), Shown(c.allow)) << c.nhe2;
        EXPECT_EQ(form.text("Label19"), Shown(c.allow)) << c.nhe2;
        EXPECT_EQ(form.text("ComboBox8"), "олов'яна бронза") << c.nhe2;
        EXPECT_EQ(s.BronzeKind, "олов'яна бронза") << c.nhe2;
        EXPECT_EQ(form.text("Edit27"), "БрО10Ф1 ГОСТ 613-79") << "the grade and its standard";
        if (!c.taken) {
            EXPECT_TRUE(form.messages.empty()) << c.nhe2;
            continue;
        }
        ASSERT_EQ(form.messages.size(), 1u) << c.nhe2;
        EXPECT_EQ(form.messages[0].text,
                  std::string("Помилка: коефіцієнт KHL поза діапазоном 0,67 < KHL < 1,15. Прийнято KHL = ") +
                      c.taken + ".");
        EXPECT_EQ(form.messages[0].kind, MessageKind::Error);
        EXPECT_TRUE(form.messages[0].beep);
    }

    // The kind is the grade's: a tin bronze typed as tin-free or cast iron stays a tin bronze
    // and keeps its life factor, with a plain message.
    for (std::string_view kind : {kTinFreeBronze, kGreyCastIron}) {
        form.messages.clear();
        form.type("ComboBox8", kind);
        EXPECT_TRUE(ComboBox8Change(s, form).ok);
        EXPECT_EQ(s.BronzeKind, kTinBronze);
        EXPECT_EQ(form.text("ComboBox8"), kTinBronze);
        EXPECT_EQ(Shown(s.SigmaHAllow), Shown(200));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Вид матеріалу вінця «" + std::string(kind) +
                                                           "» не відповідає марці БрО10Ф1: прийнято «" +
                                                           std::string(kTinBronze) + "»."});
        EXPECT_EQ(form.messages[0].kind, MessageKind::Message);
    }
}

TEST_F(Handlers, ListPicksBeforeASizingRunOnlyStore) {
    form.type("ComboBox9", "6,3");
    EXPECT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_EQ(Shown(s.M), Shown(6.3));
    EXPECT_EQ(form.text("Label30"), "---");  // no geometry yet
    form.type("ComboBox9", "8.0");  // a point reads like the comma
    EXPECT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_EQ(Shown(s.M), Shown(8));
    EXPECT_TRUE(form.messages.empty());
    form.type("ComboBox9", "6,3x");
    EXPECT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_EQ(Shown(s.M), Shown(8));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Помилка введення: «6,3x» — потрібне число."});
    form.type("ComboBox11", "200");
    ComboBox11Change(s, form);
    EXPECT_EQ(Shown(s.AwPick), Shown(200));  // the next sizing takes it when the strength needs less
}

TEST_F(Handlers, ResetAfterAFullChain) {
    RunChainTo(ChainStep::Verification);
    form.type("Edit6", "0,85");
    form.type("Edit24", "ТОВ Привід");
    Button1Click(s, form);
    const double t2 = s.T2;
    ResetToDefaults(s, form);
    for (auto label : {"Label1", "Label64", "Label65", "Label19", "Label35", "Label63", "fcLabel173"}) {
        EXPECT_EQ(form.text(label), "---") << label;
    }
    EXPECT_FALSE(form.isVisible("fcLabel173"));  // the verdicts go with their results
    for (auto command : {"Button6", "Button5", "Button1", "Button2", "Button3", "N4", "N8", "N9", "N10"}) {
        EXPECT_FALSE(form.isEnabled(command)) << command;
    }
    EXPECT_TRUE(form.isEnabled("Button4"));
    EXPECT_EQ(form.currentTab, 0);
    EXPECT_EQ(s.T2, t2);  // computed fields keep their values
    EXPECT_EQ(form.text("Edit6"), "0,9");  // the field shows the value the state holds
    EXPECT_EQ(Shown(s.Cv), Shown(0.9));
    EXPECT_EQ(s.StampOrganization, "ТОВ Привід");
    EXPECT_EQ(form.text("Edit12"), "14");
    EXPECT_EQ(Shown(s.AmbientTemp), Shown(23));
}

TEST_F(Handlers, StoringTheTitleBlockCopiesEveryEntryUnchanged) {
    form.type("Edit20", "  Коваль ");
    form.type("ComboBox10", "1:2");
    Button1Click(s, form);
    EXPECT_EQ(s.StampChief, "  Коваль ");
    EXPECT_EQ(s.StampScale, "1:2");
    EXPECT_EQ(s.StampDrawingTitle, "  Колесо черв'ячне");
    EXPECT_EQ(s.StampSheet, " 1");
    EXPECT_TRUE(form.isEnabled("Button2"));
    EXPECT_TRUE(form.isEnabled("N9"));
}

}  // namespace
}  // namespace tarnelo::calc

namespace tarnelo::calc {
namespace {

// The start values live once: each text reads as its value, within the input's limits.
TEST(StartValues, TextsReadAsTheirValuesWithinTheLimits) {
    for (const StartNumber& start : kStartNumbers) {
        SCOPED_TRACE(std::string(start.control));
        EXPECT_EQ(ParseNumber(start.text), start.value);
        ASSERT_NE(LimitOfControl(start.control), nullptr);
        EXPECT_FALSE(Refusal(*LimitOfControl(start.control), start.value).has_value());
    }
}

}  // namespace
}  // namespace tarnelo::calc
