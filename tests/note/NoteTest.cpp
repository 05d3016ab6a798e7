// The calculation note: every result the window shows appears in it with the same number text,
// the verdicts in words, a stopped design ends where it stopped; the files are PDF and ODF.
#include <gtest/gtest.h>
#include <unzip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "cli/BatchRun.h"
#include "calc/DesignFile.h"
#include "cli/NoteOutput.h"
#include "report/CalculationNote.h"

namespace tarnelo::cli {
namespace {

namespace fs = std::filesystem;

fs::path Example(const std::string& name) {
    return fs::path(TARNELO_EXAMPLES) / (name + ".json");
}

// Binary mode keeps the PDF's bytes as they are. A file that can't be opened puts nothing into the
// buffer, so the result is empty and the caller sees the failure through its own checks.
std::string ReadFile(const fs::path& file) {
    std::stringstream buffer;
    buffer << std::ifstream(file, std::ios::binary).rdbuf();
    return buffer.str();
}

// One entry of a zip package; empty when it has none of that name.
std::string ZipEntry(const fs::path& package, const char* entry) {
    unzFile zip = unzOpen(package.c_str());
    if (!zip) return {};
    std::string content;
    // The 1 makes the name comparison case-sensitive, so "content.xml" does not match
    // "Content.xml". An entry has to be located and then opened before it can be read.
    if (unzLocateFile(zip, entry, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char chunk[8192];
        // The read returns the byte count, 0 at the end of the entry and a negative code on an
        // error. The loop ends on both, so after an error the content read so far is returned.
        int got = 0;
        while ((got = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0) content.append(chunk, got);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return content;
}

// The text of an ODF content.xml: a line per paragraph, the markup dropped, entities decoded.
std::string OdfText(const std::string& xml) {
    std::string text;
    for (std::size_t i = 0; i < xml.size();) {
        if (xml[i] == '<') {
            const std::size_t end = xml.find('>', i);
            const std::string tag = xml.substr(i, end - i + 1);
            // The line break comes with the closing tag, after the paragraph's own text. Without
            // it "12" ending one paragraph and "5" opening the next would read as "125", and
            // HasNumber would reject both.
            if (tag.rfind("</text:p", 0) == 0 || tag.rfind("</text:h", 0) == 0) text += '\n';
            if (tag.rfind("<text:s", 0) == 0 || tag.rfind("<text:tab", 0) == 0) text += ' ';
            i = end + 1;
        } else if (xml[i] == '&') {
            const std::size_t end = xml.find(';', i);
            const std::string entity = xml.substr(i, end - i + 1);
            // Only XML's five predefined entities are decoded. Another one, such as a numeric
            // reference, stays in the text as written.
            text += entity == "&amp;"    ? "&"
                    : entity == "&lt;"   ? "<"
                    : entity == "&gt;"   ? ">"
                    : entity == "&quot;" ? "\""
                    : entity == "&apos;" ? "'"
                                         : entity;
            i = end + 1;
        } else {
            text += xml[i++];
        }
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `number` stands in `text` as a whole number: not a piece of a longer one.
bool HasNumber(const std::string& text, const std::string& number) {
    // Goes through the occurrences one by one, since a rejected match may be followed by one that
    // stands alone. Moving on by a single character also catches overlapping matches.
    for (std::size_t at = text.find(number); at != std::string::npos;
         at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        // A digit just before the match makes it a tail, and so does a comma or hyphen that itself
        // follows a digit: "5" is rejected in "12,5" and in "12-5". A comma after a space or a
        // letter does not count.
        const bool before =
            at > 0 && (IsDigit(text[at - 1]) || ((text[at - 1] == ',' || text[at - 1] == '-') &&
                                                 at > 1 && IsDigit(text[at - 2])));
        // The comma is the decimal sign only with a digit behind it: "12" is rejected in "12,5"
        // but accepted in "12, then" or at the end of the text.
        const bool after = end < text.size() &&
                           (IsDigit(text[end]) ||
                            (text[end] == ',' && end + 1 < text.size() && IsDigit(text[end + 1])));
        if (!before && !after) return true;
    }
    return false;
}

// What one batch run left behind: its return status, the parsed results.json, the flattened text
// of note.odt and the raw bytes of note.pdf.
struct NoteRun {
    int status;
    nlohmann::ordered_json results;
    std::string odfText;
    std::string pdf;
};

NoteRun RunWithNote(const DesignFile& design, const fs::path& out) {
    // Clears the folder first, so that files of an earlier run can't pass for this run's output.
    fs::remove_all(out);
    NoteOutput note;
    const int status = RunBatch(design, out, {&note});
    // The files are read only after RunBatch has returned. A missing results.json reads as empty
    // text, on which the JSON parser throws, while a missing note gives an empty string for the
    // tests to catch.
    return {status, nlohmann::ordered_json::parse(ReadFile(out / "results.json")),
            OdfText(ZipEntry(out / "note.odt", "content.xml")), ReadFile(out / "note.pdf")};
}

// Must be called while a test is running, as it takes the test's name. A parameterised test has a
// slash in its name, which makes a nested folder here.
fs::path OutDir() {
    return fs::temp_directory_path() /
           ("tarnelo-note-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// The window's text of every result: the label's rounding where the result has a label.
std::string Shown(const std::string& field, double value) {
    // The label table refers to a field by member pointer, the results by name. To match them, the
    // fields of a probe state are visited and the one whose address equals the label's member
    // gives the name.
    for (const calc::ResultLabel& row : calc::kResultLabels) {
        if (!row.number) continue;
        std::string name;
        calc::DesignState probe;
        calc::ForEachField(
            probe,
            [&](std::string_view n, double& v) {
                if (&v == &(probe.*row.number)) name = n;
            },
            [](std::string_view, std::int32_t&) {}, [](std::string_view, std::string&) {});
        // A label without positive decimals is passed over, and the value then falls through to
        // the unrounded number text below.
        if (name == field && row.decimals > 0)
            return calc::NumberText(calc::RoundDecimals(value, row.decimals));
    }
    return calc::NumberText(value);
}

class NoteOfExample : public ::testing::TestWithParam<const char*> {};

TEST_P(NoteOfExample, HoldsEveryResultAndVerdictAsTheWindowShowsThem) {
    const fs::path out = OutDir() / GetParam();
    const NoteRun run = RunWithNote(ReadDesignFile(Example(GetParam())), out);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.pdf.rfind("%PDF-", 0), 0u);
    ASSERT_FALSE(run.odfText.empty());
    EXPECT_EQ(ZipEntry(out / "note.odt", "mimetype"), "application/vnd.oasis.opendocument.text");

    const auto& state = run.results["state"];
    // These two conditions mirror when the note prints KHL and KFL; if the note's rule changes,
    // they must change with it.
    const bool tin = state["BronzeKind"] == "олов'яна бронза";
    const bool bronzeBending = state["BendingBasis"] != "teeth";
    for (const auto& [field, value] : state.items()) {
        if (value.is_string()) continue;
        // The life factors are shown only where they apply.
        if ((field == "KHL" && !tin) || (field == "KFL" && !bronzeBending)) continue;
        // Integers bypass the label's rounding and are compared as plain digits. Strings were
        // skipped above; a chosen list of them is checked below.
        const std::string text = value.is_number_integer()
                                     ? std::to_string(value.get<std::int64_t>())
                                     : Shown(field, value.get<double>());
        EXPECT_TRUE(HasNumber(run.odfText, text)) << field << " = " << text;
    }
    for (const char* field : {"LoadModeName", "DriveKind", "WormMaterial", "HeatTreatment",
                              "WheelMaterial", "CastingMethod", "BronzeKind"}) {
        EXPECT_NE(run.odfText.find(state[field].get<std::string>()), std::string::npos) << field;
    }
    for (const auto& conclusion : run.results["conclusions"]) {
        EXPECT_NE(run.odfText.find(conclusion.get<std::string>()), std::string::npos) << conclusion;
    }
    for (const auto& check : run.results["checks"]) {
        EXPECT_NE(run.odfText.find(check["text"].get<std::string>()), std::string::npos)
            << check["name"];
    }
    // The sections in the order of the tabs, the sources last.
    std::size_t at = 0;
    // Each search starts where the previous heading was found, so a heading that appears only
    // earlier in the text counts as missing.
    for (const char* heading :
         {"1 Вихідні дані", "2 Параметри навантаження", "3 Матеріали і допустимі напруження",
          "4 Проектний розрахунок передачі", "5 Геометричні параметри",
          "6 Швидкість ковзання, ККД і сили", "7 Перевірочний розрахунок",
          "8 Конструктивні перевірки", "9 Тепловий розрахунок", "Перелік джерел"}) {
        const std::size_t found = run.odfText.find(heading, at);
        ASSERT_NE(found, std::string::npos) << heading;
        at = found;
    }
    // After a failure the written files stay in the temporary folder, where they can be opened.
    if (!HasFailure()) fs::remove_all(out);
}

// GoogleTest allows only letters, digits and underscores in these names, so the hyphens go:
// "cast-iron-slow" becomes "castironslow".
INSTANTIATE_TEST_SUITE_P(Examples, NoteOfExample,
                         ::testing::Values("start-design", "cast-iron-slow"), [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// A formula with the numbers put in, in the course books' symbols: sub- and superscripts are
// runs of their own.
TEST(CalculationNote, FormulasCarrySymbolsAndNumbers) {
    DesignFile design = ReadDesignFile(Example("start-design"));
    calc::DesignState state;
    calc::HeadlessForm form;
    ASSERT_FALSE(Replay(design, state, form));
    const report::CalculationNote note = report::BuildCalculationNote(state, {});
    const std::string text = report::NoteText(note);
    EXPECT_NE(text.find("T2 = P2·103/ω2 = 8,2·1000/12 =\u00A0683,333\u00A0Н·м."),
              std::string::npos);
    EXPECT_NE(text.find("KHL = (107/NHE)1/8 = (107/6875493,5)1/8 =\u00A01,048."),
              std::string::npos);
    EXPECT_NE(text.find("x = aw/m − (z2 + q)/2 = 160/5 − (50 + 13)/2 =\u00A00,5."),
              std::string::npos);

    // The flattened text can't tell a subscript from normal text, so the script of the runs is
    // checked on the note itself.
    bool subscript = false, superscript = false;
    for (const auto& section : note.sections) {
        for (const auto& block : section.blocks) {
            for (const auto& r : block.runs) {
                subscript = subscript || (r.script == report::Script::Sub && r.text == "HL");
                superscript = superscript || (r.script == report::Script::Super && r.text == "1/8");
            }
        }
    }
    EXPECT_TRUE(subscript && superscript);
    // Braces delimit the raised or lowered part. The text between them becomes normal runs, and no
    // empty run is added at the end.
    EXPECT_EQ(report::ParseRuns("[σ]_{H} = a^{2}"), (report::Runs{{"[σ]", report::Script::Normal},
                                                                  {"H", report::Script::Sub},
                                                                  {" = a", report::Script::Normal},
                                                                  {"2", report::Script::Super}}));
}

// A life factor the sizing held to its range: the note gives the formula's value, then the bound
// it took, so that the next formula's numbers follow.
TEST(CalculationNote, LifeFactorHeldToItsRangeSaysWhichValueIsTaken) {
    DesignFile design = ReadDesignFile(Example("start-design"));
    design.numbers["Lh"] = 200;  // few cycles: KHL = (10^7 / NHE2)^(1/8) above 1.15
    calc::DesignState state;
    calc::HeadlessForm form;
    ASSERT_FALSE(Replay(design, state, form));
    // An exact comparison works because the factor is set to the bound itself: 10^7/68754,9 is
    // about 145,4, whose eighth root 1,864 lies above 1,15.
    ASSERT_EQ(state.KHL, 1.15);
    const std::string text = report::NoteText(report::BuildCalculationNote(state, {}));
    const std::size_t formula = text.find("KHL = (107/NHE)1/8 = (107/68754,9)1/8 =\u00A01,864.");
    ASSERT_NE(formula, std::string::npos) << text;
    // Searching from the previous find fixes the order: formula, then the value taken, then the
    // stress computed with 1,15 and not with 1,864.
    const std::size_t taken =
        text.find("Значення поза межами 0,67…1,15, приймаємо KHL = 1,15.", formula);
    ASSERT_NE(taken, std::string::npos);
    EXPECT_NE(text.find("[σ]H = [σ]H0·KHL = 198·1,15 =", taken), std::string::npos);
}

// A design stopped at a step: the note goes up to it and says where and why it stopped.
TEST(CalculationNote, StoppedDesignEndsWhereItStopped) {
    // One way to stop a design: the change made to the start design, the last section the note
    // must still have, the first it must not have, and the words that name the step.
    struct Case {
        const char* what;
        std::function<void(DesignFile&)> change;
        const char* lastSection;
        const char* missingSection;
        const char* where;
    };
    const Case cases[] = {
        {"an overflowing torque stops the load step",
         [](DesignFile& d) {
             // Power over speed gives about 1e600, far beyond the largest double of about 1.8e308,
             // so the result overflows to infinity.
             d.numbers["P1"] = 1e300;
             d.numbers["W1"] = 1e-300;
         },
         "1 Вихідні дані", "2 Параметри навантаження", "розрахунку параметрів навантаження"},
        {"a grey iron at a high sliding speed stops the sizing",
         [](DesignFile& d) { d.texts["WheelMaterial"] = "СЧ15"; }, "2 Параметри навантаження",
         "3 Матеріали", "проектного розрахунку"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignFile design = ReadDesignFile(Example("start-design"));
        c.change(design);
        const fs::path out = OutDir() / "stopped";
        const NoteRun run = RunWithNote(design, out);
        // A stopped design returns 1, where a finished one returns 0, yet the results and both
        // note files are still written.
        EXPECT_EQ(run.status, 1);
        ASSERT_FALSE(run.odfText.empty());
        ASSERT_EQ(run.pdf.rfind("%PDF-", 0), 0u);
        EXPECT_NE(run.odfText.find(c.lastSection), std::string::npos);
        EXPECT_EQ(run.odfText.find(c.missingSection), std::string::npos);
        // The expected reason comes from results.json, so the note must repeat the same wording
        // after the sentence about stopping.
        const std::string reason = run.results["stopped"]["error"].get<std::string>();
        const std::size_t stopped = run.odfText.find("Розрахунок зупинився на кроці");
        ASSERT_NE(stopped, std::string::npos);
        EXPECT_NE(run.odfText.find(c.where, stopped), std::string::npos);
        EXPECT_NE(run.odfText.find(reason, stopped), std::string::npos) << reason;
        EXPECT_NE(run.odfText.find("Перелік джерел"), std::string::npos);
        fs::remove_all(out);
    }
}

}  // namespace
}  // namespace tarnelo::cli
