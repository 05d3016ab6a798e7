// The design file: what the writer gives the reader takes back unchanged, in the form's order.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "calc/DesignFile.h"

namespace tarnelo::calc {
namespace {

TEST(DesignFile, EveryExampleComesBackFromItsOwnText) {
    for (const auto& entry : std::filesystem::directory_iterator(TARNELO_EXAMPLES)) {
        SCOPED_TRACE(entry.path().string());
        const DesignFile design = ReadDesignFile(entry.path().string());
        const std::string text = DesignFileText(design);
        EXPECT_EQ(text.rfind("{\n  \"format\": \"tarnelo-design\",\n  \"version\": 1,", 0), 0u) << text;
        EXPECT_EQ(ParseDesignText(text), design);
        EXPECT_EQ(DesignFileText(ParseDesignText(text)), text);
    }
}

TEST(DesignFile, NumbersKeepTheirBitsAndWholeOnesStayWhole) {
    DesignFile design;
    design.numbers = {{"P1", 10}, {"EfficiencyInput", 0.82}, {"U", 31.5}, {"Lh", 1e-7},
                      {"AmbientTemp", -5}};
    design.texts = {{"StampDeveloper", "Коваленко \"молодший\""}, {"ModulePick", "6,3"}};
    design.requirements = std::vector<std::string>{};
    const std::string text = DesignFileText(design);
    EXPECT_NE(text.find("\"P1\": 10,"), std::string::npos) << text;
    EXPECT_EQ(ParseDesignText(text), design);
}

// What the file's shape may be: each refusal one line naming the key, the place or the limit, with
// the value cut to 80 characters. Each of these ran before: a value nested 90 000 levels deep
// crashed the reader, a key given twice kept its last value, a NUL ended the file silently.
TEST(DesignFile, BoundedShapeRefusedWithTheKey) {
    const auto nested = [](int levels) {
        return "{\"Requirements\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    const struct {
        const char* name;
        std::string text;
        std::string mentions;  // empty: accepted
    } cases[] = {
        {"16 levels", nested(15), "\"Requirements\": значення [[[[[[[[[[[[[[]]]]]]]]]]]]]] не є текстом"},
        {"17 levels", nested(16), "ключ \"Requirements\": вкладеність глибша за 16 рівнів"},
        {"90 000 levels", nested(90000), "ключ \"Requirements\": вкладеність глибша за 16"},
        {"duplicate key", R"({"P1": 5, "Q": 8, "P1": 6})", "ключ \"P1\" повторюється"},
        {"duplicate inside", R"({"Requirements": [{"a": 1, "a": 2}]})", "у значенні ключа \"Requirements\""},
        {"bytes after the object", "{\"P1\": 5} {}", "після об'єкта JSON у файлі є ще символи (рядок 1, позиція 11)"},
        {"NUL", std::string("{\"P1\": 5}\0{\"P1\": 6}", 20), "нульовий байт (рядок 1, позиція 10)"},
        {"cp1251", "{\"StampDeveloper\": \"\xCA\xEE\"}", "не в кодуванні UTF-8: байт 0xCA (рядок 1, позиція 21)"},
        {"over 1 MB", "{\"StampDeveloper\": \"" + std::string(1 << 20, 'a') + "\"}", "файл завеликий: 1048598 байтів"},
        {"500 characters", "{\"StampDeveloper\": \"" + std::string(250, 'a') + std::string(250, ' ') + "\"}", ""},
        {"501 characters", "{\"StampDeveloper\": \"" + std::string(501, 'a') + "\"}",
         "ключ \"StampDeveloper\": значення \"" + std::string(79, 'a') + "… (усього 503 символів) задовге (501 символів)"},
        {"Cyrillic counted as characters", "{\"StampTitle\": 1, \"StampChief\": \"" + [] { std::string t; for (int i = 0; i < 500; ++i) t += "ж"; return t; }() + "\"}", "\"StampTitle\""},
        {"a requirement of 2 000", "{\"Requirements\": [\"" + std::string(2000, 'x') + "\"]}", ""},
        {"a requirement of 2 001", "{\"Requirements\": [\"" + std::string(2001, 'x') + "\"]}", "задовге (2001 символів)"},
        {"control characters escaped", R"({"LoadMode": "\u001b]0;x\u0007\u001b[2J"})", "\\u001b]0;x\\u0007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseDesignText(c.text);
            EXPECT_EQ(c.mentions, "");
        } catch (const DesignFileError& e) {
            ASSERT_NE(c.mentions, "") << e.what();
            const std::string what = e.what();
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what.substr(0, 300);
            EXPECT_EQ(what.find('\n'), std::string::npos);
            EXPECT_LT(what.size(), 1000u);  // never the whole value
            EXPECT_EQ(what.find('\x1b'), std::string::npos);
        }
    }
}

// Only a regular file is read: a pipe nobody writes into, an endless device, a folder are refused
// at once (a FIFO hung, /dev/zero grew to 4.1 GB).
TEST(DesignFile, OnlyARegularFileOfAtMostOneMegabyteIsRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tarnelo-design-bounds";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::ofstream(dir / "big.json") << "{\"StampDeveloper\": \"" << std::string(2 << 20, 'a') << "\"}";
    const struct {
        std::string path;
        const char* mentions;
    } cases[] = {
        {(dir / "fifo").string(), "не звичайний файл"},
        {"/dev/zero", "не звичайний файл"},
        {"/dev/urandom", "не звичайний файл"},
        {dir.string(), "це тека"},
        {(dir / "missing").string(), "такого файлу немає"},
        {(dir / "big.json").string(), "файл завеликий: 2097174 байтів"},
    };
    for (const auto& c : cases) {
        try {
            ReadDesignFile(c.path);
            ADD_FAILURE() << c.path;
        } catch (const DesignFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

// The advisory ranges of the method only warn when the design runs: such a file is read.
TEST(DesignFile, AdvisoryRangesAreReadAndLimitsAreNot) {
    EXPECT_NO_THROW(ParseDesignText(R"({"Cv": 0.96, "KLoad": 2, "HeatTransferCoef": 30,
                                        "ModuleCoef": 1.8, "EfficiencyInput": 0.5, "AmbientTemp": -40,
                                        "U": 31.5, "Z2": 31})"));
    for (const char* refused : {R"({"EfficiencyInput": 0})", R"({"Lh": -1})", R"({"Q": 1e-400})",
                                R"({"U": 10, "Z2": 50})", R"({"OverloadPercent": 0})"}) {
        EXPECT_THROW(ParseDesignText(refused), DesignFileError) << refused;
    }
}

// The worm's shaft sizes are numbers of millimetres, written after the title block.
TEST(DesignFile, ShaftSizes) {
    const DesignFile design = ParseDesignText(
        R"({"ShaftEndDiameter": 28, "ShaftCollarLength": 42.5, "StampDeveloper": "К"})");
    EXPECT_EQ(design.numbers.at("ShaftEndDiameter"), 28);
    const std::string text = DesignFileText(design);
    EXPECT_LT(text.find("StampDeveloper"), text.find("ShaftEndDiameter")) << text;
    EXPECT_EQ(ParseDesignText(text), design);
    for (const char* bad : {R"({"ShaftEndDiameter": "28"})", R"({"ShaftJournalLength": 0})",
                            R"({"ShaftCollarDiameter": -40})", R"({"ShaftEndLength": 1e308})"})
        EXPECT_THROW(ParseDesignText(bad), DesignFileError) << bad;
}

}  // namespace
}  // namespace tarnelo::calc
