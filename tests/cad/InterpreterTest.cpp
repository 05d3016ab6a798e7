// The command interpreter on small command texts: one row per command form and per kind of
// rejected answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "cad/CommandInterpreter.h"
#include "cad/Dimensioning.h"
#include "cad/SheetTemplate.h"

namespace tarnelo::cad {
namespace {

// Tallies of drawn entities by shape. The rows fill it by position, so {4, 0, 0, 0, 1} means four
// lines and one hatch, and {} means nothing drawn; reordering the fields would silently change
// what every row expects.
struct Counts {
    int lines = 0, arcs = 0, texts = 0, dimensions = 0, hatches = 0;
    bool operator==(const Counts&) const = default;
};

// Counts only what the command text added. The template's entities carry id 0 and are passed over,
// otherwise the lines of its frame would be added to every row's expected count.
Counts CountDrawn(const Drawing& d) {
    Counts c;
    for (const Entity& e : d.entities) {
        if (e.id == 0) continue;  // the sheet's own entities
        if (std::holds_alternative<LineShape>(e.shape)) ++c.lines;
        if (std::holds_alternative<ArcShape>(e.shape)) ++c.arcs;
        if (std::holds_alternative<TextShape>(e.shape)) ++c.texts;
        if (std::holds_alternative<DimensionShape>(e.shape)) ++c.dimensions;
        if (std::holds_alternative<HatchShape>(e.shape)) ++c.hatches;
    }
    return c;
}

struct Row {
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique and hold only ASCII letters, digits or underscores.
    const char* name;
    std::string text;
    Counts drawn;
    // Byte offsets into text where each rejected answer begins, in the order of rejection. In
    // "_.-layer\r_s\rNemaye\r\r" the command takes bytes 0 to 8 and "_s" with its Enter 9 to 11,
    // so the unknown layer is at 12.
    std::vector<std::size_t> rejectedAt;  // positions of the rejected answers
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in place of
// its raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

const Drawing& Sheet() {
    // Built once, at the first call. Each test copies it into its own Drawing, so what one test
    // draws never reaches another.
    static const Drawing sheet = MakeSheetTemplate();
    return sheet;
}

class CommandRows : public ::testing::TestWithParam<Row> {};

TEST_P(CommandRows, DrawsAndRejectsAsACommandLine) {
    const Row& row = GetParam();
    Drawing d = Sheet();
    CommandInterpreter interpreter(d);
    interpreter.Run(row.text);
    EXPECT_EQ(CountDrawn(d), row.drawn);
    std::vector<std::size_t> at;
    for (const RejectedAnswer& r : interpreter.Rejected()) at.push_back(r.position);
    // The message describes just the first rejected answer, and the check for an empty list keeps
    // [0] from reading past the end when none was rejected.
    EXPECT_EQ(at, row.rejectedAt) << (interpreter.Rejected().empty()
                                          ? ""
                                          : DescribeRejected(interpreter.Rejected()[0]));
}

// Four sides closed by returning to 0,0, then an empty answer that ends the line command. It is 32
// bytes long, so positions in the rows built on it start from there: the hatch pattern is at 32 +
// 10 + 3 = 45 and the pick at 58.
const std::string kSquare = "_.line\r0,0\r10,0\r10,10\r0,10\r0,0\r\r";

// These texts have no marked beginnings, so reading goes on with the very next answer after a
// rejection. A bad point is asked for again: PointWithDecimalComma still draws its line to 10,0.
// After an unknown command its answers reach the command prompt and are rejected in turn, hence 0,
// 9 and 13 for UnknownCommand.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRows,
    ::testing::Values(
        Row{"LayerAndLine", "_.-layer\r_s\rOsnovnie\r\r_.line\r0,0\r10,0\r\r", {1, 0, 0, 0, 0}, {}},
        Row{"UnknownLayer", "_.-layer\r_s\rNemaye\r\r", {}, {12}},
        Row{"LayerOptionOtherThanSet", "_.-layer\r_m\rX\r\r", {}, {9, 12}},
        Row{"PolylineOfSegments", "_.line\r0,0\r10,0\r10,10\r0,10\r\r", {3, 0, 0, 0, 0}, {}},
        Row{"BlanksEndAnswersAtPrompts", "line 0,0 10,0  _.line 1,1 2,2 \r", {2, 0, 0, 0, 0}, {}},
        Row{"CrLfIsOneEnter", "_.line\r\n0,0\r\n10,0\r\n\r\n", {1, 0, 0, 0, 0}, {}},
        Row{"ArcByCentre", "_.arc\r_c\r0,0\r10,0\r0,10\r", {0, 1, 0, 0, 0}, {}},
        Row{"ArcThroughThreePointsRejected",
            "_.arc\r1,1\r_c\r0,0\r10,0\r0,10\r",
            {0, 1, 0, 0, 0},
            {6}},
        Row{"TextKeepsBlanksAndParentheses",
            "_.-text\r1,2\r3.5\r0\r(setq x 1) два слова\r",
            {0, 0, 1, 0, 0},
            {}},
        Row{"EmptyTextDrawsNothing", "_.-text\r1,2\r3.5\r0\r\r", {}, {}},
        Row{"TextFittedBetweenTwoPoints",
            "_.-text\r_j\r_f\r0,0\r40,0\r5\rВЕЛКО\r",
            {0, 0, 1, 0, 0},
            {}},
        Row{"OtherJustificationRejected",
            "_.-text\r_j\r_m\r1,2\r3.5\r0\rx\r",
            {0, 0, 1, 0, 0},
            {11}},
        Row{"UnknownVariable", "_.setvar\rFILLMODE\r0\r", {}, {9, 18}},
        Row{"ScaleByWindowRejected", "_.scale\r_w\r\r", {}, {8}},
        // The sheet's own objects lie on locked layers: only the drawn square is scaled.
        Row{"ScaleOfEverythingUnlocked",
            kSquare + "_.scale\r_all\r\r0,0\r2\r",
            {4, 0, 0, 0, 0},
            {}},
        Row{"DimensionWithText",
            "_.dimlinear\r0,0\r0,20\r_t\r<> Js9\r-10,10\r",
            {0, 0, 0, 1, 0},
            {}},
        Row{"DimensionMeasured", "_.dimlinear\r0,0\r20,0\r10,-8\r", {0, 0, 0, 1, 0}, {}},
        Row{"HatchInSquare",
            kSquare + "_.-bhatch\r_p\rANSI31\r1.5\r0\r5,5\r\r",
            {4, 0, 0, 0, 1},
            {}},
        Row{"HatchOutsideEveryRegion",
            kSquare + "_.-bhatch\r_p\rANSI31\r1.5\r0\r50,50\r\r",
            {4, 0, 0, 0, 0},
            {58}},
        Row{"HatchOnAnEdge",
            kSquare + "_.-bhatch\r_p\rANSI31\r1.5\r0\r5,0\r\r",
            {4, 0, 0, 0, 0},
            {58}},
        Row{"UnknownPattern",
            kSquare + "_.-bhatch\r_p\rBRICK\r1.5\r0\r5,5\r\r",
            {4, 0, 0, 0, 1},
            {45}},
        Row{"UnknownCommand", "_.circle\r0,0\r5\r", {}, {0, 9, 13}},
        Row{"UnknownLispFunction", "(command \"line\")\r", {}, {0}},
        Row{"LispStringRejected", "(setq a \"x\")\r", {}, {0}},
        Row{"PointWithDecimalComma", "_.line\r0,0\r157,5,5\r10,0\r\r", {1, 0, 0, 0, 0}, {11}},
        Row{"PointNotANumber", "_.line\r0,0\rabc\r10,0\r\r", {1, 0, 0, 0, 0}, {11}},
        Row{"LispPointAtPointPrompt", "_.line\r(list 0 0)\r(list 5 5)\r\r", {1, 0, 0, 0, 0}, {}},
        Row{"AnswerNotEnded", "_.line\r0,0\r10,0", {}, {11}},
        Row{"LispNotClosed", "(setq a (entlast)", {}, {0}},
        Row{"RadiusOfTheStoredArc",
            "_.arc\r_c\r0,0\r10,0\r0,10\r(setq a56 (entlast) ) _.dimradius\r(list a56 (list 0 "
            "0))\r20,20\r",
            {0, 1, 0, 1, 0},
            {}},
        Row{"RadiusOfALine",
            "_.line\r0,0\r9,0\r\r(setq a (entlast))\r_.dimradius\r(list a (list 0 0))\r\r",
            {1, 0, 0, 0, 0},
            {47, 67}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interpreter, TextAtTextPromptIsDataAndDimensionKeepsItsText) {
    Drawing d = Sheet();
    CommandInterpreter interpreter(d);
    interpreter.Run(
        "_.-text\r404,87\r4\r0\r(list 1 2) і ще "
        "текст\r_.dimlinear\r0,0\r0,20\r_t\r%%c<>\r-10,10\r");
    ASSERT_TRUE(interpreter.Rejected().empty());
    // The dimension was drawn last and is one entity, so the text is the one before it.
    const auto& text = std::get<TextShape>(d.entities[d.entities.size() - 2].shape);
    EXPECT_EQ(text.text, "(list 1 2) і ще текст");
    EXPECT_EQ(text.position, (Point{404, 87}));
    EXPECT_EQ(text.height, 4);
    const auto& dim = std::get<DimensionShape>(d.entities.back().shape);
    EXPECT_EQ(dim.rotation, 90);  // the origins share x: measured along y
    EXPECT_EQ(dim.measurement, 20);
    ASSERT_FALSE(dim.texts.empty());
    // "<>" gives way to the measured 20, while the "%%c" code is stored as typed.
    EXPECT_EQ(dim.texts[0].text, "%%c20");
}

// The origins are 2 apart, so "<>" becomes 2, and "\X" cuts the answer into two texts, one on each
// side of the dimension line.
TEST(Interpreter, DimensionTextSplitsAtBackslashX) {
    Drawing d = Sheet();
    CommandInterpreter interpreter(d);
    interpreter.Run("_.dimlinear\r120,334\r122,334\r_t\r<>x45%%d\\X2 фаски\r88,346\r");
    ASSERT_TRUE(interpreter.Rejected().empty());
    const auto& dim = std::get<DimensionShape>(d.entities.back().shape);
    ASSERT_EQ(dim.texts.size(), 2u);
    EXPECT_EQ(dim.texts[0].text, "2x45%%d");
    EXPECT_EQ(dim.texts[1].text, "2 фаски");
    EXPECT_GT(dim.texts[0].position.y, 346);  // above the dimension line through 88,346
    EXPECT_LT(dim.texts[1].position.y, 346);  // below it
    EXPECT_LT(dim.texts[0].position.x,
              120);  // does not fit: outside, on the side of the picked point
}

TEST(Interpreter, MeasuredValueHasNoTrailingZeros) {
    DimensionStyle style;
    EXPECT_EQ(MeasuredText(157.5, style), "157,5");
    EXPECT_EQ(MeasuredText(40, style), "40");
    EXPECT_EQ(MeasuredText(27.7849, style), "27,78");
}

// The window spans x 80 to 120 and y 105 to 150, and takes only what lies wholly inside. Testing
// arc A by its ends alone, both at y 110, would wrongly select it.
TEST(Interpreter, MirrorByWindowTakesArcsByTheirTrueExtents) {
    Drawing d = Sheet();
    CommandInterpreter interpreter(d);
    // Arc A bulges below its chord (its ends lie inside the window, its lowest point does not);
    // arc B lies wholly inside. The line crosses the window's edge.
    interpreter.Run(
        "_.arc\r_c\r100,110\r90,110\r110,110\r"  // A: lower half circle, lowest point y = 100
        "_.arc\r_c\r100,130\r110,130\r90,130\r"  // B: upper half circle, y 130..140
        "_.line\r50,120\r150,120\r\r"
        "_.mirror\r_w\r80,150\r120,105\r\r0,200\r10,200\r\r");
    ASSERT_TRUE(interpreter.Rejected().empty()) << DescribeRejected(interpreter.Rejected()[0]);
    int arcs = 0;
    for (const Entity& e : d.entities)
        if (const auto* a = std::get_if<ArcShape>(&e.shape)) ++arcs, (void)a;
    // Arcs A and B plus the image of B. The loop does not skip the sheet's entities, so an arc
    // added to the template would change this count.
    EXPECT_EQ(arcs, 3);
    const auto& image = std::get<ArcShape>(d.entities.back().shape);
    // Mirrored in the line y = 200, the centre's y of 130 becomes 2 * 200 - 130 = 270.
    EXPECT_EQ(image.centre, (Point{100, 270}));
    // The image of the upper half circle is the lower half circle round (100,270): 180 -> 360.
    EXPECT_NEAR(image.startAngle, 180, 1e-9);
    // The end angle may be stored as 0 or as 360; both pass.
    EXPECT_NEAR(std::fmod(image.endAngle, 360.0), 0, 1e-9);
    // A reflection reverses the direction of an arc, so start and end change places to keep it
    // counterclockwise: this start is the image of B's end at 90,130.
    EXPECT_EQ(image.start, (Point{90, 270}));
    EXPECT_EQ(image.end, (Point{110, 270}));
}

// The window covers the whole sheet, yet only the drawn line may be taken, as the sheet's objects
// lie on locked layers. The final "_y" erases the source, leaving one entity more than the sheet
// had; its y goes from 300 to 100.
TEST(Interpreter, MirrorLeavesTheSheetAndErasesOnYes) {
    Drawing d = Sheet();
    std::size_t sheet = d.entities.size();
    CommandInterpreter interpreter(d);
    interpreter.Run("_.line\r30,300\r40,300\r\r_.mirror\r_w\r0,0\r594,420\r\r0,200\r10,200\r_y\r");
    ASSERT_TRUE(interpreter.Rejected().empty());
    ASSERT_EQ(d.entities.size(), sheet + 1);
    const auto& line = std::get<LineShape>(d.entities.back().shape);
    EXPECT_EQ(line.a, (Point{30, 100}));
}

// A text whose writer marked where each command begins: after a rejected answer the command is
// abandoned and reading resumes at the next marked command, so what the user typed at a text
// prompt never reaches the command prompt.
struct Marked {
    std::string text;
    std::vector<std::size_t> starts;
    Marked& Command(std::initializer_list<std::string> answers) {
        // Taken before the answers are appended, so it is the offset of the command's name. The
        // text only grows, which keeps the starts in ascending order.
        starts.push_back(text.size());
        // Each answer is closed by an Enter, so an empty string stands for a bare Enter.
        for (const std::string& a : answers) text += a + "\r";
        return *this;
    }
};

TEST(Interpreter, MarkedTextResumesOnlyAtTheWritersCommands) {
    // A complete line command that would draw across the sheet if it were ever read at the command
    // prompt.
    const std::string typed = "_.line 1,1 590,410";
    const std::string mirrors = [] {
        std::string m;
        // The double blank matters at the command prompt: the first blank ends the window's
        // corner, the second is the empty answer that ends the selection.
        for (int i = 0; i < 12; ++i) m += "_.mirror _w 0,0 594,420  0,0 1,1 _n ";
        return m;
    }();
    const struct {
        const char* name;
        Marked text;
        Counts drawn;
        std::vector<std::string> commandsRun;
    } cases[] = {
        {"a point beyond the sheet abandons the text command, the typed text is skipped",
         Marked{}
             .Command({"_.-text", "1,2000000", "4", "0", typed})
             .Command({"_.line", "0,0", "10,0", ""}),
         {1, 0, 0, 0, 0},
         {"-text", "line"}},
        {"a rejected hatch pick abandons the hatch; the next command runs",
         Marked{}
             .Command({"_.-bhatch", "_p", "ANSI31", "1.5", "0", "50,50", ""})
             .Command({"_.-text", "1,2", "4", "0", mirrors}),
         {0, 0, 1, 0, 0},
         {"-bhatch", "-text"}},
        {"a command short of answers stops at the next beginning",
         Marked{}.Command({"_.line", "0,0"}).Command({"_.arc", "_c", "0,0", "10,0", "0,10"}),
         {0, 1, 0, 0, 0},
         {"line", "arc"}},
        {"text at the command prompt outside the marks is skipped, not run",
         [&] {
             // The typed text is appended directly to text, without Command, so no start is
             // recorded for it and it lies between two marked commands.
             Marked m;
             m.Command({"_.-text", "1,2", "4", "0", "x"});
             m.text += typed + "\r" + mirrors + "\r";
             m.Command({"_.line", "0,0", "10,0", ""});
             return m;
         }(),
         {1, 0, 1, 0, 0},
         {"-text", "line"}},
    };
    // Each case checks three things: what was drawn, which commands ran, and that each of them
    // began at a mark. The binary search relies on the starts being sorted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d = Sheet();
        CommandInterpreter interpreter(d);
        interpreter.Run(c.text.text, c.text.starts);
        EXPECT_EQ(CountDrawn(d), c.drawn);
        std::vector<std::string> run;
        for (const auto& command : interpreter.Commands()) {
            run.push_back(command.name);
            EXPECT_TRUE(std::binary_search(c.text.starts.begin(), c.text.starts.end(),
                                           command.position));
        }
        EXPECT_EQ(run, c.commandsRun);
        // Every case holds something to reject; skipped text must be reported too, not dropped
        // silently.
        EXPECT_FALSE(interpreter.Rejected().empty());
    }
}

TEST(Interpreter, MirrorStopsAtTheLimitOfObjects) {
    // Each mirror doubles what the window holds: twelve of them took 12 s and 342 MB.
    std::string text = "_.line\r0,300\r10,300\r\r";
    // The line at y 300 and its image at y 120 are each other's reflections in y = 210, so all
    // copies stay inside the window and "_n" keeps the sources. Without a limit, twenty doublings
    // would make 1,048,576 lines.
    for (int i = 0; i < 20; ++i) text += "_.mirror\r_w\r-1,-1\r595,421\r\r0,210\r1,210\r_n\r";
    Drawing d = Sheet();
    CommandInterpreter interpreter(d);
    interpreter.Run(text);
    EXPECT_LE(d.entities.size(), CommandInterpreter::kMaxEntities);
    // At half the limit or less, another doubling would still fit, so stopping there would be too
    // early.
    EXPECT_GT(d.entities.size(), CommandInterpreter::kMaxEntities / 2);
    ASSERT_FALSE(interpreter.Rejected().empty());
    EXPECT_NE(interpreter.Rejected()[0].reason.find("20000"), std::string::npos);
}

}  // namespace
}  // namespace tarnelo::cad
