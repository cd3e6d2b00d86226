/*
 * Tests the settings module against a throwaway teams folder: the five-line options file with its
 * line endings, its length limits and the fields kept after a partial read; building and checking
 * the database paths; listing databases that have both files; and turning colours between packed
 * integers and hex text. Each fixture test gets its own folder, so files written by one test never
 * reach another.
 */
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using namespace bail::settings;

namespace {

// A fresh, empty `teams` folder for each test.
class TeamsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random_device values make the folder name unlikely to clash between tests or runs.
        dir_ = fs::temp_directory_path() / ("bail_settings_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during teardown.
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& name, const std::string& bytes) {
        // Binary mode writes the bytes exactly, so "\r\n" and bare "\n" reach the file unchanged.
        std::ofstream out(dir_ / name, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

using OptionsFile = TeamsFolder;
using DatabaseList = TeamsFolder;

}  // namespace

TEST_F(OptionsFile, WritesFiveLinesWithCrLfAndReadsThemBack) {
    // The positional order is photo path, database name, font colour, back colour, font name, the
    // same order as the file's lines.
    const settings values{"/home/me/My Photos, 2024", "world cup", "FF8000", "000000", "Arial"};
    ASSERT_TRUE(write_options(dir_, values));
    EXPECT_EQ(read("options.mc"), "/home/me/My Photos, 2024\r\nworld cup\r\nFF8000\r\n000000\r\nArial\r\n");

    settings back;
    ASSERT_TRUE(read_options(dir_, back));
    EXPECT_EQ(back.photo_path, values.photo_path);
    EXPECT_EQ(back.db_name, values.db_name);
    EXPECT_EQ(back.html_font_colour, values.html_font_colour);
    EXPECT_EQ(back.html_back_colour, values.html_back_colour);
    EXPECT_EQ(back.html_font_name, values.html_font_name);
}

// Every case starts from five "old" values, so a failed read shows which fields it stored before
// stopping: "one line" replaces only the photo path, and "third line too long" keeps the first two
// lines read.
TEST_F(OptionsFile, ReadsEachWayOfEndingLines) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        settings expected;  // what is stored, also after a failure
    };
    // A line of 4096 characters is accepted, with or without a CR, while 4097 fails; bytes after
    // the fifth line are ignored however many there are.
    const std::vector<Case> cases = {
        {"CR LF", "p\r\nd\r\n00FF00\r\n000000\r\nArial\r\n", true, {"p", "d", "00FF00", "000000", "Arial"}},
        {"bare LF", "p\nd\n00FF00\n000000\nArial\n", true, {"p", "d", "00FF00", "000000", "Arial"}},
        {"no end on the fifth line", "p\r\nd\r\na\r\nb\r\nArial", true, {"p", "d", "a", "b", "Arial"}},
        {"empty fifth line", "p\r\nd\r\na\r\nb\r\n\r\n", true, {"p", "d", "a", "b", ""}},
        {"lines after the fifth", "p\r\nd\r\na\r\nb\r\nc\r\nmore\r\n", true, {"p", "d", "a", "b", "c"}},
        {"four lines", "p\r\nd\r\na\r\nb\r\n", false, {"p", "d", "a", "b", "old"}},
        {"one line", "p\r\n", false, {"p", "old", "old", "old", "old"}},
        {"empty file", "", false, {"old", "old", "old", "old", "old"}},
        // A line holds at most the longest path a folder can have.
        {"longest line", std::string(4096, 'p') + "\r\nd\r\na\r\nb\r\nc\r\n", true,
         {std::string(4096, 'p'), "d", "a", "b", "c"}},
        {"longest line without CR", std::string(4096, 'p') + "\nd\na\nb\nc", true,
         {std::string(4096, 'p'), "d", "a", "b", "c"}},
        {"line too long", std::string(4097, 'p') + "\r\nd\r\na\r\nb\r\nc\r\n", false,
         {"old", "old", "old", "old", "old"}},
        {"third line too long", "p\r\nd\r\n" + std::string(100000, 'a') + "\r\nb\r\nc\r\n", false,
         {"p", "d", "old", "old", "old"}},
        {"a megabyte without a line break", std::string(1 << 20, '\0'), false, {"old", "old", "old", "old", "old"}},
        {"a megabyte after the fifth line", "p\r\nd\r\na\r\nb\r\nc\r\n" + std::string(1 << 20, 'x'), true,
         {"p", "d", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("options.mc", c.bytes);
        settings s{"old", "old", "old", "old", "old"};
        EXPECT_EQ(read_options(dir_, s).ok(), c.ok);
        EXPECT_EQ(s.photo_path, c.expected.photo_path);
        EXPECT_EQ(s.db_name, c.expected.db_name);
        EXPECT_EQ(s.html_font_colour, c.expected.html_font_colour);
        EXPECT_EQ(s.html_back_colour, c.expected.html_back_colour);
        EXPECT_EQ(s.html_font_name, c.expected.html_font_name);
    }
}

// A fresh folder holds no options.mc, so reading fails; loading from a missing folder fails as
// well and builds no paths.
TEST_F(OptionsFile, MissingFileOrFolderIsUnreadable) {
    settings s;
    EXPECT_FALSE(read_options(dir_, s));
    EXPECT_FALSE(read_options(dir_ / "nowhere", s));
    // The first member is the teams folder; values and paths start empty.
    game_settings game{dir_ / "nowhere", {}, {}};
    EXPECT_FALSE(load_settings(game));
    EXPECT_FALSE(game.has_paths());
}

// An empty first line is a valid photo path; each path is the database name plus its extension,
// inside the teams folder.
TEST_F(OptionsFile, LoadBuildsTheFourPathsInsideTheTeamsFolder) {
    write("options.mc", "\r\nmy.db\r\n00FF00\r\n000000\r\nArial\r\n");
    write("my.db.team", "");
    game_settings game{dir_, {}, {}};
    ASSERT_TRUE(load_settings(game));
    EXPECT_EQ(game.paths.team_path, dir_ / "my.db.team");
    EXPECT_EQ(game.paths.ground_path, dir_ / "my.db.grd");
    EXPECT_EQ(game.paths.rec_path, dir_ / "my.db.rec");
    EXPECT_EQ(game.paths.ptr_path, dir_ / "my.db.ptr");
}

// The missing_database outcome quotes the name in its message, keeps the values read and creates
// no teams file.
TEST_F(OptionsFile, ADatabaseWithoutItsTeamsFileIsNamedAndNothingIsCreated) {
    write("options.mc", "photos\r\ngone\r\n00FF00\r\n000000\r\nArial\r\n");
    write("gone.grd", "");  // the grounds file alone does not make a database
    game_settings game{dir_, {}, {}};
    const load_result loaded = load_settings(game);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.what, load_result::outcome::missing_database);
    EXPECT_NE(loaded.message.find("\"gone\""), std::string::npos) << loaded.message;
    EXPECT_FALSE(game.has_paths());
    EXPECT_EQ(game.values.db_name, "gone");
    EXPECT_EQ(game.values.photo_path, "photos");
    EXPECT_FALSE(fs::exists(dir_ / "gone.team"));

    // An unreadable file is told apart from a missing database.
    write("options.mc", "photos\r\ngone\r\n");
    // A file of two lines is reported as unreadable, not as a missing database.
    EXPECT_EQ(load_settings(game).what, load_result::outcome::unreadable);
}

// Rejected names include the empty name, path separators, names with "..", wildcards and names
// made only of blanks, tabs or byte 0xA0; build_paths rejects each one too.
TEST_F(OptionsFile, DatabaseNameThatIsNoFileOfTheTeamsFolderCountsAsUnreadable) {
    for (const char* bad : {"", "../escape", "sub/name", "a\\b", "..", "x..y", "*", "*.team", "a?b", "world*", "   ",
                            " \t\xA0"}) {
        SCOPED_TRACE(bad);
        write("options.mc", std::string("photos\r\n") + bad + "\r\nFF0000\r\n00FF00\r\nArial\r\n");
        game_settings game{dir_, {}, {}};
        EXPECT_FALSE(load_settings(game));
        EXPECT_FALSE(game.has_paths());
        // The values read stay, so the configuration window shows them.
        EXPECT_EQ(game.values.photo_path, "photos");
        EXPECT_EQ(game.values.html_font_colour, "FF0000");
        EXPECT_FALSE(build_paths(dir_, bad));
    }
}

// The folder does not exist, so the write fails, yet the new values and their paths are applied.
TEST_F(OptionsFile, ApplyKeepsTheChoiceWhenTheWriteFails) {
    game_settings game{dir_ / "missing", {}, {}};
    const bail::status written = apply_settings(game, default_settings("world"));
    EXPECT_FALSE(written);
    EXPECT_EQ(game.values.db_name, "world");
    EXPECT_EQ(game.paths.team_path, dir_ / "missing" / "world.team");
}

TEST_F(OptionsFile, FailedWriteLeavesTheEarlierFile) {
    // default_settings gives an empty photo path, 00FF00, 000000 and Arial, as the expected file
    // text below shows.
    ASSERT_TRUE(write_options(dir_, default_settings("first")));
    // A line break, or a line longer than the reading takes.
    for (const std::string& photos : {std::string("two\nlines"), std::string(4097, 'p')}) {
        settings broken = default_settings("second");
        broken.photo_path = photos;
        EXPECT_FALSE(write_options(dir_, broken));
        EXPECT_EQ(read("options.mc"), "\r\nfirst\r\n00FF00\r\n000000\r\nArial\r\n");
    }
}

// The name is written to options.mc as the single Windows-1252 byte 0xE9, becomes UTF-8 (C3 A9) in
// the path, and text_from_path turns it back; characters with no Windows-1252 byte fail.
TEST_F(OptionsFile, Windows1252TextsStayBytesOnFileAndBecomeUtf8Paths) {
    settings values = default_settings("Caf\xe9");
    values.photo_path = (dir_ / "fotos").string();
    ASSERT_TRUE(write_options(dir_, values));
    EXPECT_NE(read("options.mc").find("Caf\xe9\r\n"), std::string::npos);
    auto paths = build_paths(dir_, "Caf\xe9");
    ASSERT_TRUE(paths);
    EXPECT_EQ(paths->team_path.filename().string(), "Caf\xc3\xa9.team");  // UTF-8 on disk
    auto back = text_from_path(paths->team_path.filename());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "Caf\xe9.team");
    EXPECT_FALSE(text_from_path(fs::path(u8"\u4e16\u754c")));
}

// A name is listed only when both name.team and name.grd exist with exactly those lower-case
// extensions; wildcard patterns and blank base names are skipped.
TEST_F(DatabaseList, ListsNamesWithBothFilesOnly) {
    for (const char* f : {"world.team", "world.grd",     // listed
                          "my.db.team", "my.db.grd",     // listed: the base name keeps its inner dot
                          "Bravo.team", "bravo.grd",     // .grd differs in case: not listed
                          "alone.team",                  // no .grd
                          "onlyground.grd",              // no .team
                          "Upper.TEAM", "Upper.grd",     // the extension is exact
                          "*.team", "*.grd",             // a dialog's pattern, not a name
                          "alpha.team", "alpha.grd", "zulu.team", "zulu.grd", ".team", ".grd",
                          "   .team", "   .grd"})       // blank: no name
        write(f, "");
    // A folder named like a teams file does not count as one, so "folder" is not listed.
    fs::create_directory(dir_ / "folder.team");
    write("folder.grd", "");
    EXPECT_EQ(list_databases(dir_), (std::vector<std::string>{"alpha", "my.db", "world", "zulu"}));
}

TEST_F(DatabaseList, SortsWithoutRegardToCase) {
    for (const char* f : {"beta.team", "beta.grd", "Alpha.team", "Alpha.grd", "alpha.team", "alpha.grd"})
        write(f, "");
    // The sort ignores case; "Alpha" and "alpha" compare equal and come out as shown.
    EXPECT_EQ(list_databases(dir_), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
}

TEST_F(DatabaseList, EmptyOrMissingFolderGivesEmptyList) {
    EXPECT_TRUE(list_databases(dir_).empty());
    EXPECT_TRUE(list_databases(dir_ / "missing").empty());
}

TEST(Colours, HexTextOfAValue) {
    struct Case {
        std::int32_t value;
        const char* hex;
    };
    // The value packs red in the low byte, so the text runs red, green, blue from the low byte up:
    // 33023 is 0x0080FF, giving "FF8000", and 0x0A0B0C gives "0C0B0A".
    for (const Case& c : {Case{0, "000000"}, Case{16777215, "FFFFFF"}, Case{255, "FF0000"},
                          Case{33023, "FF8000"}, Case{16711680, "0000FF"}, Case{65280, "00FF00"},
                          Case{0x0A0B0C, "0C0B0A"}}) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(change_to_hex(c.value), c.hex);
        auto back = change_to_rgb(c.hex);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.value);
    }
}

TEST(Colours, ValueOfAHexText) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // Five characters are enough: "Ff80a" reads blue as the single digit "a", adding 10 * 65536;
    // four characters, non-hex digits, a blank or a sign fail.
    for (const Case& c : {Case{"ff8000", true, 33023}, Case{"0000FF", true, 16711680},
                          Case{"Ff80a", true, 33023 + 65536 * 10},  // the blue pair cut short: "a"
                          Case{"FF8000EXTRA", true, 33023},         // only six characters are read
                          Case{"FF80", false, 0}, Case{"", false, 0}, Case{"GG0000", false, 0},
                          Case{"FF 000", false, 0}, Case{"-F0000", false, 0}}) {
        SCOPED_TRACE(c.text);
        auto v = change_to_rgb(c.text);
        EXPECT_EQ(v.ok(), c.ok);
        // The value is checked only for cases expected to parse that did parse.
        if (c.ok && v) {
            EXPECT_EQ(*v, c.value);
        }
    }
}
