// The exporters keep millimetres: the SVG's view box, the PDF's page and the PNG's pixels match
// the sheet, an A2 page from the frame at every scale of the sheet.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <string>
#include <utility>

#include "cad/CommandInterpreter.h"
#include "cad/Exporters.h"
#include "cad/SheetTemplate.h"
#include "cad/TextEncoding.h"

namespace tarnelo::cad {
namespace {

QGuiApplication& Gui() {
    static int argc = 3;
    static char name[] = "cad_tests", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// A DXF text in Windows-1251 for every reader: Cyrillic letters by their codes, a symbol outside
// the code page as \U+XXXX, the minus sign as the hyphen-minus other readers' fonts all have.
TEST(Exporters, DxfTextsInTheCodePageOfEveryReader) {
    EXPECT_EQ(Utf8ToDxf1251("x = \u22120,5"), "x = -0,5");
    EXPECT_EQ(Utf8ToDxf1251("\u0417\u0431 \u03C3"), "\xC7\xE1 \\U+03C3");
    EXPECT_EQ(Dxf1251ToUtf8("\xC7\xE1 \\U+03C3"), "\u0417\u0431 \u03C3");
}

// Every byte of the upper half reads as its code-page character and is written back as the same
// byte; 0x98 has no character and reads as U+FFFD, which goes out escaped.
TEST(Exporters, EveryUpperHalfByteOfTheCodePageRoundTrips) {
    const std::pair<char, const char*> known[] = {
        {'\x80', "\u0402"}, {'\x88', "\u20AC"}, {'\x98', "\uFFFD"}, {'\xA0', "\u00A0"},
        {'\xA8', "\u0401"}, {'\xB9', "\u2116"}, {'\xC0', "\u0410"}, {'\xFF', "\u044F"}};
    for (const auto& [byte, utf8] : known)
        EXPECT_EQ(Dxf1251ToUtf8(std::string(1, byte)), utf8) << std::hex << int(byte & 0xFF);
    EXPECT_EQ(Utf8ToDxf1251("\uFFFD"), "\\U+FFFD");
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b == 0x98) continue;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToDxf1251(Dxf1251ToUtf8(byte)), byte) << std::hex << b;
    }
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

// The sheet scaled by the command text to 1:2,5: every file is still an A2 page from the
// frame, whatever lies beyond it; line weights stay paper widths.
TEST(Exporters, PageIsExactlyA2WithTheFrameOnItAtEveryScale) {
    Gui();
    Drawing d = MakeSheetTemplate();
    CommandInterpreter interpreter(d);
    interpreter.Run(
        "_.-layer\r_u\rRamka,Ramka_tonka\r\r_.scale\r_all\r\r0,0\r2.5\r"
        "_.-layer\r_lo\rRamka,Ramka_tonka\r\r_.setvar\rDIMSCALE\r2.5\r_.setvar\rLTSCALE\r2.5\r"
        "_.line\r100,-40\r100,5000\r\r");
    EXPECT_TRUE(interpreter.Rejected().empty());
    EXPECT_EQ(d.plotScale, 2.5);
    EXPECT_EQ(d.dimensionStyle.scale, 2.5);
    EXPECT_EQ(d.lineTypeScale, 2.5);
    ASSERT_NE(d.FindLayer("Ramka"), nullptr);
    EXPECT_TRUE(d.FindLayer("Ramka")->locked);

    const Page page = PageOf(d);
    EXPECT_EQ(page.x0, 0);
    EXPECT_EQ(page.y0, 0);
    EXPECT_EQ(page.paperWidth(), 594);
    EXPECT_EQ(page.paperHeight(), 420);

    const std::string svg = SvgText(d);
    EXPECT_NE(svg.find("width=\"594mm\" height=\"420mm\" viewBox=\"0 0 1485 1050\""),
              std::string::npos);
    // The frame's left edge at x = 20 mm of paper from 5 up to 415, 0.7 mm wide on paper.
    EXPECT_NE(svg.find("points=\"50,12.5 50,1037.5\" stroke=\"#000000\" stroke-width=\"1.75\""),
              std::string::npos);

    const std::string pdf = PdfBytes(d);
    EXPECT_NE(pdf.find("/MediaBox [0 0 1684.000000 1191.000000]"), std::string::npos);

    const std::string pngBytes = PngBytes(d, 2);
    QImage png = QImage::fromData(reinterpret_cast<const uchar*>(pngBytes.data()),
                                  static_cast<int>(pngBytes.size()), "PNG");
    ASSERT_EQ(png.width(), 1188);
    ASSERT_EQ(png.height(), 840);
    // The frame on the page: dark at 20 mm from the left, white paper just inside it.
    EXPECT_LT(qGray(png.pixel(40, 420)), 128);
    EXPECT_GT(qGray(png.pixel(60, 420)), 200);
}

// The bounds of a hatch follow its boundary arcs, not their whole circles.
TEST(Exporters, HatchExtentsFollowTheBoundaryArcs) {
    Drawing d = MakeSheetTemplate();
    CommandInterpreter interpreter(d);
    // A half disc of radius 50 above the line from 200,200 to 300,200.
    interpreter.Run(
        "_.line\r200,200\r300,200\r\r_.arc\r_c\r250,200\r300,200\r200,200\r"
        "_.-bhatch\r_p\rANSI31\r1.5\r0\r250,220\r\r");
    EXPECT_TRUE(interpreter.Rejected().empty());
    const Box box = Extents(d.entities.back().shape);
    EXPECT_NEAR(box.minY, 200, 1e-9);
    EXPECT_NEAR(box.maxY, 250, 1e-9);
    EXPECT_NEAR(box.minX, 200, 1e-9);
    EXPECT_NEAR(box.maxX, 300, 1e-9);
}

}  // namespace
}  // namespace tarnelo::cad
