// The batch command: replaying design files, results.json, exit status, malformed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <QFile>
#include <QXmlStreamReader>

#include "cad/BuiltInDrawingApp.h"
#include "cli/BatchRun.h"
#include "calc/DesignFile.h"
#include "drawing/DrawWormWheel.h"
#include "report/Report.h"

namespace tarnelo::cli {
namespace {

namespace fs = std::filesystem;

class BatchCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnelo-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    fs::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }

    // The shell command of one run, stderr to `errFile`; the creation dates pinned, so that two
    // runs of one design write the same bytes.
    static std::string Command(const fs::path& design, const fs::path& out, const fs::path& errFile) {
        return std::string("SOURCE_DATE_EPOCH=1700000000 '") + TARNELO_CLI + "' '" +
               design.string() + "' --out '" + out.string() + "' 2>'" + errFile.string() + "'";
    }

    // Runs the executable; returns its exit status, stderr in `err`.
    int Run(const fs::path& design, const fs::path& out, std::string* err = nullptr) {
        const fs::path errFile = dir / "stderr.txt";
        const std::string command = Command(design, out, errFile);
        const int status = std::system(command.c_str());
        if (err) {
            std::stringstream buffer;
            buffer << std::ifstream(errFile).rdbuf();
            *err = buffer.str();
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static nlohmann::ordered_json Results(const fs::path& out) {
        return nlohmann::ordered_json::parse(std::ifstream(out / "results.json"));
    }

    fs::path dir;
};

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
    EXPECT_NE(error.find("x = -24 поза межами −1 ≤ x ≤ 1"), std::string::npos) << error;
    EXPECT_NE(error.find("змініть U, Z1 або aw"), std::string::npos) << error;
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
          "придатні лише БрА10Ж4Н4 і БрА10Ж3Мц1."}},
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
             EXPECT_EQ(form.text("Label44"), "-0,159");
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
        {R"({"Z2": 51})", "допустимі: ціле число, найближче до Z1·U = 2·25 = 50 (50)"},
        {R"({"AmbientTemp": -300})", "більше -273,15"},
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

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A command line as the shell runs it; returns the exit status, stdout and stderr.
struct Outcome {
    int status;
    std::string out, err;
};
Outcome Shell(const fs::path& dir, const std::string& arguments) {
    const std::string command = "SOURCE_DATE_EPOCH=1700000000 '" + std::string(TARNELO_CLI) + "' " + arguments +
                                " >'" + (dir / "stdout.txt").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    auto read = [](const fs::path& file) {
        std::stringstream buffer;
        buffer << std::ifstream(file).rdbuf();
        return buffer.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(dir / "stdout.txt"), read(dir / "stderr.txt")};
}

TEST_F(BatchCommand, VersionAndHelpPrintAndExit) {
    const Outcome version = Shell(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tarnelo-cli 1.")) << version.out;
    EXPECT_EQ(version.err, "");
    const Outcome help = Shell(dir, "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--note", "--variants", "--all-grades", "--version", "Exit status", "standard input"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

// A design on standard input gives the same files as the same design named on the command line.
TEST_F(BatchCommand, DesignFromStandardInput) {
    const fs::path design = fs::path(TARNELO_EXAMPLES) / "four-threads.json";
    ASSERT_EQ(Run(design, dir / "named"), 0);
    const Outcome piped = Shell(dir, "- --out '" + (dir / "piped").string() + "' <'" + design.string() + "'");
    ASSERT_EQ(piped.status, 0) << piped.err;
    for (const char* file : {"results.json", "drawing.scr", "drawing.svg"}) {
        EXPECT_EQ(Bytes(dir / "piped" / file), Bytes(dir / "named" / file)) << file;
    }
    // A malformed design on standard input: exit 2, named as such, nothing written.
    const fs::path malformed = Write("bad.json", R"({"P1": "10"})");
    const Outcome bad = Shell(dir, "- --out '" + (dir / "bad").string() + "' <'" + malformed.string() + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.starts_with("tarnelo-cli: стандартний вхід: ключ \"P1\"")) << bad.err;
    EXPECT_FALSE(fs::exists(dir / "bad"));
}

// A wrong command line: exit 2, the reason in Ukrainian and where to read more, nothing written.
TEST_F(BatchCommand, ArgumentErrorsInUkrainian) {
    const std::string design = "'" + (fs::path(TARNELO_EXAMPLES) / "start-design.json").string() + "'";
    const std::string out = "'" + (dir / "out").string() + "'";
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"", "не вказано файл проєкту"},
        {design, "не вказано теку результатів: --out ТЕКА"},
        {design + " --out", "параметр --out потребує назви теки"},
        {design + " --out " + out + " --colour", "невідомий параметр «--colour»"},
        {design + " " + design + " --out " + out, "зайвий аргумент"},
    };
    for (const auto& c : cases) {
        const Outcome o = Shell(dir, c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_TRUE(o.err.starts_with(std::string("tarnelo-cli: ") + c.says)) << o.err;
        EXPECT_TRUE(o.err.ends_with("Докладніше: tarnelo-cli --help\n")) << o.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << c.arguments;
    }
}

// The entities of a kind in a DXF file ("LINE", "TEXT").
int CountEntities(const fs::path& dxf, const std::string& kind) {
    std::istringstream in(Bytes(dxf));
    int count = 0;
    std::string previous, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kind && previous == "  0") ++count;
        if (line == kind && previous == "0") ++count;
        previous = line;
    }
    return count;
}

bool WellFormedXml(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) xml.readNext();
    return !xml.hasError();
}

const std::set<std::string> kOutputs = {"drawing.dxf", "drawing.pdf", "drawing.scr",
                                        "drawing.svg", "report.xlsx", "results.json",
                                        "worm.dxf",    "worm.pdf",    "worm.scr",
                                        "worm.svg"};

// The reproducers of the hostile-input campaign: typed text drawn as a command after points beyond
// the sheet, entries of mirror commands, texts XML cannot hold.
TEST_F(BatchCommand, HostileInputReproducers) {
    const fs::path plain = dir / "plain";
    ASSERT_EQ(Run(Write("plain.json", "{}"), plain), 0);
    std::string mirrors;
    for (int i = 0; i < 12; ++i) mirrors += "_.mirror _w 0,0 594,420  0,210 1,210 _n ";
    const struct {
        const char* name;
        std::string json;
        int exit;
        const char* said;  // on stderr
    } cases[] = {
        {"q 1e6: points beyond the sheet, a typed line drawn, exit 0 before",
         R"({"Q": 1e6, "StampDeveloper": "_.line 1,1 590,410"})", 1,
         "колесо не можна нарізати стандартним інструментом"},
        {"a typed line is a text", R"({"StampDeveloper": "_.line 1,1 590,410"})", 0, nullptr},
        {"twelve mirrors in one entry: 12 s and 342 MB before",
         R"({"StampDeveloper": ")" + mirrors + R"(", "Requirements": [")" + mirrors + R"("]})", 0,
         nullptr},
        {"U+FFFE and U+FFFF: an unreadable SVG before",
         R"({"StampDrawingTitle": "Колесо\uFFFE", "Requirements": ["1. x\uFFFF"]})", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir / "out";
        fs::remove_all(out);
        std::string err;
        ASSERT_EQ(Run(Write("d.json", c.json), out, &err), c.exit) << err;
        if (c.said) {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
            EXPECT_EQ(Names(out), (std::set<std::string>{"results.json"}));
            EXPECT_EQ(Results(out)["stopped"]["step"], "sizing");
            continue;
        }
        EXPECT_EQ(Names(out), kOutputs);
        EXPECT_TRUE(Results(out)["drawing"]["rejected"].empty());
        EXPECT_EQ(CountEntities(out / "drawing.dxf", "LINE"),
                  CountEntities(plain / "drawing.dxf", "LINE"));
        EXPECT_TRUE(WellFormedXml(out / "drawing.svg"));
        EXPECT_EQ(Bytes(out / "drawing.svg").find("\xEF\xBF\xBE"), std::string::npos);
    }
}

// A link planted at any name the run writes, or at an old fixed temporary name, is replaced, never
// followed; the temporaries a killed run left go.
TEST_F(BatchCommand, PlantedLinksWriteNothingOutsideTheFolder) {
    const fs::path out = dir / "out";
    const fs::path outside = dir / "outside.txt";
    fs::create_directories(out);
    Write("outside.txt", "not the program's");
    for (const std::string& name : kOutputs) fs::create_symlink(outside, out / name);
    fs::create_symlink(outside, out / "drawing.svg.part");
    Write("out/.tarnelo-0123456789abcdef.tmp", "half of a killed run's drawing");
    ASSERT_EQ(Run(Write("d.json", "{}"), out), 0);
    EXPECT_EQ(Bytes(outside), "not the program's");
    for (const std::string& name : kOutputs) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / name))) << name;
    std::set<std::string> expected = kOutputs;
    expected.insert("drawing.svg.part");
    EXPECT_EQ(Names(out), expected);
}

// Two runs of different designs into one folder at once: every file is whole and one run's, and
// no temporary stays behind.
TEST_F(BatchCommand, TwoRunsIntoOneFolderLeaveWholeFilesOfOneRun) {
    const fs::path designs[2] = {fs::path(TARNELO_EXAMPLES) / "start-design.json",
                                 fs::path(TARNELO_EXAMPLES) / "four-threads.json"};
    std::map<std::string, std::string> alone[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path out = dir / ("alone" + std::to_string(k));
        ASSERT_EQ(Run(designs[k], out), 0);
        for (const std::string& name : kOutputs) alone[k][name] = Bytes(out / name);
    }
    ASSERT_NE(alone[0]["drawing.pdf"], alone[1]["drawing.pdf"]);
    const fs::path shared = dir / "shared";
    const std::string both = "(" + Command(designs[0], shared, dir / "err0.txt") + ") & a=$!; (" +
                             Command(designs[1], shared, dir / "err1.txt") +
                             ") & b=$!; wait $a && wait $b";
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(std::system(("bash -c '" + [&] {
                                   std::string quoted;
                                   for (char ch : both) quoted += ch == '\'' ? "'\\''" : std::string(1, ch);
                                   return quoted;
                               }() + "'").c_str()),
                  0);
        EXPECT_EQ(Names(shared), kOutputs);
        for (const std::string& name : kOutputs) {
            const std::string bytes = Bytes(shared / name);
            EXPECT_TRUE(bytes == alone[0][name] || bytes == alone[1][name]) << name;
        }
    }
}

// The shell's exit status of a command line.
int Shell(const std::string& line) {
    const int status = std::system(("bash -c '" + [&] {
                                        std::string quoted;
                                        for (char ch : line) quoted += ch == '\'' ? "'\\''" : std::string(1, ch);
                                        return quoted;
                                    }() + "'").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = entry.is_regular_file() ? Bytes(entry.path()) : "<folder>";
    }
    return files;
}

// The second hostile-input campaign, one row each: what went wrong before in the name, the exit
// status and what the folder holds afterwards now. Every row starts from the files of a run of
// the start design with --note in the folder.
TEST_F(BatchCommand, OwnedFolderAndBoundedInputReproducers) {
    const fs::path start = fs::path(TARNELO_EXAMPLES) / "start-design.json";
    const std::string cli = std::string("SOURCE_DATE_EPOCH=1700000000 '") + TARNELO_CLI + "' ";
    const fs::path out = dir / "out";
    const std::string outArg = " --out '" + out.string() + "' 2>'" + (dir / "err.txt").string() + "'";
    const std::string deep = "{\"Requirements\": " + std::string(90000, '[') + std::string(90000, ']') + "}";
    const std::string escapes = R"({"StampScale": "\u001b]0;title\u0007\u001b[2J"})";
    enum class After { Kept, Replaced, NoteGone };
    const struct {
        const char* name;
        std::string setup;  // shell lines run before, in the test's folder
        std::string arguments;  // after the command, before --out
        int exit;
        After after;
        const char* said;  // on stderr
    } cases[] = {
        {"90 000 levels: exit 139 before", "", "'" + Write("deep.json", deep).string() + "'", 2, After::Kept,
         "ключ \"Requirements\": вкладеність глибша за 16"},
        {"a key twice: the last won, exit 0", "", "'" + Write("dup.json", R"({"P1": 5, "P1": 6})").string() + "'", 2,
         After::Kept, "ключ \"P1\" повторюється"},
        {"a NUL ended the file silently", "", "'" + Write("nul.json", std::string("{}\0{\"P1\": 1}", 13)).string() + "'",
         2, After::Kept, "нульовий байт"},
        {"cp1251 text: only a position", "", "'" + Write("cp.json", "{\"StampChief\": \"\xCF\xE5\xF2\xF0\xEE\"}").string() + "'",
         2, After::Kept, "не в кодуванні UTF-8"},
        {"/dev/zero reached 4.1 GB", "", "/dev/zero", 2, After::Kept, "не звичайний файл"},
        {"a FIFO hung", "mkfifo fifo", "fifo", 2, After::Kept, "не звичайний файл"},
        {"a 1 MB entry with --note took over 60 s",
         "", "'" + Write("long.json", "{\"StampDeveloper\": \"" + std::string(1 << 20, 'x') + "\"}").string() + "' --note",
         2, After::Kept, "файл завеликий"},
        {"an entry of 500 characters with --note runs",
         "", "'" + Write("limit.json", "{\"StampDeveloper\": \"" + std::string(500, 'x') + "\", \"Requirements\": [\"" +
                                           std::string(2000, 'y') + "\"]}").string() + "' --note",
         0, After::Replaced, nullptr},
        {"an unknown key of 1 MB went whole onto one stderr line", "",
         "'" + Write("key.json", "{\"" + std::string((1 << 20) - 10, 'k') + "\": 1}").string() + "'", 2, After::Kept,
         "невідомий ключ \"kkkk"},
        {"ESC ] 0 ; BEL ESC [2J set the title and cleared the screen", "", "'" + Write("esc.json", escapes).string() + "'",
         0, After::NoteGone, "title\\x07\\x1B[2J» не прочитано"},
        {"a folder named note.pdf was deleted", "rm out/note.pdf && mkdir out/note.pdf",
         "'" + start.string() + "'", 0, After::NoteGone, nullptr},
        {"a folder at an output's name stops before anything moves", "rm out/note.pdf && mkdir out/note.pdf",
         "'" + start.string() + "' --note", 1, After::Kept, "залишено без змін"},
        {"a busy folder with --no-wait", "exec 8<out && flock 8", "--no-wait '" + start.string() + "'", 3, After::Kept,
         "зайнята іншим запуском"},
        {"a full disk deleted the earlier report, drawing and note", "trap '' XFSZ; ulimit -f 30",
         "'" + start.string() + "' --note", 1, After::Kept, "перевищує дозволений розмір"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(out);
        ASSERT_EQ(Run(start, out), 0);
        ASSERT_EQ(Shell(cli + "'" + start.string() + "' --note" + outArg), 0);
        const auto before = Contents(out);
        const int status = Shell("cd '" + dir.string() + "' && " + c.setup + (c.setup.empty() ? "" : " && ") +
                                 cli + c.arguments + outArg);
        const std::string err = Bytes(dir / "err.txt");
        EXPECT_EQ(status, c.exit) << err;
        if (c.said) EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos);
        EXPECT_EQ(err.find("[ERROR]"), std::string::npos) << err;
        EXPECT_EQ(err.find("filesystem error"), std::string::npos) << err;
        EXPECT_LT(err.size(), 4000u);
        const auto after = Contents(out);
        if (c.after == After::Kept) {
            auto expected = before;
            if (c.setup.find("mkdir out/note.pdf") != std::string::npos) expected["note.pdf"] = "<folder>";
            EXPECT_TRUE(after == expected);
        } else if (c.after == After::NoteGone) {
            // A user's folder of that name stays, and so does a link: only files go.
            EXPECT_EQ(fs::is_directory(out / "note.pdf"), c.setup.find("mkdir") != std::string::npos);
            EXPECT_FALSE(fs::exists(out / "note.odt"));
        } else {
            EXPECT_EQ(Names(out), (std::set<std::string>{"drawing.dxf", "drawing.pdf", "drawing.scr", "drawing.svg",
                                                         "note.odt", "note.pdf", "report.xlsx", "results.json", "worm.dxf",
                                                         "worm.pdf", "worm.scr", "worm.svg"}));
        }
        for (const auto& [name, bytes] : after) EXPECT_FALSE(name.starts_with(".tarnelo")) << name;
    }
}

// A run that stops and a run that succeeds into one folder at once, 20 rounds: the folder holds
// the whole set of one of them (the stopped run's clean-up deleted the other's report, and
// results.json of one design stood beside the drawing of the other).
TEST_F(BatchCommand, ConcurrentRunsLeaveTheSetOfOneRun) {
    const fs::path designs[2] = {fs::path(TARNELO_EXAMPLES) / "four-threads.json", Write("stops.json", R"({"P1": 0.05, "U": 63, "Q": 25})")};
    std::map<std::string, std::string> alone[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path out = dir / ("alone" + std::to_string(k));
        Run(designs[k], out);
        alone[k] = Contents(out);
    }
    const fs::path shared = dir / "shared";
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Run(fs::path(TARNELO_EXAMPLES) / "start-design.json", shared);  // an earlier set to replace
        Shell("(" + Command(designs[0], shared, dir / "err0.txt") + ") & (" +
              Command(designs[1], shared, dir / "err1.txt") + ") & wait");
        const auto now = Contents(shared);
        EXPECT_TRUE(now == alone[0] || now == alone[1]);
    }
}

// A disk that fills while a run writes, 20 rounds, each filling it at another point: a file size
// limit from 1 kB up to past the largest file, with and without the note, fails the report, the
// note or the drawing at different places in them. A failed run leaves the earlier set (another
// design's files, the worm's among them) as it was byte for byte and no temporary; a run that
// fits puts its whole set in place.
TEST_F(BatchCommand, FullDiskAtAnyPointKeepsTheEarlierSet) {
    const fs::path start = fs::path(TARNELO_EXAMPLES) / "start-design.json";
    const fs::path next = fs::path(TARNELO_EXAMPLES) / "four-threads.json";
    const fs::path out = dir / "out";
    const fs::path err = dir / "err.txt";
    ASSERT_EQ(Shell(Command(start, out, err) + " --note"), 0);
    const auto earlier = Contents(out);
    // The new set with and without the note, the worm left out: a round is short.
    std::map<std::string, std::string> whole[2];
    std::size_t largest = 0;
    for (int note = 0; note < 2; ++note) {
        const fs::path alone = dir / ("alone" + std::to_string(note));
        ASSERT_EQ(Shell(Command(next, alone, err) + " --no-worm" + (note ? " --note" : "")), 0);
        whole[note] = Contents(alone);
        for (const auto& [name, bytes] : whole[note]) largest = std::max(largest, bytes.size());
    }
    const std::size_t top = largest / 1024 + 2;  // kB: every file fits
    std::set<std::string> failedAt;
    int fitted = 0;
    for (int round = 0; round < 20; ++round) {
        const std::size_t limit = 1 + round * (top - 1) / 19;
        const int note = round % 2;
        SCOPED_TRACE("ulimit -f " + std::to_string(limit) + (note ? " --note" : ""));
        fs::remove_all(out);
        fs::create_directories(out);
        for (const auto& [name, bytes] : earlier) std::ofstream(out / name, std::ios::binary) << bytes;
        const int status = Shell("trap '' XFSZ; ulimit -f " + std::to_string(limit) + "; " +
                                 Command(next, out, err) + " --no-worm" + (note ? " --note" : ""));
        const std::string said = Bytes(err);
        const auto now = Contents(out);
        if (status == 0) {
            ++fitted;
            EXPECT_TRUE(now == whole[note]);
            continue;
        }
        EXPECT_EQ(status, 1) << said;
        EXPECT_TRUE(now == earlier) << said;
        EXPECT_NE(said.find("залишено без змін"), std::string::npos) << said;
        // "Не вдалося записати файл «…/report.xlsx»: …": the file the disk filled in.
        const std::size_t name = said.find("записати файл «");
        const std::size_t end = said.find("»", name);
        ASSERT_NE(end, std::string::npos) << said;
        failedAt.insert(fs::path(said.substr(name, end - name)).filename());
    }
    EXPECT_GT(fitted, 0);
    EXPECT_GE(failedAt.size(), 3u) << ::testing::PrintToString(failedAt);
}

}  // namespace
}  // namespace tarnelo::cli

namespace tarnelo::cli {
namespace {

namespace fs = std::filesystem;

// The lines of a CSV text without their CR LF.
std::vector<std::string> CsvLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(VariantsCommand, WritesEveryCandidateValidFirstAndSaysWhenNoneIsValid) {
    const fs::path dir = fs::temp_directory_path() / "tarnelo-cli-variants";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = [&](const std::string& design, const fs::path& out, std::string& err, std::string flags = "") {
        std::ofstream(dir / "design.json") << design;
        const std::string command = std::string("'") + TARNELO_CLI + "' '" + (dir / "design.json").string() +
                                    "' --variants" + flags + " --out '" + out.string() + "' 2>'" +
                                    (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        std::stringstream buffer;
        buffer << std::ifstream(dir / "err.txt").rdbuf();
        err = buffer.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    // Half a kilowatt: some gears pass.
    std::string err;
    ASSERT_EQ(run(R"({"P1": 0.5})", dir / "light", err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_FALSE(fs::exists(dir / "light" / "results.json"));
    const std::vector<std::string> lines = CsvLines(dir / "light" / "variants.csv");
    const auto json = nlohmann::ordered_json::parse(std::ifstream(dir / "light" / "variants.json"));
    ASSERT_EQ(lines.front(),
              "WheelMaterial,CastingMethod,WormMaterial,HeatTreatment,BendingBasis,Z1,Z2,Q,ModuleCoef,Aw,M,X,"
              "Da2,B2,Efficiency,SigmaHRatio,SigmaFRatio,OilTemp,RimMass,DaM2,Cooling,valid,failed,Miss,Steels");
    ASSERT_EQ(lines.size(), json["gears"].get<std::size_t>() + 1);
    const auto valid = json["valid"].get<std::size_t>();
    ASSERT_GT(valid, 0U);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].find(",true,") != std::string::npos, i <= valid) << lines[i];
    }
    // The first row as JSON and as CSV: the same numbers, "." as the decimal point.
    const auto& first = json["variants"][0];
    EXPECT_EQ(first["failed"].size(), 0U);
    std::ostringstream expected;
    expected << first["WheelMaterial"].get<std::string>() << ',' << first["CastingMethod"].get<std::string>()
             << ',';
    EXPECT_TRUE(lines[1].starts_with(expected.str())) << lines[1];
    std::vector<std::string> cells;
    std::stringstream row(lines[1]);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    ASSERT_GE(cells.size(), 21U);
    EXPECT_EQ(std::stod(cells[9]), first["Aw"].get<double>());
    EXPECT_EQ(std::stod(cells[10]), first["M"].get<double>());
    EXPECT_EQ(std::stod(cells[17]), first["OilTemp"].get<double>());
    EXPECT_EQ(cells[14], "0.799");  // the efficiency as the window shows it
    // A failed row names what failed, quoted where the text has a comma.
    EXPECT_NE(lines.back().find(",false,"), std::string::npos);

    // The workbook beside it: the same table, numbers as numbers, the header frozen.
    const std::string check = std::string("/usr/bin/python3 -c \"import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active; ") +
                              "assert ws.freeze_panes=='A2', ws.freeze_panes; " +
                              "assert isinstance(ws['J2'].value,(int,float)), ws['J2'].value; " +
                              "assert ws.max_row==" + std::to_string(lines.size()) + ", ws.max_row\" '" +
                              (dir / "light" / "variants.xlsx").string() + "'";
    EXPECT_EQ(std::system(check.c_str()), 0);

    // The start load: fins, a fan or a larger centre distance make some gears pass.
    ASSERT_EQ(run("{}", dir / "start", err), 0);
    EXPECT_EQ(err, "");
    const auto start = nlohmann::ordered_json::parse(std::ifstream(dir / "start" / "variants.json"));
    EXPECT_GT(start["valid"].get<std::size_t>(), 0U);
    ASSERT_EQ(run("{}", dir / "all", err, " --all-grades"), 0);
    EXPECT_GT(CsvLines(dir / "all" / "variants.csv").size(), CsvLines(dir / "start" / "variants.csv").size());

    // The load step stops (T1 overflows) and nothing is searched.
    ASSERT_EQ(run(R"({"P1": 1e300, "W1": 1e-300})", dir / "stopped", err), 1);
    EXPECT_EQ(CsvLines(dir / "stopped" / "variants.csv").size(), 1U);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnelo::cli
