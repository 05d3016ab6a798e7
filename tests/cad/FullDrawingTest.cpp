// The start design's whole command text on the template: no rejected answer, six hatches, the
// nineteen dimensions, every text; the files written and the DXF audited by ezdxf.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cad/CommandInterpreter.h"
#include "cad/ExportDrawing.h"
#include "cad/SheetTemplate.h"
#include "calc/FormDefaults.h"
#include "calc/HeadlessForm.h"
#include "calc/Steps.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/WheelDrawing.h"

namespace tarnelo::cad {
namespace {

// The start values taken through tabs 1, 2 and 4 and the title block stored, as a user would.
std::string StartDesignText() {
    calc::DesignState state;
    calc::HeadlessForm form;
    calc::ResetToDefaults(state, form);
    calc::Edit3Exit(state, form);
    EXPECT_TRUE(calc::Button4Click(state, form).ok);
    EXPECT_TRUE(calc::Button6Click(state, form).ok);
    EXPECT_TRUE(calc::Button5Click(state, form).ok);
    calc::Button1Click(state, form);
    std::string memo;
    for (const auto& c : calc::kFormStartTexts)
        if (c.control == "Memo1") memo = c.text;
    drawing::WheelDrawing w = drawing::ComputeWheelDrawing(state);
    return drawing::BuildDrawingText(state, w, drawing::SplitLines(memo));
}

// The texts the command text asks for: every non-empty answer after "_.-text" and its three.
std::vector<std::string> TextAnswers(const std::string& text) {
    std::vector<std::string> answers, texts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1)
        answers.push_back(text.substr(start, end - start));
    for (std::size_t i = 0; i + 4 < answers.size(); ++i)
        if (answers[i] == "_.-text" && !answers[i + 4].empty()) texts.push_back(answers[i + 4]);
    return texts;
}

TEST(FullDrawing, StartDesignDrawsWithoutRejectedAnswers) {
    std::string text = StartDesignText();
    Drawing d = LoadSheetTemplate(TARNELO_TEMPLATE);
    CommandInterpreter interpreter(d);
    interpreter.Run(text);
    for (const RejectedAnswer& r : interpreter.Rejected()) ADD_FAILURE() << DescribeRejected(r);

    int hatches = 0, linear = 0, radius = 0;
    std::vector<std::string> texts;
    for (const Entity& e : d.entities) {
        if (const auto* h = std::get_if<HatchShape>(&e.shape)) {
            ++hatches;
            EXPECT_EQ(e.layer, "Shtrichovka");
            EXPECT_FALSE(h->lines.empty());
        }
        if (const auto* dim = std::get_if<DimensionShape>(&e.shape)) {
            (dim->kind == DimensionShape::Kind::Radius ? radius : linear)++;
            EXPECT_EQ(e.layer, "Razmery");
        }
        if (const auto* t = std::get_if<TextShape>(&e.shape); t && e.id != 0) {
            texts.push_back(t->text);
            EXPECT_EQ(e.layer, "Text");
        }
    }
    EXPECT_EQ(hatches, 6);
    EXPECT_EQ(linear, 18);  // steps 58 to 76 without the radius of step 74
    EXPECT_EQ(radius, 1);
    EXPECT_EQ(texts, TextAnswers(text));
}

TEST(FullDrawing, ExportedFilesAndAuditedDxf) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "cad_full_drawing";
    std::filesystem::create_directories(dir);
    auto rejected = ExportDrawing(StartDesignText(), TARNELO_TEMPLATE, dir);
    EXPECT_TRUE(rejected.empty());
    for (const char* name : {"drawing.dxf", "drawing.svg", "drawing.pdf"}) {
        ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
        EXPECT_GT(std::filesystem::file_size(dir / name), 1000u) << name;
        EXPECT_FALSE(std::filesystem::exists(dir / (std::string(name) + ".part"))) << name;
    }
    std::string command =
        "/usr/bin/python3 " TARNELO_AUDIT_SCRIPT " " + (dir / "drawing.dxf").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("errors=0 fixes=0"), std::string::npos) << output;
    EXPECT_NE(output.find("'HATCH': 6"), std::string::npos) << output;
    EXPECT_NE(output.find("'DIMENSION': 19"), std::string::npos) << output;
}

TEST(FullDrawing, UnwritableOutputIsAnErrorNamingThePath) {
    EXPECT_THROW(ExportDrawing("_.line\r0,0\r1,1\r\r", TARNELO_TEMPLATE, "/nonexistent/out"),
                 std::runtime_error);
    try {
        ExportDrawing("", "/nonexistent/tarnelo.dxf", ::testing::TempDir());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/tarnelo.dxf"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarnelo::cad
