// The advance widths the drawing library keeps in code, read again from the font file the
// program ships with (fonts-dejavu-extra): at a pixel size of 2048, unhinted, with design
// metrics, a glyph's advance in pixels is its advance in font units. A mismatch prints the
// font's value of every differing character, enough to write the table anew.
#include <gtest/gtest.h>

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/OffscreenGui.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::drawing {
namespace {

constexpr const char* kFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Oblique.ttf";

QRawFont DrawingFont() {
    static const cad::OffscreenGui gui;  // QRawFont needs a QGuiApplication
    return QRawFont(QString::fromLatin1(kFontPath), 2048, QFont::PreferNoHinting);
}

// The advance of `c` in the font, in font units; -1 when the font has no glyph for it.
double FontAdvance(const QRawFont& font, char32_t c) {
    if (!font.supportsCharacter(static_cast<uint>(c))) return -1;
    const char32_t text[] = {c, 0};
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(text, 1));
    if (glyphs.size() != 1 || glyphs.front() == 0) return -1;
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    return advances.size() == 1 ? advances.front().x() : -1;
}

TEST(FontAdvance, TableMatchesTheFontFile) {
    const QRawFont font = DrawingFont();
    ASSERT_TRUE(font.isValid()) << kFontPath << " is not readable (package fonts-dejavu-extra)";
    EXPECT_EQ(font.unitsPerEm(), 2048);

    std::vector<char32_t> table;
    for (char32_t c = 0x20; c < 0x7F; ++c) table.push_back(c);
    for (char32_t c = 0x400; c < 0x460; ++c) table.push_back(c);
    // The diameter sign U+2300 is in this face too, so every value of the table is the font's own.
    for (char32_t c : {U'\u00B0', U'\u00B1', U'\u2212', U'\u2300'}) table.push_back(c);

    std::string wrong;
    for (char32_t c : table) {
        const double advance = FontAdvance(font, c);
        if (advance < 0) {
            char line[64];
            std::snprintf(line, sizeof line, "U+%04X: not in the font\n", static_cast<unsigned>(c));
            wrong += line;
        } else if (advance != AdvanceUnits(c)) {
            char line[96];
            std::snprintf(line, sizeof line, "U+%04X: table %d, font %g\n",
                          static_cast<unsigned>(c), AdvanceUnits(c), advance);
            wrong += line;
        }
    }
    EXPECT_TRUE(wrong.empty()) << "advances that differ from " << kFontPath << ":\n" << wrong;

    // A character outside the table is taken as wide as a digit.
    EXPECT_EQ(AdvanceUnits(U'\u03C3'), FontAdvance(font, U'0'));
}

TEST(FontAdvance, CapHeightMatchesTheFontFile) {
    const QRawFont font = DrawingFont();
    ASSERT_TRUE(font.isValid()) << kFontPath;
    // The font's OS/2 table is of version 1, without sCapHeight: the height of the capitals is
    // the top of "H" (Qt measures it the same way).
    const QList<quint32> h = font.glyphIndexesForString(QStringLiteral("H"));
    ASSERT_EQ(h.size(), 1);
    const double capHeight = -font.boundingRect(h.front()).top();  // y runs down
    EXPECT_EQ(capHeight, 1493);
    EXPECT_EQ(font.capHeight(), 1493);
    // A text height is the capitals' height: the em of capitals `capHeight` high is the font's em.
    EXPECT_DOUBLE_EQ(EmSize(capHeight), font.unitsPerEm());
}

}  // namespace
}  // namespace tarnelo::drawing
