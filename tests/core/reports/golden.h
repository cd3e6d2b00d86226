// Golden files: the exact bytes a writer must produce, kept in fixtures/.
//
// To regenerate them after a deliberate change of a report, run
//
//     BAIL_UPDATE_GOLDEN=1 build/bin/reports_tests
//
// and read the diff of tests/core/reports/fixtures/ before committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bail::reports::testing {

inline std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line where two texts differ, for a readable failure.
inline std::string first_difference(const std::string& got, const std::string& want) {
    std::istringstream a(got), b(want);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb) return "no difference by line (line ends?)";
        if (!ga || !gb || la != lb)
            return "line " + std::to_string(n) + ":\n  got:  [" + (ga ? la : "<end>") + "]\n  want: [" +
                   (gb ? lb : "<end>") + "]";
    }
}

inline void expect_golden(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(BAIL_TEST_DATA_DIR) / name;
    if (std::getenv("BAIL_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; see golden.h to make it";
    const std::string want = read_bytes(path);
    EXPECT_TRUE(bytes == want) << name << " differs at " << first_difference(bytes, want);
}

}  // namespace bail::reports::testing
