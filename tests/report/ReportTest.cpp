// Tests of the calculation report: the written file read back by a real reader, the values and
// formats of the sheet, the names of new reports, and failures that must leave the disk as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calc/DesignChecks.h"
#include "calc/HeadlessForm.h"
#include "calc/StartDesign.h"
#include "report/Report.h"
#include "report/ReportRows.h"
#include "report/ReportSheet.h"
#include "report/SheetWriter.h"
#include "report/WriteFailure.h"
#include "tests/FileSizeLimit.h"

namespace tarnelo::report {
namespace {

namespace fs = std::filesystem;

// A finished design (the start design after the verification) with its design checks, the tool
// shift made negative (shown rounded as its magnitude) and the unrounded radial force.
calc::DesignState FullDesign() {
    calc::DesignState s;
    s.P1 = 10, s.W1 = 300, s.U = 25, s.Lh = 20000, s.Q = 13, s.EfficiencyInput = 0.82;
    s.P2 = 8.2, s.W2 = 12, s.T1 = 33.333, s.T2 = 683.333, s.T2max = 1025, s.VsEstimate = 11.362;
    s.KFE = 0.01, s.KHE = 0.05, s.NSum = 137509870.831398, s.NFE2 = 1375098.7, s.NHE2 = 6875493.5;
    s.Cv = 0.9, s.SigmaH0 = 198, s.SigmaF0 = 72, s.SigmaHmaxAllow = 800, s.SigmaFmaxAllow = 160;
    s.KHL = 1.048, s.SigmaFAllow = 69.48, s.KFL = 0.965, s.AwMin = 153.293, s.Aw = 160;
    s.AwStd = 160, s.MCalc = 4.8, s.M = 5, s.QMin = 10.6, s.QAccepted = 13, s.X = -0.4375;
    s.UActual = 25, s.D1 = 65, s.D2 = 250, s.Da1 = 75, s.Da2 = 265, s.Df1 = 53, s.Df2 = 243;
    s.B2 = 56.8, s.B1 = 70, s.Ha = 5, s.Hf = 6, s.H = 11, s.S = 7.854, s.TanGamma = 0.154;
    s.Gamma = 8.755, s.Vs = 9.865, s.Zv2 = 51.789, s.Z2 = 50, s.ModuleCoef = 1.5;
    s.Efficiency = 0.797, s.Ft2 = 5466.664, s.Ft1 = 1025.631, s.Fr = 1989.70297673461;
    s.V2 = 1.5, s.KLoad = 1.1, s.SigmaHAllow = 207.504, s.SigmaH = 206.47, s.SigmaHmax = 252.873;
    s.SigmaF = 20.75, s.YF2 = 1.4, s.SigmaFmax = 31.125, s.FWorm = 2238.49, s.I0 = 387323.08;
    s.SupportSpan = 200, s.Deflection = 0.005, s.ESteel = 210000, s.DeflectionAllow = 0.05;
    s.OilTemp = 296.585, s.AmbientTemp = 23, s.HeatTransferCoef = 14, s.DaM2 = 272;
    s.OverloadPercent = 150, s.HousingArea = 0.53;
    s.Z1 = 2, s.WormHardness = 51, s.WormHardnessUnit = "HRC", s.SigmaB = 275, s.SigmaT = 200;
    s.LoadModeName = "легкий", s.DriveKind = "нереверсивна", s.WormMaterial = "Сталь 40Х";
    s.HeatTreatment = "нормалізація", s.WheelMaterial = "БрО10Ф1", s.CastingMethod = "у кокіль";
    s.BronzeKind = "безолов'яна бронза";
    s.StampDrawingTitle = "  Колесо черв'ячне", s.StampLiteral = "У",
    s.StampOrganization = "ВЕЛКО ";
    calc::EvaluateChecks(s);
    return s;
}


// Hands a written report to the one read-back run after these tests (the test report.ReadBack:
// openpyxl under /usr/bin/python3, one interpreter start for every file): the file is copied
// into the read-back folder under the test's name, ".fixture" marking the test design's values.
// Returns what went wrong in the copy, or nothing.
std::string ReadBack(const fs::path& file, bool fixtureValues) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path copy = fs::path(TARNELO_READ_BACK_DIR) /
                          (std::string(test->test_suite_name()) + "." + test->name() +
                           (fixtureValues ? ".fixture.xlsx" : ".xlsx"));
    std::error_code error;
    fs::create_directories(copy.parent_path(), error);
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, error);
    if (error) return copy.string() + ": " + error.message();
    // The rows the sheet must hold, from the one table of rows: name, symbol as the sheet shows
    // it, unit and what column D holds, tab-separated.
    std::ofstream rows(copy.parent_path() / "rows.tsv", std::ios::binary);
    for (const ReportRow& row : kReportRows) {
        const char* value = row.kind == RowKind::Heading                  ? "heading"
                            : row.value.kind == ValueKind::Text            ? "text"
                            : row.value.kind == ValueKind::None            ? "none"
                                                                           : "number";
        rows << row.name << '\t' << calc::PlainSymbol(row.symbol) << '\t' << row.unit << '\t'
             << value << '\n';
    }
    return rows ? std::string() : "rows.tsv not written";
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class ReportFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarnelo-report-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

const fs::path kFirstName = "Розрахунок черв'ячної передачі.xlsx";
const fs::path kSecondName = "Розрахунок черв'ячної передачі (2).xlsx";

TEST_F(ReportFiles, ReadsBackWithEveryRuleAndValue) {
    const fs::path file = dir_ / "report.xlsx";
    WriteReport(FullDesign(), file);
    EXPECT_EQ(ReadBack(file, true), "");
    EXPECT_EQ(Listing(dir_), std::set<std::string>{"report.xlsx"}) << "no temporary file left";
}

// Switches the process to a locale with the decimal comma (scripts/setup.sh generates
// uk_UA.UTF-8). False when none is installed.
bool UseCommaLocale() {
    for (const char* name : {"uk_UA.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) return true;
    }
    return false;
}

TEST_F(ReportFiles, CommaLocaleDoesNotBreakTheNumbers) {
    // A desktop program runs under the user's locale, where printf writes "0,44".
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!UseCommaLocale()) GTEST_SKIP() << "no locale with the decimal comma (scripts/setup.sh)";
    const fs::path file = dir_ / "report.xlsx";
    std::string error;
    try {
        WriteReport(FullDesign(), file);
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_EQ(error, "");
    EXPECT_EQ(ReadBack(file, true), "");
}

TEST_F(ReportFiles, TwoReportsMakeTwoFilesAndLeaveTheStateAlone) {
    const calc::DesignState state = FullDesign();
    const calc::DesignState before = state;
    EXPECT_EQ(NextReportPath(dir_), dir_ / kFirstName);
    EXPECT_EQ(CreateReport(state, dir_), dir_ / kFirstName);
    const std::string first = Bytes(dir_ / kFirstName);
    EXPECT_EQ(NextReportPath(dir_), dir_ / kSecondName);
    EXPECT_EQ(CreateReport(state, dir_), dir_ / kSecondName);
    EXPECT_EQ(Bytes(dir_ / kFirstName), first) << "the first report is untouched";
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{kFirstName, kSecondName}));
    EXPECT_EQ(state, before);
    EXPECT_EQ(ReadBack(dir_ / kSecondName, true), "");
}

TEST_F(ReportFiles, NextNameSkipsAnythingThatHoldsTheName) {
    std::ofstream(dir_ / kFirstName) << "x";
    fs::create_directory(dir_ / kSecondName);
    fs::create_symlink(dir_ / "nowhere", dir_ / "Розрахунок черв'ячної передачі (3).xlsx");
    EXPECT_EQ(NextReportPath(dir_), dir_ / "Розрахунок черв'ячної передачі (4).xlsx");
    fs::remove(dir_ / kSecondName);
    EXPECT_EQ(NextReportPath(dir_), dir_ / kSecondName) << "a gap is filled";
    EXPECT_EQ(CreateReport(FullDesign(), dir_), dir_ / kSecondName);
    EXPECT_EQ(Bytes(dir_ / kFirstName), "x");
}

TEST_F(ReportFiles, RacingReportsNeverShareAName) {
    constexpr int kPerThread = 8;
    const calc::DesignState state = FullDesign();
    std::vector<fs::path> made[2];
    std::vector<std::thread> threads;
    for (auto& list : made) {
        threads.emplace_back([&state, &list, this] {
            for (int i = 0; i < kPerThread; ++i) list.push_back(CreateReport(state, dir_));
        });
    }
    for (auto& t : threads) t.join();
    std::set<fs::path> all(made[0].begin(), made[0].end());
    all.insert(made[1].begin(), made[1].end());
    EXPECT_EQ(all.size(), 2u * kPerThread);
    EXPECT_EQ(Listing(dir_).size(), 2u * kPerThread) << "no temporary file left";
    for (int n = 1; n <= 2 * kPerThread; ++n) {
        const fs::path expected =
            n == 1 ? dir_ / kFirstName
                   : dir_ / ("Розрахунок черв'ячної передачі (" + std::to_string(n) + ").xlsx");
        EXPECT_TRUE(all.contains(expected)) << expected;
    }
}

TEST_F(ReportFiles, WriteReplacesAnEarlierFileWhole) {
    const fs::path file = dir_ / "report.xlsx";
    std::ofstream(file) << "an earlier report";
    WriteReport(FullDesign(), file);
    EXPECT_EQ(ReadBack(file, true), "");
}

// What must hold after a failed write: the message names the file and a reason, and the folder
// holds exactly what it held before.
void ExpectCleanFailure(const std::function<void()>& write, const fs::path& named,
                        std::string_view reason, const fs::path& folder) {
    const bool folderExists = fs::is_directory(folder);
    const std::set<std::string> before = folderExists ? Listing(folder) : std::set<std::string>{};
    try {
        write();
        ADD_FAILURE() << "no error for " << named;
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Не вдалося записати звіт «" + named.string() + "»"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
    if (folderExists) {
        EXPECT_EQ(Listing(folder), before);
    }
}

TEST_F(ReportFiles, FailuresLeaveTheDiskAsItWas) {
    const calc::DesignState state = FullDesign();
    const fs::path missing = dir_ / "missing";
    ExpectCleanFailure([&] { WriteReport(state, missing / "r.xlsx"); }, missing / "r.xlsx",
                       "такої теки немає", dir_);
    ExpectCleanFailure([&] { CreateReport(state, missing); }, missing / kFirstName,
                       "такої теки немає", dir_);
    EXPECT_FALSE(fs::exists(missing));

    const fs::path notAFolder = dir_ / "file";
    std::ofstream(notAFolder) << "keep";
    ExpectCleanFailure([&] { CreateReport(state, notAFolder); }, notAFolder / kFirstName,
                       "частина шляху не є текою", dir_);

    const fs::path folderInTheWay = dir_ / "report.xlsx";
    fs::create_directory(folderInTheWay);
    ExpectCleanFailure([&] { WriteReport(state, folderInTheWay); }, folderInTheWay,
                       "на місці файлу є тека", dir_);
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    EXPECT_EQ(Bytes(notAFolder), "keep");
}

TEST_F(ReportFiles, AFullDiskKeepsTheEarlierReport) {
    const fs::path file = dir_ / "report.xlsx";
    std::ofstream(file) << "an earlier report";
    const std::set<std::string> before = Listing(dir_);
    std::string message;
    try {
        FileSizeLimit limit(3000);
        WriteReport(FullDesign(), file);
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("Не вдалося записати звіт «" + file.string() + "»"), std::string::npos)
        << message;
    EXPECT_EQ(Bytes(file), "an earlier report");
    EXPECT_EQ(Listing(dir_), before);
}

TEST_F(ReportFiles, ASheetTheWriterRefusesIsAbandonedCleanly) {
    ReportSheet sheet = BuildReportSheet(FullDesign());
    sheet.name = std::string(40, 'x');  // longer than a sheet name may be
    EXPECT_THROW(WriteSheetPackage(sheet, dir_ / "raw.xlsx", 0), WriteFailure);
    EXPECT_TRUE(Listing(dir_).empty());
}

TEST_F(ReportFiles, TextsThatNoCellCanHoldStillMakeAReadableFile) {
    calc::DesignState state = FullDesign();
    state.WormMaterial = "Сталь\x01 40Х\x1F";        // control characters
    state.HeatTreatment = "норм\xD0ализация\xFF";    // broken UTF-8
    state.WheelMaterial = std::string(40000, 'W');   // beyond a cell's 32767 characters
    state.CastingMethod = "<у кокіль> & \"пісок\"";  // XML's own characters
    state.BronzeKind = "олов'яна\x7F бронза\x0B";
    state.LoadModeName = "важкий\xEF\xBF\xBE\xEF\xBF\xBF\xED\xA0\x80";  // U+FFFE, U+FFFF, a surrogate
    const fs::path file = dir_ / "report.xlsx";
    WriteReport(state, file);
    EXPECT_EQ(ReadBack(file, false), "");
}

// The values of column D: rounded to three decimals, stored as numbers, shown through a format
// that prints exactly the program's number text.
struct NumberCase {
    double value;
    double stored;
    const char* format;
};

TEST(ReportSheet, NumbersAreRoundedAndShownAsTheProgramShowsThem) {
    const NumberCase cases[] = {
        {2, 2, "0"},                  // whole number: no decimals
        {12.34, 12.34, "0.00"},       // no trailing zeros
        {12.34567, 12.346, "0.000"},  // rounded to three decimals
        {3.9996, 4, "0"},             // carry into the whole number
        {1989.70297673461, 1989.703, "0.000"},
        {-1.23456, -1.235, "0.000;\"\u2212\"0.000"},  // rounded as its magnitude, shown with "−"
        {0.0004999, 0, "0"},
        {-0.0, 0, "0"},
        {2e20, 2e20, "0E-0"},  // the scientific form of the number text
        {-2.5e20, -2.5e20, "0.0E-0;\"\u2212\"0.0E-0"},
        {-1.5e-5, 0, "0"},  // rounds to zero, shown without a sign
    };
    for (const NumberCase& c : cases) {
        calc::DesignState s = FullDesign();
        s.P1 = c.value;
        const ReportSheet sheet = BuildReportSheet(s);
        const Cell& cell = sheet.rows[3].cells[3];  // D4
        ASSERT_TRUE(std::holds_alternative<double>(cell.value)) << c.value;
        EXPECT_EQ(std::get<double>(cell.value), c.stored) << c.value;
        EXPECT_FALSE(std::signbit(std::get<double>(cell.value)) && c.stored == 0) << c.value;
        EXPECT_EQ(cell.format.numberFormat, c.format) << c.value;
    }
    calc::DesignState s = FullDesign();
    s.P1 = std::numeric_limits<double>::quiet_NaN();
    const ReportSheet sheet = BuildReportSheet(s);
    EXPECT_TRUE(std::holds_alternative<std::string>(sheet.rows[3].cells[3].value))
        << "no NaN in the package";
}

// The report shows the state's values as they are: a whole centre distance (a design file may
// hold one) without decimals.
TEST(ReportSheet, ShowsTheStatesValuesWholeOnesWithoutDecimals) {
    calc::DesignState s = FullDesign();
    s.Aw = 157.5, s.X = 0.5, s.B2 = 56.8;
    const ReportSheet before = BuildReportSheet(s);
    EXPECT_EQ(std::get<double>(before.rows[36].cells[3].value), 157.5);  // D37
    s.Aw = 158, s.X = 0.5, s.B2 = 57;
    const ReportSheet after = BuildReportSheet(s);
    EXPECT_EQ(std::get<double>(after.rows[36].cells[3].value), 158);
    EXPECT_EQ(after.rows[36].cells[3].format.numberFormat, "0");
    EXPECT_EQ(std::get<double>(after.rows[38].cells[3].value), 0.5);  // D39
    EXPECT_EQ(std::get<double>(after.rows[45].cells[3].value), 57);   // D46
}

// The checks have a sheet of their own after the calculation, which they leave as it was.
TEST(ReportSheet, ChecksFollowOnASecondSheet) {
    calc::DesignState s = FullDesign();
    const ReportSheet sheet = BuildReportSheet(s);
    ASSERT_EQ(sheet.followingSheets.size(), 1u);
    const ReportSheet& checks = sheet.followingSheets[0];
    EXPECT_EQ(checks.name, "Перевірки");
    ASSERT_EQ(checks.rows.size(), 2 + s.Checks.size());
    EXPECT_EQ(checks.printAreaRows, static_cast<int>(checks.rows.size()));
    // FullDesign: b2 56.8 above 0.75 da1 = 56.25 (red), x -0.4375 within -1 ... 1 (green).
    const SheetRow& width = checks.rows[2];
    EXPECT_EQ(std::get<std::string>(width.cells[0].value), "Ширина вінця колеса");
    // The figures are numbers, the words around them in their number formats.
    EXPECT_EQ(std::get<double>(width.cells[1].value), 56.8);
    EXPECT_EQ(width.cells[1].format.numberFormat, "\"b2 = \"0.0\" мм\"");
    EXPECT_EQ(std::get<double>(width.cells[2].value), 56.25);
    EXPECT_EQ(width.cells[2].format.numberFormat, "\"≤ 0,75·da1 = \"0.00\" мм\"");
    EXPECT_EQ(std::get<std::string>(width.cells[3].value).rfind("не виконується — b2 = 56,8 мм більша", 0), 0u);
    EXPECT_EQ(width.cells[3].format.fontColour, 0xC00000u);
    const SheetRow& shift = checks.rows[6];
    EXPECT_EQ(std::get<double>(shift.cells[1].value), -0.438);
    EXPECT_EQ(shift.cells[1].format.numberFormat, "\"x = \"0.000;\"x = \u2212\"0.000");
    EXPECT_EQ(shift.cells[2].format.numberFormat, "\"від \u22121 до \"0");
    EXPECT_EQ(shift.cells[3].format.fontColour, 0x008000u);
    EXPECT_GE(checks.rows[7].height, 45) << "the efficiency sentence takes several lines";

    // The first sheet does not depend on the checks.
    calc::DesignState without = s;
    without.Checks.clear();
    const ReportSheet plain = BuildReportSheet(without);
    ASSERT_EQ(plain.rows.size(), sheet.rows.size());
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(plain.rows[r].cells[c].value, sheet.rows[r].cells[c].value) << r << " " << c;
            EXPECT_EQ(plain.rows[r].cells[c].format, sheet.rows[r].cells[c].format) << r << " " << c;
        }
    }
    EXPECT_EQ(plain.followingSheets[0].rows.size(), 2u) << "no checks: the headings alone";
}

// The report of a design calculated by the steps themselves, as the window makes it.
TEST_F(ReportFiles, ReportOfACalculatedDesignChangesNothingInIt) {
    calc::DesignState s;
    calc::HeadlessForm form;
    ASSERT_TRUE(calc::RunStartDesign(s, form, calc::ChainStep::Verification).ok);
    s.EfficiencyInput = 0.75;  // entered after the calculation: the report must not copy it
    const calc::DesignState before = s;
    const fs::path file = CreateReport(s, dir_);
    EXPECT_EQ(s, before);
    EXPECT_EQ(ReadBack(file, false), "");
    const ReportSheet sheet = BuildReportSheet(s);
    EXPECT_EQ(std::get<double>(sheet.rows[11].cells[3].value), 0.75);          // D12: as entered
    EXPECT_EQ(std::get<double>(sheet.rows[54].cells[3].value), s.Efficiency);  // D55: computed
    EXPECT_EQ(std::get<std::string>(sheet.rows[33].cells[3].value), "олов'яна бронза");
}

}  // namespace
}  // namespace tarnelo::report
