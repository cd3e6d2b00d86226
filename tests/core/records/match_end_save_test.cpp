#include "core/records/match_end_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../database/test_folder.h"
#include "../util/size_limited_child.h"
#include "core/records/career_files.h"
#include "core/records/career_stats.h"
#include "core/records/record_io.h"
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

// Another program's hold on a folder's lock while it lives: an open of the
// folder of its own, locked as every program of the game locks it.
class other_program_lock {
public:
    explicit other_program_lock(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << folder;
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0) << folder;
    }
    ~other_program_lock() { ::close(fd_); }
    other_program_lock(const other_program_lock&) = delete;
    other_program_lock& operator=(const other_program_lock&) = delete;

private:
    int fd_;
};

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
        auto image = db::record_image::load(path, length, std::numeric_limits<int>::max());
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
    };
    for (const Case& c : cases) {
        std::filesystem::remove(rec());
        std::filesystem::remove(ptr());
        ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
        engine::match_state m = finished_match(second_fixture());
        c.spoil(rec(), ptr(), m);
        const std::string rec_before = slurp(rec());
        const std::string ptr_before = slurp(ptr());

        match_save_result s = save_finished_match(rec(), ptr(), m);
        ASSERT_FALSE(s.ok()) << c.what;
        EXPECT_TRUE(s.left_out.empty()) << c.what;
        EXPECT_EQ(s.message(), c.says) << c.what;
        EXPECT_EQ(slurp(rec()), rec_before) << c.what;
        EXPECT_EQ(slurp(ptr()), ptr_before) << c.what;
    }
}

// A side named as long as its team record allows, and a ground named longer
// than a records-book entry can hold: every match of both sides is saved, the
// names that are keys stay whole, and the texts that would not fit are
// shortened, never the match refused.
TEST_F(MatchEndSave, LongNamesAreShortenedToFitAndNoMatchIsRefused) {
    const std::string long_side = "The " + std::string(460, 'L') + " XI";
    ASSERT_EQ(long_side.size(), 467u);
    auto renamed = [&](testing::match_fixture f) {
        for (testing::innings_fixture* in : {&f.first, &f.second})
            if (in->team == "Ireland") in->team = long_side;
        if (f.home_team == "Ireland") f.home_team = long_side;
        return f;
    };
    for (int round = 0; round < 2; ++round) {
        const std::string what = "round " + std::to_string(round + 1);
        match_save_result s = save_finished_match(rec(), ptr(), finished_match(renamed(first_fixture())));
        ASSERT_TRUE(s.ok()) << what << ": " << s.message();
        engine::match_state away = finished_match(renamed(second_fixture()));
        away.match_ground.name = std::string(2480, 'G');
        s = save_finished_match(rec(), ptr(), away);
        ASSERT_TRUE(s.ok()) << what << ": " << s.message();
        EXPECT_TRUE(s.left_out.empty()) << what;
    }

    auto stats = load_team_stats(rec());
    ASSERT_TRUE(stats.ok()) << stats.message();
    ASSERT_EQ(stats->teams.size(), 2u);
    const team_stats_rec* scots = stats->find("Scotland");
    const team_stats_rec* longs = stats->find(long_side);
    ASSERT_TRUE(scots && longs) << "both sides' names are stored whole";
    EXPECT_EQ(scots->player_count, 12);
    EXPECT_EQ(scots->players[6].name, "M. Watt");
    EXPECT_EQ(scots->players[6].matches, 4) << "every match counted";
    EXPECT_EQ(scots->players[6].best_wkts, 3);
    int shortened = 0;
    for (int j = 0; j < scots->player_count; ++j)
        for (const std::string& opp : {scots->players[j].hs_opponent, scots->players[j].bb_opponent}) {
            EXPECT_TRUE(long_side.starts_with(opp)) << opp;
            if (!opp.empty() && opp.size() < long_side.size()) ++shortened;
        }
    EXPECT_GT(shortened, 0);
    EXPECT_LE(db::encode(*scots).size(), 5500u);
    EXPECT_TRUE(std::any_of(longs->players.begin(), longs->players.end(),
                            [](const player_stats_rec& p) { return p.bb_opponent == "Scotland"; }))
        << "short opponents' names stay whole";

    auto book = load_records_book(ptr());
    ASSERT_TRUE(book.ok()) << book.message();
    ASSERT_NE(book->find_team(long_side), nullptr);
    EXPECT_EQ(value_number(book->find_team(long_side)->values[team_result_values::away_won]) +
                  value_number(book->find_team(long_side)->values[team_result_values::away_lost]) +
                  value_number(book->find_team(long_side)->values[team_result_values::away_tied]) +
                  value_number(book->find_team(long_side)->values[team_result_values::home_won]) +
                  value_number(book->find_team(long_side)->values[team_result_values::home_lost]),
              4);
    // An entry from the long ground keeps its player and sides whole and
    // gives up the end of the venue.
    bool seen_long_venue = false;
    for (const score_rec& r : book->top_scores)
        if (r.venue.starts_with("GGG")) {
            seen_long_venue = true;
            EXPECT_LT(r.venue.size(), 2480u);
            EXPECT_FALSE(r.player.empty());
            EXPECT_TRUE(r.team == "Scotland" || r.team == long_side) << r.team;
            EXPECT_TRUE(r.opponent == "Scotland" || r.opponent == long_side) << r.opponent;
        }
    EXPECT_TRUE(seen_long_venue);
}

// The writer fails on the n-th temporary file it is about to write.
int failing_write = 0;
int writes_seen = 0;
status fail_on_chosen_write(save_step step, const std::filesystem::path&) {
    if (step == save_step::write_temporary && ++writes_seen == failing_write)
        return error{std::strerror(ENOSPC)};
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
        match_save_result s = save_finished_match(rec(), ptr(), finished_match(second_fixture()));
        set_write_fault_hook(nullptr);
        ASSERT_FALSE(s.ok()) << "write " << n;
        EXPECT_EQ(s.message(), std::string("The match could not be saved. Cannot write ") +
                                   (n == 1 ? "world.rec" : "world.ptr") + ": " + std::strerror(ENOSPC) +
                                   ". The career statistics and the records book have not been changed.");
        EXPECT_EQ(slurp(rec()), rec_before) << "write " << n;
        EXPECT_EQ(slurp(ptr()), ptr_before) << "write " << n;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2)
            << "no temporary file is left behind";
    }
    // Without the fault the same match saves.
    EXPECT_TRUE(save_finished_match(rec(), ptr(), finished_match(second_fixture())).ok());
    EXPECT_NE(slurp(rec()), rec_before);
}

// At the file-size limit the game is not ended by the limit's signal: the
// match could not be saved, both files are as they were and nothing is left.
TEST_F(MatchEndSave, AtTheFileSizeLimitTheMatchCouldNotBeSavedAndNothingChanges) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    const std::string rec_before = slurp(rec());
    const std::string ptr_before = slurp(ptr());
    // Room for the career file's copy, not for the records book's.
    const std::string said = bail::testing::save_under_size_limit(64 * 1024, [&] {
        return save_finished_match(rec(), ptr(), finished_match(second_fixture())).message();
    });
    EXPECT_TRUE(said.starts_with("The match could not be saved. Cannot write ")) << said;
    EXPECT_TRUE(said.ends_with(std::string(std::strerror(EFBIG)) +
                               ". The career statistics and the records book have not been changed."))
        << said;
    EXPECT_TRUE(slurp(rec()) == rec_before) << "the career file changed";
    EXPECT_TRUE(slurp(ptr()) == ptr_before) << "the records book changed";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2)
        << "no copy or journal is left behind";
}

// Either career file made read-only by its owner (no write bit for anyone):
// the match could not be saved, and neither file changes, as the teams and
// grounds files are kept. This holds for the superuser too, who may open
// any file for writing.
TEST_F(MatchEndSave, AReadOnlyCareerFileIsNotReplaced) {
    for (const char* which : {"world.rec", "world.ptr"}) {
        std::filesystem::remove(rec());
        std::filesystem::remove(ptr());
        ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
        const std::string rec_before = slurp(rec());
        const std::string ptr_before = slurp(ptr());
        ASSERT_EQ(::chmod((dir / which).c_str(), 0444), 0);
        const match_save_result s = save_finished_match(rec(), ptr(), finished_match(second_fixture()));
        ASSERT_EQ(::chmod((dir / which).c_str(), 0644), 0);
        const std::string kind = std::string(which) == "world.rec" ? "career statistics file" : "records book";
        EXPECT_EQ(s.message(), "The match could not be saved. The " + kind + " " + which +
                                   " could not be written: " + std::strerror(EACCES) +
                                   ". The career statistics and the records book have not been changed.");
        EXPECT_TRUE(slurp(rec()) == rec_before) << which << ": the career file changed";
        EXPECT_TRUE(slurp(ptr()) == ptr_before) << which << ": the records book changed";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2)
            << which << ": something was left behind";
    }
}

// Another program saving the same database holds the folder's lock: the
// match end waits for it a short while, then says so and changes nothing.
TEST_F(MatchEndSave, WhileAnotherProgramSavesTheDatabaseTheMatchIsNotSaved) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    const std::string rec_before = slurp(rec());
    const std::string ptr_before = slurp(ptr());
    set_folder_lock_wait(std::chrono::milliseconds(100));
    const auto [s, finished] = [&] {
        other_program_lock other(dir);
        return std::pair{save_finished_match(rec(), ptr(), finished_match(second_fixture())),
                         finish_interrupted_save(rec(), ptr())};
    }();
    set_folder_lock_wait(default_folder_lock_wait);
    EXPECT_EQ(s.message(), "The match could not be saved. Another program is saving the database in " +
                               dir.string() + ". The career statistics and the records book have not been changed.");
    EXPECT_EQ(finished.message(), "another program is saving the database in " + dir.string());
    EXPECT_TRUE(slurp(rec()) == rec_before);
    EXPECT_TRUE(slurp(ptr()) == ptr_before);
    EXPECT_TRUE(save_finished_match(rec(), ptr(), finished_match(second_fixture())).ok()) << "once it has finished";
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

    // Each file is read in a few large reads, not one a team: its head, then
    // its teams in pieces of a megabyte (the book's 26 teams take two).
    const std::uint64_t reads_before = detail::counted_reads();
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    EXPECT_EQ(detail::counted_reads() - reads_before, 2u + 3u) << "the save";
    ASSERT_TRUE(load_team_stats(rec()).ok() && load_records_book(ptr()).ok());
    EXPECT_EQ(detail::counted_reads() - reads_before, 2u * (2u + 3u)) << "and two readers after it";
}

TEST_F(MatchEndSave, TheSaverServesTheEngine) {
    match_end_saver saver(rec(), ptr());
    engine::match_saver& as_engine_sees_it = saver;
    const engine::save_outcome outcome = as_engine_sees_it.save_match(finished_match(first_fixture()));
    ASSERT_TRUE(outcome.saved.ok());
    EXPECT_EQ(outcome.notice, "");
    EXPECT_EQ(load_team_stats(rec())->teams.size(), 2u);
    EXPECT_EQ(load_records_book(ptr())->teams.size(), 2u);
}

// What the engine's and simstats' seeded runs check too: every result in the
// records book is a match of eleven players in the career statistics.
void expect_files_agree(const std::filesystem::path& rec, const std::filesystem::path& ptr, const std::string& what) {
    auto stats = load_team_stats(rec);
    auto book = load_records_book(ptr);
    ASSERT_TRUE(stats.ok() && book.ok()) << what;
    ASSERT_EQ(stats->teams.size(), book->teams.size()) << what;
    for (const team_result_values& t : book->teams) {
        double results = 0;
        for (int k = team_result_values::away_won; k <= team_result_values::home_lost; ++k)
            results += value_number(t.values[static_cast<std::size_t>(k)]);
        const team_stats_rec* career = stats->find(t.name());
        ASSERT_NE(career, nullptr) << what << ": " << t.name();
        long long matches = 0;
        for (int j = 0; j < career->player_count; ++j) matches += career->players[static_cast<std::size_t>(j)].matches;
        EXPECT_EQ(static_cast<double>(matches), 11 * results) << what << ": " << t.name();
    }
}

// The save's steps, in order: each file's temporary copy written and
// flushed, the journal written and flushed, the two renames, the journal
// removed. The second rename is the first step after which a file has changed.
const int save_steps = 9;
const int second_rename = 8;
int chosen_step = 0;
int steps_seen = 0;
status fail_at_chosen_step(save_step, const std::filesystem::path&) {
    if (++steps_seen == chosen_step) return error{"injected failure"};
    return {};
}
status die_at_chosen_step(save_step, const std::filesystem::path&) {
    if (++steps_seen == chosen_step) ::_exit(0);
    return {};
}

class MatchEndSaveSteps : public MatchEndSave {
protected:
    void SetUp() override {
        MatchEndSave::SetUp();
        ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
        rec_old = slurp(rec());
        ptr_old = slurp(ptr());
        ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(second_fixture())).ok());
        rec_new = slurp(rec());
        ptr_new = slurp(ptr());
    }
    void TearDown() override {
        set_write_fault_hook(nullptr);
        set_journal_look_hook(nullptr);
        set_folder_lock_wait(default_folder_lock_wait);
        MatchEndSave::TearDown();
    }
    // The return match saved over the old files, cut between its renames.
    void cut_between_renames() {
        EXPECT_FALSE(save_failing_at(second_rename).ok());
    }
    // The return match saved over the old files, failing at step n.
    match_save_result save_failing_at(int n) {
        put_back_old();
        steps_seen = 0;
        chosen_step = n;
        set_write_fault_hook(fail_at_chosen_step);
        const match_save_result s = save_finished_match(rec(), ptr(), finished_match(second_fixture()));
        set_write_fault_hook(nullptr);
        return s;
    }
    void put_back_old() {
        std::ofstream(rec(), std::ios::binary | std::ios::trunc) << rec_old;
        std::ofstream(ptr(), std::ios::binary | std::ios::trunc) << ptr_old;
    }
    void expect_pair(bool is_new, const std::string& what) {
        EXPECT_EQ(slurp(rec()) == (is_new ? rec_new : rec_old), true) << what << ": career file";
        EXPECT_EQ(slurp(ptr()) == (is_new ? ptr_new : ptr_old), true) << what << ": records book";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2)
            << what << ": something was left behind";
    }
    // The bytes of a file holding what a reader read.
    static std::string career_bytes(const team_stats& stats) {
        db::record_image image(career_record_length);
        EXPECT_TRUE(encode_team_stats(stats, image).ok());
        return image.contents();
    }
    static std::string book_bytes(const records_book& book) {
        db::record_image image(book_record_length);
        EXPECT_TRUE(encode_records_book(book, image).ok());
        return image.contents();
    }
    std::string rec_old, ptr_old, rec_new, ptr_new;
};

// A reader of either file asks for no lock, so another program's hold on it
// never holds the reading up; only a journal, the mark of a save cut short,
// has it finish that save under the lock. Should the lock stay held, the
// reader reads the files as they stand (each one whole) and leaves the
// journal to whoever gets the lock next.
TEST_F(MatchEndSaveSteps, AReaderTakesTheLockOnlyToFinishAnInterruptedSave) {
    {
        // The wait is long: a reader that asked for the lock would be seen
        // waiting, and is seen asking.
        set_folder_lock_wait(std::chrono::seconds(10));
        other_program_lock other(dir);
        const std::uint64_t asked = folder_lock_requests();
        auto stats = load_team_stats(rec());
        auto book = load_records_book(ptr());
        EXPECT_EQ(folder_lock_requests(), asked) << "no lock asked for";
        ASSERT_TRUE(stats.ok() && book.ok());
        EXPECT_TRUE(career_bytes(*stats) == rec_new);
        EXPECT_TRUE(book_bytes(*book) == ptr_new);
    }

    cut_between_renames();  // the career file new, the book old, the journal there
    {
        set_folder_lock_wait(std::chrono::milliseconds(100));
        other_program_lock other(dir);
        auto book = load_records_book(ptr());
        auto stats = load_team_stats(rec());
        ASSERT_TRUE(stats.ok() && book.ok());
        EXPECT_TRUE(book_bytes(*book) == ptr_old) << "the book as it stands";
        EXPECT_TRUE(career_bytes(*stats) == rec_new) << "the career file as it stands";
        EXPECT_TRUE(std::filesystem::exists(save_journal_path(rec()))) << "left for later";
    }
    const std::uint64_t asked = folder_lock_requests();
    auto book = load_records_book(ptr());
    EXPECT_EQ(folder_lock_requests() - asked, 1u);
    ASSERT_TRUE(book.ok());
    EXPECT_TRUE(book_bytes(*book) == ptr_new) << "the save finished first";
    expect_pair(true, "finished by the reader");
}

// How often waiting readers have looked at the journal again: once a poll
// of the lock, so none for a reader that did not wait. At the look
// `moved_on_at`, the save the reader met moves on (`move_on`).
int journal_looks = 0;
int moved_on_at = 0;
void (*move_on)(const std::filesystem::path& journal) = nullptr;
void count_journal_look(const std::filesystem::path& journal) {
    if (++journal_looks == moved_on_at && move_on) move_on(journal);
}
// The rest of the save cut between its renames, as its program finishes it:
// the records book renamed into place, the journal removed.
void finish_the_cut_save(const std::filesystem::path& journal) {
    std::filesystem::path book = journal;
    book.replace_extension(".ptr");
    std::filesystem::path copy = book;
    copy += ".new";
    std::filesystem::rename(copy, book);
    std::filesystem::remove(journal);
}
// Another journal in its place (a later save of the same database).
void change_journal(const std::filesystem::path& journal) {
    std::filesystem::last_write_time(journal, std::filesystem::last_write_time(journal) - std::chrono::hours(1));
}

// A reader waits for another program's lock at most once for each journal:
// with the lock held by a program stopped mid-save, the first reader waits
// (the wait counted by its looks at the journal), and every later reader of
// that database, of either file, reads the files as they stand at once; a
// changed journal brings one new wait. Once the lock is let go the next
// reader finishes the save, still without a wait.
TEST_F(MatchEndSaveSteps, AReaderWaitsOnceForEachInterruptedSave) {
    cut_between_renames();
    set_folder_lock_wait(std::chrono::milliseconds(100));
    journal_looks = 0;
    moved_on_at = 0;
    set_journal_look_hook(count_journal_look);
    {
        other_program_lock other(dir);
        auto book = load_records_book(ptr());
        ASSERT_TRUE(book.ok()) << book.message();
        EXPECT_TRUE(book_bytes(*book) == ptr_old) << "the book as it stands";
        const int first_wait = journal_looks;
        EXPECT_GT(first_wait, 0) << "the first reader waits";

        // Team Records reads both files a team; All Batting Stats opens many
        // windows, each reading.
        for (int window = 0; window < 8; ++window) {
            auto stats = load_team_stats(rec());
            ASSERT_TRUE(stats.ok() && load_records_book(ptr()).ok()) << window;
            EXPECT_TRUE(career_bytes(*stats) == rec_new) << window;
        }
        EXPECT_EQ(journal_looks, first_wait) << "no later reader waits";

        change_journal(save_journal_path(rec()));
        ASSERT_TRUE(load_team_stats(rec()).ok());
        const int second_wait = journal_looks;
        EXPECT_GT(second_wait, first_wait) << "a changed journal is waited for once";
        ASSERT_TRUE(load_records_book(ptr()).ok() && load_team_stats(rec()).ok());
        EXPECT_EQ(journal_looks, second_wait) << "and only once";
        EXPECT_TRUE(std::filesystem::exists(save_journal_path(rec()))) << "left for later";
    }
    const int before = journal_looks;
    auto book = load_records_book(ptr());
    ASSERT_TRUE(book.ok());
    EXPECT_TRUE(book_bytes(*book) == ptr_new) << "the save finished first";
    EXPECT_EQ(journal_looks, before) << "without a wait";
    expect_pair(true, "finished by the reader");
}

// While a reader waits it looks at the journal again, and reads at once
// when the save it met has moved on: finished (its journal gone) or
// followed by another (another journal). The wait is long; the reader is
// seen to stop at the look that found the change.
TEST_F(MatchEndSaveSteps, AWaitingReaderReadsAtOnceWhenTheSaveItMetMovesOn) {
    struct Case {
        const char* what;
        void (*moves_on)(const std::filesystem::path& journal);
        bool book_new;
    };
    const Case cases[] = {
        {"the save finished", finish_the_cut_save, true},
        {"another save began", change_journal, false},
    };
    for (const Case& c : cases) {
        cut_between_renames();
        set_folder_lock_wait(std::chrono::seconds(3));
        journal_looks = 0;
        moved_on_at = 3;
        move_on = c.moves_on;
        set_journal_look_hook(count_journal_look);
        other_program_lock other(dir);
        const std::uint64_t asked = folder_lock_requests();
        auto book = load_records_book(ptr());
        set_journal_look_hook(nullptr);
        ASSERT_TRUE(book.ok()) << c.what;
        EXPECT_EQ(journal_looks, 3) << c.what << ": the wait ends at the look that sees it";
        EXPECT_EQ(folder_lock_requests() - asked, 1u) << c.what;
        EXPECT_TRUE(book_bytes(*book) == (c.book_new ? ptr_new : ptr_old)) << c.what;
        std::filesystem::remove(save_journal_path(rec()));
    }
}

TEST_F(MatchEndSaveSteps, AFailureAtAnyStepChangesNeitherFileOrIsFinishedAtTheNextOpen) {
    for (int n = 1; n <= save_steps; ++n) {
        const std::string what = "failure at step " + std::to_string(n);
        const match_save_result s = save_failing_at(n);
        if (n < second_rename) {
            // A write or flush names the file it was for; the first rename
            // says only why.
            const char* const failed[] = {"world.rec", "world.rec", "world.ptr", "world.ptr", "world.journal",
                                          "world.journal"};
            EXPECT_EQ(s.message(), std::string("The match could not be saved. ") +
                                       (n <= 6 ? std::string("Cannot write ") + failed[n - 1] + ": injected failure."
                                               : std::string("Injected failure.")) +
                                       " The career statistics and the records book have not been changed.")
                << what;
            expect_pair(false, what);
        } else if (n == second_rename) {
            EXPECT_EQ(s.message(),
                      "The match has been recorded, but saving it could not be finished: injected failure. It will be "
                      "finished the next time this database is opened.")
                << what;
        } else {
            EXPECT_TRUE(s.ok()) << what << ": both files are in place";
        }
        // The next open, here a records window reading the book.
        ASSERT_TRUE(load_records_book(ptr()).ok()) << what;
        expect_pair(n >= second_rename, what);
    }
}

TEST_F(MatchEndSaveSteps, TheNextSaveFinishesAnUnfinishedOneFirst) {
    cut_between_renames();
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    expect_files_agree(rec(), ptr(), "after the next save");
    EXPECT_EQ(load_records_book(ptr())->teams.size(), 2u);
    EXPECT_EQ(value_number(load_records_book(ptr())->find_team("Scotland")->values[team_result_values::away_lost]) +
                  value_number(load_records_book(ptr())->find_team("Scotland")->values[team_result_values::home_lost]) +
                  value_number(load_records_book(ptr())->find_team("Scotland")->values[team_result_values::home_won]),
              3)
        << "all three matches counted";

    // A save that cannot be finished (its file cannot be replaced) keeps
    // every later save out, so that the two files never drift apart.
    cut_between_renames();
    set_write_fault_hook([](save_step step, const std::filesystem::path&) -> status {
        return step == save_step::rename ? status{error{"cannot replace world.ptr: Operation not permitted"}} : status{};
    });
    const match_save_result refused = save_finished_match(rec(), ptr(), finished_match(first_fixture()));
    set_write_fault_hook(nullptr);
    EXPECT_EQ(refused.message(),
              "The match could not be saved. An earlier save of this database could not be completed: cannot replace "
              "world.ptr: Operation not permitted. The career statistics and the records book have not been changed.");
    ASSERT_TRUE(load_team_stats(rec()).ok());
    expect_pair(true, "finished once the file could be replaced");
}

// A save cut between its two renames, then the database folder moved: the
// next open, at the new place, finishes it, so that both files hold the match.
TEST_F(MatchEndSaveSteps, ASaveCutBeforeItsFolderWasMovedIsFinishedAtTheNewPlace) {
    cut_between_renames();

    const std::filesystem::path moved = dir.string() + "-moved";
    std::filesystem::remove_all(moved);
    std::filesystem::rename(dir, moved);
    auto book = load_records_book(moved / "world.ptr");
    const std::string rec_then = slurp(moved / "world.rec");
    const std::string ptr_then = slurp(moved / "world.ptr");
    const auto left = std::distance(std::filesystem::directory_iterator(moved), std::filesystem::directory_iterator());
    std::filesystem::rename(moved, dir);
    ASSERT_TRUE(book.ok()) << book.message();
    EXPECT_TRUE(rec_then == rec_new) << "career file";
    EXPECT_TRUE(ptr_then == ptr_new) << "records book";
    EXPECT_EQ(left, 2) << "the journal and copies are gone";
}

TEST_F(MatchEndSaveSteps, AKillAtAnyStepLeavesBothFilesOldOrBothNewAtTheNextOpen) {
    for (int n = 1; n <= save_steps; ++n) {
        const std::string what = "killed at step " + std::to_string(n);
        put_back_old();
        const engine::match_state m = finished_match(second_fixture());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            steps_seen = 0;
            chosen_step = n;
            set_write_fault_hook(die_at_chosen_step);
            (void)save_finished_match(rec(), ptr(), m);
            ::_exit(1);
        }
        int how = 0;
        ASSERT_EQ(::waitpid(child, &how, 0), child);
        ASSERT_TRUE(WIFEXITED(how) && WEXITSTATUS(how) == 0) << what;
        // From the journal written on, the save is finished by the next
        // open, here a reader; before, the old files stand, and what the save
        // left beside them is cleared by the next save, under the lock.
        const std::uint64_t asked = folder_lock_requests();
        auto stats = load_team_stats(rec());
        ASSERT_TRUE(stats.ok()) << what;
        EXPECT_EQ(folder_lock_requests() - asked, n >= 6 ? 1u : 0u) << what << ": the lock asked for";
        EXPECT_TRUE(career_bytes(*stats) == (n >= 6 ? rec_new : rec_old)) << what << ": what the reader read";
        ASSERT_TRUE(finish_interrupted_save(rec(), ptr()).ok()) << what;
        expect_pair(n >= 6, what);
    }
}

TEST_F(MatchEndSave, AChildKilledWhileSavingNeverLeavesTheFilesDisagreeing) {
    const engine::match_state matches[] = {finished_match(first_fixture()), finished_match(second_fixture())};
    for (int round = 0; round < 24; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int m = 0;; ++m) (void)save_finished_match(rec(), ptr(), matches[m % 2]);
        }
        // Kills spread over the first few saves of each child.
        ::usleep(static_cast<useconds_t>(300 + (round * 7919) % 60000));
        ::kill(child, SIGKILL);
        int how = 0;
        ASSERT_EQ(::waitpid(child, &how, 0), child);
        const std::string what = "kill " + std::to_string(round + 1);
        expect_files_agree(rec(), ptr(), what);
        // A save killed before its journal leaves its copies for the next
        // save to clear, which it does first.
        ASSERT_TRUE(finish_interrupted_save(rec(), ptr()).ok()) << what;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_TRUE(e.path() == rec() || e.path() == ptr()) << what << ": " << e.path() << " was left behind";
    }
}

// A squad that brings newcomers into a team whose twenty career slots are
// taken: the match is saved, and only their careers are not.
TEST_F(MatchEndSave, NewcomersToAFullTeamAreLeftOutAndTheMatchIsSaved) {
    ASSERT_TRUE(save_finished_match(rec(), ptr(), finished_match(first_fixture())).ok());
    engine::match_state m = finished_match(second_fixture());
    // Scotland (11 in its career) fields eleven newcomers; its top scorer of
    // this match is the last of them, so that he is one left out.
    int top = 1;
    for (int k = 1; k <= 11; ++k)
        if (m.bat_card_1st[k].runs > m.bat_card_1st[top].runs) top = k;
    int top_in_eleven = 0;
    for (int k = 1; k <= 11; ++k)
        if (m.bowl_card[k].name == m.bat_card_1st[top].name) top_in_eleven = k;
    ASSERT_NE(top_in_eleven, 0);
    std::swap(m.bowl_card[top_in_eleven], m.bowl_card[11]);
    for (int k = 1; k <= 11; ++k) {
        const std::string newcomer = "New Scot " + std::to_string(k);
        for (int b = 1; b <= 11; ++b)
            if (m.bat_card_1st[b].name == m.bowl_card[k].name) m.bat_card_1st[b].name = newcomer;
        m.bowl_card[k].name = newcomer;
    }
    const int top_runs = m.bat_card_1st[top].runs;
    ASSERT_EQ(m.bat_card_1st[top].name, "New Scot 11");

    const match_save_result s = save_finished_match(rec(), ptr(), m);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(s.left_out, (std::vector<left_out_player>{{"Scotland", "New Scot 10"}, {"Scotland", "New Scot 11"}}));
    EXPECT_EQ(left_out_notice(s.left_out),
              "The match has been saved, but not in the careers of these players: the career statistics keep at most "
              "20 players for a team, and their team has no place left for them.\n\nScotland: New Scot 10, New Scot 11");
    EXPECT_EQ(left_out_notice({}), "");

    auto stats = load_team_stats(rec());
    ASSERT_TRUE(stats.ok());
    const team_stats_rec& scots = *stats->find("Scotland");
    EXPECT_EQ(scots.player_count, 20);
    EXPECT_EQ(scots.players[11].name, "New Scot 1");
    EXPECT_EQ(scots.players[19].name, "New Scot 9");
    EXPECT_EQ(scots.players[19].matches, 1);
    EXPECT_EQ(scots.players[0].matches, 1) << "the regulars sat this one out";
    for (const player_stats_rec& ir : stats->find("Ireland")->players)
        if (!ir.name.empty()) {
            EXPECT_GE(ir.matches, 1) << ir.name;
        }

    auto book = load_records_book(ptr());
    ASSERT_TRUE(book.ok());
    bool found = false;
    for (const score_rec& r : book->top_scores) found = found || (r.player == "New Scot 11" && r.runs == top_runs);
    EXPECT_TRUE(found) << "the left-out player's score is in the records book";
    EXPECT_EQ(value_number(book->find_team("Scotland")->values[team_result_values::home_lost]) +
                  value_number(book->find_team("Scotland")->values[team_result_values::home_won]),
              1);

    // The engine hears of it as a notice beside a successful save.
    match_end_saver saver(rec(), ptr());
    const engine::save_outcome again = saver.save_match(m);
    EXPECT_TRUE(again.saved.ok());
    EXPECT_EQ(again.notice, left_out_notice(s.left_out));
}

// A newcomer with a free slot but a name his team's record has no room left
// for (its length is fixed) is told so, not that the team is full.
TEST_F(MatchEndSave, ANewcomerWhoseNameDoesNotFitIsToldSo) {
    engine::match_state m = finished_match(second_fixture());
    // Scotland's eleven is the bowling card; nineteen in its career: ten of
    // this eleven and nine long-named players of earlier matches.
    team_stats before;
    team_stats_rec& scots = before.teams.emplace_back();
    scots.name = "Scotland";
    for (int k = 1; k <= 10; ++k) scots.players[static_cast<std::size_t>(k - 1)].name = m.bowl_card[k].name;
    for (int j = 10; j < 19; ++j) scots.players[static_cast<std::size_t>(j)].name = std::string(300, static_cast<char>('a' + j));
    scots.player_count = 19;
    ASSERT_TRUE(career_record_can_fit(scots));
    db::record_image image(career_record_length);
    ASSERT_TRUE(encode_team_stats(before, image).ok());
    ASSERT_TRUE(image.save(rec()).ok());

    const std::string newcomer(600, 'N');
    for (int b = 1; b <= 11; ++b)
        if (m.bat_card_1st[b].name == m.bowl_card[11].name) m.bat_card_1st[b].name = newcomer;
    m.bowl_card[11].name = newcomer;

    const match_save_result s = save_finished_match(rec(), ptr(), m);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(s.left_out, (std::vector<left_out_player>{
                              {"Scotland", newcomer, left_out_player::reason::name_too_long}}));
    EXPECT_EQ(left_out_notice(s.left_out),
              "The match has been saved, but not in the careers of these players: their names do not fit their "
              "team's record in the career statistics, which has a fixed length.\n\nScotland: " + newcomer);
    EXPECT_EQ(load_team_stats(rec())->find("Scotland")->player_count, 19);

    // Both reasons in one match: each over its own players.
    const std::vector<left_out_player> both = {{"Scotland", "X", left_out_player::reason::name_too_long},
                                               {"Ireland", "Y", left_out_player::reason::team_full},
                                               {"Ireland", "Z", left_out_player::reason::team_full}};
    EXPECT_EQ(left_out_notice(both),
              "The match has been saved, but not in the careers of these players.\n\nThe career statistics keep at "
              "most 20 players for a team, and their team has no place left for them:\nIreland: Y, Z\n\nTheir names "
              "do not fit their team's record in the career statistics, which has a fixed length:\nScotland: X");
}

}  // namespace
}  // namespace bail::records
