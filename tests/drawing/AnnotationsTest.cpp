// Tests of the sheet's texts: title block, parameter table, technical requirements.
#include <gtest/gtest.h>

#include "ScriptAnswers.h"
#include "StartDesign.h"
#include "drawing/Annotations.h"
#include "drawing/TextMetrics.h"
#include "calc/SafeText.h"

namespace tarnelo::drawing {
namespace {

struct TextCommand {
    std::string point, height, rotation, text;
    bool operator==(const TextCommand&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TextCommand& c) {
    return out << c.point << " h" << c.height << " r" << c.rotation << " [" << c.text << "]";
}

// The annotations as text commands; fails the test on any other answer.
std::vector<TextCommand> TextCommands(const calc::DesignState& s,
                                      const std::vector<std::string>& lines) {
    std::string script;
    AppendAnnotations(script, s, lines);
    EXPECT_EQ(script.back(), '\r');
    const std::vector<std::string> a = testing::Answers(script);
    EXPECT_EQ(a.size() % 5, 0u);
    std::vector<TextCommand> commands;
    for (std::size_t i = 0; i + 4 < a.size(); i += 5) {
        EXPECT_EQ(a[i], "_.-text");
        commands.push_back({a[i + 1], a[i + 2], a[i + 3], a[i + 4]});
    }
    return commands;
}

// Entries at their start values, with the start design's numbers in the parameter table: each
// in the middle of its cell, at the GOST 2.304 height that fits without a width factor.
TEST(AppendAnnotations, StartEntriesAndParameterTable) {
    testing::StartDesign design;
    calc::DesignState& s = design.state;
    s.Aw = 200;
    s.X = -0.159;
    s.StampMaterial = "СЧ18";
    const std::vector<TextCommand> expected = {
        {"470,49", "7", "0", "ВЕЛКО.ДМ."},
        {"89,410.5", "5", "180", "ВЕЛКО.ДМ."},
        // The letter in the first "Літ." cell, 5 mm wide: 3.5 mm high.
        {"540,30.75", "3.5", "0", "У"},
        {"578,20.75", "3.5", "0", "1"},
        // A document of one sheet leaves its sheet number blank (GOST 2.104).
        {"552,20.75", "3.5", "0", ""},
        {"555,30", "5", "0", ""},
        {"572,30", "5", "0", StampText(s.StampScale)},
        {"540,10", "5", "0", "ВЕЛКО"},
        {"470,10", "5", "0", "СЧ18"},
        // The title takes two lines at 7 mm rather than a smaller height.
        {"470,33", "7", "0", "Колесо"},
        {"470,25", "7", "0", "черв'ячне"},
        {"422,5.75", "3.5", "0", ""},
        {"422,20.75", "3.5", "0", ""},
        {"422,10.75", "3.5", "0", ""},
        {"422,15.75", "3.5", "0", ""},  // the head ("Керівник") in the free row
        {"422,25.75", "3.5", "0", ""},
        {"422,30.75", "3.5", "0", ""},
        // The values in the middle of their rows; the standard's number at 2.5 mm.
        {"555,334.25", "3.5", "0", calc::NumberText(s.M)},
        {"555,324.25", "3.5", "0", "50"},
        {"555,312.25", "3.5", "0", "Правий"},
        {"555,298.75", "3.5", "0", "\u22120,159"},
        {"555,287.25", "2.5", "0", "ГОСТ 19036-94"},
        {"555,274.25", "3.5", "0", "8-В"},
        {"555,261.75", "3.5", "0", "200"},
        {"555,249.75", "3.5", "0", calc::NumberText(s.D2)},
        {"555,235.25", "3.5", "0", "ZK1"},
        {"555,219.75", "3.5", "0", "2"},
        // The mating worm's drawing: the wheel's designation with its last number one higher.
        {"555,205.25", "3.5", "0", "ВЕЛКО.ДМ.01"},
    };
    EXPECT_FALSE(StampText(s.StampScale).empty());
    EXPECT_EQ(TextCommands(s, {}), expected);
}

// An entry too long for its cell wraps, then gets smaller down to 2.5 mm, then is cut with a
// message naming it.
TEST(AppendAnnotations, LongEntriesWrapShrinkAndAreCut) {
    calc::DesignState s;
    s.StampOrganization = "Національний технічний університет";
    s.StampDeveloper = "Костянтинопольський-Іваненко";
    s.StampMaterial = std::string(60, 'W');
    std::string script;
    const std::vector<std::string> notes = AppendAnnotations(script, s, {});
    const std::vector<std::string> a = testing::Answers(script);
    auto text = [&a](const std::string& t) {
        for (std::size_t i = 4; i < a.size(); ++i)
            if (a[i - 4] == "_.-text" && a[i] == t) return i;
        return std::size_t{0};
    };
    // Two lines in the organisation's 50 x 15 cell.
    const std::size_t first = text("Національний технічний");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(a[first + 1], "_.-text");
    EXPECT_EQ(a[first + 5], "університет");
    // The surname at 2.5 mm, cut to the 23 mm column; the material cut too.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("«Матеріал»"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("«Розробив»"), std::string::npos) << notes[1];
}

TEST(AppendAnnotations, ChiefNameInTheFreeRow) {
    calc::DesignState s;
    s.StampChief = "  Петренко\t";
    s.StampNormControl = "Коваль";
    const std::vector<TextCommand> c = TextCommands(s, {});
    EXPECT_EQ(c[12], (TextCommand{"422,10.75", "3.5", "0", "Коваль"}));
    // 21.9 mm at 3.5 mm in the 21 mm between the column's insets: the next height, 2.5 mm.
    EXPECT_EQ(c[13], (TextCommand{"422,16.25", "2.5", "0", "Петренко"}));
}

// The last line first, 7 apart, the first line highest; lines are written untrimmed.
TEST(AppendAnnotations, RequirementLines) {
    const calc::DesignState s;
    struct Row {
        std::vector<std::string> lines;
        std::vector<TextCommand> expected;
    };
    const Row rows[] = {
        {{}, {}},
        {{"1. Невказані радіуси не більше 5 мм.", "2. Формувальні ухили 3°.",
          "3. Невказані граничні відхилення розмірів ±t/2."},
         {{"404,87", "5", "0", "3. Невказані граничні відхилення розмірів ±t/2."},
          {"404,94", "5", "0", "2. Формувальні ухили 3°."},
          {"404,101", "5", "0", "1. Невказані радіуси не більше 5 мм."}}},
        {{" a ", ""}, {{"404,87", "5", "0", ""}, {"404,94", "5", "0", " a "}}},
    };
    for (const Row& row : rows) {
        const std::vector<TextCommand> c = TextCommands(s, row.lines);
        ASSERT_EQ(c.size(), 27 + row.expected.size());
        EXPECT_EQ(c[26].text, "-");  // the table's last value ends the text when there are none
        EXPECT_EQ(std::vector<TextCommand>(c.begin() + 27, c.end()), row.expected);
    }
    // Sixteen lines fit below the parameter table; of 40 the first sixteen are drawn, the
    // first at 80 + 7 * 16, and the note says how many fit.
    const std::vector<TextCommand> c = TextCommands(s, std::vector<std::string>(40, "x"));
    EXPECT_EQ(c.size(), 27u + 16u);
    EXPECT_EQ(c.back().point, "404,192");
    std::string script;
    const std::vector<std::string> notes =
        AppendAnnotations(script, s, std::vector<std::string>(40, "x"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("уміщується 16 рядків, а їх 40"), std::string::npos) << notes[0];
    // A line wider than the 185 mm column goes on in the next line, broken at a blank.
    const std::string word = "слово ";
    std::string longLine;
    for (int i = 0; i < 20; ++i) longLine += word;
    const std::vector<TextCommand> wrapped = TextCommands(s, {longLine, "b"});
    ASSERT_GE(wrapped.size(), 27u + 3u);
    // The first piece, drawn highest (last), is whole words; the next goes on below it.
    const std::string first = wrapped.back().text;
    EXPECT_EQ((first + " ").size() % word.size(), 0u) << first;
    EXPECT_EQ(first.substr(0, word.size()), word);
    EXPECT_LT(first.size(), longLine.size());
    EXPECT_EQ(wrapped[wrapped.size() - 2].text.substr(0, word.size()), word);
}

// At the scale 1:k every point and height of the paper is k times the full-size value.
TEST(AppendAnnotations, EnlargedByTheScale) {
    const calc::DesignState s;
    std::string script;
    AppendAnnotations(script, s, {"a"}, 2.5);
    const std::vector<std::string> a = testing::Answers(script);
    EXPECT_EQ(a[1], "1175,122.5");  // 470,49
    EXPECT_EQ(a[2], "17.5");
    EXPECT_EQ(std::vector<std::string>(a.end() - 4, a.end()),
              (std::vector<std::string>{"1010,217.5", "12.5", "0", "a"}));
}

// The minus sign of a negative number is as wide in the font as the plus (1544 of 2048 units),
// twice the hyphen it replaced: a text measured with the default width would overrun its cell.
TEST(TextMetrics, TheMinusSignHasItsOwnWidth) {
    EXPECT_EQ(TextWidth("\u2212", 3.5), TextWidth("+", 3.5));
    EXPECT_GT(TextWidth("\u22120,5", 3.5), TextWidth("-0,5", 3.5));
}

// The wrapping measures each head in one pass over the line; it must cut where measuring every
// head alone (DecodeTextCodes, then TextWidth) cuts, text codes cut in two included.
TEST(WrapLine, CutsWhereEachHeadMeasuredAloneFits) {
    const auto reference = [](std::string rest, double height, double width) {
        const auto wide = [&](const std::string& t) { return TextWidth(DecodeTextCodes(t), height) > width; };
        std::vector<std::string> out;
        while (wide(rest)) {
            std::size_t cut = 0, blank = std::string::npos;
            for (std::size_t i = 1; i <= rest.size(); ++i) {
                if (i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) continue;
                if (wide(rest.substr(0, i))) break;
                cut = i;
                if (i < rest.size() && rest[i] == ' ') blank = i;
            }
            if (cut == 0) break;
            const std::size_t at = blank != std::string::npos && blank > 0 ? blank : cut;
            out.push_back(rest.substr(0, at));
            while (at < rest.size() && rest[at] == ' ') rest.erase(at, 1);
            rest.erase(0, at);
        }
        out.push_back(rest);
        return out;
    };
    const char* pieces[] = {"%%c", "%%d", "%%p", "%%%", "%%", "%", "W", "i", "'", " ", "  ", "Ш", "ж",
                            "\u2300", "\U0001F600", "\x01", "12", "%%x"};
    std::uint32_t state = 12345;  // the same texts everywhere
    for (int k = 0; k < 3000; ++k) {
        std::string line;
        for (int n = 0; n < 40; ++n) {
            state = state * 1664525u + 1013904223u;
            line += pieces[(state >> 8) % std::size(pieces)];
        }
        const double width = 10 + (k % 7) * 12;
        ASSERT_EQ(WrapLine(line, 5, width), reference(line, 5, width)) << line << " in " << width;
    }
    // A stray byte is cut as the U+FFFD it is measured as.
    const std::string broken = std::string(60, 'W') + "\xFF%%c" + std::string(60, 'i');
    EXPECT_EQ(WrapLine(broken, 5, 50), reference(ValidUtf8(broken), 5, 50));
}

TEST(StampText, TrimsAndKeepsOneAnswer) {
    const std::pair<const char*, const char*> rows[] = {
        {"  Колесо черв'ячне", "Колесо черв'ячне"},
        {" ", ""},
        {"", ""},
        {"ВЕЛКО ", "ВЕЛКО"},
        {"\t a b \x01", "a b"},
        {"Іваненко\rПетренко", "Іваненко Петренко"},  // a break would end the answer early
    };
    for (const auto& [entry, text] : rows) EXPECT_EQ(StampText(entry), text) << entry;
}

TEST(SplitLines, AtEveryLineBreak) {
    using Lines = std::vector<std::string>;
    const std::pair<const char*, Lines> rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
    };
    for (const auto& [text, lines] : rows) EXPECT_EQ(SplitLines(text), lines) << text;
}

}  // namespace
}  // namespace tarnelo::drawing
