#include "core/records/match_end_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../database/test_folder.h"
#include "core/records/career_stats.h"
#include "core/records/records_book.h"
#include "core/util/atomic_file.h"
#include "fixture_match.h"

namespace bail::records {
namespace {

using testing::finished_match;
using testing::first_fixture;
using testing::second_fixture;

// The golden files in fixtures/ are the bytes of both files after the first
// fixture match and after the return match. To regenerate them after a
// deliberate change of format or rules:
//   BAIL_REGENERATE_GOLDEN=1 build/bin/records_tests --gtest_filter='MatchEndSave.Golden*'
const std::filesystem::path golden_dir = BAIL_TEST_DATA_DIR;

class MatchEndSave : public bail::testing::TempFolder {
protected:
    std::filesystem::path rec() const { return dir / "world.rec"; }
    std::filesystem::path ptr() const { return dir / "world.ptr"; }

    void expect_golden(const std::filesystem::path& actual, const std::string& golden_name) {
        const auto golden = golden_dir / golden_name;
        if (std::getenv("BAIL_REGENERATE_GOLDEN")) {
            std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
        const std::string want = slurp(golden);
        const std::string got = slurp(actual);
        ASSERT_EQ(got.size(), want.size()) << golden_name;
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << golden_name << " differs first at byte " << i << " (record "
                                       << i / (golden_name.ends_with(".rec") ? 5500 : 2500) + 1 << ")";
    }
};

TEST_F(MatchEndSave, GoldenFilesAfterOneMatchAndAfterTheReturnMatch) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    expect_golden(rec(), "one_match.rec");
    expect_golden(ptr(), "one_match.ptr");

    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(second_fixture())).ok());
    expect_golden(rec(), "two_matches.rec");
    expect_golden(ptr(), "two_matches.ptr");

    // What the files now say, read back through the formats.
    auto stats = load_team_stats(rec());
    ASSERT_TRUE(stats.ok()) << stats.message();
    ASSERT_EQ(stats->teams.size(), 2u);
    EXPECT_EQ(stats->teams[0].name, "Scotland");
    EXPECT_EQ(stats->teams[0].player_count, 12);
    EXPECT_EQ(stats->teams[0].players[11].name, "H. Tector");
    const player_stats_rec& watt = stats->teams[0].players[6];
    EXPECT_EQ(watt.name, "M. Watt");
    EXPECT_EQ(watt.best_wkts, 3);
    EXPECT_EQ(watt.best_runs, 25);
    EXPECT_EQ(watt.bb_opponent, "Ireland");
    const player_stats_rec& coetzer = stats->teams[0].players[0];
    EXPECT_EQ(coetzer.high_score, 99);
    EXPECT_TRUE(coetzer.hs_not_out);
    EXPECT_EQ(coetzer.innings, 2);
    EXPECT_EQ(coetzer.not_outs, 1);
    EXPECT_EQ(coetzer.fifties, 2);

    auto book = load_records_book(ptr());
    ASSERT_TRUE(book.ok()) << book.message();
    EXPECT_EQ(book->top_scores[0].player, "P. Stirling");
    EXPECT_EQ(book->record_partnerships[0].stand_balls, 150) << "equal runs off fewer balls do not replace";
    ASSERT_EQ(book->teams.size(), 2u);
    EXPECT_EQ(book->teams[0].name(), "Scotland");
}

TEST_F(MatchEndSave, TheBooksSurviveAReadBackAndRewriteByteForByte) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(second_fixture())).ok());
    for (auto [path, length] : {std::pair{rec(), career_record_length}, std::pair{ptr(), book_record_length}}) {
        auto image = db::record_image::load(path, length);
        ASSERT_TRUE(image.ok());
        db::record_image again(length);
        if (length == career_record_length)
            ASSERT_TRUE(encode_team_stats(decode_team_stats(*image).value(), again).ok());
        else
            ASSERT_TRUE(encode_records_book(decode_records_book(*image).value(), again).ok());
        EXPECT_EQ(again.contents(), image->contents()) << path;
    }
}

// Files that the update must refuse: each leaves both files byte for byte as
// they were and says why.
TEST_F(MatchEndSave, RefusedUpdatesLeaveBothFilesUnchanged) {
    struct Case {
        const char* what;
        void (*spoil)(const std::filesystem::path& rec, const std::filesystem::path& ptr,
                      engine::match_state& m);
        const char* says;
    };
    const Case cases[] = {
        {"a damaged career file",
         [](const std::filesystem::path& rec, const std::filesystem::path&, engine::match_state&) {
             std::fstream f(rec, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f.write("\x05\x00", 2);
         },
         "The match could not be saved. The career statistics file world.rec is damaged: the count of teams "
         "(record 1) is not a whole number. The career statistics and the records book have not been changed."},
        {"a damaged records book",
         [](const std::filesystem::path&, const std::filesystem::path& ptr, engine::match_state&) {
             std::filesystem::resize_file(ptr, 71 * 2500 + 19 * 2500 + 1);
         },
         "The match could not be saved. The records book world.ptr is damaged: the file ends inside value 0 "
         "of team 2 (record 91). The career statistics and the records book have not been changed."},
        {"a twenty-first player",
         [](const std::filesystem::path&, const std::filesystem::path&, engine::match_state& m) {
             // Scotland holds 11; ten newcomers fill it, the eleventh has no slot.
             for (int k = 1; k <= 11; ++k) m.bowl_card[k].name = "New Scot " + std::to_string(k);
         },
         "The match could not be saved. Scotland already has 20 players in the career statistics, so New "
         "Scot 10 cannot be added. The career statistics and the records book have not been changed."},
        {"a name too long for its record",
         [](const std::filesystem::path&, const std::filesystem::path&, engine::match_state& m) {
             m.match_ground.name = std::string(2480, 'G');
         },
         "The match could not be saved. The records book world.ptr has no room for this match: the top score "
         "entry 3 (Scotland, K. Coetzer) would take 2519 bytes, more than the 2500 bytes of a record. The "
         "career statistics and the records book have not been changed."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(rec());
        std::filesystem::remove(ptr());
        ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
        engine::match_state m = finished_match(second_fixture());
        c.spoil(rec(), ptr(), m);
        const std::string rec_before = slurp(rec());
        const std::string ptr_before = slurp(ptr());

        status s = save_finished_match(rec(), ptr(), m);
        ASSERT_FALSE(s.ok()) << c.what;
        EXPECT_EQ(s.message(), c.says) << c.what;
        EXPECT_EQ(slurp(rec()), rec_before) << c.what;
        EXPECT_EQ(slurp(ptr()), ptr_before) << c.what;
    }
}

// The writer fails on the n-th temporary file it is about to write.
int failing_write = 0;
int writes_seen = 0;
status fail_on_chosen_write(const std::filesystem::path&) {
    if (++writes_seen == failing_write) return error{"cannot write: No space left on device"};
    return {};
}

TEST_F(MatchEndSave, AFailedWriteOfEitherTemporaryFileLeavesBothFilesUnchanged) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    const std::string rec_before = slurp(rec());
    const std::string ptr_before = slurp(ptr());
    for (int n : {1, 2}) {
        failing_write = n;
        writes_seen = 0;
        set_write_fault_hook(fail_on_chosen_write);
        status s = save_finished_match(rec(), ptr(), finished_match(second_fixture()));
        set_write_fault_hook(nullptr);
        ASSERT_FALSE(s.ok()) << "write " << n;
        EXPECT_EQ(s.message(), "The match could not be saved: cannot write: No space left on device.");
        EXPECT_EQ(slurp(rec()), rec_before) << "write " << n;
        EXPECT_EQ(slurp(ptr()), ptr_before) << "write " << n;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2)
            << "no temporary file is left behind";
    }
    // Without the fault the same match saves.
    EXPECT_TRUE(save_finished_match(rec(), ptr(), finished_match(second_fixture())).ok());
    EXPECT_NE(slurp(rec()), rec_before);
}

TEST_F(MatchEndSave, BothFilesGrowPastTwentyAndTwentyFiveTeams) {
    // Thirteen matches between twenty-six differently named sides (a side
    // renamed in the editor is a new side to both files).
    for (int m = 0; m < 13; ++m) {
        testing::match_fixture f = first_fixture();
        f.first.team = "Side " + std::to_string(2 * m);
        f.second.team = "Side " + std::to_string(2 * m + 1);
        ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(f)).ok()) << m;
    }
    auto stats = load_team_stats(rec());
    auto book = load_records_book(ptr());
    ASSERT_TRUE(stats.ok() && book.ok());
    EXPECT_EQ(stats->teams.size(), 26u);
    EXPECT_EQ(book->teams.size(), 26u);
    EXPECT_EQ(stats->teams[25].name, "Side 24");
    EXPECT_EQ(book->teams[25].name(), "Side 24");
    EXPECT_EQ(std::filesystem::file_size(ptr()), (71u + 19u * 26u) * 2500u);
}

TEST_F(MatchEndSave, TheSaverServesTheEngine) {
    match_end_saver saver(rec(), ptr());
    engine::match_saver& as_engine_sees_it = saver;
    ASSERT_TRUE(as_engine_sees_it.save_match(finished_match(first_fixture())).ok());
    EXPECT_EQ(load_team_stats(rec())->teams.size(), 2u);
    EXPECT_EQ(load_records_book(ptr())->teams.size(), 2u);
}

}  // namespace
}  // namespace bail::records
