// makedb: the text it refuses (with the file and line named, writing
// nothing), the database it writes, and the settings file it adds.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/database/teams_file.h"
#include "core/util/atomic_file.h"
#include "default_database.h"
#include "tests/support/odd_node.h"

namespace bail::makedb {
namespace {

namespace fs = std::filesystem;

const std::string team_header = "team, name, bat_type, bat_avg, bowl_type, bowl_sr, bowl_rpo, keeper, morale\n";
const std::string ground_header = "home_team, name, spin, medium, fast, pitch, bounce, start_time\n";

// A side of `n` players of one team, named A.B.Name1 ... (keeper first).
std::string side(const std::string& team, int n, const std::string& prefix = "Name") {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += team + ", A.B." + prefix + std::to_string(i) + ", RH Middle Order, 30, Spinner, 40, 4.5, " +
                (i == 1 ? "yes" : "no") + ", Okay\n";
    return text;
}

class Makedb : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              (std::string("bail-makedb-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static source_database small_database() {
        auto teams = parse_teams(team_header + side("Alpha", 11, "Alpha") + side("Beta", 12, "Beta"), "t");
        EXPECT_TRUE(teams) << teams.message();
        auto grounds = parse_grounds(ground_header + "Alpha, Home, 1, 2, 3, 4, 1, 930\nNeutral, Away, 2, 2, 2, 2, 2, 1430\n",
                                     "g", *teams);
        EXPECT_TRUE(grounds) << grounds.message();
        return {*teams, *grounds};
    }

    fs::path dir;
};

TEST_F(Makedb, ReadsTheTextAsTheRecordsHoldIt) {
    auto teams = parse_teams("# a comment\n\n" + team_header +
                                 "Alpha , R.T.Kowal , LH Opener , 41 , Fast Bowler , 33.5 , 4.25 , no , V.Good\r\n" +
                                 side("Alpha", 10),
                             "teams.csv");
    ASSERT_TRUE(teams) << teams.message();
    ASSERT_EQ(teams->size(), 1u);
    const db::team_rec& t = teams->front();
    EXPECT_EQ(t.name, "Alpha");
    EXPECT_EQ(t.player_count, 11);
    const db::player_rec& p = t.players[0];
    EXPECT_EQ(p.name, "R.T.Kowal");
    EXPECT_EQ(p.bat_type, "LH Opener");
    EXPECT_EQ(p.bat_avg, 41);
    EXPECT_EQ(p.bowl_type, "Fast Bowler");
    EXPECT_EQ(p.bowl_sr, 33.5f);
    EXPECT_EQ(p.bowl_rpo, 4.25f);
    EXPECT_FALSE(p.keeper);
    EXPECT_EQ(p.morale, "V.Good");
    EXPECT_TRUE(t.players[1].keeper);
    EXPECT_TRUE(t.players[11].empty());

    // UTF-8 in the text becomes the code page's single bytes.
    auto accented = parse_teams(team_header + side("Cura\xC3\xA7" "ao", 11), "teams.csv");
    ASSERT_TRUE(accented) << accented.message();
    EXPECT_EQ(accented->front().name, "Cura\xE7" "ao");

    auto grounds = parse_grounds(ground_header + "Alpha, Eden, 2, 1, 3, 4, 2, 1430\n", "grounds.csv", *teams);
    ASSERT_TRUE(grounds) << grounds.message();
    EXPECT_EQ(grounds->front(), (db::ground_rec{"Alpha", "Eden", 2, 1, 3, 4, 2, 1430}));
}

TEST_F(Makedb, RefusesTeamsTextNamingTheLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // expected within the error
    };
    const std::string good = side("Alpha", 11);
    const Case cases[] = {
        {"no column line", "# only a comment\n", "teams.csv: no column line"},
        {"columns in another order", "team, name, bat_avg, bat_type\n" + good, "teams.csv:1: the column line"},
        {"a value missing", team_header + "Alpha, A.B.Short, RH Opener, 30, Spinner, 40, 4.5, no\n",
         "teams.csv:2: expected 9 values, found 8"},
        {"unknown batting type", team_header + "Alpha, A.B.Odd, RH Slogger, 30, Spinner, 40, 4.5, no, Okay\n",
         "teams.csv:2: batting type \"RH Slogger\""},
        {"unknown bowler type", team_header + "Alpha, A.B.Odd, RH Opener, 30, Leg Spinner, 40, 4.5, no, Okay\n",
         "teams.csv:2: bowler type \"Leg Spinner\""},
        {"batting average 0", team_header + "Alpha, A.B.Odd, RH Opener, 0, Spinner, 40, 4.5, no, Okay\n",
         "teams.csv:2: batting average 0 is outside 1 to 999"},
        {"average not a number", team_header + "Alpha, A.B.Odd, RH Opener, 3O, Spinner, 40, 4.5, no, Okay\n",
         "teams.csv:2: batting average \"3O\" is not a whole number"},
        {"runs per over 0", team_header + "Alpha, A.B.Odd, RH Opener, 30, Spinner, 40, 0, no, Okay\n",
         "teams.csv:2: runs per over 0 is outside 0.01 to 600"},
        {"keeper neither yes nor no", team_header + "Alpha, A.B.Odd, RH Opener, 30, Spinner, 40, 4.5, Y, Okay\n",
         "teams.csv:2: keeper must be"},
        {"unknown morale", team_header + "Alpha, A.B.Odd, RH Opener, 30, Spinner, 40, 4.5, no, Great\n",
         "teams.csv:2: morale \"Great\""},
        {"name of 21 characters",
         team_header + "Alpha, A.B.Abcdefghijklmnopq, RH Opener, 30, Spinner, 40, 4.5, no, Okay\n",
         "teams.csv:2: player name \"A.B.Abcdefghijklmnopq\" is longer than 20"},
        {"character outside the code page",
         team_header + "Alpha, A.B.K\xC5\x8Dwal, RH Opener, 30, Spinner, 40, 4.5, no, Okay\n",
         "outside the Windows-1252 code page"},
        {"a name used twice", team_header + side("Alpha", 11) + side("Beta", 11), "teams.csv:13: player \"A.B.Name1\" is already on line 2"},
        {"team lines apart", team_header + side("Alpha", 5) + side("Beta", 11, "B") + side("Alpha", 6, "C"),
         "teams.csv:18: the lines of team \"Alpha\" must stand together; it began on line 2"},
        {"21 players", team_header + side("Alpha", 21), "teams.csv:22: team \"Alpha\" has more than 20 players"},
        {"10 players", team_header + side("Beta", 11, "B") + side("Alpha", 10),
         "teams.csv:13: team \"Alpha\" has 10 players; a side needs 11"},
        {"a team called Neutral", team_header + side("Neutral", 11), "teams.csv:2: \"Neutral\" names the grounds"},
        {"more than 16 teams",
         [] {
             std::string text = team_header;
             for (int k = 1; k <= 17; ++k) text += side("T" + std::to_string(k), 11, "P" + std::to_string(k) + "x");
             return text;
         }(),
         "teams.csv:178: more than 16 teams"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto teams = parse_teams(c.text, "teams.csv");
        ASSERT_FALSE(teams);
        EXPECT_NE(teams.message().find(c.message), std::string::npos) << teams.message();
    }
}

TEST_F(Makedb, RefusesATeamThatOverflowsItsRecord) {
    // Twenty players with 20-character names and the longest types: 604 + 5 +
    // 20 x (20 + 15 + 12 + 6) = 1669 bytes.
    std::string text = team_header;
    for (int i = 10; i < 30; ++i)
        text += "Giant, A.B.Abcdefghijklmn" + std::to_string(i) + ", RH Middle Order, 30, Medium Pacer, 40, 4.5, no, V.Good\n";
    auto teams = parse_teams(text, "teams.csv");
    ASSERT_FALSE(teams);
    EXPECT_NE(teams.message().find("teams.csv:2: team \"Giant\" takes 1669 bytes, more than the 1500"),
              std::string::npos)
        << teams.message();
}

TEST_F(Makedb, RefusesGroundsTextNamingTheLine) {
    auto teams = parse_teams(team_header + side("Alpha", 11), "teams.csv");
    ASSERT_TRUE(teams);
    struct Case {
        const char* what;
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {"unknown home team", "Gamma, Eden, 1, 1, 1, 1, 1, 930", "grounds.csv:2: home team \"Gamma\" is neither"},
        {"rating 5", "Alpha, Eden, 1, 1, 1, 5, 1, 930", "grounds.csv:2: pitch 5 is outside 1 to 4"},
        {"rating 0", "Neutral, Eden, 0, 1, 1, 1, 1, 930", "grounds.csv:2: spin 0 is outside 1 to 4"},
        {"no such time", "Alpha, Eden, 1, 1, 1, 1, 1, 975", "grounds.csv:2: start time 975 is not a time hhmm"},
        {"past midnight", "Alpha, Eden, 1, 1, 1, 1, 1, 2400", "grounds.csv:2: start time 2400 is outside 0 to 2359"},
        {"no name", "Alpha, , 1, 1, 1, 1, 1, 930", "grounds.csv:2: the ground has no name"},
        {"a name used twice", "Alpha, Eden, 1, 1, 1, 1, 1, 930\nNeutral, Eden, 2, 2, 2, 2, 2, 1430",
         "grounds.csv:3: ground \"Eden\" is already on line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto grounds = parse_grounds(ground_header + c.line + "\n", "grounds.csv", *teams);
        ASSERT_FALSE(grounds);
        EXPECT_NE(grounds.message().find(c.message), std::string::npos) << grounds.message();
    }
}

TEST_F(Makedb, WritesTheDatabaseAfreshEachTime) {
    const source_database db = small_database();
    ASSERT_TRUE(write_database(db, dir / "teams", "mine"));
    // A second run replaces the files instead of adding to them.
    ASSERT_TRUE(write_database(db, dir / "teams", "mine"));

    auto teams = db::list_teams(dir / "teams" / "mine.team");
    ASSERT_TRUE(teams);
    EXPECT_EQ(*teams, db.teams);
    auto grounds = db::list_grounds(dir / "teams" / "mine.grd");
    ASSERT_TRUE(grounds);
    EXPECT_EQ(*grounds, db.grounds);
    EXPECT_EQ(fs::file_size(dir / "teams" / "mine.team"), 3u * 1500);
    // Nothing else is left behind: no scratch folder, no options.mc.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "teams"), fs::directory_iterator()), 2);
}

TEST_F(Makedb, AFailedWriteLeavesTheEarlierDatabase) {
    source_database db = small_database();
    ASSERT_TRUE(write_database(db, dir, "mine"));
    const std::string team_bytes = slurp(dir / "mine.team");
    const std::string ground_bytes = slurp(dir / "mine.grd");

    source_database broken = db;
    broken.grounds.push_back(broken.grounds.front());
    broken.grounds.back().name = std::string(1490, 'x');  // a record of 1510 bytes
    auto written = write_database(broken, dir, "mine");
    ASSERT_FALSE(written);
    EXPECT_EQ(slurp(dir / "mine.team"), team_bytes);
    EXPECT_EQ(slurp(dir / "mine.grd"), ground_bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    EXPECT_FALSE(write_database(db, dir, "../elsewhere"));
    EXPECT_FALSE(write_database(db, dir, ""));
}

// What stands at a path, links not followed, and where a link points: the
// test's way of seeing that a refused target was left as it was.
struct node_kind {
    fs::file_type type;
    fs::path points_to;
    fs::file_type pointed_type;
    bool operator==(const node_kind&) const = default;
};
node_kind kind_at(const fs::path& p) {
    std::error_code ec;
    node_kind k{fs::symlink_status(p, ec).type(), {}, fs::file_type::none};
    if (k.type == fs::file_type::symlink) {
        k.points_to = fs::read_symlink(p, ec);
        k.pointed_type = fs::status(p, ec).type();
    }
    return k;
}

// A listening-free socket bound at `p`: the file stays after the socket is closed.
bool make_socket(const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (p.string().size() >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    p.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// makedb writes the two files only over regular files: a target that is a
// named pipe, a folder, a socket or a device node (made here, in the test's
// own folder, where the system allows it), or a link to one, is refused
// with a message naming it, before either file is written, and left as it is.
TEST_F(Makedb, WritesOnlyOverRegularFilesAndLeavesAnyOtherTargetAsItIs) {
    const source_database db = small_database();
    struct Kind {
        const char* what;
        std::function<bool(const fs::path&)> make;  // false: not possible here
        const char* says;
    };
    const Kind kinds[] = {
        {"a named pipe", bail::testing::make_named_pipe, "it is a named pipe, not a regular file"},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, "it is a folder"},
        {"a socket", make_socket, "it is a socket, not a regular file"},
        {"a device node", bail::testing::make_device, "it is a device, not a regular file"},
    };
    int refused = 0;
    for (const char* file : {"mine.team", "mine.grd"}) {
        for (const Kind& k : kinds) {
            for (bool through_link : {false, true}) {
                SCOPED_TRACE(std::string(file) + ": " + k.what + (through_link ? " behind a link" : ""));
                fs::remove_all(dir);
                fs::create_directories(dir);
                const fs::path target = dir / file;
                const fs::path node = through_link ? dir / "elsewhere" : target;
                if (!k.make(node)) {
                    ASSERT_STRNE(k.what, "a named pipe");
                    ASSERT_STRNE(k.what, "a folder");
                    continue;  // a socket or a node this system does not let the test make
                }
                if (through_link) fs::create_symlink(node, target);
                const node_kind before = kind_at(target), node_before = kind_at(node);

                auto written = write_database(db, dir, "mine");
                ASSERT_FALSE(written);
                EXPECT_EQ(written.message(), std::string("cannot write ") + file + ": " + k.says);
                EXPECT_EQ(kind_at(target), before);
                EXPECT_EQ(kind_at(node), node_before);
                // Neither file of the pair was written: only what the test made is there.
                EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), through_link ? 2 : 1);
                ++refused;
            }
        }
    }
    EXPECT_GE(refused, 8);  // the pipes and folders at least, direct and behind links

    // A link to a regular file is written through, and stays a link.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "real.team", std::ios::binary) << "old";
    fs::create_symlink(dir / "real.team", dir / "mine.team");
    ASSERT_TRUE(write_database(db, dir, "mine"));
    EXPECT_TRUE(fs::is_symlink(dir / "mine.team"));
    auto teams = db::list_teams(dir / "real.team");
    ASSERT_TRUE(teams) << teams.message();
    EXPECT_EQ(*teams, db.teams);
}

// The one step of the final save the hook below fails, as a full disk
// would (the pair built first in makedb's scratch folder is left alone).
save_step failing_step{};
std::string failing_file;  // the file name the step is about
status fail_one_step(save_step step, const fs::path& file) {
    if (step == failing_step && file.filename() == failing_file && file.parent_path().filename() != ".makedb")
        return error{std::strerror(ENOSPC)};
    return {};
}

struct no_fault_hook {
    ~no_fault_hook() { set_write_fault_hook(nullptr); }
};

// What the folder holds: each name with its bytes' size and digest (a link
// by where it points).
std::map<std::string, std::string> contents_of(const fs::path& folder) {
    std::map<std::string, std::string> held;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.is_symlink()) {
            held[e.path().filename().string()] = "-> " + fs::read_symlink(e.path()).string();
        } else if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            held[e.path().filename().string()] =
                std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes));
        } else {
            held[e.path().filename().string()] = "(not a file)";
        }
    }
    return held;
}

// NAME.team and NAME.grd are written as one: whatever fails while either is
// written or put in place, both stay as they were (or both stay missing),
// and the message names the file by its name.
TEST_F(Makedb, ThePairIsWrittenWhollyOrNotAtAll) {
    const source_database db = small_database();
    source_database other = db;
    other.teams.front().name = "Gamma";
    other.grounds.front().home_team = "Gamma";
    struct Case {
        const char* what;
        bool earlier_pair;                               // a database there before
        std::function<bool(const fs::path&)> prepare;    // false: not possible here
        save_step step;                                  // the step the hook fails
        const char* step_file;                           // ... on this file ("": no hook)
        std::string says;
    };
    const auto grd_into_missing_folder = [](const fs::path& d) {
        fs::remove(d / "mine.grd");
        fs::create_symlink(d / "gone" / "mine.grd", d / "mine.grd");
        return true;
    };
    const auto no_change = [](const fs::path&) { return true; };
    const Case cases[] = {
        {"the grounds file a link into a missing folder", true, grd_into_missing_folder, {}, "",
         "cannot write mine.grd: No such file or directory"},
        {"the same, with no database before", false, grd_into_missing_folder, {}, "",
         "cannot write mine.grd: No such file or directory"},
        {"a full disk while the grounds file is written", true, no_change, save_step::write_temporary, "mine.grd.tmp",
         "cannot write mine.grd: No space left on device"},
        {"a full disk while the grounds file is flushed", true, no_change, save_step::flush_temporary, "mine.grd.tmp",
         "cannot write mine.grd: No space left on device"},
        {"the grounds file cannot be put in place", true, no_change, save_step::rename, "mine.grd",
         "cannot replace mine.grd: No space left on device"},
        {"the same, with no database before", false, no_change, save_step::rename, "mine.grd",
         "cannot replace mine.grd: No space left on device"},
        {"a full disk while the teams file is written", true, no_change, save_step::write_temporary, "mine.team.tmp",
         "cannot write mine.team: No space left on device"},
        {"the grounds file a link into a folder no one may write", true,
         [](const fs::path& d) {
             fs::create_directory(d / "shut");
             std::ofstream(d / "shut" / "mine.grd") << "old grounds";
             fs::remove(d / "mine.grd");
             fs::create_symlink(d / "shut" / "mine.grd", d / "mine.grd");
             fs::permissions(d / "shut", fs::perms::owner_read | fs::perms::owner_exec);
             // The superuser writes there all the same.
             std::ofstream probe(d / "shut" / "probe");
             return !probe.is_open();
         },
         {}, "", "cannot write mine.grd: Permission denied"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.earlier_pair) {
            ASSERT_TRUE(write_database(other, dir, "mine"));
        }
        if (!c.prepare(dir)) {
            fs::permissions(dir / "shut", fs::perms::owner_all);
            continue;
        }
        const auto before = contents_of(dir);
        no_fault_hook unhook;
        failing_step = c.step;
        failing_file = c.step_file;
        if (*c.step_file) set_write_fault_hook(fail_one_step);

        auto written = write_database(db, dir, "mine");
        ASSERT_FALSE(written);
        EXPECT_EQ(written.message(), c.says);
        EXPECT_EQ(contents_of(dir), before);  // no file replaced, none left beside them
        if (fs::exists(dir / "shut")) {
            fs::permissions(dir / "shut", fs::perms::owner_all);
            EXPECT_EQ(slurp(dir / "shut" / "mine.grd"), "old grounds");
            EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shut"), fs::directory_iterator()), 1);
        }
        ++run;
    }
    EXPECT_GE(run, 7);

    // What a run killed part-way leaves is cleared by the next one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(write_database(other, dir, "mine"));
    std::ofstream(dir / "mine.team.old") << "kept";
    std::ofstream(dir / "mine.grd.tmp") << "half";
    ASSERT_TRUE(write_database(db, dir, "mine"));
    EXPECT_EQ(db::list_teams(dir / "mine.team").value(), db.teams);
    EXPECT_EQ(db::list_grounds(dir / "mine.grd").value(), db.grounds);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// The program as the person runs it: exit 1, the message, and the earlier
// teams file as it was when the grounds file cannot be written.
TEST_F(Makedb, TheProgramExitsWithOneAndLeavesTheEarlierPair) {
    const fs::path data = dir / "data", teams = dir / "teams";
    fs::create_directories(data);
    std::ofstream(data / teams_source) << team_header << side("Alpha", 11, "Alpha");
    std::ofstream(data / grounds_source) << ground_header << "Alpha, Home, 1, 2, 3, 4, 1, 930\n";
    const std::string run = std::string(BAIL_MAKEDB) + " " + data.string() + " " + teams.string() + " mine 2>" +
                            (dir / "said").string() + " >" + (dir / "printed").string();
    ASSERT_EQ(std::system(run.c_str()), 0) << slurp(dir / "said");
    const std::string team_bytes = slurp(teams / "mine.team");
    std::ofstream(data / teams_source, std::ios::app) << side("Beta", 11, "Beta");
    fs::remove(teams / "mine.grd");
    fs::create_symlink(dir / "gone" / "mine.grd", teams / "mine.grd");

    const int ended = std::system(run.c_str());
    ASSERT_TRUE(WIFEXITED(ended));
    EXPECT_EQ(WEXITSTATUS(ended), 1);
    EXPECT_EQ(slurp(dir / "said"), "makedb: cannot write mine.grd: No such file or directory\n");
    EXPECT_EQ(slurp(teams / "mine.team"), team_bytes);
    EXPECT_TRUE(fs::is_symlink(teams / "mine.grd"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST_F(Makedb, SettingsSelectTheDatabaseOnlyWhenThereAreNone) {
    auto written = write_default_settings(dir / "teams", "default");
    ASSERT_TRUE(written) << written.message();
    EXPECT_TRUE(*written);
    // Photo folder, database, text colour, background colour, font; CR LF each.
    EXPECT_EQ(slurp(dir / "teams" / "options.mc"), "\r\ndefault\r\n00FF00\r\n000000\r\nArial\r\n");

    const std::string players_own = "D:\\photos\r\nworld\r\nFFFFFF\r\n000080\r\nArial\r\n";
    std::ofstream(dir / "teams" / "options.mc", std::ios::binary) << players_own;
    written = write_default_settings(dir / "teams", "default");
    ASSERT_TRUE(written) << written.message();
    EXPECT_FALSE(*written);
    EXPECT_EQ(slurp(dir / "teams" / "options.mc"), players_own);
}

TEST_F(Makedb, ReadSourceNamesAMissingFile) {
    auto source = read_source(dir);
    ASSERT_FALSE(source);
    EXPECT_NE(source.message().find("cannot read"), std::string::npos);
    EXPECT_NE(source.message().find("teams.csv"), std::string::npos);
}

// The source texts are read as every file of the game is: a named pipe is
// refused at once instead of waited on, a folder is named as one, and a
// file past the bound is refused unread. Each case keeps the other text good.
TEST_F(Makedb, ReadSourceRefusesWhatIsNoTextFileAndNamesIt) {
    struct Case {
        const char* what;
        const char* odd;  // the source made odd
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"teams text a named pipe", teams_source,
         [](const fs::path& p) { ASSERT_TRUE(bail::testing::make_named_pipe(p)); }, "it is a named pipe"},
        {"grounds text a named pipe", grounds_source,
         [](const fs::path& p) { ASSERT_TRUE(bail::testing::make_named_pipe(p)); }, "it is a named pipe"},
        {"teams text a folder", teams_source, [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
        {"grounds text a folder", grounds_source, [](const fs::path& p) { fs::create_directory(p); },
         "it is a folder"},
        // Sparse: it takes no room on the disk.
        {"teams text past the bound", teams_source,
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << team_header << side("Alpha", 11);
             fs::resize_file(p, max_source_size + 1);
         },
         "it holds 1048577 bytes, more than the 1048576 a source text may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / teams_source, std::ios::binary) << team_header << side("Alpha", 11);
        std::ofstream(dir / grounds_source, std::ios::binary) << ground_header << "Neutral, Away, 2, 2, 2, 2, 2, 1430\n";
        ASSERT_TRUE(read_source(dir)) << "the good pair is read";
        fs::remove(dir / c.odd);
        c.make(dir / c.odd);

        result<source_database> source = error{};
        {
            // A reader that waits on the pipe ends the test program, which
            // fails the test, instead of hanging the suite.
            ::alarm(10);
            source = read_source(dir);
            ::alarm(0);
        }
        ASSERT_FALSE(source);
        EXPECT_NE(source.message().find(std::string("cannot read ") + c.odd + ": " + c.says), std::string::npos)
            << source.message();
    }
}

}  // namespace
}  // namespace bail::makedb
