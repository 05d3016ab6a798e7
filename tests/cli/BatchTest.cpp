// The batch command: replaying design files, results.json, exit status, malformed files.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "cad/BuiltInDrawingApp.h"
#include "cli/BatchRun.h"
#include "calc/DesignFile.h"
#include "drawing/DrawWormWheel.h"
#include "report/Report.h"
#include "tests/cli/BatchFixture.h"

namespace tarnelo::cli {
namespace {

TEST_F(BatchCommand, StartDesignEndToEnd) {
    const fs::path out = dir / "out";
    ASSERT_EQ(Run(fs::path(TARNELO_EXAMPLES) / "start-design.json", out), 0);
    const auto r = Results(out);
    EXPECT_TRUE(r["stopped"].is_null());
    EXPECT_EQ(r["state"]["T2"], 683.333);
    EXPECT_EQ(r["state"]["Aw"], 160);
    EXPECT_EQ(r["state"]["M"], 5);
    EXPECT_EQ(r["state"]["Z1"], 2);
    EXPECT_EQ(r["state"]["DaM2"], 272);
    EXPECT_EQ(r["state"]["StampDeveloper"], "Коваленко");
    EXPECT_EQ(r["state"]["StampMaterial"], "БрО10Ф1 ГОСТ 613-79");
    EXPECT_EQ(r["state"]["StampScale"], "1:1");
    EXPECT_EQ(r["scale"], "1:1");
    ASSERT_EQ(r["conclusions"].size(), 6u);
    EXPECT_EQ(r["conclusions"][5], "Температурна умова роботи не виконується");
    // At the actual Vs 9.865 the books' Cv 0.8 leaves sigma H above its band.
    EXPECT_EQ(r["conclusions"][0], "Стійкість зубців проти заїдання і втомного викришування не забезпечується");
    EXPECT_EQ(r["messages"].size(), 1u);
    // The design checks, each with its figures and sentence; the start design's rim is held to
    // 0.75 da1.
    ASSERT_EQ(r["checks"].size(), 8u);
    EXPECT_EQ(r["checks"][0]["name"], "Ширина вінця колеса");
    EXPECT_EQ(r["checks"][0]["value"], 56.25);
    EXPECT_EQ(r["checks"][0]["limit"], 56.25);
    EXPECT_EQ(r["checks"][0]["ok"], true);
    EXPECT_EQ(r["checks"][0]["text"].get<std::string>().rfind("b2 = 56,25 мм не більша за 0,75·da1", 0), 0u);
    for (const auto& check : r["checks"]) {
        EXPECT_EQ(check.size(), 5u);
        EXPECT_TRUE(check["value"].is_number() && check["limit"].is_number() && check["ok"].is_boolean());
    }
    EXPECT_EQ(r["checks"][6]["name"], "Самогальмування");
    // Every field of the design state is there.
    size_t fields = 0;
    calc::DesignState blank;
    calc::ForEachField(
        blank, [&](auto, auto&) { ++fields; }, [&](auto, auto&) { ++fields; },
        [&](auto, auto&) { ++fields; });
    EXPECT_EQ(r["state"].size(), fields);
}

TEST_F(BatchCommand, WritesTheReportAndTheDrawing) {
    const fs::path out = dir / "out";
    ASSERT_EQ(Run(fs::path(TARNELO_EXAMPLES) / "start-design.json", out), 0);
    EXPECT_GT(fs::file_size(out / "report.xlsx"), 1000u);
    std::stringstream script;
    script << std::ifstream(out / "drawing.scr", std::ios::binary).rdbuf();
    const std::string text = script.str();
    // The start design's scale 1:1: text evaluation off first, the sheet stays as the template
    // has it.
    EXPECT_EQ(text.rfind("_.setvar\r\nTEXTEVAL\r\n0\r\n", 0), 0u);
    EXPECT_EQ(text.find("_.scale\r\n"), std::string::npos);
    // The worm's sheet carries the same typed title block: text evaluation off first as well
    // (its command text set none and a "(…)" entry would have run as Lisp).
    std::stringstream worm;
    worm << std::ifstream(out / "worm.scr", std::ios::binary).rdbuf();
    EXPECT_EQ(worm.str().rfind("_.setvar\r\nTEXTEVAL\r\n0\r\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));
    EXPECT_NE(text.find("Коваленко\r\n"), std::string::npos);
    const auto r = Results(out);
    EXPECT_EQ(r["drawing"]["Aw"], 160);
    EXPECT_EQ(r["drawing"]["DaM2"], 272);
    EXPECT_EQ(r["drawing"]["points"].size(), 62u);
    EXPECT_EQ(r["drawing"]["points"]["P1"].size(), 2u);
    EXPECT_EQ(r["drawing"]["rejected"], nlohmann::ordered_json::array());
    for (const char* file : {"drawing.dxf", "drawing.svg", "drawing.pdf"}) {
        EXPECT_GT(fs::file_size(out / file), 1000u) << file;
    }
}

// The report is the same whenever it is made: the drawing only reads the design.
TEST_F(BatchCommand, ReportBeforeAndAfterTheDrawingHasTheSameBytes) {
    const DesignFile design =
        ReadDesignFile((fs::path(TARNELO_EXAMPLES) / "start-design.json").string());
    calc::DesignState state;
    calc::HeadlessForm form;
    ASSERT_FALSE(Replay(design, state, form));
    auto bytes = [&](const char* name) {
        // One creation time for both: the two writes may fall in different seconds.
        report::WriteReport(state, dir / name, 1700000000);
        std::stringstream buffer;
        buffer << std::ifstream(dir / name, std::ios::binary).rdbuf();
        return buffer.str();
    };
    const std::string before = bytes("before.xlsx");
    cad::BuiltInDrawingApp app;
    drawing::DrawWormWheel(state, app, TARNELO_TEMPLATE, {"1. Вимога."});
    EXPECT_EQ(bytes("after.xlsx"), before);
}

// A gear no standard tool can cut (x = -24) got verdicts, a report and a drawing. Now the
// command stops at the sizing with exit 1, the reason printed and kept as the last message; the
// report and the drawing of an earlier design in the same folder go, so that no old sheet
// stands beside the new results.
TEST_F(BatchCommand, AGearThatCannotBeCutStopsAtTheSizing) {
    const fs::path out = dir / "out";
    ASSERT_EQ(Run(fs::path(TARNELO_EXAMPLES) / "start-design.json", out), 0);
    ASSERT_TRUE(fs::exists(out / "drawing.pdf"));
    std::string err;
    ASSERT_EQ(Run(Write("d.json", R"({"P1": 0.05, "U": 63, "Q": 25})"), out, &err), 1);
    const auto r = Results(out);
    EXPECT_EQ(r["stopped"]["step"], "sizing");
    const std::string error = r["stopped"]["error"].get<std::string>();
    EXPECT_NE(error.find("x = −24 поза межами −1 ≤ x ≤ 1"), std::string::npos) << error;
    EXPECT_NE(error.find("змініть u, z1 або aw"), std::string::npos) << error;
    EXPECT_EQ(r["messages"].back()["text"], error);
    EXPECT_EQ(r["messages"].back()["kind"], "error");
    for (const auto& conclusion : r["conclusions"]) EXPECT_EQ(conclusion, "");
    EXPECT_TRUE(r["drawing"].is_null());
    for (const char* file : {"report.xlsx", "drawing.scr", "drawing.dxf", "drawing.svg", "drawing.pdf"})
        EXPECT_FALSE(fs::exists(out / file)) << file;
    // Every message and the stop, one line each.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'),
              static_cast<std::ptrdiff_t>(r["messages"].size()) + 1)
        << err;
    EXPECT_NE(err.find("зупинено на кроці «sizing»"), std::string::npos) << err;
    EXPECT_EQ(err.find("XDG_RUNTIME_DIR"), std::string::npos) << err;
}

// Every requirement line as given, the trailing empty one included: three lines, the last
// empty one at 404,87 (at 1:1).
TEST_F(BatchCommand, RequirementLinesKeptAsGiven) {
    const fs::path out = dir / "out";
    ASSERT_EQ(Run(Write("d.json", R"({"StampScale": "1:1", "Requirements": ["a", "b", ""]})"), out),
              0);
    std::stringstream script;
    script << std::ifstream(out / "drawing.scr", std::ios::binary).rdbuf();
    EXPECT_NE(
        script.str().find("_.-text\r\n404,87\r\n5\r\n0\r\n\r\n_.-text\r\n404,94\r\n5\r\n0\r\nb\r\n"
                          "_.-text\r\n404,101\r\n5\r\n0\r\na\r\n"),
        std::string::npos);
}

// The ordinary 20 kW drive (Ø535) at the scale the verification proposes: drawn whole inside
// its frame, the sheet an A2 page, no note that it does not fit.
TEST_F(BatchCommand, TwentyKilowattDriveInsideItsFrame) {
    const fs::path out = dir / "out";
    std::string err;
    ASSERT_EQ(Run(Write("d.json", R"({"P1": 20, "W1": 100, "U": 25})"), out, &err), 0) << err;
    const auto r = Results(out);
    EXPECT_EQ(r["drawing"]["rejected"], nlohmann::ordered_json::array());
    for (const auto& m : r["messages"])
        EXPECT_EQ(m["text"].get<std::string>().find("не вміщується"), std::string::npos) << m;
    const std::string scale = r["state"]["StampScale"];
    std::stringstream svg;
    svg << std::ifstream(out / "drawing.svg").rdbuf();
    EXPECT_NE(svg.str().find("width=\"594mm\" height=\"420mm\""), std::string::npos);
    // ezdxf's bounds of everything drawn lie on the sheet, inside the frame.
    const std::string command =
        "/usr/bin/python3 -c \"import ezdxf, ezdxf.bbox as b; "
        "d = ezdxf.readfile('" +
        (out / "drawing.dxf").string() +
        "'); e = b.extents(e for e in d.modelspace() if e.dxf.layer not "
        "in ('Ramka', 'Ramka_tonka')); k = d.header['\\$DIMSCALE']; "
        "print(e.extmin.x / k, e.extmin.y / k, e.extmax.x / k, "
        "e.extmax.y / k)\" > '" +
        (dir / "ext.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::ifstream(dir / "ext.txt") >> x0 >> y0 >> x1 >> y1;
    EXPECT_GE(x0, 20) << scale;
    EXPECT_GE(y0, 5) << scale;
    EXPECT_LE(x1, 589) << scale;
    EXPECT_LE(y1, 415) << scale;
}

TEST_F(BatchCommand, ReplayRecordsMessagesAndStops) {
    const struct {
        const char* json;
        const char* step;  // nullptr: ran to the end
        std::vector<std::string> messages;
    } cases[] = {
        // The torque T1 = P1·1000/w1 overflows. (A zero U, Z2 or Lh the file refuses now.)
        {R"({"P1": 1e300, "W1": 1e-300})", "load", {}},
        {R"({"KLoad": 1.5})", nullptr,
         {"Коефіцієнт навантаження K = 1,5 поза рекомендованим діапазоном 1,1…1,3: значення прийнято, перевірте його.",
          "Коефіцієнт навантаження K = 1,5 поза рекомендованим діапазоном 1,1…1,3: значення прийнято, перевірте його."}},
        // A grade the band does not offer stops the sizing; the load step replaces the one the
        // box shows, and a design without a grade of its own goes on with that.
        {R"({"WheelMaterial": "БрА10Ж4Н4"})", "sizing",
         {"Матеріал вінця «БрА10Ж4Н4» не підходить для швидкості ковзання Vs ≈ 11,362 м/с: оберіть "
          "БрО10Н1Ф1 або БрО10Ф1."}},
        {R"({"W1": 60})", nullptr,
         {"Матеріал вінця «БрО10Ф1» замінено на «БрА10Ж4Н4»: при швидкості ковзання Vs ≈ 3,886 м/с "
          "метод пропонує БрА10Ж4Н4 і БрА10Ж3Мц1."}},
    };
    for (const auto& c : cases) {
        calc::DesignState state;
        calc::HeadlessForm form;
        const auto stop = Replay(ParseDesignFile(nlohmann::json::parse(c.json)), state, form);
        ASSERT_EQ(stop.has_value(), c.step != nullptr) << c.json;
        if (stop) {
            EXPECT_EQ(stop->step, c.step) << c.json;
        }
        std::vector<std::string> texts;
        for (const auto& m : form.messages) texts.push_back(m.text);
        ASSERT_GE(texts.size(), c.messages.size()) << c.json;
        EXPECT_TRUE(std::equal(c.messages.begin(), c.messages.end(), texts.begin())) << c.json;
    }
}

// The cases that gave unsafe or wrong gears, replayed as tarnelo-cli replays them: the result
// before the mends in each case's name, the result now in its check.
TEST_F(BatchCommand, ReproducedCasesBeforeAndAfter) {
    using calc::DesignState;
    using calc::HeadlessForm;
    constexpr const char* kPair =
        R"("W1": 150, "U": 16, "Q": 10, "LoadMode": "важкий", "WormMaterial": "Сталь 40ХН",
           "HeatTreatment": "нормалізація", "BronzeKind": "олов'яна бронза")";
    constexpr const char* kCastIron =
        R"("P1": 2.2, "W1": 25, "U": 20, "Q": 10, "Lh": 12000, "LoadMode": "середній нормальний",
           "DriveKind": "реверсивна", "EfficiencyInput": 0.8, "WormMaterial": "Сталь 45",
           "HeatTreatment": "нормалізація", "WheelMaterial": "СЧ18",
           "CastingMethod": "у землю", "BronzeKind": "безолов'яна бронза", "BendingBasis": "teeth")";
    const struct {
        const char* name;
        std::string json;
        const char* stop;
        std::function<void(const DesignState&, const HeadlessForm&)> check;
    } cases[] = {
        {"4 kW, tin-free bronze in its band: aw 160", std::string("{\"P1\": 4, ") + kPair +
             R"(, "WheelMaterial": "БрА10Ж4Н4", "CastingMethod": "відцентровий"})",
         nullptr, [](const DesignState& s, const HeadlessForm&) { EXPECT_EQ(s.AwStd, 160); }},
        {"5.5 kW, the same bronze above 5 m/s: rated 504 MPa, aw 100 before",
         std::string("{\"P1\": 5.5, ") + kPair +
             R"(, "WheelMaterial": "БрА10Ж4Н4", "CastingMethod": "відцентровий"})",
         "sizing", [](const DesignState& s, const HeadlessForm&) { EXPECT_EQ(s.SigmaH0, 0); }},
        {"5.5 kW, a tin bronze of the band", std::string("{\"P1\": 5.5, ") + kPair + "}", nullptr,
         [](const DesignState& s, const HeadlessForm&) {
             EXPECT_EQ(s.WheelMaterial, "БрО10Ф1");
             EXPECT_EQ(s.AwStd, 200);  // more power, no smaller gear (a normalised, soft worm)
         }},
        {"Lh 30 000 h: aw 250", R"({"LoadMode": "постійний", "Lh": 30000})", nullptr,
         [](const DesignState& s, const HeadlessForm&) {
             EXPECT_EQ(s.KHL, 0.685);
             EXPECT_EQ(s.AwStd, 250);
         }},
        {"Lh 40 000 h: KHL 0.661 switched the rim to tin-free bronze, aw 160 before",
         R"({"LoadMode": "постійний", "Lh": 40000})", nullptr,
         [](const DesignState& s, const HeadlessForm&) {
             EXPECT_EQ(s.KHL, 0.67);
             EXPECT_EQ(s.BronzeKind, "олов'яна бронза");
             EXPECT_EQ(s.AwStd, 250);  // a longer life no longer gives a smaller gear
         }},
        {"U 31.5: a wheel of 31,5 teeth before", R"({"U": 31.5, "Q": 8})", nullptr,
         [](const DesignState& s, const HeadlessForm&) {
             EXPECT_EQ(s.Z2, 32);
             EXPECT_EQ(s.UActual, 32);
         }},
        {"negative shift: -0,158730158730158 before",
         R"({"P1": 3, "W1": 100, "U": 16, "Q": 8, "WheelMaterial": "БрА10Ж4Н4", "CastingMethod": "у кокіль"})",
         nullptr,
         [](const DesignState& s, const HeadlessForm& form) {
             EXPECT_EQ(form.text("Label44"), "−0,159");
             EXPECT_EQ(s.Aw, 125);
         }},
        {"shift to one decimal: x 0,4 and aw 160,02 before",
         R"({"P1": 5.5, "W1": 150, "U": 10, "Q": 10, "EfficiencyInput": 0.88, "WheelMaterial": "БрА10Ж4Н4", "CastingMethod": "відцентровий"})",
         nullptr,
         [](const DesignState& s, const HeadlessForm&) {
             EXPECT_EQ(s.X, 0.397);
             EXPECT_EQ(s.Aw, 160);
         }},
        {"underloaded cast-iron gear: \"не забезпечується\" before", std::string("{") + kCastIron + "}",
         nullptr,
         [](const DesignState& s, const HeadlessForm& form) {
             // At the actual Vs 1.59 the allowable stress is higher than at Vs' 1.19: underloaded.
             EXPECT_EQ(form.text("fcLabel138"),
                       "Стійкість зубців проти заїдання і втомного викришування " +
                           std::string(s.SigmaH < 0.85 * s.SigmaHAllow ? "забезпечується, передача недовантажена"
                                                                       : "забезпечується"));
         }},
        {"module 6,3 picked: d2 250 of the module 5 before, then x = -6,1 with a verdict",
         R"({"ModulePick": "6,3"})", nullptr,
         [](const DesignState& s, const HeadlessForm& form) {
             EXPECT_EQ(s.M, 5);  // refused: no standard tool cuts it
             EXPECT_EQ(s.D2, 250);
             EXPECT_EQ(form.text("ComboBox9"), "5");
         }},
        {"module 8 picked: x = -11,5 with \"забезпечується\" and a drawing before",
         R"({"ModulePick": "8"})", nullptr,
         [](const DesignState& s, const HeadlessForm&) {
             EXPECT_EQ(s.M, 5);
             EXPECT_EQ(s.X, 0.5);
         }},
        {"cast-iron wheel's material: \"безолов'яна бронза\" before", std::string("{") + kCastIron + "}",
         nullptr,
         [](const DesignState& s, const HeadlessForm&) { EXPECT_EQ(s.StampMaterial, "СЧ18 ГОСТ 1412-85"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignState state;
        HeadlessForm form;
        const auto stop = Replay(ParseDesignFile(nlohmann::json::parse(c.json)), state, form);
        ASSERT_EQ(stop.has_value(), c.stop != nullptr);
        if (stop) {
            EXPECT_EQ(stop->step, c.stop);
        }
        c.check(state, form);
    }
}

TEST_F(BatchCommand, StoppedStepIsWrittenWithExitOne) {
    const fs::path out = dir / "out";
    // The torque T1 = P1·1000/w1 overflows.
    ASSERT_EQ(Run(Write("d.json", R"({"P1": 1e300, "W1": 1e-300})"), out), 1);
    const auto r = Results(out);
    EXPECT_EQ(r["stopped"]["step"], "load");
    EXPECT_EQ(r["state"]["P2"], 8.2e299);
    EXPECT_EQ(r["messages"].back()["kind"], "error");
    EXPECT_EQ(r["messages"].back()["text"], r["stopped"]["error"]);
    EXPECT_EQ(r["conclusions"][0], "");
}

TEST_F(BatchCommand, MalformedFilesWriteNothing) {
    const struct {
        const char* content;
        const char* mentions;
    } cases[] = {
        {"{not json", "JSON"},
        {"[1, 2]", "об'єкт"},
        // A number beyond the doubles aborted the command.
        {R"({"Q": 10, "P1": 1e400})", "ключ \"P1\": значення 1e400"},
        // Unknown catalogue texts were kept or ended in a division by zero.
        {R"({"LoadMode": "помірний"})", "\"помірний\" немає в переліку; допустимі: «легкий» (light)"},
        {R"({"DriveKind": "x"})", "«нереверсивна» (non-reversing), «реверсивна» (reversing)"},
        {R"({"WormMaterial": "Сталь 55"})", "\"Сталь 55\""},
        {R"({"HeatTreatment": "гартування"})", "\"HeatTreatment\""},
        {R"({"WheelMaterial": "БрО10"})", "«БрО10Ф1» (BrO10F1)"},
        {R"({"CastingMethod": "лиття"})", "«у землю» (sand)"},
        {R"({"BronzeKind": "латунь"})", "«безолов'яна бронза» (tin-free)"},
        // Any module was taken: -5 passed the fatigue check, 99999 drew negative diameters.
        {R"({"ModulePick": "-5"})", "\"-5\" не є стандартним модулем; допустимі: \"2\", \"2,5\""},
        {R"({"ModulePick": "99999"})", "\"ModulePick\""},
        {R"({"format": "other", "P1": 1})", "іншого формату"},
        {R"({"format": "tarnelo-design", "version": 2})", "версії 2"},
        {R"({"format": "tarnelo-design"})", "\"version\""},
        {R"({"P1": "10"})", "\"P1\""},
        {R"({"Power": 10})", "\"Power\""},
        {R"({"WormMaterial": 45})", "\"WormMaterial\""},
        {R"({"BendingBasis": "steel"})", "\"BendingBasis\""},
        {R"({"Requirements": "one line"})", "\"Requirements\""},
        {R"({"StampMass": "1\n2"})", "\"StampMass\""},
        // Values the calculation cannot use, which the window refuses too: they were used, or
        // replaced by the start value without a word (P1 became 10).
        {R"({"EfficiencyInput": 1.5})",
         "ключ \"EfficiencyInput\": значення 1.5 поза межами, у яких можливий розрахунок; допустимі: "
         "більше 0 і менше 1"},
        {R"({"P1": 1.7976931348623157e308})", "ключ \"P1\""},
        {R"({"U": 0})", "ключ \"U\": значення 0"},
        {R"({"Z2": 0})", "ключ \"Z2\": значення 0"},
        {R"({"Lh": 0})", "ключ \"Lh\": значення 0"},
        {R"({"Z2": 50.5})", "ключ \"Z2\": значення 50.5"},
        {R"({"Z2": 51})", "допустимі: ціле число, найближче до z1·u = 2·25 = 50 (50)"},
        {R"({"AmbientTemp": -300})", "більше −273,15"},
        {R"({"KLoad": 0})", "ключ \"KLoad\""},
        {R"({"HeatTransferCoef": -1})", "ключ \"HeatTransferCoef\""},
        {R"({"Cv": 1.2})", "ключ \"Cv\""},
    };
    for (const auto& c : cases) {
        const fs::path out = dir / "out";
        std::string err;
        EXPECT_EQ(Run(Write("bad.json", c.content), out, &err), 2) << c.content;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(fs::exists(out)) << c.content;
    }
    std::string err;
    EXPECT_EQ(Run(dir / "missing.json", dir / "out", &err), 2);
}

TEST_F(BatchCommand, ExistingFolderIsUsedNotWiped) {
    const fs::path out = dir / "out";
    fs::create_directories(out);
    Write("out/keep.txt", "mine");
    ASSERT_EQ(Run(Write("d.json", "{}"), out), 0);
    EXPECT_TRUE(fs::exists(out / "keep.txt"));
    EXPECT_TRUE(fs::exists(out / "results.json"));
    for (const auto& entry : fs::directory_iterator(out)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarnelo::cli
