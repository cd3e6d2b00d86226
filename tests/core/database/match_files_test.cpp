#include "core/database/match_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "core/util/atomic_file.h"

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

// A match file that is not there is refused by name, in a missing folder
// too, and is not created: no eleven of nameless players comes back.
TEST_F(MatchFiles, AMissingFileIsRefusedNotReadAsEmptyPlayers) {
    for (const auto& path : {dir / first_match_file, dir / "gone" / second_match_file}) {
        SCOPED_TRACE(path.string());
        auto read = read_match_file(path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.err().kind, failure::read);
        EXPECT_EQ(read.message(), "cannot read " + path.filename().string() + ": there is no such file");
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// Whatever an older exchange left as dummy.txt (a file, or a folder of that
// name) is neither in the way nor touched.
TEST_F(MatchFiles, ExchangeSwapsTheTwoFilesWhateverDummyTxtIs) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "dummy.txt a folder" : "dummy.txt a file");
        const auto dummy = dir / "dummy.txt";
        std::filesystem::remove_all(dummy);
        ASSERT_TRUE(write_match_file(dir / first_match_file, side("A")).ok());
        ASSERT_TRUE(write_match_file(dir / second_match_file, side("B")).ok());
        if (folder)
            std::filesystem::create_directory(dummy);
        else
            std::ofstream(dummy) << "left over";
        ASSERT_TRUE(exchange_match_files(dir).ok());
        EXPECT_EQ(read_match_file(dir / first_match_file)->at(0).name, "B1");
        EXPECT_EQ(read_match_file(dir / second_match_file)->at(0).name, "A1");
        EXPECT_EQ(std::filesystem::is_directory(dummy), folder);
        if (!folder) {
            EXPECT_EQ(slurp(dummy), "left over");
        }
    }
}

// A failed exchange says why in a sentence that names the files, never
// their folder; when the second file cannot be replaced the first is put
// back, so no eleven is lost.
TEST_F(MatchFiles, AnExchangeThatFailsSaysWhyAndLeavesBothElevens) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* first_after;   // the first name in team1r.txt afterwards
        const char* second_after;  // and in team2r.txt
        std::string why;           // what the message says after the colon
    };
    static int refused_saves = 0;  // saves of team2r.txt the hook fails
    const Case cases[] = {
        {"team2r.txt missing", [](const std::filesystem::path& d) { std::filesystem::remove(d / second_match_file); },
         "A1", nullptr, "team2r.txt cannot be found."},
        {"team1r.txt a folder",
         [](const std::filesystem::path& d) {
             std::filesystem::remove(d / first_match_file);
             std::filesystem::create_directory(d / first_match_file);
         },
         nullptr, "B1", "team1r.txt is a folder."},
        {"team1r.txt a named pipe",
         [](const std::filesystem::path& d) {
             std::filesystem::remove(d / first_match_file);
             ASSERT_EQ(::mkfifo((d / first_match_file).c_str(), 0600), 0);
         },
         nullptr, "B1", "team1r.txt is a named pipe, not a regular file."},
        {"team2r.txt longer than an eleven",
         [](const std::filesystem::path& d) { std::ofstream(d / second_match_file, std::ios::app) << "x"; }, "A1",
         nullptr,
         "team2r.txt is longer than an eleven."},
        {"team2r.txt cannot be replaced", [](const std::filesystem::path&) { refused_saves = 1; }, "A1", "B1",
         "team2r.txt could not be saved (no room)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(write_match_file(dir / first_match_file, side("A")).ok());
        ASSERT_TRUE(write_match_file(dir / second_match_file, side("B")).ok());
        c.spoil(dir);
        set_write_fault_hook([](save_step step, const std::filesystem::path& file) -> status {
            if (refused_saves > 0 && step == save_step::rename && file.filename().string().starts_with("team2r")) {
                --refused_saves;
                return error{"no room"};
            }
            return {};
        });
        const status s = exchange_match_files(dir);
        set_write_fault_hook(nullptr);
        refused_saves = 0;
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.message(), "The match files team1r.txt and team2r.txt could not be exchanged: " + c.why);
        if (c.first_after) {
            EXPECT_EQ(read_match_file(dir / first_match_file)->at(0).name, c.first_after);
        }
        if (c.second_after) {
            EXPECT_EQ(read_match_file(dir / second_match_file)->at(0).name, c.second_after);
        }
    }
}

}  // namespace
}  // namespace bail::db
