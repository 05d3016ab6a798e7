// The calls of the drawing link on the built-in application: documents, the active one, Quit.
#include <gtest/gtest.h>

#include "cad/BuiltInDrawingApp.h"

namespace tarnelo::cad {
namespace {

// Sends one text after each AddDocument and tells from the rejected lists where it ran. The layer
// change and the line are accepted on the first document; the unknown "_.circle" is the single
// rejected answer of the second.
TEST(BuiltInDrawingApp, EachDocumentIsNewAndTheTextRunsOnTheActiveOne) {
    BuiltInDrawingApp app;
    int drawn = 0;
    app.onDocumentDrawn = [&](std::shared_ptr<const Document>) { ++drawn; };
    app.Connect();
    app.SetVisible(true);
    app.AddDocument(drawing::Sheet::WormWheel, "");  // the built-in sheet
    app.SendCommand("_.-layer\r_s\rOsnovnie\r\r_.line\r0,0\r10,0\r\r");
    app.AddDocument(drawing::Sheet::WormWheel, TARNELO_TEMPLATE);  // a user's template
    app.SendCommand("_.circle\r");
    ASSERT_EQ(app.Documents().size(), 2u);
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(app.Documents()[0]->rejected.empty());
    EXPECT_EQ(app.Documents()[1]->rejected.size(), 1u);
    EXPECT_EQ(app.ActiveDocument(), app.Documents()[1]);
    EXPECT_EQ(app.Documents()[0]->name, "Креслення 1");
    // The accepted line is an entity of the first document, while the rejected circle adds nothing
    // to the second.
    EXPECT_GT(app.Documents()[0]->drawing.entities.size(),
              app.Documents()[1]->drawing.entities.size());
}

// Quit ends the session: until the next Connect, both a second Quit and AddDocument throw.
TEST(BuiltInDrawingApp, SecondQuitAndCallsAfterQuitFail) {
    BuiltInDrawingApp app;
    bool quit = false;
    app.onQuit = [&] { quit = true; };
    app.Connect();
    app.Quit();
    EXPECT_TRUE(quit);
    EXPECT_THROW(app.Quit(), drawing::DrawingAppError);
    EXPECT_THROW(app.AddDocument(drawing::Sheet::Worm, ""), drawing::DrawingAppError);
    app.Connect();  // starts afresh
    EXPECT_NO_THROW(app.Quit());
}

// A text needs an active document, and Connect alone makes none. A template that cannot be loaded
// must leave no half-made document in the list.
TEST(BuiltInDrawingApp, MissingTemplateAndNoDocument) {
    BuiltInDrawingApp app;
    app.Connect();
    EXPECT_THROW(app.SendCommand("_.line\r"), drawing::DrawingAppError);
    try {
        app.AddDocument(drawing::Sheet::WormWheel, "/missing/dir/tarnelo.dxf");
        // Reached only if AddDocument did not throw.
        FAIL();
    } catch (const drawing::DrawingAppError& e) {
        EXPECT_NE(std::string(e.what()).find("/missing/dir/tarnelo.dxf"), std::string::npos);
    }
    EXPECT_TRUE(app.Documents().empty());
}

}  // namespace
}  // namespace tarnelo::cad
