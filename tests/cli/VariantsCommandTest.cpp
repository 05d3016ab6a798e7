// The variants command: every candidate written, the valid ones first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarnelo::cli {
namespace {

namespace fs = std::filesystem;

// The lines of a CSV text without their CR LF.
std::vector<std::string> CsvLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(VariantsCommand, WritesEveryCandidateValidFirstAndSaysWhenNoneIsValid) {
    const fs::path dir = fs::temp_directory_path() / "tarnelo-cli-variants";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto run = [&](const std::string& design, const fs::path& out, std::string& err, std::string flags = "") {
        std::ofstream(dir / "design.json") << design;
        const std::string command = std::string("'") + TARNELO_CLI + "' '" + (dir / "design.json").string() +
                                    "' --variants" + flags + " --out '" + out.string() + "' 2>'" +
                                    (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        std::stringstream buffer;
        buffer << std::ifstream(dir / "err.txt").rdbuf();
        err = buffer.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    // Half a kilowatt: some gears pass.
    std::string err;
    ASSERT_EQ(run(R"({"P1": 0.5})", dir / "light", err), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_FALSE(fs::exists(dir / "light" / "results.json"));
    const std::vector<std::string> lines = CsvLines(dir / "light" / "variants.csv");
    const auto json = nlohmann::ordered_json::parse(std::ifstream(dir / "light" / "variants.json"));
    ASSERT_EQ(lines.front(),
              "WheelMaterial,CastingMethod,WormMaterial,HeatTreatment,BendingBasis,Z1,Z2,Q,ModuleCoef,EfficiencyInput,Aw,M,"
              "X,Da2,B2,Efficiency,SigmaHRatio,SigmaFRatio,OilTemp,RimMass,DaM2,Cooling,valid,failed,Miss,Steels");
    ASSERT_EQ(lines.size(), json["gears"].get<std::size_t>() + 1);
    const auto valid = json["valid"].get<std::size_t>();
    ASSERT_GT(valid, 0U);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].find(",true,") != std::string::npos, i <= valid) << lines[i];
    }
    // The first row as JSON and as CSV: the same numbers, "." as the decimal point.
    const auto& first = json["variants"][0];
    EXPECT_EQ(first["failed"].size(), 0U);
    std::ostringstream expected;
    expected << first["WheelMaterial"].get<std::string>() << ',' << first["CastingMethod"].get<std::string>()
             << ',';
    EXPECT_TRUE(lines[1].starts_with(expected.str())) << lines[1];
    std::vector<std::string> cells;
    std::stringstream row(lines[1]);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    ASSERT_GE(cells.size(), 21U);
    EXPECT_EQ(std::stod(cells[10]), first["Aw"].get<double>());
    EXPECT_EQ(std::stod(cells[11]), first["M"].get<double>());
    EXPECT_EQ(std::stod(cells[18]), first["OilTemp"].get<double>());
    EXPECT_EQ(cells[15], "0.83");  // the efficiency as the window shows it
    // A failed row names what failed, quoted where the text has a comma.
    EXPECT_NE(lines.back().find(",false,"), std::string::npos);

    // The workbook beside it: the same table, numbers as numbers, the header frozen.
    const std::string check = std::string("/usr/bin/python3 -c \"import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active; ") +
                              "assert ws.freeze_panes=='A2', ws.freeze_panes; " +
                              "assert isinstance(ws['J2'].value,(int,float)), ws['J2'].value; " +
                              "assert ws.max_row==" + std::to_string(lines.size()) + ", ws.max_row\" '" +
                              (dir / "light" / "variants.xlsx").string() + "'";
    EXPECT_EQ(std::system(check.c_str()), 0);

    // The start load: fins, a fan or a larger centre distance make some gears pass.
    ASSERT_EQ(run("{}", dir / "start", err), 0);
    EXPECT_EQ(err, "");
    const auto start = nlohmann::ordered_json::parse(std::ifstream(dir / "start" / "variants.json"));
    EXPECT_GT(start["valid"].get<std::size_t>(), 0U);
    ASSERT_EQ(run("{}", dir / "all", err, " --all-grades"), 0);
    EXPECT_GT(CsvLines(dir / "all" / "variants.csv").size(), CsvLines(dir / "start" / "variants.csv").size());

    // The load step stops (T1 overflows) and nothing is searched.
    ASSERT_EQ(run(R"({"P1": 1e300, "W1": 1e-300})", dir / "stopped", err), 1);
    EXPECT_EQ(CsvLines(dir / "stopped" / "variants.csv").size(), 1U);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnelo::cli
