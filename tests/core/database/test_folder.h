// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace bail::testing {

// Fixture that gives each test its own empty folder in `dir`; tests derive from it and read back
// what they wrote with `slurp`.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name joins suite, test and process id, so different tests, or the same test in two
        // processes at once, never share a folder.
        dir = std::filesystem::temp_directory_path() /
              (std::string("bail-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
        // Clears whatever an earlier run with the same name left, so each test starts from an
        // empty folder.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string slurp(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        // Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
};

}  // namespace bail::testing
