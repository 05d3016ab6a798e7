// Tests of the drawing command text: the start design against its reviewed expected text, and
// the forms the command line depends on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "ScriptAnswers.h"
#include "StartDesign.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/DrawingScript.h"

namespace tarnelo::drawing {
namespace {

using testing::Answers;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The expected file shows each CR as a line break, so that a review reads one answer a line.
std::string Readable(std::string text) {
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    return text;
}

// The whole text of the start design, title block and requirements included, at its own
// scale 1:2 and at 1:1, 1:2,5 and 1:4 (the sheet enlarged by k, the views at full size). Set
// TARNELO_REGENERATE=1 to rewrite the expected files after reviewing the change (and their
// renders); on a mismatch the actual text is kept beside the build's test for a diff.
TEST(DrawingText, StartDesignMatchesTheReviewedTextAtEachScale) {
    const std::pair<const char*, const char*> scales[] = {
        {"1:2", "start_design"},
        {"1:1", "start_design_1-1"},
        {"1:2,5", "start_design_1-2,5"},
        {"1:4", "start_design_1-4"},
    };
    for (const auto& [scale, name] : scales) {
        SCOPED_TRACE(scale);
        testing::StartDesign design;
        design.state.StampScale = scale;
        const WheelDrawing w = ComputeWheelDrawing(design.state);
        EXPECT_TRUE(w.Notes.empty()) << w.Notes.front();
        const std::string text =
            BuildDrawingText(design.state, w, SplitLines(design.form.text("Memo1")));
        ASSERT_EQ(text.find('\n'), std::string::npos) << "an answer holds a line break";

        const std::string expectedPath =
            std::string(TARNELO_DRAWING_EXPECTED_DIR) + "/" + name + ".expected.txt";
        const std::string actualPath =
            std::string(TARNELO_DRAWING_ACTUAL_DIR) + "/" + name + ".actual.txt";
        if (const char* regenerate = std::getenv("TARNELO_REGENERATE");
            regenerate && std::string(regenerate) == "1") {
            WriteFile(expectedPath, Readable(text));
            continue;
        }
        const std::string expected = ReadFile(expectedPath);
        ASSERT_FALSE(expected.empty()) << "missing " << expectedPath;
        if (Readable(text) != expected) {
            WriteFile(actualPath, Readable(text));
            ADD_FAILURE() << "command text differs; diff " << expectedPath << " " << actualPath;
            continue;
        }
        std::remove(actualPath.c_str());
    }
}

// Decision on the half-millimetre positions: an odd DaM2 (171) puts the dimension line of the
// face width at 102.5, an odd bore (21) the first origin of the
// end view's depth dimension at 189.5; each is written with "." so the point stays two numbers.
TEST(DrawingText, HalfMillimetrePositionsUseThePoint) {
    calc::DesignState s = testing::WorkedExample();
    s.Da2 = 163.5;
    s.Aw = 100;
    s.T2 = testing::TorqueForBore(21);
    const WheelDrawing w = ComputeWheelDrawing(s);
    ASSERT_EQ(w.DaM2, 171);
    const std::vector<std::string> answers = Answers(DrawingScript(s, w));
    auto has = [&answers](const std::string& a) {
        return std::find(answers.begin(), answers.end(), a) != answers.end();
    };
    // The hub (1.5 x 21) is shorter than the face: it is as long as the face, and the face
    // width's dimension is its only one.
    EXPECT_FALSE(has("130,90.5"));
    EXPECT_TRUE(has("130,102.5"));
    EXPECT_TRUE(has(w.P(58).xText + ",189.5"));
    // Every answer that is a point is exactly two numbers.
    const std::regex number(R"(-?\d+(\.\d+)?)");
    for (const std::string& a : answers) {
        if (a.find_first_not_of("-0123456789.,") != std::string::npos || a.empty()) continue;
        const auto comma = a.find(',');
        if (comma == std::string::npos) continue;  // a number answer such as "1.5"
        EXPECT_TRUE(std::regex_match(a.substr(0, comma), number) &&
                    std::regex_match(a.substr(comma + 1), number))
            << a;
    }
}

// The throat arc is kept by the Lisp expression right after it, ended by its blank, and the
// radius dimension selects it at the worm axis.
TEST(DrawingText, ThroatArcIsKeptForTheRadiusDimension) {
    calc::DesignState s = testing::WorkedExample();
    const WheelDrawing w = ComputeWheelDrawing(s);
    const std::string text = DrawingScript(s, w);
    const std::string throat = "_.arc\r_c\r146.625,350\r134.625,334\r158.625,334\r";
    const std::string kept = "(setq a56 (entlast) ) ";
    const auto at = text.find(throat + kept + "_.arc\r_c\r146.625,350\r");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.find(kept), text.rfind(kept));
    EXPECT_NE(text.find("_.dimradius\r(list a56 (list 146.625 350))\r"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 18), "_.-layer\r_s\rText\r\r");
}

}  // namespace
}  // namespace tarnelo::drawing
