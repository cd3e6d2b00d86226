#include "core/database/match_files.h"

#include <gtest/gtest.h>

#include "test_folder.h"

namespace bail::db {
namespace {

using MatchFiles = bail::testing::TempFolder;

eleven side(const std::string& prefix) {
    eleven xi;
    for (int i = 0; i < eleven_size; ++i) {
        xi[i].name = prefix + std::to_string(i + 1);
        xi[i].bat_avg = static_cast<std::int16_t>(40 - i);
        xi[i].bat_type = "RH Middle Order";
        xi[i].bowl_type = "Spinner";
        xi[i].keeper = i == 6;
    }
    return xi;
}

TEST_F(MatchFiles, WrittenWithoutMoraleAndReadBack) {
    auto xi = side("A");
    xi[0].morale = "V.Good";
    auto path = dir / first_match_file;
    ASSERT_TRUE(write_match_file(path, xi).ok());
    EXPECT_EQ(slurp(path).size(), 11u * 125u);
    auto back = read_match_file(path).value();
    xi[0].morale.clear();
    EXPECT_EQ(back, xi);
}

TEST_F(MatchFiles, ExchangeSwapsTheTwoFilesEvenWithAStaleDummy) {
    ASSERT_TRUE(write_match_file(dir / first_match_file, side("A")).ok());
    ASSERT_TRUE(write_match_file(dir / second_match_file, side("B")).ok());
    std::ofstream(dir / swap_match_file) << "left over";
    ASSERT_TRUE(exchange_match_files(dir).ok());
    EXPECT_EQ(read_match_file(dir / first_match_file)->at(0).name, "B1");
    EXPECT_EQ(read_match_file(dir / second_match_file)->at(0).name, "A1");
    EXPECT_FALSE(std::filesystem::exists(dir / swap_match_file));
}

TEST_F(MatchFiles, AMissingFileReadsAsElevenEmptyPlayers) {
    auto back = read_match_file(dir / second_match_file);
    ASSERT_TRUE(back.ok());
    for (const auto& p : *back) EXPECT_TRUE(p.empty());
}

}  // namespace
}  // namespace bail::db
