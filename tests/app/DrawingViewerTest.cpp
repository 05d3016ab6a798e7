// The viewer window on the offscreen platform: a tab per drawing, the rejected answers listed,
// saving in every format, Quit closing it all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DrawingViewer.h"

namespace tarnelo::app {
namespace {

QApplication& Gui() {
    static int argc = 3;
    static char name[] = "viewer_tests", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QApplication app(argc, argv);
    return app;
}

const char* kSquare =
    "_.-layer\r_s\rOsnovnie\r\r_.line\r100,100\r200,100\r200,200\r100,200\r100,100\r\r"
    "_.-layer\r_s\rShtrichovka\r\r_.-bhatch\r_p\rANSI31\r1.5\r0\r150,150\r\r";

TEST(DrawingViewer, TabsPerDrawingRejectedListSaveAndQuit) {
    Gui();
    cad::BuiltInDrawingApp app;
    DrawingViewer viewer;
    viewer.Attach(app);
    app.Connect();
    app.SetVisible(true);
    EXPECT_TRUE(viewer.isVisible());
    app.AddDocument(TARNELO_TEMPLATE);
    app.SendCommand(kSquare);
    app.AddDocument(TARNELO_TEMPLATE);
    app.SendCommand(std::string(kSquare) + "_.circle\r");
    EXPECT_EQ(viewer.DocumentCount(), 2);
    auto lists = viewer.findChildren<QListWidget*>(QStringLiteral("rejected"));
    ASSERT_EQ(lists.size(), 1);  // only the second drawing has a rejected answer
    EXPECT_EQ(lists[0]->count(), 1);

    viewer.resize(900, 650);
    QPixmap shot = viewer.grab();
    EXPECT_FALSE(shot.isNull());
    shot.save(QString::fromStdString(::testing::TempDir() + "viewer.png"));

    auto dir = std::filesystem::path(::testing::TempDir());
    for (const char* name : {"v.dxf", "v.svg", "v.pdf", "v.scr"}) {
        viewer.SaveCurrent((dir / name).string());
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    }
    std::ifstream scr(dir / "v.scr", std::ios::binary);
    std::stringstream text;
    text << scr.rdbuf();
    EXPECT_EQ(text.str().rfind("_.-layer\r\n_s\r\nOsnovnie\r\n\r\n", 0), 0u);
    EXPECT_THROW(viewer.SaveCurrent((dir / "v.txt").string()), std::runtime_error);

    app.Quit();
    EXPECT_EQ(viewer.DocumentCount(), 0);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_THROW(app.Quit(), drawing::DrawingAppError);
}

}  // namespace
}  // namespace tarnelo::app
