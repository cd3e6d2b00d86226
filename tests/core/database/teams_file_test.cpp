/*
 * Checks the teams and grounds files, which are record files of database_record_length bytes (1500
 * here, so one team makes a 3000-byte file). Record 1 holds the count as a 16-bit number, and item
 * k sits in record k+1. Writers take a count and give back the new one, save through the write
 * fault hook, and leave a file unchanged when they fail. Readers only read, and they refuse a file
 * as damaged when its count is negative, passes the records it holds, reaches a blank record or
 * has text that runs past its record. The readers and writers tables run every one of them through
 * the same cases.
 */
#include "core/database/teams_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "core/database/match_files.h"
#include "core/database/record_file.h"
#include "core/util/atomic_file.h"
#include "test_folder.h"
#include "unwritable_file.h"

namespace bail::db {
namespace {

using TeamsFile = bail::testing::TempFolder;

// The single player makes the team non-blank, so it is stored even without its name.
team_rec team(const std::string& name) {
    team_rec t;
    t.name = name;
    t.player_count = 1;
    t.players[0].name = name + " captain";
    return t;
}

// Home team, name, then the other fields; the start time is the last field, 930, and is checked
// after a delete.
ground_rec ground(const std::string& home, const std::string& name) { return {home, name, 1, 2, 3, 2, 2, 930}; }

std::vector<std::string> team_names(const std::filesystem::path& p) {
    std::vector<std::string> names;
    for (const auto& t : list_teams(p).value()) names.push_back(t.name);
    return names;
}

TEST_F(TeamsFile, CreateIntoAnEmptyFileWritesTheTeamThenTheCount) {
    auto path = dir / "w.team";
    EXPECT_EQ(read_team_count(path).value(), 0);
    // create_team takes the count the caller holds (0 for a new file) and returns the new count.
    EXPECT_EQ(create_team(path, 0, team("Kenya")).value(), 1);
    EXPECT_EQ(slurp(path).size(), 3000u);
    EXPECT_EQ(team_names(path), std::vector<std::string>{"Kenya"});
    EXPECT_EQ(read_team(path, 1).value(), team("Kenya"));
}

// After a delete the later items move down by one record, and the old last record stays behind.
// For 5 teams with team 2 removed, T3 to T5 move into records 3 to 5, and record 6 still holds T5
// while the count says 4.
TEST_F(TeamsFile, DeletesShiftLaterTeamsDownAndLeaveTheOldLastRecord) {
    struct Case {
        int teams, remove;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {1, 1, {}},
        {5, 2, {"T1", "T3", "T4", "T5"}},
        {5, 5, {"T1", "T2", "T3", "T4"}},
        {3, 1, {"T2", "T3"}},
    };
    for (const auto& c : cases) {
        auto path = dir / ("d" + std::to_string(c.teams) + "-" + std::to_string(c.remove) + ".team");
        for (int i = 1; i <= c.teams; ++i) ASSERT_TRUE(create_team(path, i - 1, team("T" + std::to_string(i))).ok());
        auto size_before = slurp(path).size();
        EXPECT_EQ(delete_team(path, c.remove).value(), c.teams - 1);
        EXPECT_EQ(team_names(path), c.left);
        EXPECT_EQ(slurp(path).size(), size_before) << "the file never shrinks";
        auto f = record_file::open(path, 1500);
        EXPECT_EQ(f->read<team_rec>(c.teams + 1)->name, "T" + std::to_string(c.teams)) << "old last record stays";
    }
}

TEST_F(TeamsFile, SaveRewritesOnlyItsOwnRecord) {
    auto path = dir / "s.team";
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(create_team(path, i - 1, team("Team" + std::to_string(i))).ok());
    auto before = slurp(path);
    ASSERT_TRUE(save_team(path, 2, team("X")).ok());
    auto after = slurp(path);
    // Team 2 is record 3, bytes 3000 to 4499, so every byte outside that range must be unchanged.
    EXPECT_EQ(after.substr(0, 3000), before.substr(0, 3000));
    EXPECT_EQ(after.substr(4500), before.substr(4500));
    EXPECT_EQ(team_names(path), (std::vector<std::string>{"Team1", "X", "Team3"}));
}

TEST_F(TeamsFile, AnOverLongTeamLeavesTheFileUnchanged) {
    auto path = dir / "o.team";
    ASSERT_TRUE(create_team(path, 0, team("A")).ok());
    auto before = slurp(path);
    team_rec big = team("Big");
    // Every player gets a long name and type strings, so the whole team overflows its record. Both
    // create and save must refuse it before writing.
    for (auto& p : big.players) p = {std::string(20, 'n'), 30, 40, 5, false, "RH Middle Order", "Medium Pacer", "V.Good", {}};
    EXPECT_FALSE(create_team(path, 1, big).ok());
    EXPECT_FALSE(save_team(path, 1, big).ok());
    EXPECT_EQ(slurp(path), before);
}

TEST_F(TeamsFile, GroundOperationsKeepTheirWriteOrders) {
    auto path = dir / "w.grd";
    int count = 0;
    // Each create gets the count returned by the one before it, as a caller holding the count
    // would pass it.
    for (auto name : {"G1", "G2", "G3"}) count = create_ground(path, count, ground("India", name)).value();
    EXPECT_EQ(read_ground_count(path).value(), 3);
    ASSERT_TRUE(save_ground(path, 2, count, ground("Neutral", "G2b")).ok());
    EXPECT_EQ(read_ground(path, 2)->name, "G2b");
    // Deleting ground 1 moves G2b to first place and G3 to second, and the call returns the new
    // count, 2.
    EXPECT_EQ(delete_ground(path, 1, count).value(), 2);
    auto grounds = list_grounds(path).value();
    ASSERT_EQ(grounds.size(), 2u);
    EXPECT_EQ(grounds[0].name, "G2b");
    EXPECT_EQ(grounds[1].start_time, 930);
    // With only two grounds, asking for grounds 2 to 30 yields just ground 2.
    EXPECT_EQ(read_grounds(path, 2, 30)->size(), 1u);
}

TEST_F(TeamsFile, NegativeCountIsDamage) {
    auto path = dir / "neg.team";
    record_image image(1500);
    // The count is written straight into an image, because no writer would store a negative count.
    ASSERT_TRUE(image.write<std::int16_t>(1, -3).ok());
    ASSERT_TRUE(image.save(path).ok());
    EXPECT_FALSE(list_teams(path).ok());
    EXPECT_FALSE(read_game_teams(path).ok());
}

TEST_F(TeamsFile, TheGameHoldsTheFirstTwentyTeams) {
    auto path = dir / "many.team";
    // Twenty-two teams are stored, but read_game_teams stops at the twentieth.
    for (int i = 1; i <= 22; ++i) ASSERT_TRUE(create_team(path, i - 1, team("T" + std::to_string(i))).ok());
    auto teams = read_game_teams(path).value();
    ASSERT_EQ(teams.size(), 20u);
    EXPECT_EQ(teams.back().name, "T20");
}

namespace fs = std::filesystem;

// Every file of a folder with its size and time of last change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> listing(const fs::path& dir) {
    // An entry that is not a regular file is listed with size 0, so a folder is compared by name
    // and time only.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return files;
}

// What every reader of the teams, grounds and match files does, on the
// files given.
struct Reader {
    const char* name;
    std::function<status(const fs::path& teams, const fs::path& grounds, const fs::path& match)> read;
    // A reader with last_item set succeeds on a damaged file when its last item comes before the
    // first blank record.
    int last_item = 0;  // the last item it reads, for a reader of a few; 0: all counted
};
const Reader readers[] = {
    {"read_team_count", [](auto& t, auto&, auto&) { return status(read_team_count(t)); }},
    {"list_teams", [](auto& t, auto&, auto&) { return status(list_teams(t)); }},
    {"read_team", [](auto& t, auto&, auto&) { return status(read_team(t, 2)); }, 2},
    {"read_teams", [](auto& t, auto&, auto&) { return status(read_teams(t, 1, 16)); }, 16},
    {"read_game_teams", [](auto& t, auto&, auto&) { return status(read_game_teams(t)); }},
    {"read_ground_count", [](auto&, auto& g, auto&) { return status(read_ground_count(g)); }},
    {"read_grounds", [](auto&, auto& g, auto&) { return status(read_grounds(g, 1, 30)); }, 30},
    {"list_grounds", [](auto&, auto& g, auto&) { return status(list_grounds(g)); }},
    {"read_ground", [](auto&, auto& g, auto&) { return status(read_ground(g, 1)); }, 1},
    {"read_match_file", [](auto&, auto&, auto& m) { return status(read_match_file(m)); }},
};

TEST_F(TeamsFile, ReadersNeedNoWritePermissionAndCreateNothing) {
    const auto teams = dir / "w.team", grounds = dir / "w.grd", match = dir / "team1r.txt";
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(create_team(teams, i - 1, team("T" + std::to_string(i))).ok());
    for (int g = 1; g <= 2; ++g) ASSERT_TRUE(create_ground(grounds, g - 1, ground("Neutral", "G")).ok());
    ASSERT_TRUE(write_match_file(match, eleven{}).ok());
    // Setting the files an hour back makes any write by a reader show up as a changed time in the
    // listing.
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& p : {teams, grounds, match}) fs::last_write_time(p, an_hour_ago);
    const auto before = listing(dir);

    // The files are made unwritable as far as unwritable_file can manage, so a reader that asked
    // for write access would fail here.
    bail::testing::unwritable_file locked[] = {bail::testing::unwritable_file(teams),
                                               bail::testing::unwritable_file(grounds),
                                               bail::testing::unwritable_file(match)};
    for (const auto& r : readers) {
        status on_read_only = r.read(teams, grounds, match);
        EXPECT_TRUE(on_read_only.ok()) << r.name << " on read-only files: " << on_read_only.message();
        // Missing files, and files in a folder that does not exist, read as
        // empty; the game's list of its teams and the match file's reading
        // say the file is missing. None is created.
        const bool refuses_missing =
            std::string(r.name) == "read_game_teams" || std::string(r.name) == "read_match_file";
        status missing = r.read(dir / "none.team", dir / "none.grd", dir / "none.txt");
        EXPECT_EQ(missing.ok(), !refuses_missing) << r.name << ": " << missing.message();
        status no_folder = r.read(dir / "no" / "x.team", dir / "no" / "x.grd", dir / "no" / "x.txt");
        EXPECT_EQ(no_folder.ok(), !refuses_missing) << r.name << ": " << no_folder.message();
    }
    // The listing covers names, sizes and times, so a file created or touched by any reader makes
    // this fail.
    EXPECT_EQ(listing(dir), before) << "reading created or changed a file";
    EXPECT_EQ(list_teams(dir / "none.team")->size(), 0u);
    EXPECT_EQ(read_game_teams(dir / "none.team").message(), "The teams file none.team cannot be found.");
    EXPECT_EQ(read_game_teams(teams)->size(), 3u);
}

// What every writer of the teams and grounds files does to files holding
// three teams and three grounds.
struct Writer {
    const char* name;
    std::function<status(const fs::path& teams, const fs::path& grounds)> write;
};
// Each writer expects three teams and three grounds: a create at count 3 adds the fourth, a save
// rewrites item 2, and a delete removes item 1.
const Writer writers[] = {
    {"create_team", [](auto& t, auto&) { return status(create_team(t, 3, team("New"))); }},
    {"save_team", [](auto& t, auto&) { return save_team(t, 2, team("X")); }},
    {"delete_team", [](auto& t, auto&) { return status(delete_team(t, 1)); }},
    {"create_ground", [](auto&, auto& g) { return status(create_ground(g, 3, ground("Neutral", "New"))); }},
    {"save_ground", [](auto&, auto& g) { return save_ground(g, 2, 3, ground("Neutral", "X")); }},
    {"delete_ground", [](auto&, auto& g) { return status(delete_ground(g, 1, 3)); }},
};

// Failing at every save step stands for a full disk, so every writer must fail whatever step it
// reaches first.
status failing_write(save_step, const fs::path&) { return error{"no space left on device"}; }

TEST_F(TeamsFile, AWriteThatFailsReportsAWriteFailureAndChangesNothing) {
    const auto teams = dir / "w.team", grounds = dir / "w.grd";
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(create_team(teams, i - 1, team("T" + std::to_string(i))).ok());
        ASSERT_TRUE(create_ground(grounds, i - 1, ground("Neutral", "G" + std::to_string(i))).ok());
    }
    const std::string teams_before = slurp(teams), grounds_before = slurp(grounds);
    auto unchanged = [&](const char* name, const char* how) {
        EXPECT_EQ(slurp(teams), teams_before) << name << " " << how;
        EXPECT_EQ(slurp(grounds), grounds_before) << name << " " << how;
        // Two entries means that no temporary file from a failed save was left next to the real
        // ones.
        EXPECT_EQ(listing(dir).size(), 2u) << name << " " << how << " left a file behind";
    };

    // A full disk or a failing device, part-way through the step.
    set_write_fault_hook(failing_write);
    for (const auto& w : writers) {
        status s = w.write(teams, grounds);
        EXPECT_FALSE(s.ok()) << w.name;
        if (!s.ok()) {
            EXPECT_EQ(s.err().kind, failure::write) << w.name << ": " << s.message();
        }
        unchanged(w.name, "with a failing write");
    }
    set_write_fault_hook(nullptr);

    // Files that may not be written (where the file system lets the test make them so).
    {
        bail::testing::unwritable_file t(teams), g(grounds);
        // When unwritable_file cannot make the files read-only, this part is skipped rather than
        // failed.
        if (t.made() && g.made()) {
            for (const auto& w : writers) {
                status s = w.write(teams, grounds);
                EXPECT_FALSE(s.ok()) << w.name;
                if (!s.ok()) {
            EXPECT_EQ(s.err().kind, failure::write) << w.name << ": " << s.message();
        }
                unchanged(w.name, "on a read-only file");
            }
            // A file that writers may not touch is still readable.
            EXPECT_TRUE(list_teams(teams).ok());
        }
    }

    // A new file where no file can be made: its folder is a file.
    std::ofstream(dir / "plain") << "x";
    // A regular file stands where the folder should be, so nothing can be made below it, and that
    // is a write failure, not a read failure.
    auto made = create_team(dir / "plain" / "x.team", 0, team("A"));
    ASSERT_FALSE(made.ok());
    EXPECT_EQ(made.err().kind, failure::write) << made.message();
    EXPECT_EQ(create_empty_file(dir / "plain" / "x.team").err().kind, failure::write);
}

// A teams or grounds file of raw bytes: record 1 the count, then the items,
// the last one cut to `last_bytes` bytes when that is not 0.
template <class T>
std::string database_bytes(int count, const std::vector<T>& items, std::size_t last_bytes) {
    // The records are written through record_image, so the bytes match what the file code itself
    // would produce.
    record_image image(database_record_length);
    EXPECT_TRUE(image.write<std::int16_t>(1, static_cast<std::int16_t>(count)).ok());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_TRUE(image.write(static_cast<int>(i) + 2, items[i]).ok());
    std::string bytes = image.contents();
    // Cutting the last item: three items with last_bytes 30 give 4 records of 1500, or 6000 bytes,
    // cut to 6000 - 1500 + 30 = 4530.
    if (last_bytes && !items.empty()) bytes.resize(bytes.size() - database_record_length + last_bytes);
    return bytes;
}

TEST_F(TeamsFile, ACountClaimingMoreThanTheFileHoldsIsDamage) {
    struct Case {
        const char* what;
        int count, items;
        std::size_t last_bytes;
        const char* says;  // nothing: the file reads
    };
    const Case cases[] = {
        {"32767 in a file of two", 32767, 2, 0, "it counts 32767 %s but holds only 2"},
        {"one more than the file holds", 3, 2, 0, "it counts 3 %s but holds only 2"},
        {"a count and no item", 1, 0, 0, "it counts 1 %s but holds only 0"},
        {"the last item cut short", 3, 3, 30, nullptr},
        {"every item whole", 3, 3, 0, nullptr},
    };
    const std::vector<team_rec> teams = {team("T1"), team("T2"), team("T3")};
    const std::vector<ground_rec> grounds = {ground("India", "G1"), ground("India", "G2"), ground("India", "G3")};
    for (const Case& c : cases) {
        const auto t = dir / "c.team", g = dir / "c.grd", m = dir / "none.txt";
        // The team and ground files get the same count and layout, so every reader of either kind
        // sees the same damage.
        std::ofstream(t, std::ios::binary | std::ios::trunc)
            << database_bytes(c.count, std::vector<team_rec>(teams.begin(), teams.begin() + c.items), c.last_bytes);
        std::ofstream(g, std::ios::binary | std::ios::trunc)
            << database_bytes(c.count, std::vector<ground_rec>(grounds.begin(), grounds.begin() + c.items),
                              c.last_bytes);
        const std::string teams_before = slurp(t), grounds_before = slurp(g);

        if (!c.says) {
            EXPECT_EQ(list_teams(t).value(), teams) << c.what;
            EXPECT_EQ(list_grounds(g).value(), grounds) << c.what;
            continue;
        }
        for (const auto& r : readers) {
            if (std::string(r.name) == "read_match_file") continue;
            status s = r.read(t, g, m);
            ASSERT_FALSE(s.ok()) << c.what << ": " << r.name;
            EXPECT_EQ(s.err().kind, failure::damaged) << c.what << ": " << r.name;
            const bool of_teams = std::string(r.name).find("team") != std::string::npos;
            char says[100];
            // A reader whose name holds "team" reports on the teams file; any other reader reports
            // on the grounds file. The printf pattern fills in the matching plural.
            std::snprintf(says, sizeof says, c.says, of_teams ? "teams" : "grounds");
            EXPECT_NE(s.message().find(std::string(of_teams ? "the teams file c.team" : "the grounds file c.grd") +
                                       " is damaged: " + says),
                      std::string::npos)
                << c.what << ": " << r.name << ": " << s.message();
        }
        // Writers check the count before changing anything, so each one reports damage and both
        // files keep their bytes.
        for (const auto& w : writers) {
            status s = w.write(t, g);
            ASSERT_FALSE(s.ok()) << c.what << ": " << w.name;
            EXPECT_EQ(s.err().kind, failure::damaged) << c.what << ": " << w.name << ": " << s.message();
        }
        EXPECT_EQ(slurp(t), teams_before) << c.what;
        EXPECT_EQ(slurp(g), grounds_before) << c.what;
    }

    // A count the editor holds that claims more grounds than the file holds.
    const auto g = dir / "held.grd";
    ASSERT_TRUE(create_ground(g, 0, ground("India", "G1")).ok());
    const std::string before = slurp(g);
    // The file holds one ground, but the caller's count of 40 or 32767 claims more, so the writer
    // refuses instead of trusting the count.
    EXPECT_EQ(create_ground(g, 40, ground("India", "G2")).err().kind, failure::damaged);
    EXPECT_EQ(delete_ground(g, 1, 32767).err().kind, failure::damaged);
    EXPECT_EQ(slurp(g), before);
}

// A count that reaches past the real items into records of zeros (a hole,
// as in a sparse file) is damage, named by the first blank record: every
// reader that reaches it refuses the file (a reader of one item or a page
// looks no further than what it reads, and reads that), every writer too,
// and nothing is changed.
TEST_F(TeamsFile, ACountReachingIntoBlankRecordsIsDamageNamingTheFirst) {
    const team_rec blank_team{};
    const ground_rec blank_ground{};
    struct Case {
        const char* what;
        int count;
        // Each letter is one item from record 2 on. For "R0R", item 2 is all zeros, so the first
        // blank item is 2.
        std::string items;              // one letter an item written: R a real one, 0 one of zeros
        // Resizing to 32768 records leaves holes up to the record that a count of 32767 would
        // need, since record 1 is the count.
        std::uintmax_t sparse_records;  // records the file is stretched to, holes all
        int first_blank;
    };
    const Case cases[] = {
        {"three items and three records of zeros", 6, "RRR000", 0, 4},
        {"a record of zeros between two items", 3, "R0R", 0, 2},
        {"32767 counted over a sparse tail", 32767, "RRR", 32768, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = dir / "h.team", g = dir / "h.grd";
        std::vector<team_rec> teams;
        std::vector<ground_rec> grounds;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const bool real = c.items[i] == 'R';
            teams.push_back(real ? team("T" + std::to_string(i + 1)) : blank_team);
            grounds.push_back(real ? ground("India", "G" + std::to_string(i + 1)) : blank_ground);
        }
        std::ofstream(t, std::ios::binary | std::ios::trunc) << database_bytes(c.count, teams, 0);
        std::ofstream(g, std::ios::binary | std::ios::trunc) << database_bytes(c.count, grounds, 0);
        if (c.sparse_records) {
            fs::resize_file(t, c.sparse_records * database_record_length);
            fs::resize_file(g, c.sparse_records * database_record_length);
        }
        // What the file is, read cheaply even with its sparse tail.
        auto state_of = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            // Only the first 16 records are read. A full read of the sparse case would be 32768
            // times 1500 bytes, so the size and time stand for the rest.
            std::string head(16 * database_record_length, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            return std::tuple{fs::file_size(p), fs::last_write_time(p), head};
        };
        const auto teams_before = state_of(t), grounds_before = state_of(g);
        // Item n lives in record n+1, because record 1 holds the count; for "R0R" the message
        // names team 2, record 3.
        const std::string n = std::to_string(c.first_blank), record = std::to_string(c.first_blank + 1);
        const std::string says_teams = "the teams file h.team is damaged: it counts " + std::to_string(c.count) +
                                       " teams, but team " + n + " (record " + record +
                                       ") is blank, with no name and no players";
        const std::string says_grounds = "the grounds file h.grd is damaged: it counts " + std::to_string(c.count) +
                                         " grounds, but ground " + n + " (record " + record +
                                         ") is blank, with no name and no home team";
        for (const auto& r : readers) {
            if (std::string(r.name) == "read_match_file") continue;
            status s = r.read(t, g, dir / "none.txt");
            // read_team asks for item 2, so it succeeds when the first blank is item 4 and fails
            // when it is item 2. read_ground asks for item 1, which always comes before the blank.
            if (r.last_item && r.last_item < c.first_blank) {
                EXPECT_TRUE(s.ok()) << r.name << ": " << s.message();
                continue;
            }
            ASSERT_FALSE(s.ok()) << r.name;
            EXPECT_EQ(s.err().kind, failure::damaged) << r.name;
            const bool of_teams = std::string(r.name).find("team") != std::string::npos;
            EXPECT_EQ(s.message(), of_teams ? says_teams : says_grounds) << r.name;
        }
        for (const auto& w : writers) {
            status s = w.write(t, g);
            ASSERT_FALSE(s.ok()) << w.name;
            EXPECT_EQ(s.err().kind, failure::damaged) << w.name << ": " << s.message();
        }
        EXPECT_TRUE(state_of(t) == teams_before);
        EXPECT_TRUE(state_of(g) == grounds_before);
    }

    // No writer stores an item that would read back as such a hole.
    const auto t = dir / "w.team", g = dir / "w.grd";
    ASSERT_TRUE(create_team(t, 0, team("T1")).ok());
    ASSERT_TRUE(create_ground(g, 0, ground("India", "G1")).ok());
    const std::string teams_before = slurp(t), grounds_before = slurp(g);
    // A blank item would read back as a hole, so writers refuse it with a sentence and leave both
    // files as they were.
    EXPECT_EQ(create_team(t, 1, blank_team).message(), "A team needs a name or at least one player.");
    EXPECT_EQ(save_team(t, 1, blank_team).message(), "A team needs a name or at least one player.");
    EXPECT_EQ(create_ground(g, 1, blank_ground).message(), "A ground needs a name, a home team or a rating.");
    EXPECT_EQ(save_ground(g, 1, 1, blank_ground).message(), "A ground needs a name, a home team or a rating.");
    EXPECT_EQ(slurp(t), teams_before);
    EXPECT_EQ(slurp(g), grounds_before);
    // A team with a name and no players, or players and no name, is stored.
    team_rec nameless = team("T2");
    nameless.name.clear();
    EXPECT_TRUE(create_team(t, 1, nameless).ok());
    // The fields are name, player count and players; a name with zero players is enough to count
    // as non-blank.
    EXPECT_TRUE(create_team(t, 2, team_rec{"Empty", 0, {}}).ok());
    EXPECT_EQ(read_team_count(t).value(), 3);
}

// Reading one team or ground, or a page of them, of a long file checks the
// items for holes only as far as it reads: about k records for item k, not
// the whole file each time. Readings of the whole count still look at all.
TEST_F(TeamsFile, ReadingAnItemReadsTheFileOnlyAsFarAsIt) {
    constexpr int n = 3000;
    // The whole file is 3001 records: the count and 3000 items.
    const std::uint64_t record = database_record_length, whole = (n + 1) * record;
    std::vector<team_rec> teams;
    std::vector<ground_rec> grounds;
    for (int k = 1; k <= n; ++k) {
        teams.push_back(team("T" + std::to_string(k)));
        grounds.push_back(ground("India", "G" + std::to_string(k)));
    }
    const auto t = dir / "long.team", g = dir / "long.grd";
    std::ofstream(t, std::ios::binary) << database_bytes(n, teams, 0);
    std::ofstream(g, std::ios::binary) << database_bytes(n, grounds, 0);

    const auto bytes_read_by = [](auto&& read) {
        // record_bytes_read is a running total, so the cost of one read is the difference taken
        // around it.
        const std::uint64_t before = record_bytes_read();
        EXPECT_TRUE(read().ok());
        return record_bytes_read() - before;
    };
    for (int k : {1, 16, 500}) {
        SCOPED_TRACE(k);
        // The count, the items up to k looked at, and item k.
        EXPECT_EQ(bytes_read_by([&] { return read_team(t, k); }), (k + 2) * record);
        EXPECT_EQ(bytes_read_by([&] { return read_ground(g, k); }), (k + 2) * record);
        EXPECT_EQ(read_team(t, k)->name, "T" + std::to_string(k));
    }
    // A page: the count, the items up to its last looked at, and the page.
    EXPECT_EQ(bytes_read_by([&] { return read_teams(t, 1, 16); }), (1 + 16 + 16) * record);
    EXPECT_EQ(bytes_read_by([&] { return read_grounds(g, 31, 60); }), (1 + 60 + 30) * record);
    EXPECT_EQ(read_grounds(g, 31, 60)->front().name, "G31");
    // The count checks every item it counts, once.
    EXPECT_EQ(bytes_read_by([&] { return read_team_count(t); }), whole);
    EXPECT_EQ(bytes_read_by([&] { return read_ground_count(g); }), whole);
}

TEST(GroundsPath, ReplacesTheLastFourCharacters) {
    struct Case { const char* team, *grounds; };
    // The last four characters of the file name become "grd", so ".dat" gives "leaguegrd" and
    // "team" in "w.team" gives "w.grd". A name shorter than four characters, such as "ab", gets
    // ".grd" added instead.
    for (auto c : {Case{"/data/world.team", "/data/world.grd"}, Case{"/x/league.dat", "/x/leaguegrd"},
                   Case{"/x/abcd", "/x/grd"}, Case{"/x/ab", "/x/ab.grd"}, Case{"w.team", "w.grd"}})
        EXPECT_EQ(grounds_path(c.team).string(), c.grounds) << c.team;
}

TEST(GroundsForMatch, HomeAwayAndNeutralInFileOrderLastNameWins) {
    std::vector<ground_rec> grounds = {ground("India", "Eden"),     ground("Kenya", "Gymkhana"),
                                       ground("Neutral", "Lords"),  ground("England", "Oval"),
                                       ground("India", "Lords")};
    // The result holds grounds whose home is either team or Neutral, in file order, and a repeated
    // name appears twice. The lookup by name returns the last match, so "Lords" gives the one
    // whose home is India.
    EXPECT_EQ(grounds_for_match(grounds, "India", "Kenya"),
              (std::vector<std::string>{"Eden", "Gymkhana", "Lords", "Lords"}));
    EXPECT_EQ(grounds_for_match(grounds, "india", "X"), std::vector<std::string>{"Lords"}) << "names are exact";
    ASSERT_NE(find_ground(grounds, "Lords"), nullptr);
    EXPECT_EQ(find_ground(grounds, "Lords")->home_team, "India");
    EXPECT_EQ(find_ground(grounds, "Nowhere"), nullptr);
}

// A record whose text runs past its end is named, with what is wrong in
// words, after the one "damaged" of the file's message, by the readers and
// by a writer that moves it.
TEST_F(TeamsFile, ARecordWhoseTextRunsPastItsEndIsNamedInWords) {
    const auto t = dir / "r.team", g = dir / "r.grd";
    std::string teams = database_bytes(2, std::vector<team_rec>{team("T1"), team("T2")}, 0);
    // Byte 3000 starts record 3, which is team 2. The expected messages show these two bytes read
    // as text lengths of 32767, and those written into ground 1's record as 1500.
    teams.replace(2 * database_record_length, 2, std::string("\xFF\x7F", 2));
    std::string grounds = database_bytes(1, std::vector<ground_rec>{ground("India", "G1")}, 0);
    grounds.replace(database_record_length, 2, std::string("\xDC\x05", 2));
    std::ofstream(t, std::ios::binary) << teams;
    std::ofstream(g, std::ios::binary) << grounds;
    const std::string says_team =
        "the teams file r.team is damaged: record 3 holds a text of 32767 characters, which runs past its end";
    EXPECT_EQ(list_teams(t).message(), says_team);
    // Deleting team 1 would move the broken record 3, so the delete reports it in the same words
    // as the reader and leaves the file as it was.
    EXPECT_EQ(delete_team(t, 1).message(), says_team);
    EXPECT_EQ(list_grounds(g).message(),
              "the grounds file r.grd is damaged: record 2 holds a text of 1500 characters, which runs past its end");
    EXPECT_EQ(slurp(t), teams);
}

}  // namespace
}  // namespace bail::db
