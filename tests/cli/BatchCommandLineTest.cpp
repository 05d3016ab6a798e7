// The batch command as the shell runs it: version and help, standard input, argument errors,
// an earlier run's files, hostile input, planted links, concurrent runs into one folder.
#include <map>
#include <set>

#include <QFile>
#include <QXmlStreamReader>

#include "tests/cli/BatchFixture.h"

namespace tarnelo::cli {
namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// The files of a run without --note or --variants.
const std::set<std::string> kOutputs = {"drawing.dxf", "drawing.pdf", "drawing.scr",
                                        "drawing.svg", "report.xlsx", "results.json",
                                        "worm.dxf",    "worm.pdf",    "worm.scr",
                                        "worm.svg"};

// A command line as the shell runs it; returns the exit status, stdout and stderr.
struct Outcome {
    int status;
    std::string out, err;
};
Outcome Shell(const fs::path& dir, const std::string& arguments) {
    const std::string command = "SOURCE_DATE_EPOCH=1700000000 '" + std::string(TARNELO_CLI) + "' " + arguments +
                                " >'" + (dir / "stdout.txt").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    auto read = [](const fs::path& file) {
        std::stringstream buffer;
        buffer << std::ifstream(file).rdbuf();
        return buffer.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(dir / "stdout.txt"), read(dir / "stderr.txt")};
}

TEST_F(BatchCommand, VersionAndHelpPrintAndExit) {
    const Outcome version = Shell(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tarnelo-cli 1.")) << version.out;
    EXPECT_EQ(version.err, "");
    const Outcome help = Shell(dir, "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--note", "--variants", "--all-grades", "--version", "Exit status", "standard input"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
}

// A design on standard input gives the same files as the same design named on the command line.
TEST_F(BatchCommand, DesignFromStandardInput) {
    const fs::path design = fs::path(TARNELO_EXAMPLES) / "four-threads.json";
    ASSERT_EQ(Run(design, dir / "named"), 0);
    const Outcome piped = Shell(dir, "- --out '" + (dir / "piped").string() + "' <'" + design.string() + "'");
    ASSERT_EQ(piped.status, 0) << piped.err;
    for (const char* file : {"results.json", "drawing.scr", "drawing.svg"}) {
        EXPECT_EQ(Bytes(dir / "piped" / file), Bytes(dir / "named" / file)) << file;
    }
    // A malformed design on standard input: exit 2, named as such, nothing written.
    const fs::path malformed = Write("bad.json", R"({"P1": "10"})");
    const Outcome bad = Shell(dir, "- --out '" + (dir / "bad").string() + "' <'" + malformed.string() + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.starts_with("tarnelo-cli: стандартний вхід: ключ \"P1\"")) << bad.err;
    EXPECT_FALSE(fs::exists(dir / "bad"));
}

// Files of the command's names that a run did not write belong to an earlier run and go: a note
// of 10 kW stayed beside the results of 5.5 kW, the variants beside a later design's results.
TEST_F(BatchCommand, AnEarlierRunsNoteAndVariantsGoWithTheNextRun) {
    const std::string out = " --out '" + (dir / "out").string() + "'";
    const std::string start = "'" + (fs::path(TARNELO_EXAMPLES) / "start-design.json").string() + "'";
    const std::string smaller = "'" + Write("smaller.json", R"({"P1": 5.5})").string() + "'";
    ASSERT_EQ(Shell(dir, start + " --note" + out).status, 0);
    ASSERT_TRUE(fs::exists(dir / "out" / "note.pdf") && fs::exists(dir / "out" / "note.odt"));

    const Outcome withoutNote = Shell(dir, smaller + out);
    ASSERT_EQ(withoutNote.status, 0) << withoutNote.err;
    EXPECT_EQ(Results(dir / "out")["state"]["P1"], 5.5);
    EXPECT_EQ(Names(dir / "out"), kOutputs);

    ASSERT_EQ(Shell(dir, smaller + " --variants" + out).status, 0);
    EXPECT_EQ(Names(dir / "out"), (std::set<std::string>{"variants.csv", "variants.json", "variants.xlsx"}));
    ASSERT_EQ(Shell(dir, start + out).status, 0);
    EXPECT_EQ(Names(dir / "out"), kOutputs);
}

// A wrong command line: exit 2, the reason in Ukrainian and where to read more, nothing written.
TEST_F(BatchCommand, ArgumentErrorsInUkrainian) {
    const std::string design = "'" + (fs::path(TARNELO_EXAMPLES) / "start-design.json").string() + "'";
    const std::string out = "'" + (dir / "out").string() + "'";
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"", "не вказано файл проєкту"},
        {design, "не вказано теку результатів: --out ТЕКА"},
        {design + " --out", "параметр --out потребує назви теки"},
        {design + " --out " + out + " --colour", "невідомий параметр «--colour»"},
        {design + " " + design + " --out " + out, "зайвий аргумент"},
    };
    for (const auto& c : cases) {
        const Outcome o = Shell(dir, c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_TRUE(o.err.starts_with(std::string("tarnelo-cli: ") + c.says)) << o.err;
        EXPECT_TRUE(o.err.ends_with("Докладніше: tarnelo-cli --help\n")) << o.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << c.arguments;
    }
}

// The entities of a kind in a DXF file ("LINE", "TEXT").
int CountEntities(const fs::path& dxf, const std::string& kind) {
    std::istringstream in(Bytes(dxf));
    int count = 0;
    std::string previous, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kind && previous == "  0") ++count;
        if (line == kind && previous == "0") ++count;
        previous = line;
    }
    return count;
}

bool WellFormedXml(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) xml.readNext();
    return !xml.hasError();
}

// The reproducers of the hostile-input campaign: typed text drawn as a command after points beyond
// the sheet, entries of mirror commands, texts XML cannot hold.
TEST_F(BatchCommand, HostileInputReproducers) {
    const fs::path plain = dir / "plain";
    ASSERT_EQ(Run(Write("plain.json", "{}"), plain), 0);
    std::string mirrors;
    for (int i = 0; i < 12; ++i) mirrors += "_.mirror _w 0,0 594,420  0,210 1,210 _n ";
    const struct {
        const char* name;
        std::string json;
        int exit;
        const char* said;  // on stderr
    } cases[] = {
        {"q 1e6: points beyond the sheet, a typed line drawn, exit 0 before",
         R"({"Q": 1e6, "StampDeveloper": "_.line 1,1 590,410"})", 1,
         "колесо не можна нарізати стандартним інструментом"},
        {"a typed line is a text", R"({"StampDeveloper": "_.line 1,1 590,410"})", 0, nullptr},
        {"twelve mirrors in one entry: 12 s and 342 MB before",
         R"({"StampDeveloper": ")" + mirrors + R"(", "Requirements": [")" + mirrors + R"("]})", 0,
         nullptr},
        {"U+FFFE and U+FFFF: an unreadable SVG before",
         R"({"StampDrawingTitle": "Колесо\uFFFE", "Requirements": ["1. x\uFFFF"]})", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir / "out";
        fs::remove_all(out);
        std::string err;
        ASSERT_EQ(Run(Write("d.json", c.json), out, &err), c.exit) << err;
        if (c.said) {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
            EXPECT_EQ(Names(out), (std::set<std::string>{"results.json"}));
            EXPECT_EQ(Results(out)["stopped"]["step"], "sizing");
            continue;
        }
        EXPECT_EQ(Names(out), kOutputs);
        EXPECT_TRUE(Results(out)["drawing"]["rejected"].empty());
        EXPECT_EQ(CountEntities(out / "drawing.dxf", "LINE"),
                  CountEntities(plain / "drawing.dxf", "LINE"));
        EXPECT_TRUE(WellFormedXml(out / "drawing.svg"));
        EXPECT_EQ(Bytes(out / "drawing.svg").find("\xEF\xBF\xBE"), std::string::npos);
    }
}

// A link planted at any name the run writes, or at an old fixed temporary name, is replaced, never
// followed; the temporaries a killed run left go.
TEST_F(BatchCommand, PlantedLinksWriteNothingOutsideTheFolder) {
    const fs::path out = dir / "out";
    const fs::path outside = dir / "outside.txt";
    fs::create_directories(out);
    Write("outside.txt", "not the program's");
    for (const std::string& name : kOutputs) fs::create_symlink(outside, out / name);
    fs::create_symlink(outside, out / "drawing.svg.part");
    Write("out/.tarnelo-0123456789abcdef.tmp", "half of a killed run's drawing");
    ASSERT_EQ(Run(Write("d.json", "{}"), out), 0);
    EXPECT_EQ(Bytes(outside), "not the program's");
    for (const std::string& name : kOutputs) EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / name))) << name;
    std::set<std::string> expected = kOutputs;
    expected.insert("drawing.svg.part");
    EXPECT_EQ(Names(out), expected);
}

// Two runs of different designs into one folder at once: every file is whole and one run's, and
// no temporary stays behind.
TEST_F(BatchCommand, TwoRunsIntoOneFolderLeaveWholeFilesOfOneRun) {
    const fs::path designs[2] = {fs::path(TARNELO_EXAMPLES) / "start-design.json",
                                 fs::path(TARNELO_EXAMPLES) / "four-threads.json"};
    std::map<std::string, std::string> alone[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path out = dir / ("alone" + std::to_string(k));
        ASSERT_EQ(Run(designs[k], out), 0);
        for (const std::string& name : kOutputs) alone[k][name] = Bytes(out / name);
    }
    ASSERT_NE(alone[0]["drawing.pdf"], alone[1]["drawing.pdf"]);
    const fs::path shared = dir / "shared";
    const std::string both = "(" + Command(designs[0], shared, dir / "err0.txt") + ") & a=$!; (" +
                             Command(designs[1], shared, dir / "err1.txt") +
                             ") & b=$!; wait $a && wait $b";
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(std::system(("bash -c '" + [&] {
                                   std::string quoted;
                                   for (char ch : both) quoted += ch == '\'' ? "'\\''" : std::string(1, ch);
                                   return quoted;
                               }() + "'").c_str()),
                  0);
        EXPECT_EQ(Names(shared), kOutputs);
        for (const std::string& name : kOutputs) {
            const std::string bytes = Bytes(shared / name);
            EXPECT_TRUE(bytes == alone[0][name] || bytes == alone[1][name]) << name;
        }
    }
}

// The shell's exit status of a command line.
int Shell(const std::string& line) {
    const int status = std::system(("bash -c '" + [&] {
                                        std::string quoted;
                                        for (char ch : line) quoted += ch == '\'' ? "'\\''" : std::string(1, ch);
                                        return quoted;
                                    }() + "'").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename()] = entry.is_regular_file() ? Bytes(entry.path()) : "<folder>";
    }
    return files;
}

// The second hostile-input campaign, one row each: what went wrong before in the name, the exit
// status and what the folder holds afterwards now. Every row starts from the files of a run of
// the start design with --note in the folder.
TEST_F(BatchCommand, OwnedFolderAndBoundedInputReproducers) {
    const fs::path start = fs::path(TARNELO_EXAMPLES) / "start-design.json";
    const std::string cli = std::string("SOURCE_DATE_EPOCH=1700000000 '") + TARNELO_CLI + "' ";
    const fs::path out = dir / "out";
    const std::string outArg = " --out '" + out.string() + "' 2>'" + (dir / "err.txt").string() + "'";
    const std::string deep = "{\"Requirements\": " + std::string(90000, '[') + std::string(90000, ']') + "}";
    const std::string escapes = R"({"StampScale": "\u001b]0;title\u0007\u001b[2J"})";
    enum class After { Kept, Replaced, NoteGone };
    const struct {
        const char* name;
        std::string setup;  // shell lines run before, in the test's folder
        std::string arguments;  // after the command, before --out
        int exit;
        After after;
        const char* said;  // on stderr
    } cases[] = {
        {"90 000 levels: exit 139 before", "", "'" + Write("deep.json", deep).string() + "'", 2, After::Kept,
         "ключ \"Requirements\": вкладеність глибша за 16"},
        {"a key twice: the last won, exit 0", "", "'" + Write("dup.json", R"({"P1": 5, "P1": 6})").string() + "'", 2,
         After::Kept, "ключ \"P1\" повторюється"},
        {"a NUL ended the file silently", "", "'" + Write("nul.json", std::string("{}\0{\"P1\": 1}", 13)).string() + "'",
         2, After::Kept, "нульовий байт"},
        {"cp1251 text: only a position", "", "'" + Write("cp.json", "{\"StampChief\": \"\xCF\xE5\xF2\xF0\xEE\"}").string() + "'",
         2, After::Kept, "не в кодуванні UTF-8"},
        {"/dev/zero reached 4.1 GB", "", "/dev/zero", 2, After::Kept, "не звичайний файл"},
        {"a FIFO hung", "mkfifo fifo", "fifo", 2, After::Kept, "не звичайний файл"},
        {"a 1 MB entry with --note took over 60 s",
         "", "'" + Write("long.json", "{\"StampDeveloper\": \"" + std::string(1 << 20, 'x') + "\"}").string() + "' --note",
         2, After::Kept, "файл завеликий"},
        {"an entry of 500 characters with --note runs",
         "", "'" + Write("limit.json", "{\"StampDeveloper\": \"" + std::string(500, 'x') + "\", \"Requirements\": [\"" +
                                           std::string(2000, 'y') + "\"]}").string() + "' --note",
         0, After::Replaced, nullptr},
        {"an unknown key of 1 MB went whole onto one stderr line", "",
         "'" + Write("key.json", "{\"" + std::string((1 << 20) - 10, 'k') + "\": 1}").string() + "'", 2, After::Kept,
         "невідомий ключ \"kkkk"},
        {"ESC ] 0 ; BEL ESC [2J set the title and cleared the screen", "", "'" + Write("esc.json", escapes).string() + "'",
         2, After::Kept, "має керівний символ U+001B"},
        {"a NUL written as \\u0000 reached the command text before a \"(\"", "",
         "'" + Write("nul-escape.json", R"j({"Requirements": ["a\u0000(command)"]})j").string() + "'", 2, After::Kept,
         "має керівний символ U+0000"},
        {"a folder named note.pdf was deleted", "rm out/note.pdf && mkdir out/note.pdf",
         "'" + start.string() + "'", 0, After::NoteGone, nullptr},
        {"a folder at an output's name stops before anything moves", "rm out/note.pdf && mkdir out/note.pdf",
         "'" + start.string() + "' --note", 1, After::Kept, "залишено без змін"},
        {"a busy folder with --no-wait", "exec 8<out && flock 8", "--no-wait '" + start.string() + "'", 3, After::Kept,
         "зайнята іншим запуском"},
        {"a full disk deleted the earlier report, drawing and note", "trap '' XFSZ; ulimit -f 30",
         "'" + start.string() + "' --note", 1, After::Kept, "перевищує дозволений розмір"},
    };
    // The set each row starts from (the report, the drawings and the note), made once and copied.
    const fs::path startSet = dir / "start-set";
    ASSERT_EQ(Run(start, startSet), 0);
    ASSERT_EQ(Shell(cli + "'" + start.string() + "' --note --out '" + startSet.string() + "' 2>'" +
                    (dir / "err.txt").string() + "'"),
              0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(out);
        fs::copy(startSet, out, fs::copy_options::recursive);
        const auto before = Contents(out);
        const int status = Shell("cd '" + dir.string() + "' && " + c.setup + (c.setup.empty() ? "" : " && ") +
                                 cli + c.arguments + outArg);
        const std::string err = Bytes(dir / "err.txt");
        EXPECT_EQ(status, c.exit) << err;
        if (c.said) {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
        }
        EXPECT_EQ(err.find('\x1b'), std::string::npos);
        EXPECT_EQ(err.find("[ERROR]"), std::string::npos) << err;
        EXPECT_EQ(err.find("filesystem error"), std::string::npos) << err;
        EXPECT_LT(err.size(), 4000u);
        const auto after = Contents(out);
        if (c.after == After::Kept) {
            auto expected = before;
            if (c.setup.find("mkdir out/note.pdf") != std::string::npos) expected["note.pdf"] = "<folder>";
            EXPECT_TRUE(after == expected);
        } else if (c.after == After::NoteGone) {
            // A user's folder of that name stays, and so does a link: only files go.
            if (c.setup.find("mkdir") != std::string::npos) {
                EXPECT_TRUE(fs::is_directory(out / "note.pdf"));
            } else {
                EXPECT_FALSE(fs::exists(out / "note.pdf"));
            }
            EXPECT_FALSE(fs::exists(out / "note.odt"));
        } else {
            EXPECT_EQ(Names(out), (std::set<std::string>{"drawing.dxf", "drawing.pdf", "drawing.scr", "drawing.svg",
                                                         "note.odt", "note.pdf", "report.xlsx", "results.json", "worm.dxf",
                                                         "worm.pdf", "worm.scr", "worm.svg"}));
        }
        for (const auto& [name, bytes] : after) EXPECT_FALSE(name.starts_with(".tarnelo")) << name;
    }
}

// A run that stops and a run that succeeds into one folder at once, 20 rounds: the folder holds
// the whole set of one of them (the stopped run's clean-up deleted the other's report, and
// results.json of one design stood beside the drawing of the other).
TEST_F(BatchCommand, ConcurrentRunsLeaveTheSetOfOneRun) {
    const fs::path designs[2] = {fs::path(TARNELO_EXAMPLES) / "four-threads.json", Write("stops.json", R"({"P1": 0.05, "U": 63, "Q": 25})")};
    std::map<std::string, std::string> alone[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path out = dir / ("alone" + std::to_string(k));
        Run(designs[k], out);
        alone[k] = Contents(out);
    }
    const fs::path shared = dir / "shared";
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Run(fs::path(TARNELO_EXAMPLES) / "start-design.json", shared);  // an earlier set to replace
        Shell("(" + Command(designs[0], shared, dir / "err0.txt") + ") & (" +
              Command(designs[1], shared, dir / "err1.txt") + ") & wait");
        const auto now = Contents(shared);
        EXPECT_TRUE(now == alone[0] || now == alone[1]);
    }
}

// A disk that fills while a run writes, 20 rounds, each filling it at another point: a file size
// limit from 1 kB up to past the largest file, with and without the note, fails the report, the
// note or the drawing at different places in them. A failed run leaves the earlier set (another
// design's files, the worm's among them) as it was byte for byte and no temporary; a run that
// fits puts its whole set in place.
TEST_F(BatchCommand, FullDiskAtAnyPointKeepsTheEarlierSet) {
    const fs::path start = fs::path(TARNELO_EXAMPLES) / "start-design.json";
    const fs::path next = fs::path(TARNELO_EXAMPLES) / "four-threads.json";
    const fs::path out = dir / "out";
    const fs::path err = dir / "err.txt";
    ASSERT_EQ(Shell(Command(start, out, err) + " --note"), 0);
    const auto earlier = Contents(out);
    // The new set with and without the note, the worm left out: a round is short.
    std::map<std::string, std::string> whole[2];
    std::size_t largest = 0;
    for (int note = 0; note < 2; ++note) {
        const fs::path alone = dir / ("alone" + std::to_string(note));
        ASSERT_EQ(Shell(Command(next, alone, err) + " --no-worm" + (note ? " --note" : "")), 0);
        whole[note] = Contents(alone);
        for (const auto& [name, bytes] : whole[note]) largest = std::max(largest, bytes.size());
    }
    const std::size_t top = largest / 1024 + 2;  // kB: every file fits
    std::set<std::string> failedAt;
    int fitted = 0;
    for (int round = 0; round < 20; ++round) {
        const std::size_t limit = 1 + round * (top - 1) / 19;
        const int note = round % 2;
        SCOPED_TRACE("ulimit -f " + std::to_string(limit) + (note ? " --note" : ""));
        fs::remove_all(out);
        fs::create_directories(out);
        for (const auto& [name, bytes] : earlier) std::ofstream(out / name, std::ios::binary) << bytes;
        const int status = Shell("trap '' XFSZ; ulimit -f " + std::to_string(limit) + "; " +
                                 Command(next, out, err) + " --no-worm" + (note ? " --note" : ""));
        const std::string said = Bytes(err);
        const auto now = Contents(out);
        if (status == 0) {
            ++fitted;
            EXPECT_TRUE(now == whole[note]);
            continue;
        }
        EXPECT_EQ(status, 1) << said;
        EXPECT_TRUE(now == earlier) << said;
        EXPECT_NE(said.find("залишено без змін"), std::string::npos) << said;
        // "Не вдалося записати файл «…/report.xlsx»: …": the file the disk filled in.
        const std::size_t name = said.find("записати файл «");
        const std::size_t end = said.find("»", name);
        ASSERT_NE(end, std::string::npos) << said;
        failedAt.insert(fs::path(said.substr(name, end - name)).filename());
    }
    EXPECT_GT(fitted, 0);
    EXPECT_GE(failedAt.size(), 3u) << ::testing::PrintToString(failedAt);
}

}  // namespace
}  // namespace tarnelo::cli
