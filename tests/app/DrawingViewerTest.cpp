// The viewer window on the offscreen platform: a tab per drawing, the rejected answers listed,
// saving in every export format, Quit closing it all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DrawingViewer.h"
#include "cad/ExportFormat.h"

namespace tarnelo::app {
namespace {

// Drives the viewer window through a drawing application that runs inside the test process, with
// no display needed. Each test calls Gui() first, since Qt widgets need a living QApplication,
// then attaches a viewer to the application, connects it and sends scripts into new documents. One
// test follows the tabs and the rejected list until Quit, the other compares saved files with what
// the export table produces.
QApplication& Gui() {
    // QApplication keeps a reference to argc and uses argv for its whole life, so they are static
    // like the application itself. The count of 3 leaves out the closing nullptr.
    static int argc = 3;
    static char name[] = "viewer_tests", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Each \r ends one answer, and an empty answer ends the running command. The outline comes before
// the hatch because the hatch's pick point 150,150 must lie inside a closed contour, here the
// square from 100 to 200.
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
    app.AddDocument(tarnelo::drawing::Sheet::WormWheel, "");
    app.SendCommand(kSquare);
    app.AddDocument(tarnelo::drawing::Sheet::WormWheel, "");
    // The added circle command is the one difference from the first drawing, and it accounts for
    // the single rejected entry expected below.
    app.SendCommand(std::string(kSquare) + "_.circle\r");
    EXPECT_EQ(viewer.DocumentCount(), 2);
    auto lists = viewer.findChildren<QListWidget*>(QStringLiteral("rejected"));
    ASSERT_EQ(lists.size(), 1);  // only the second drawing has a rejected answer
    EXPECT_EQ(lists[0]->count(), 1);

    viewer.resize(900, 650);
    QPixmap shot = viewer.grab();
    EXPECT_FALSE(shot.isNull());
    shot.save(QString::fromStdString(::testing::TempDir() + "viewer.png"));

    app.Quit();
    EXPECT_EQ(viewer.DocumentCount(), 0);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_THROW(app.Quit(), drawing::DrawingAppError);
}

// Binary mode keeps \r\n as written, so contents compare byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A PDF without its "/CreationDate (D:...)" entry: the rest of two writings is the same.
std::string WithoutCreationDate(std::string pdf) {
    const std::size_t at = pdf.find("/CreationDate (");
    // The + 1 takes the closing bracket too: with the entry at 10 and ')' at 40, 31 characters go.
    if (at != std::string::npos) pdf.erase(at, pdf.find(')', at) + 1 - at);
    return pdf;
}

TEST(DrawingViewer, SavesTheCurrentDrawingInTheFormatOfEachRow) {
    Gui();
    cad::BuiltInDrawingApp app;
    DrawingViewer viewer;
    viewer.Attach(app);
    app.Connect();
    app.AddDocument(tarnelo::drawing::Sheet::WormWheel, "");
    // This drawing differs from the second, so saving the wrong tab would fail the comparisons.
    app.SendCommand("_.line\r0,0\r10,10\r\r");
    app.AddDocument(tarnelo::drawing::Sheet::WormWheel, "");
    app.SendCommand(kSquare);
    const cad::Document& shown = *app.ActiveDocument();  // the tab opened last is the current one

    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "viewer_formats";
    // Files left by an earlier run would upset the count of directory entries at the end.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const QStringList filters = DrawingViewer::SaveFilter().split(QStringLiteral(";;"));
    // An assertion that stops the test, because the loop indexes filters by table row.
    ASSERT_EQ(filters.size(), static_cast<qsizetype>(std::size(cad::kExportFormats)));
    for (std::size_t i = 0; i < std::size(cad::kExportFormats); ++i) {
        const cad::ExportFormatInfo& format = cad::kExportFormats[i];
        EXPECT_EQ(
            filters[static_cast<qsizetype>(i)],
            QString::fromUtf8(format.caption) + " (*" + QString::fromUtf8(format.extension) + ")");
        // The extension picks the row in any letter case.
        const std::string lower = "v" + std::string(format.extension);
        const std::string upper = QString::fromStdString(lower).toUpper().toStdString();
        for (const std::string& name : {lower, upper}) {
            viewer.SaveCurrent((dir / name).string());
            std::string expected = format.content(shown, 0);
            std::string written = ReadAll(dir / name);
            if (format.format == cad::ExportFormat::Pdf) {
                expected = WithoutCreationDate(expected);
                written = WithoutCreationDate(written);
            }
            EXPECT_TRUE(written == expected) << name;
        }
    }
    // Each row writes its own kind of file.
    const struct {
        const char* name;
        std::string start;
    } starts[] = {
        {"v.dxf", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n"},
        {"v.svg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "},
        {"v.pdf", "%PDF-1."},
        {"v.scr", "_.-layer\r\n_s\r\nOsnovnie\r\n\r\n"},
    };
    // rfind from position 0 can match only at the very start, so 0 means the file begins with the
    // text.
    for (const auto& s : starts) EXPECT_EQ(ReadAll(dir / s.name).rfind(s.start, 0), 0u) << s.name;
    EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {})),
              2 * std::size(cad::kExportFormats));

    // An extension outside the table must throw before a file is created.
    EXPECT_THROW(viewer.SaveCurrent((dir / "v.txt").string()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "v.txt"));
}

}  // namespace
}  // namespace tarnelo::app
