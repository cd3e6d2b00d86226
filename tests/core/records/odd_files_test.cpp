// Files that must not stop or freeze a program: a named pipe or a device
// where a file of the game is expected, and a file far longer than its count.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../database/test_folder.h"
#include "core/database/match_files.h"
#include "core/database/teams_file.h"
#include "core/engine/player_photo.h"
#include "core/records/career_files.h"
#include "core/records/career_stats.h"
#include "core/records/match_end_save.h"
#include "core/records/records_book.h"
#include "core/settings/settings.h"
#include "fixture_match.h"

namespace bail::records {
namespace {

namespace fs = std::filesystem;

// A reader that waits on a pipe would hang the suite: the alarm ends the
// test program instead, which fails the test.
class hang_guard {
public:
    explicit hang_guard(unsigned seconds) { ::alarm(seconds); }
    ~hang_guard() { ::alarm(0); }
};

// Far past anything the game could hold in memory; the file stays sparse,
// so it takes no room on the disk.
constexpr std::uintmax_t huge_tail = std::uintmax_t{1} << 40;

class OddFiles : public bail::testing::TempFolder {
protected:
    fs::path rec() const { return dir / "world.rec"; }
    fs::path ptr() const { return dir / "world.ptr"; }
    fs::path team() const { return dir / "world.team"; }

    void make_fifo(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << p; }

    static db::team_rec side(const std::string& name) {
        db::team_rec t;
        t.name = name;
        t.player_count = 1;
        t.players[0].name = name + " Captain";
        return t;
    }
};

// What a reader made of the file: whether it refused it, and its message.
struct outcome {
    bool refused;
    std::string message;
};

template <class R>
outcome of(const R& r) {
    return r.ok() ? outcome{false, {}} : outcome{true, r.message()};
}

TEST_F(OddFiles, EveryReaderRefusesANamedPipeAtOnceAndNamesIt) {
    const auto finished = testing::finished_match(testing::first_fixture());
    struct Case {
        const char* what;
        fs::path pipe;  // made a named pipe
        std::function<outcome()> read;
        bool says_so = true;  // a photograph that cannot be read is simply none
    };
    const std::vector<Case> cases = {
        {"teams file, the game's list", team(), [&] { return of(db::read_game_teams(team())); }},
        {"teams file, the editor's list", team(), [&] { return of(db::list_teams(team())); }},
        {"teams file, the editor's save", team(), [&] { return of(db::save_team(team(), 1, side("A"))); }},
        {"grounds file", dir / "world.grd", [&] { return of(db::list_grounds(dir / "world.grd")); }},
        {"match file", dir / "team1r.txt", [&] { return of(db::read_match_file(dir / "team1r.txt")); }},
        {"career statistics", rec(), [&] { return of(load_team_stats(rec())); }},
        {"records book", ptr(), [&] { return of(load_records_book(ptr())); }},
        {"career statistics at the match end", rec(),
         [&] { return of(save_finished_match(rec(), ptr(), finished)); }},
        {"records book at the match end", ptr(), [&] { return of(save_finished_match(rec(), ptr(), finished)); }},
        {"journal at the match end", dir / "world.journal",
         [&] { return of(save_finished_match(rec(), ptr(), finished)); }},
        {"journal, finishing a save", dir / "world.journal", [&] { return of(finish_interrupted_save(rec(), ptr())); }},
        {"new copy at the match end", dir / "world.rec.new",
         [&] { return of(save_finished_match(rec(), ptr(), finished)); }},
        {"settings file", dir / "options.mc",
         [&] {
             settings::settings s;
             return of(settings::read_options(dir, s));
         }},
        {"photograph", dir / "KowalR.bmp",
         [&] {
             return outcome{!engine::read_player_photo(dir / "KowalR.bmp") &&
                                !engine::find_player_photo(dir, "R.Kowal", engine::match_screen_initial_chars),
                            {}};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        make_fifo(c.pipe);
        outcome got;
        {
            hang_guard guard(10);
            got = c.read();
        }
        EXPECT_TRUE(got.refused);
        if (c.says_so) {
            EXPECT_NE(got.message.find(c.pipe.filename().string()), std::string::npos) << got.message;
            EXPECT_NE(got.message.find("named pipe"), std::string::npos) << got.message;
        }
        EXPECT_EQ(fs::status(c.pipe).type(), fs::file_type::fifo) << "left as it was";
        EXPECT_FALSE(fs::exists(rec()) && fs::is_regular_file(rec())) << "nothing saved";
    }
}

TEST_F(OddFiles, ADeviceIsRefusedAndALinkToARegularFileIsRead) {
    fs::create_symlink("/dev/zero", dir / "options.mc");
    fs::create_symlink("/dev/zero", rec());
    settings::settings s;
    {
        hang_guard guard(10);
        status read = settings::read_options(dir, s);
        ASSERT_FALSE(read);
        EXPECT_NE(read.message().find("options.mc: it is a device"), std::string::npos) << read.message();
        auto career = load_team_stats(rec());
        ASSERT_FALSE(career);
        EXPECT_NE(career.message().find("world.rec: it is a device"), std::string::npos) << career.message();
    }
    std::ofstream(dir / "real.mc", std::ios::binary) << "p\r\nworld\r\n00FF00\r\n000000\r\nArial\r\n";
    fs::remove(dir / "options.mc");
    fs::create_symlink(dir / "real.mc", dir / "options.mc");
    ASSERT_TRUE(settings::read_options(dir, s));
    EXPECT_EQ(s.db_name, "world");
}

// A valid file with a terabyte after it: the count's records are read, the
// rest neither read nor written back by the next save.
TEST_F(OddFiles, WhatFollowsTheCountedRecordsIsNeitherReadNorWrittenBack) {
    const auto first = testing::finished_match(testing::first_fixture());
    const auto second = testing::finished_match(testing::second_fixture());
    ASSERT_TRUE(save_finished_match(rec(), ptr(), first).ok());
    ASSERT_TRUE(db::create_team(team(), 0, side("Scotland")).ok());
    ASSERT_TRUE(db::create_team(team(), 1, side("Ireland")).ok());
    for (const fs::path& p : {rec(), ptr(), team()}) fs::resize_file(p, fs::file_size(p) + huge_tail);

    hang_guard guard(60);
    auto stats = load_team_stats(rec());
    ASSERT_TRUE(stats) << stats.message();
    EXPECT_EQ(stats->teams.size(), 2u);
    auto book = load_records_book(ptr());
    ASSERT_TRUE(book) << book.message();
    EXPECT_EQ(book->teams.size(), 2u);

    ASSERT_TRUE(save_finished_match(rec(), ptr(), second).ok());
    EXPECT_EQ(fs::file_size(rec()), 3u * career_record_length) << "record 1 and two teams";
    EXPECT_EQ(fs::file_size(ptr()), (71u + 19u * 2) * book_record_length) << "the lists, the count, two teams";

    ASSERT_TRUE(db::save_team(team(), 2, side("Ireland XI")).ok());
    EXPECT_EQ(fs::file_size(team()), 3u * db::database_record_length) << "the count and two teams";
    EXPECT_EQ(db::read_team(team(), 2)->name, "Ireland XI");
    ASSERT_TRUE(db::delete_team(team(), 1).ok());
    EXPECT_EQ(db::list_teams(team())->at(0).name, "Ireland XI");
    EXPECT_EQ(fs::file_size(team()), 3u * db::database_record_length) << "the old last record stays";
}

}  // namespace
}  // namespace bail::records
