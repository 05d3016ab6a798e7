// The exporters keep millimetres: the SVG's view box, the PDF's page and the PNG's pixels match
// the sheet, and the page grows when the views reach beyond the sheet.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <string>

#include "cad/CommandInterpreter.h"
#include "cad/Exporters.h"
#include "cad/SheetTemplate.h"

namespace tarnelo::cad {
namespace {

QGuiApplication& Gui() {
    static int argc = 3;
    static char name[] = "cad_tests", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

TEST(Exporters, SheetInMillimetresInEveryFormat) {
    Gui();
    Drawing sheet = MakeSheetTemplate();
    std::string svg = SvgText(sheet);
    EXPECT_NE(svg.find("width=\"594mm\" height=\"420mm\" viewBox=\"0 0 594 420\""),
              std::string::npos);
    // The frame's left edge at x = 20 from y 5 up to 415 (SVG's y runs down), 0.7 mm wide.
    EXPECT_NE(svg.find("points=\"20,5 20,415\" stroke=\"#000000\" stroke-width=\"0.7\""),
              std::string::npos);

    std::string pdf = PdfBytes(sheet);
    // 594 x 420 mm is 1683.78 x 1190.55 pt; Qt keeps page sizes in whole points.
    EXPECT_NE(pdf.find("/MediaBox [0 0 1684.000000 1191.000000]"), std::string::npos)
        << pdf.substr(0, 400);

    const std::string pngBytes = PngBytes(sheet, 2);
    QImage png = QImage::fromData(reinterpret_cast<const uchar*>(pngBytes.data()),
                                  static_cast<int>(pngBytes.size()), "PNG");
    EXPECT_EQ(png.width(), 1188);
    EXPECT_EQ(png.height(), 840);
}

TEST(Exporters, PageGrowsToViewsBeyondTheSheet) {
    Drawing d = MakeSheetTemplate();
    CommandInterpreter interpreter(d);
    interpreter.Run("_.line\r100,-40\r100,500\r\r");
    Page page = PageOf(d);
    EXPECT_EQ(page.x0, 0);
    EXPECT_EQ(page.y0, -45);
    EXPECT_EQ(page.width, 594);
    EXPECT_EQ(page.height, 550);
    EXPECT_NE(SvgText(d).find("viewBox=\"0 0 594 550\""), std::string::npos);
}

}  // namespace
}  // namespace tarnelo::cad
