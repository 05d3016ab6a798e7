// The fixture of the batch command's tests: a fresh folder for each test, the executable run
// on a design with the creation dates pinned, results.json read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tarnelo::cli {

namespace fs = std::filesystem;

class BatchCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnelo-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    fs::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }

    // The shell command of one run, stderr to `errFile`; the creation dates pinned, so that two
    // runs of one design write the same bytes.
    static std::string Command(const fs::path& design, const fs::path& out, const fs::path& errFile) {
        return std::string("SOURCE_DATE_EPOCH=1700000000 '") + TARNELO_CLI + "' '" +
               design.string() + "' --out '" + out.string() + "' 2>'" + errFile.string() + "'";
    }

    // Runs the executable; returns its exit status, stderr in `err`.
    int Run(const fs::path& design, const fs::path& out, std::string* err = nullptr) {
        const fs::path errFile = dir / "stderr.txt";
        const std::string command = Command(design, out, errFile);
        const int status = std::system(command.c_str());
        if (err) {
            std::stringstream buffer;
            buffer << std::ifstream(errFile).rdbuf();
            *err = buffer.str();
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static nlohmann::ordered_json Results(const fs::path& out) {
        return nlohmann::ordered_json::parse(std::ifstream(out / "results.json"));
    }

    fs::path dir;
};

}  // namespace tarnelo::cli
