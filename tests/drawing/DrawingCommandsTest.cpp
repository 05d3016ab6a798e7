// Tests of the drawing command and the close command: order of the calls, errors, enabling.
#include <cstdlib>
#include <gtest/gtest.h>

#include "RecordingDrawingApp.h"
#include "StartDesign.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/DrawingCommands.h"
#include "drawing/DrawingSummary.h"

namespace tarnelo::drawing {
namespace {

const std::string kTemplate = "/opt/tarnelo/tarnelo.dxf";

TEST(Button2Click, DrawsInOrderAndSwitchesOnTheCloseCommand) {
    testing::StartDesign design;
    RecordingDrawingApp app;
    EXPECT_FALSE(design.form.isEnabled("Button3"));
    const calc::StepOutcome outcome = Button2Click(design.state, design.form, app, kTemplate);
    EXPECT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(app.calls,
              (std::vector<std::string>{"Connect", "SetVisible(1)",
                                        "AddDocument(" + kTemplate + ")", "SendCommand"}));
    ASSERT_EQ(app.sentTexts.size(), 1u);
    EXPECT_TRUE(design.form.isEnabled("Button3"));
    EXPECT_TRUE(design.form.isEnabled("N10"));
    EXPECT_TRUE(design.form.messages.empty());
    // The memo's lines as the form holds them at drawing time reach the sheet, drawn at the
    // start design's scale 1:1.
    EXPECT_NE(app.lastText().find("404,87\r5\r0\r3. Невказані"), std::string::npos);
}

// A sheet the application drew only in part is said in an error box; the close command still
// comes on, since the application runs.
TEST(Button2Click, RefusedAnswersAreShown) {
    testing::StartDesign design;
    RecordingDrawingApp app;
    app.refused = {"позиція 1240: «130,214» — точка лежить на межі, а не всередині області",
                   "позиція 1310: «130,186» — точка лежить на межі, а не всередині області"};
    EXPECT_TRUE(Button2Click(design.state, design.form, app, kTemplate).ok);
    ASSERT_EQ(design.form.messages.size(), 1u);
    EXPECT_EQ(design.form.messages[0].kind, calc::MessageKind::Error);
    EXPECT_EQ(design.form.messages[0].text,
              "Креслення вийшло неповним: програма креслення не прийняла 2 відповідей (перша — "
              "позиція 1240: «130,214» — точка лежить на межі, а не всередині області).");
    EXPECT_TRUE(design.form.isEnabled("Button3"));
}

// An entry edited after "Запам'ятати" reaches the drawing (it was silently left out).
TEST(Button2Click, StoresTheTitleBlockFirst) {
    testing::StartDesign design;
    design.form.type("Edit22", "Шевченко");
    design.form.type("Edit27", "СЧ18 ГОСТ 1412-85");
    RecordingDrawingApp app;
    ASSERT_TRUE(Button2Click(design.state, design.form, app, kTemplate).ok);
    EXPECT_EQ(design.state.StampDeveloper, "Шевченко");
    EXPECT_EQ(design.state.StampMaterial, "СЧ18 ГОСТ 1412-85");
    EXPECT_NE(app.lastText().find("\rШевченко\r"), std::string::npos);
    EXPECT_NE(app.lastText().find("\rСЧ18 ГОСТ 1412-85\r"), std::string::npos);
}

// The drawing only reads the design: after it the state is the one the title block's storing
// leaves (b2 stays 56.25, as calculated), and drawing again sends the same text.
TEST(Button2Click, DrawingLeavesTheDesignAsCalculated) {
    testing::StartDesign design;
    calc::StoreTitleBlock(design.state, design.form);
    const calc::DesignState before = design.state;
    RecordingDrawingApp app;
    ASSERT_TRUE(Button2Click(design.state, design.form, app, kTemplate).ok);
    EXPECT_EQ(design.state, before);
    EXPECT_EQ(design.state.B2, 56.25);
    ASSERT_TRUE(Button2Click(design.state, design.form, app, kTemplate).ok);
    ASSERT_EQ(app.sentTexts.size(), 2u);
    EXPECT_EQ(app.sentTexts[0], app.sentTexts[1]);
}

// A wheel that cannot be drawn: the message names the cause, the application is never
// contacted, the close command stays off.
TEST(Button2Click, ImpossibleGeometryContactsNothing) {
    testing::StartDesign design;
    design.state.B2 = 4 * design.state.Aw;  // every tooth-zone arc narrower than the face
    RecordingDrawingApp app;
    const calc::StepOutcome outcome = Button2Click(design.state, design.form, app, kTemplate);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(app.calls.empty());
    ASSERT_EQ(design.form.messages.size(), 1u);
    EXPECT_EQ(design.form.messages[0].kind, calc::MessageKind::Error);
    EXPECT_EQ(design.form.messages[0].text, outcome.error);
    EXPECT_NE(outcome.error.find("Колесо не можна накреслити"), std::string::npos);
    EXPECT_FALSE(design.form.isEnabled("Button3"));
    EXPECT_FALSE(design.form.isEnabled("N10"));
}

// A refused call ends the drawing there: its text is shown, nothing is sent.
TEST(Button2Click, ApplicationErrorIsShownAndNothingSent) {
    for (const char* failing : {"Connect", "AddDocument", "SendCommand"}) {
        SCOPED_TRACE(failing);
        testing::StartDesign design;
        RecordingDrawingApp app;
        app.failingCall = failing;
        app.failureText = "Шаблон не знайдено";
        const calc::StepOutcome outcome = Button2Click(design.state, design.form, app, kTemplate);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(app.calls.back().rfind(failing, 0), 0u);
        ASSERT_EQ(design.form.messages.size(), 1u);
        EXPECT_EQ(design.form.messages[0].text, "Шаблон не знайдено");
        EXPECT_EQ(design.form.messages[0].kind, calc::MessageKind::Error);
        EXPECT_FALSE(design.form.isEnabled("Button3"));
    }
}

TEST(Button3Click, QuitsAndReportsARefusal) {
    calc::HeadlessForm form;
    RecordingDrawingApp app;
    EXPECT_TRUE(Button3Click(form, app).ok);
    EXPECT_EQ(app.calls, std::vector<std::string>{"Quit"});
    app.failingCall = "Quit";
    EXPECT_FALSE(Button3Click(form, app).ok);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0].kind, calc::MessageKind::Error);
}

// Without the variables the built-in sheets (empty paths); with them, the user's files.
TEST(SheetTemplates, FromTheEnvironment) {
    unsetenv("TARNELO_TEMPLATE");
    unsetenv("TARNELO_WORM_TEMPLATE");
    SheetTemplates none = SheetTemplates::FromEnvironment();
    EXPECT_EQ(none.wheel, "");
    EXPECT_EQ(none.worm, "");
    setenv("TARNELO_TEMPLATE", "/home/a/wheel.dxf", 1);
    setenv("TARNELO_WORM_TEMPLATE", "/home/a/worm.dxf", 1);
    SheetTemplates own = SheetTemplates::FromEnvironment();
    unsetenv("TARNELO_TEMPLATE");
    unsetenv("TARNELO_WORM_TEMPLATE");
    EXPECT_EQ(own.wheel, "/home/a/wheel.dxf");
    EXPECT_EQ(own.worm, "/home/a/worm.dxf");
}

TEST(DrawingSummary, FieldsSizesAndPoints) {
    calc::DesignState s = testing::WorkedExample();
    const WheelDrawing w = ComputeWheelDrawing(s);
    const nlohmann::ordered_json j = DrawingSummary(s, w);
    EXPECT_EQ(j["B2"], 53.25);
    EXPECT_EQ(j["Aw"], 150);
    EXPECT_EQ(j["X"], 0);
    EXPECT_EQ(j["DaM2"], 268);
    EXPECT_EQ(j["sizes"].size(), kWheelSizes.size());
    EXPECT_EQ(j["sizes"]["BoreDiameter"], 46);
    EXPECT_EQ(j["points"].size(), 62u);
    EXPECT_EQ(j["points"]["P42"].dump(), "[146.625,350]");
    EXPECT_EQ(j.begin().key(), "B2");
    EXPECT_EQ(j["points"].begin().key(), "P1");
    EXPECT_EQ(j["points"]["P62"].dump(), "[278,221.9089]");
}

}  // namespace
}  // namespace tarnelo::drawing
