// Files that must not stop or freeze a program: a named pipe or a device
// where a file of the game is expected, and a file far longer than its count.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/odd_node.h"
#include "../database/test_folder.h"
#include "core/database/match_files.h"
#include "core/database/teams_file.h"
#include "core/engine/player_photo.h"
#include "core/records/career_files.h"
#include "core/records/career_stats.h"
#include "core/records/match_end_save.h"
#include "core/records/record_io.h"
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

// A link to a device (or, where the test may not make one, to a named pipe)
// made elsewhere in the test's folder.
TEST_F(OddFiles, ALinkToADeviceIsRefusedAndALinkToARegularFileIsRead) {
    fs::create_directories(dir / "elsewhere");
    const bail::testing::odd_node node = bail::testing::make_odd_node(dir / "elsewhere" / "node");
    ASSERT_NE(node, bail::testing::odd_node::none);
    fs::create_symlink(dir / "elsewhere" / "node", dir / "options.mc");
    fs::create_symlink(dir / "elsewhere" / "node", rec());
    settings::settings s;
    {
        hang_guard guard(10);
        status read = settings::read_options(dir, s);
        ASSERT_FALSE(read);
        EXPECT_NE(read.message().find("options.mc: " + bail::testing::kind_of(node)), std::string::npos)
            << read.message();
        auto career = load_team_stats(rec());
        ASSERT_FALSE(career);
        EXPECT_NE(career.message().find("world.rec could not be read: " + bail::testing::kind_of(node)),
                  std::string::npos)
            << career.message();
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

// What the match-end save and the readers say of a career file that is no
// file to read: the file by the name the person knows, once, and why.
TEST_F(OddFiles, TheMatchEndSaveAndTheReadersSayAFileThatIsNoFileCannotBeRead) {
    const auto finished = testing::finished_match(testing::first_fixture());
    struct Case {
        const char* what;
        fs::path odd;
        bool pipe;  // else a folder
        const char* says;
    };
    const Case cases[] = {
        {"career statistics a named pipe", rec(), true,
         "The career statistics file world.rec could not be read: it is a named pipe, not a regular file."},
        {"records book a named pipe", ptr(), true,
         "The records book world.ptr could not be read: it is a named pipe, not a regular file."},
        {"career statistics a folder", rec(), false,
         "The career statistics file world.rec could not be read: it is a folder."},
        {"records book a folder", ptr(), false, "The records book world.ptr could not be read: it is a folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.pipe) make_fifo(c.odd);
        else fs::create_directory(c.odd);
        hang_guard guard(10);
        const match_save_result saved = save_finished_match(rec(), ptr(), finished);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.message(), std::string("The match could not be saved. ") + c.says +
                                       " The career statistics and the records book have not been changed.");
        const std::string read = c.odd == rec() ? load_team_stats(rec()).message() : load_records_book(ptr()).message();
        EXPECT_EQ(read, c.says);
    }
}

// The bytes of a file from its start, at most `limit` of them.
std::string file_start(const fs::path& p, std::size_t limit) {
    std::ifstream in(p, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Bytes this process has read from files so far; nothing where the system
// does not say.
std::optional<std::uintmax_t> bytes_read_so_far() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uintmax_t n = 0;
        if (!(io >> n)) break;
        if (key == "rchar:") return n;
    }
    return std::nullopt;
}

// A count of teams that reaches past the real teams into a terabyte of
// zeros: both files are damaged, and say so by the first blank team; the
// reading stops there, and nothing is written back.
TEST_F(OddFiles, ACountPastTheRealTeamsIsDamageAndTheReadingStopsAtTheFirstBlankTeam) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), testing::finished_match(testing::first_fixture())).ok());
    const std::string count_32767("\x02\x00\xFF\x7F", 4);
    for (const auto& [path, at] : {std::pair{rec(), std::streamoff{0}},
                                   std::pair{ptr(), std::streamoff{70} * book_record_length}}) {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(at);
        f.write(count_32767.data(), 4);
    }
    for (const fs::path& p : {rec(), ptr()}) fs::resize_file(p, fs::file_size(p) + huge_tail);
    const std::uintmax_t rec_size = fs::file_size(rec()), ptr_size = fs::file_size(ptr());
    const std::string rec_start = file_start(rec(), 4 * career_record_length);
    const std::string ptr_start = file_start(ptr(), (71 + 19 * 3) * book_record_length);

    hang_guard guard(60);
    const auto read_before = bytes_read_so_far();
    const std::uint64_t reads_before = detail::counted_reads();
    auto image = load_team_stats_image(rec());
    ASSERT_TRUE(image) << image.message();
    EXPECT_EQ(image->contents().size(), 4u * career_record_length) << "the count, two teams and the blank one";
    EXPECT_EQ(detail::counted_reads() - reads_before, 2u) << "the count, then one piece of the teams";
    auto book_image = load_records_book_image(ptr());
    ASSERT_TRUE(book_image) << book_image.message();
    EXPECT_EQ(book_image->contents().size(), (71u + 19u * 3) * book_record_length)
        << "the lists, the count, two teams and the blank one";
    EXPECT_EQ(detail::counted_reads() - reads_before, 4u) << "the lists and count, then one piece of the teams";

    auto stats = load_team_stats(rec());
    ASSERT_FALSE(stats);
    EXPECT_EQ(stats.message(),
              "The career statistics file world.rec is damaged: the count of teams (record 1) is 32767, but team 3 "
              "(record 4) is blank: it has no name and no players.");
    auto book = load_records_book(ptr());
    ASSERT_FALSE(book);
    EXPECT_EQ(book.message(),
              "The records book world.ptr is damaged: the count of teams (record 71) is 32767, but team 3 (records "
              "110 to 128) is blank: it has no name and no results.");

    const match_save_result saved =
        save_finished_match(rec(), ptr(), testing::finished_match(testing::second_fixture()));
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.message().find("world.rec is damaged: the count of teams (record 1) is 32767, but team 3"),
              std::string::npos)
        << saved.message();
    if (read_before) {
        EXPECT_LT(*bytes_read_so_far() - *read_before, std::uintmax_t{8} << 20) << "the tail is never read";
    }

    EXPECT_EQ(fs::file_size(rec()), rec_size);
    EXPECT_EQ(fs::file_size(ptr()), ptr_size);
    EXPECT_EQ(file_start(rec(), 4 * career_record_length), rec_start);
    EXPECT_EQ(file_start(ptr(), (71 + 19 * 3) * book_record_length), ptr_start);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"world.ptr", "world.rec"})) << "nothing left beside them";
}

}  // namespace
}  // namespace bail::records
