// Tests of the sheet's texts: title block, parameter table, technical requirements.
#include <gtest/gtest.h>

#include "ScriptAnswers.h"
#include "StartDesign.h"
#include "drawing/Annotations.h"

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

// Entries at their start values, with the start design's numbers in the parameter table.
TEST(AppendAnnotations, StartEntriesAndParameterTable) {
    testing::StartDesign design;
    calc::DesignState& s = design.state;
    s.Aw = 200;       // as the drawing stores it back
    s.X = -0.159;     // as the drawing stores it back: three decimals
    const std::vector<TextCommand> expected = {
        {"485,48", "7", "0", "ВЕЛКО.ДМ."},
        {"88,412", "6", "180", "ВЕЛКО.ДМ."},
        {"545,30", "4", "0", "У"},
        {"582,20.5", "4", "0", "1"},
        {"555,20.5", "4", "0", "1"},
        {"560,30", "4", "0", ""},
        {"577,30", "4", "0", StampText(s.StampScale)},
        {"550,10", "4", "0", "ВЕЛКО"},
        {"480,10", "4", "0", StampText(s.StampMaterial)},
        {"475,30", "5", "0", "Колесо черв'ячне"},
        {"422,5.5", "4", "0", ""},
        {"422,20.5", "4", "0", ""},
        {"422,10.5", "4", "0", ""},
        {"422,15.5", "4", "0", ""},  // the head ("Нач.") in the free row
        {"422,25.5", "4", "0", ""},
        {"422,30.5", "4", "0", ""},
        {"558,333", "4", "0", calc::NumberText(s.M)},
        {"558,323", "4", "0", "50"},
        {"558,310", "4", "0", "Правое"},
        {"558,297", "4", "0", "-0,159"},
        {"555,286", "3.5", "0", "ГОСТ 19036-94"},
        {"558,272", "4", "0", "8-В"},
        {"558,261", "4", "0", "200"},
        {"558,248", "4", "0", calc::NumberText(s.D2)},
        {"558,232", "4", "0", "ZK1"},
        {"558,217", "4", "0", "2"},
        {"558,203", "4", "0", "-"},
    };
    EXPECT_FALSE(StampText(s.StampScale).empty());
    EXPECT_EQ(TextCommands(s, {}), expected);
}

TEST(AppendAnnotations, ChiefNameInTheFreeRow) {
    calc::DesignState s;
    s.StampChief = "  Петренко\t";
    s.StampNormControl = "Коваль";
    const std::vector<TextCommand> c = TextCommands(s, {});
    EXPECT_EQ(c[12], (TextCommand{"422,10.5", "4", "0", "Коваль"}));
    EXPECT_EQ(c[13], (TextCommand{"422,15.5", "4", "0", "Петренко"}));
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
        {{"1. Неуказанные радиусы 5мм max.", "2. Уклоны формовочные 3'.",
          "3. Неуказанные предельные отклонения размеров +t/2."},
         {{"404,87", "4", "0", "3. Неуказанные предельные отклонения размеров +t/2."},
          {"404,94", "4", "0", "2. Уклоны формовочные 3'."},
          {"404,101", "4", "0", "1. Неуказанные радиусы 5мм max."}}},
        {{" a ", ""}, {{"404,87", "4", "0", ""}, {"404,94", "4", "0", " a "}}},
    };
    for (const Row& row : rows) {
        const std::vector<TextCommand> c = TextCommands(s, row.lines);
        ASSERT_EQ(c.size(), 27 + row.expected.size());
        EXPECT_EQ(c[26].text, "-");  // the table's last value ends the text when there are none
        EXPECT_EQ(std::vector<TextCommand>(c.begin() + 27, c.end()), row.expected);
    }
    // Nothing limits the number of lines: the first of 40 stands at 80 + 7 * 40.
    const std::vector<TextCommand> c = TextCommands(s, std::vector<std::string>(40, "x"));
    EXPECT_EQ(c.back().point, "404,360");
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
