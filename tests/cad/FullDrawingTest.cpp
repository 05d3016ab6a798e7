// The start design's whole command text on the template: no rejected answer, six hatches, the
// twenty dimensions, every text; the files written and the DXF audited by ezdxf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cad/BuiltInDrawingApp.h"
#include "cad/CommandInterpreter.h"
#include "cad/ExportFormat.h"
#include "cad/OffscreenGui.h"
#include "cad/SheetTemplate.h"
#include "calc/AtomicFile.h"
#include "calc/FormDefaults.h"
#include "calc/HeadlessForm.h"
#include "calc/StartDesign.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/WheelDrawing.h"

namespace tarnelo::cad {
namespace {

// The start values taken through tabs 1, 2 and 4 and the title block stored, as a user would.
std::string StartDesignText() {
    calc::DesignState state;
    calc::HeadlessForm form;
    EXPECT_TRUE(calc::RunStartDesign(state, form).ok);
    drawing::WheelDrawing w = drawing::ComputeWheelDrawing(state);
    return drawing::BuildDrawingText(state, w, drawing::SplitLines(form.text("Memo1")));
}

// The texts the command text asks for: every non-empty answer after "_.-text" and its three.
std::vector<std::string> TextAnswers(const std::string& text) {
    std::vector<std::string> answers, texts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1)
        answers.push_back(text.substr(start, end - start));
    for (std::size_t i = 0; i + 4 < answers.size(); ++i)
        if (answers[i] == "_.-text" && !answers[i + 4].empty()) texts.push_back(answers[i + 4]);
    return texts;
}

TEST(FullDrawing, StartDesignDrawsWithoutRejectedAnswers) {
    std::string text = StartDesignText();
    Drawing d = LoadSheetTemplate(TARNELO_TEMPLATE);
    CommandInterpreter interpreter(d);
    interpreter.Run(text);
    for (const RejectedAnswer& r : interpreter.Rejected()) ADD_FAILURE() << DescribeRejected(r);

    int hatches = 0, linear = 0, radius = 0;
    std::vector<std::string> texts;
    for (const Entity& e : d.entities) {
        if (const auto* h = std::get_if<HatchShape>(&e.shape)) {
            ++hatches;
            EXPECT_EQ(e.layer, "Shtrichovka");
            EXPECT_FALSE(h->lines.empty());
        }
        if (const auto* dim = std::get_if<DimensionShape>(&e.shape)) {
            (dim->kind == DimensionShape::Kind::Radius ? radius : linear)++;
            EXPECT_EQ(e.layer, "Razmery");
        }
        if (const auto* t = std::get_if<TextShape>(&e.shape); t && e.id != 0) {
            texts.push_back(t->text);
            EXPECT_EQ(e.layer, "Text");
        }
    }
    EXPECT_EQ(hatches, 6);
    EXPECT_EQ(linear, 19);  // the diameters, lengths, chamfers and keyway; ⌀da2 among them
    EXPECT_EQ(radius, 1);
    EXPECT_EQ(texts, TextAnswers(text));
}

// The text as the drawing command sends it, each command's beginning marked: the same sheet, and
// every command runs where the generator began one.
TEST(FullDrawing, MarkedTextDrawsTheSameSheet) {
    calc::DesignState state;
    calc::HeadlessForm form;
    ASSERT_TRUE(calc::RunStartDesign(state, form).ok);
    const drawing::WheelDrawing w = drawing::ComputeWheelDrawing(state);
    const drawing::CommandScript script =
        drawing::BuildDrawingScript(state, w, drawing::SplitLines(form.text("Memo1")));
    ASSERT_EQ(script.text, StartDesignText());
    Drawing plain = LoadSheetTemplate(TARNELO_TEMPLATE);
    CommandInterpreter(plain).Run(script.text);
    Drawing marked = LoadSheetTemplate(TARNELO_TEMPLATE);
    CommandInterpreter interpreter(marked);
    interpreter.Run(script.text, script.commandStarts);
    EXPECT_TRUE(interpreter.Rejected().empty());
    EXPECT_EQ(interpreter.Commands().size(), script.commandStarts.size());
    ASSERT_EQ(marked.entities.size(), plain.entities.size());
    for (std::size_t i = 0; i < marked.entities.size(); ++i)
        EXPECT_EQ(marked.entities[i].shape.index(), plain.entities[i].shape.index()) << i;
}

TEST(FullDrawing, ExportedFilesAndAuditedDxf) {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "cad_full_drawing";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    OffscreenGui gui;
    BuiltInDrawingApp app;
    app.Connect();
    app.AddDocument(drawing::Sheet::WormWheel, "");
    app.SendCommand(StartDesignText());
    EXPECT_TRUE(app.ActiveDocument()->rejected.empty());
    std::ptrdiff_t files = 0;
    for (const ExportFormatInfo& format : kExportFormats) {
        const std::filesystem::path file = dir / ("drawing" + std::string(format.extension));
        ExportDocument(*app.ActiveDocument(), format.format, file);
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
        ++files;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), files)
        << "no temporary file left";
    std::string command =
        "/usr/bin/python3 " TARNELO_AUDIT_SCRIPT " " + (dir / "drawing.dxf").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("errors=0 fixes=0"), std::string::npos) << output;
    EXPECT_NE(output.find("'HATCH': 6"), std::string::npos) << output;
    EXPECT_NE(output.find("'DIMENSION': 20"), std::string::npos) << output;
}

// True when the axis-parallel segment passes through the inside of the box.
bool Crosses(const LineShape& l, const Box& b) {
    const double x0 = std::fmin(l.a.x, l.b.x), x1 = std::fmax(l.a.x, l.b.x);
    const double y0 = std::fmin(l.a.y, l.b.y), y1 = std::fmax(l.a.y, l.b.y);
    return x0 < b.maxX && x1 > b.minX && y0 < b.maxY && y1 > b.minY;
}

// Title-block entries short, long and very long, at 1:1 and 1:2,5: every text of the sheet
// stays inside its cell (crosses no line of the frame, the title block or the table), and
// every requirement stays inside the frame.
TEST(FullDrawing, TextsStayInsideTheirCells) {
    const std::string veryLong =
        "Національний технічний університет «Харківський політехнічний інститут», кафедра "
        "деталей машин";
    const struct {
        const char* name;
        std::string text;
    } entries[] = {
        {"short", "Бондар"},
        {"long", "Іваненко І.І. Костянтинопольський"},
        {"very long", veryLong},
    };
    for (const char* scale : {"1:1", "1:2,5"}) {
        for (const auto& entry : entries) {
            SCOPED_TRACE(std::string(scale) + " " + entry.name);
            calc::DesignState state;
            calc::HeadlessForm form;
            ASSERT_TRUE(calc::RunStartDesign(state, form).ok);
            state.StampScale = scale;
            for (std::string* field :
                 {&state.StampDeveloper, &state.StampChecker, &state.StampTechControl,
                  &state.StampChief, &state.StampNormControl, &state.StampApprover,
                  &state.StampDocumentCode, &state.StampDrawingTitle, &state.StampMaterial,
                  &state.StampLiteral, &state.StampMass, &state.StampScale, &state.StampSheet,
                  &state.StampSheets, &state.StampOrganization})
                if (field != &state.StampScale) *field = entry.text;
            const drawing::WheelDrawing w = drawing::ComputeWheelDrawing(state);
            const std::string text =
                drawing::BuildDrawingText(state, w, {entry.text, "2. " + entry.text + entry.text});
            Drawing d = LoadSheetTemplate(TARNELO_TEMPLATE);
            CommandInterpreter interpreter(d);
            interpreter.Run(text);
            for (const RejectedAnswer& r : interpreter.Rejected())
                ADD_FAILURE() << DescribeRejected(r);
            const double k = w.SheetScale;
            int texts = 0;
            for (const Entity& e : d.entities) {
                const auto* t = std::get_if<TextShape>(&e.shape);
                if (!t || e.id == 0) continue;
                ++texts;
                // The box as a reader that ignores the width factor draws the text.
                TextShape plain = *t;
                plain.widthFactor = 1;
                Box box = Extents(Shape{plain});
                // The glyphs' slant and side bearings: a tenth of a millimetre of paper.
                box.minX += 0.1 * k, box.maxX -= 0.1 * k, box.minY += 0.1 * k, box.maxY -= 0.1 * k;
                EXPECT_GE(box.minX, 20 * k) << t->text;
                EXPECT_LE(box.maxX, 589 * k) << t->text;
                for (const Entity& line : d.entities) {
                    if (const auto* l = std::get_if<LineShape>(&line.shape); l && line.id == 0) {
                        EXPECT_FALSE(Crosses(*l, box))
                            << "«" << t->text << "» at " << t->position.x / k << ","
                            << t->position.y / k << " crosses " << l->a.x / k << "," << l->a.y / k
                            << "-" << l->b.x / k << "," << l->b.y / k;
                    }
                }
            }
            EXPECT_GE(texts, 29);  // 16 in the title block, 11 values, the requirements
        }
    }
}

TEST(FullDrawing, UnwritableOutputIsAnErrorNamingThePath) {
    Document document{"", MakeSheetTemplate(), "", {}};
    const std::filesystem::path file = "/nonexistent/out/drawing.dxf";
    try {
        ExportDocument(document, ExportFormat::Dxf, file);
        FAIL();
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tarnelo::cad
