/*
 * Tests for writing the career table to fixed-length records and reading it back, and for loading
 * the career file and the records book from disk. Most tests build one table from sample_player
 * and sample_table, encode it into a record image and decode the result. Others overwrite chosen
 * bytes of that image and check that decoding or loading refuses it with a message naming the
 * record. The file tests use a temporary folder and check that reading never writes, creates or
 * re-dates anything. The last test covers shortening opponents' names so that an oversized team
 * record still fits.
 */
#include "core/records/career_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "../database/test_folder.h"
#include "../database/unwritable_file.h"
#include "book_sample.h"
#include "core/records/records_book.h"
#include "image_bytes.h"

namespace bail::records {
namespace {

// The seed changes matches, innings, runs and balls, so each slot in a team differs from the next
// and a round trip that swaps or drops a player fails. Every text is non-empty, so the encoded
// size depends on all three texts.
player_stats_rec sample_player(const std::string& name, int seed) {
    player_stats_rec p;
    p.name = name;
    p.matches = seed;
    p.innings = seed + 1;
    p.runs = 1000 + seed;
    p.balls = 1500 + seed;
    p.fours = 90;
    p.sixes = 12;
    p.twos = 40;
    p.threes = 3;
    p.singles = 300;
    p.dots = 700;
    p.wickets = 7;
    p.catches = 4;
    p.stumpings = 1;
    p.balls_bowled = 420;
    p.maidens = 2;
    p.runs_given = 333;
    p.hundreds = 2;
    p.fifties = 5;
    p.five_wkts = 1;
    p.not_outs = 3;
    p.best_wkts = 5;
    p.best_runs = 31;
    p.high_score = 123;
    p.hs_not_out = true;
    p.hs_opponent = "Kenya";
    p.bb_opponent = "Namibia";
    return p;
}

// Ireland uses 11 slots and Scotland uses 20, which fills all of Scotland's slots. Scotland's
// seeds run from 40 down to 21, so its players differ from Ireland's. Encoded, the table takes
// three records: the team count and then one record per team.
team_stats sample_table() {
    team_stats s;
    team_stats_rec a;
    a.name = "Ireland";
    for (int j = 0; j < 11; ++j) a.players[j] = sample_player("Player " + std::to_string(j + 1), j);
    a.player_count = 11;
    team_stats_rec b;
    b.name = "Scotland";
    for (int j = 0; j < 20; ++j) b.players[j] = sample_player("S" + std::to_string(j), 40 - j);
    b.player_count = 20;
    s.teams = {a, b};
    return s;
}

// Wraps raw bytes as an image with the career record length, so a test can decode byte strings it
// has patched or cut short.
db::record_image image_of(const std::string& bytes) { return testing::image_of(bytes, career_record_length); }

// Three records: record 1 holds the team count, and records 2 and 3 hold Ireland and Scotland.
TEST(CareerStats, TheTableReadsBackAsItWasWritten) {
    const team_stats table = sample_table();
    db::record_image image(career_record_length);
    ASSERT_TRUE(encode_team_stats(table, image).ok());
    EXPECT_EQ(image.record_count(), 3);
    auto back = decode_team_stats(image);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(*back, table);
}

TEST(CareerStats, TheLayoutOnFile) {
    const team_stats table = sample_table();
    db::record_image image(career_record_length);
    ASSERT_TRUE(encode_team_stats(table, image).ok());
    const std::string& bytes = image.contents();

    // Record 1: the tagged 16-bit count, type 2 then N.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x02\x00", 4));

    // A player takes 114 bytes plus his three texts; the unused slots of a
    // team are written all the same, as 114 bytes each.
    const player_stats_rec& p = table.teams[0].players[0];
    // For Player 1 this is 114 + 8 ("Player 1") + 5 ("Kenya") + 7 ("Namibia") = 134 bytes.
    EXPECT_EQ(db::encode(p).size(), 114 + p.name.size() + p.hs_opponent.size() + p.bb_opponent.size());
    // A default player has empty texts and still takes the full fixed part. This is why the unused
    // slots count in the team size below.
    EXPECT_EQ(db::encode(player_stats_rec{}).size(), 114u);
    EXPECT_EQ(db::encode(table.teams[0]).size(),
              [&] {
                  // 4 covers the two-byte length in front of the team name and the two-byte player
                  // count at the end, as the checks on the last bytes below show.
                  std::size_t n = 4 + table.teams[0].name.size();
                  // The loop runs over every slot, used or not, because the encoder writes all of
                  // them.
                  for (const auto& q : table.teams[0].players) n += db::encode(q).size();
                  return n;
              }());

    // Team 1 starts at byte 5500 with player 1's name; its name and player
    // count follow the 20 slots.
    EXPECT_EQ(bytes.substr(5500, 10), std::string("\x08\x00Player 1", 10));
    // Team 1 is record 2, so it starts one record length in. Its record ends where the encoded
    // team ends, and the rest of the record is padding.
    const std::size_t team_end = 5500 + db::encode(table.teams[0]).size();
    // The last 11 bytes are the name's two-byte length 7, "Ireland", and the 16-bit player count
    // 11.
    EXPECT_EQ(bytes.substr(team_end - 11, 11), std::string("\x07\x00Ireland\x0B\x00", 11));
}

// An image with no records at all decodes as a table with no teams, not as an error.
TEST(CareerStats, ANewOrEmptyFileHoldsNoTeams) {
    auto empty = decode_team_stats(db::record_image(career_record_length));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->teams.empty());

    // Record 1 written as an empty tagged value also counts no teams.
    auto untagged = decode_team_stats(image_of(std::string(4, '\0')));
    // The streamed message explains a failure. Without it, a refused all-zero record would only
    // report false.
    ASSERT_TRUE(untagged.ok()) << untagged.message();
    EXPECT_TRUE(untagged->teams.empty());
}

// TempFolder gives each test a fresh folder, `dir`.
class CareerStatsFile : public bail::testing::TempFolder {};

// Loading a missing file succeeds and returns no teams. The check after it shows that reading did
// not create the file.
TEST_F(CareerStatsFile, AMissingFileIsEmptyAndIsNotCreatedByReading) {
    auto stats = load_team_stats(dir / "world.rec");
    ASSERT_TRUE(stats.ok());
    EXPECT_TRUE(stats->teams.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "world.rec"));
}

// Both career files are read without write permission, and a missing one
// (even in a missing folder) reads as empty without being created.
TEST_F(CareerStatsFile, ReadersNeedNoWritePermissionAndCreateNothing) {
    const auto rec = dir / "world.rec", ptr = dir / "world.ptr";
    db::record_image career(career_record_length), book(book_record_length);
    ASSERT_TRUE(encode_team_stats(sample_table(), career).ok());
    records_book one_team;
    one_team.teams.resize(1);
    one_team.teams[0][team_result_values::team] = std::string("Ireland");
    one_team.teams[0][team_result_values::low_for_runs] = no_lowest_total;
    one_team.teams[0][team_result_values::low_against_runs] = no_lowest_total;
    ASSERT_TRUE(encode_records_book(one_team, book).ok());
    ASSERT_TRUE(career.save(rec).ok());
    ASSERT_TRUE(book.save(ptr).ok());
    // Both files are back-dated by an hour before being locked, so any write during loading would
    // change their times, which are checked below.
    const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& p : {rec, ptr}) std::filesystem::last_write_time(p, an_hour_ago);
    // Both files stay unwritable until these objects go out of scope at the end of the test.
    bail::testing::unwritable_file locked_rec(rec), locked_ptr(ptr);

    struct Case {
        const char* what;
        std::filesystem::path rec, ptr;
        std::size_t career_teams, book_teams;
    };
    // The counts come from the files written above: the career table has 2 teams and the book has
    // 1. A missing file, or a file in a missing folder, reads as 0 teams.
    const Case cases[] = {
        {"read-only files", rec, ptr, 2, 1},
        {"missing files", dir / "none.rec", dir / "none.ptr", 0, 0},
        {"files in a missing folder", dir / "no" / "x.rec", dir / "no" / "x.ptr", 0, 0},
    };
    // Each case loads both kinds of file. An ASSERT stops at the first case that fails, since its
    // count would be meaningless.
    for (const Case& c : cases) {
        auto stats = load_team_stats(c.rec);
        ASSERT_TRUE(stats.ok()) << c.what << ": " << stats.message();
        EXPECT_EQ(stats->teams.size(), c.career_teams) << c.what;
        auto loaded = load_records_book(c.ptr);
        ASSERT_TRUE(loaded.ok()) << c.what << ": " << loaded.message();
        EXPECT_EQ(loaded->teams.size(), c.book_teams) << c.what;
    }
    // After all cases, the folder must hold only the two files written at setup, still an hour
    // old. A created file, or the "no" subfolder, would show up in this listing.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        files.push_back(e.path().filename().string());
        EXPECT_EQ(e.last_write_time(), an_hour_ago) << files.back();
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"world.ptr", "world.rec"}));
}

// A damaged career file or records book is named once, by its name, as
// damaged, and what is wrong with it is said in words: what the record
// should hold and does not.
TEST_F(CareerStatsFile, ADamagedFileSaysSoOnceAndWhatIsWrongInWords) {
    db::record_image rec_image(career_record_length);
    ASSERT_TRUE(encode_team_stats(sample_table(), rec_image).ok());
    records_book book;
    book.teams = {testing::book_team("Ireland", {.home_won = 2}), testing::book_team("Scotland")};
    db::record_image ptr_image(book_record_length);
    ASSERT_TRUE(encode_records_book(book, ptr_image).ok());
    // Returns a copy of the bytes with the patch written over them from byte `at`. The length
    // stays the same unless the patch runs past the end.
    const auto patched = [](std::string bytes, std::size_t at, const std::string& patch) {
        bytes.replace(at, patch.size(), patch);
        return bytes;
    };
    // These convert a 1-based record number to a byte offset. For example, rec_at(3) is two career
    // record lengths in, which is the first byte of team 2's record.
    const auto rec_at = [](int n) { return static_cast<std::size_t>(n - 1) * career_record_length; };
    const auto ptr_at = [](int n) { return static_cast<std::size_t>(n - 1) * book_record_length; };
    // Written over the first two bytes of a value, this leaves that record holding no number,
    // which is what the first and third expected messages report.
    const std::string no_type("\xFF\xFF", 2);
    struct Case {
        const char* file;
        std::string bytes;
        std::string says;
    };
    // In the book, record 71 holds the team count and each team's values follow from record 73, 19
    // records per team. So ptr_at(72 + 19 + 3) is record 94, value 3 of team 2.
    const Case cases[] = {
        {"world.rec", patched(rec_image.contents(), 0, no_type),
         "The career statistics file world.rec is damaged: the count of teams (record 1) holds no number."},
        {"world.rec", patched(rec_image.contents(), rec_at(3), std::string("\xFF\x7F", 2)),
         "The career statistics file world.rec is damaged: team 2 (record 3) holds a text of 32767 characters, "
         "which runs past its end."},
        {"world.ptr", patched(ptr_image.contents(), ptr_at(71), no_type),
         "The records book world.ptr is damaged: the count of teams (record 71) holds no number."},
        {"world.ptr", patched(ptr_image.contents(), ptr_at(72 + 6), no_type),
         "The records book world.ptr is damaged: value 6 of team 1 (record 78) holds no total."},
        {"world.ptr", patched(ptr_image.contents(), ptr_at(72 + 19 + 3), std::string("\x03\x00", 2)),
         "The records book world.ptr is damaged: value 3 of team 2 (record 94) holds no count of matches."},
        {"world.ptr", patched(ptr_image.contents(), ptr_at(72 + 19 + 13), std::string("\x09\x00", 2)),
         "The records book world.ptr is damaged: value 13 of team 2 (record 104) holds no name."},
    };
    // Both files are removed before each case, so only the damaged file exists. The whole message
    // is compared exactly, which checks that the file is named once.
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "world.rec");
        std::filesystem::remove(dir / "world.ptr");
        std::ofstream(dir / c.file, std::ios::binary) << c.bytes;
        const std::string said = std::string(c.file) == "world.rec" ? load_team_stats(dir / "world.rec").message()
                                                                    : load_records_book(dir / "world.ptr").message();
        EXPECT_EQ(said, c.says);
    }
}

TEST(CareerStats, DamagedFilesAreRefusedWithWhatIsWrong) {
    db::record_image good(career_record_length);
    ASSERT_TRUE(encode_team_stats(sample_table(), good).ok());
    const std::string bytes = good.contents();
    // Team 2 is record 3, so its record starts two record lengths in.
    const std::size_t team2 = 2 * career_record_length;
    // A team record ends with its two-byte player count, so that count starts two bytes before the
    // end of the encoded team.
    const std::size_t team2_count_at = team2 + db::encode(sample_table().teams[1]).size() - 2;

    // Returns the good bytes with the patch written at `at`. Patching at byte 2 replaces the value
    // of the team count after its two-byte type tag.
    auto with = [&](std::size_t at, const std::string& patch) {
        std::string b = bytes;
        b.replace(at, patch.size(), patch);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // The messages are matched as substrings. The cases that cut the file short keep only one byte
    // of team 2's player count. Each 5500 zero bytes appended add one blank record.
    const Case cases[] = {
        {"count as a double", std::string("\x05\x00", 2) + std::string(8, '\0'), "not a whole number"},
        {"count as a text", std::string("\x08\x00\x01\x00" "2", 5), "not a whole number"},
        {"unknown count type", std::string("\x07\x00", 2), "the count of teams (record 1) holds no number"},
        {"negative count", std::string("\x02\x00\xFF\xFF", 4), "negative"},
        {"21 players", with(team2_count_at, std::string("\x15\x00", 2)), "counts 21 players"},
        {"-1 players", with(team2_count_at, std::string("\xFF\xFF", 2)), "counts -1 players"},
        {"a name running past its record", with(team2, std::string("\xFF\x7F", 2)), "runs past its end"},
        {"a count of more teams than the file holds", with(2, std::string("\x03\x00", 2)),
         "the count of teams (record 1) is 3, but the file holds only 2 teams"},
        {"a count of 32767 teams", with(2, std::string("\xFF\x7F", 2)),
         "the count of teams (record 1) is 32767, but the file holds only 2 teams"},
        {"a count of one team past the last cut short", with(2, std::string("\x03\x00", 2)).substr(0, team2_count_at + 1),
         "is 3, but the file holds only 2 teams"},
        {"the last team cut short", bytes.substr(0, team2_count_at + 1), "the file ends inside team 2"},
        // A count past the real teams, into zeros: the first blank record is
        // named, whatever follows it.
        {"a count past a blank team record", with(2, std::string("\x03\x00", 2)) + std::string(5500, '\0'),
         "the count of teams (record 1) is 3, but team 3 (record 4) is blank: it has no name and no players"},
        {"a blank team record before a real one",
         with(2, std::string("\x04\x00", 2)) + std::string(5500, '\0') + bytes.substr(team2),
         "the count of teams (record 1) is 4, but team 3 (record 4) is blank"},
    };
    // Each case must be refused, and its message must contain the expected words.
    for (const Case& c : cases) {
        auto stats = decode_team_stats(image_of(c.bytes));
        ASSERT_FALSE(stats.ok()) << c.what;
        EXPECT_NE(stats.message().find(c.says), std::string::npos) << c.what << ": " << stats.message();
    }
}

// Only a record with neither a name nor a player is no team: a team the
// teams file left nameless still has its players, and a named team may have
// none in use.
TEST(CareerStats, TeamRecordsWithANameOrPlayersAreTeams) {
    // Each case has either a name or players, but not both. The round trip must keep it as a team.
    struct Case {
        const char* what;
        std::string name;
        std::int16_t players;
    };
    const Case cases[] = {
        {"a nameless team with players", "", 11},
        {"a named team with no player in use", "Kenya", 0},
    };
    for (const Case& c : cases) {
        team_stats table = sample_table();
        table.teams[0].name = c.name;
        // A count of 0 leaves all 20 slots filled in memory. The round trip still compares equal,
        // so the unused slots are written and read back as they are.
        table.teams[0].player_count = c.players;
        db::record_image image(career_record_length);
        ASSERT_TRUE(encode_team_stats(table, image).ok()) << c.what;
        auto back = decode_team_stats(image);
        ASSERT_TRUE(back.ok()) << c.what << ": " << back.message();
        EXPECT_EQ(*back, table) << c.what;
    }
}

// A record too long for its 5500 bytes gives up the ends of its longest
// opponents' names, each cut to one common length; shorter texts and every
// name stay whole. Only names alone too long are refused.
TEST(CareerStats, TextsThatWouldNotFitTheRecordAreShortenedLongestFirst) {
    // With 20 long opponents of 200 characters, each Scottish player takes at least 114 + 200 + 7
    // + 2 bytes, over 6400 in all, which is past 5500. With 40-character names, the team stays
    // near 3300 bytes.
    struct Case {
        const char* what;
        int long_opponents;  // players of Scotland with hs_opponent of long_length
        std::size_t long_length;
        bool fits_as_is;
    };
    const Case cases[] = {
        {"no text too long", 20, 40, true},
        {"twenty long opponents", 20, 200, false},
        {"one very long opponent", 1, 3200, false},
    };
    for (const Case& c : cases) {
        team_stats table = sample_table();
        for (int j = 0; j < c.long_opponents; ++j) table.teams[1].players[j].hs_opponent = std::string(c.long_length, 'x');
        // This checks that each case really does or does not overflow before encoding, so the
        // expectations below test what they claim to.
        const std::size_t size = db::encode(table.teams[1]).size();
        ASSERT_EQ(size <= 5500u, c.fits_as_is) << c.what << ": " << size;
        // The copy checks that encoding shortens only what it writes, never the table passed in.
        const team_stats before = table;

        db::record_image image(career_record_length);
        ASSERT_TRUE(encode_team_stats(table, image).ok()) << c.what;
        EXPECT_EQ(table, before) << c.what << ": the table in memory stays whole";
        auto back = decode_team_stats(image);
        ASSERT_TRUE(back.ok()) << c.what << ": " << back.message();
        const team_stats_rec& scots = back->teams[1];
        // Ireland's record fits as it is and must come back untouched.
        EXPECT_EQ(back->teams[0], table.teams[0]) << c.what;
        EXPECT_EQ(scots.name, "Scotland") << c.what;
        EXPECT_LE(db::encode(scots).size(), 5500u) << c.what;
        if (c.fits_as_is) EXPECT_EQ(db::encode(scots).size(), size) << c.what;
        else EXPECT_GE(db::encode(scots).size(), 5500u - 20u) << c.what << ": cut no more than needed";
        for (int j = 0; j < 20; ++j) {
            const player_stats_rec& p = scots.players[j];
            EXPECT_EQ(p.name, table.teams[1].players[j].name) << c.what;
            EXPECT_EQ(p.runs, table.teams[1].players[j].runs) << c.what;
            EXPECT_EQ(p.bb_opponent, "Namibia") << c.what << ": a short text stays whole";
            if (j < c.long_opponents) {
                // Shortening keeps the front of a text, so the decoded name must be a prefix of
                // the original.
                EXPECT_TRUE(std::string(c.long_length, 'x').starts_with(p.hs_opponent)) << c.what;
                if (c.fits_as_is) EXPECT_EQ(p.hs_opponent.size(), c.long_length) << c.what;
                else EXPECT_LT(p.hs_opponent.size(), c.long_length) << c.what;
            }
        }
        // The update's own fitting does the same to the table it holds.
        team_stats_rec fitted = table.teams[1];
        // fit_career_record applied to a copy must give exactly the record that the encoder wrote.
        ASSERT_TRUE(fit_career_record(fitted)) << c.what;
        EXPECT_EQ(fitted, scots) << c.what;
    }

    // Names alone too long for the record: nothing to shorten, refused by name.
    team_stats table = sample_table();
    // Twenty names of 200 characters need at least 20 × 314 = 6280 bytes before any opponent's
    // name. Player names are never shortened, so no cut can make this fit.
    for (auto& p : table.teams[1].players) p.name = std::string(200, 'n');
    EXPECT_FALSE(career_record_can_fit(table.teams[1]));
    team_stats_rec unchanged = table.teams[1];
    // When the record cannot fit, fit_career_record reports failure and leaves the record as it
    // was.
    EXPECT_FALSE(fit_career_record(unchanged));
    EXPECT_EQ(unchanged, table.teams[1]);
    db::record_image image(career_record_length);
    status s = encode_team_stats(table, image);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("the career record of Scotland would take"), std::string::npos) << s.message();
}

}  // namespace
}  // namespace bail::records
