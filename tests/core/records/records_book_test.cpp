/*
 * Checks that a records book written by encode_records_book into a db::record_image reads back
 * whole through decode_records_book. It also checks the byte layout on file and the messages for
 * missing, cut and damaged files. The fixed lists take records 1 to 70, the count of teams takes
 * record 71, and each team takes 19 records from 72 on, one tagged value per record with its name
 * last, so two teams make 71 + 2 * 19 = 109 records. Entries too long for a record are shortened
 * on writing, while a team value that cannot fit is refused.
 */
#include "core/records/records_book.h"

#include <gtest/gtest.h>

#include <string>

#include "../database/test_folder.h"
#include "image_bytes.h"

namespace bail::records {
namespace {

using tv = team_result_values;

// A team with only its name set and both lowest totals marked unset with no_lowest_total; every
// other value stays an empty tagged value.
team_result_values new_team(const std::string& name) {
    team_result_values t;
    t[tv::team] = name;
    t[tv::low_for_runs] = no_lowest_total;
    t[tv::low_against_runs] = no_lowest_total;
    return t;
}

// The sample places every form a value may take: empty, double counts, and both an integer and
// texts for totals. It also holds a real lowest total of 0, distinct from the unset marker, and an
// unbroken partnership whose second name ends in " * ".
records_book sample_book() {
    records_book b;
    b.top_scores[0] = {"A. Batsman", 143, 120, "Ireland", "Scotland", "Malahide", true};
    b.top_scores[1] = {"B. Batsman", 77, 80, "Scotland", "Ireland", "Malahide", false};
    b.best_bowling[0] = {"C. Bowler", 23, 60, 5, "Scotland", "Ireland", "Malahide"};
    b.highest_totals[0] = {287, 300, 6, "Ireland", "Scotland", "Malahide"};
    b.lowest_totals[0] = {0, 40, 10, "Scotland", "Ireland", "Malahide"};
    for (auto& slot : b.lowest_totals)
        if (slot.team.empty()) slot.runs = no_lowest_total;
    b.record_partnerships[0] = {55, "9.3", 55, 57, 57, "A. Batsman", "D. Opener", 0, "Ireland", "Scotland", "Malahide"};
    b.record_partnerships[9] = {0, "", 12, 9, 0, "E. Tail", "F. Tail * ", 0, "Scotland", "Ireland", "Malahide"};

    team_result_values ire = new_team("Ireland");
    ire[tv::home_won] = 1.0;
    ire[tv::high_for_runs] = std::int16_t{287};
    ire[tv::high_for_opponent] = "Scotland";
    ire[tv::high_for_venue] = "Malahide";
    ire[tv::high_against_runs] = std::string("0");
    team_result_values sco = new_team("Scotland");
    sco[tv::away_lost] = 1.0;
    sco[tv::low_for_runs] = std::string("0");
    b.teams = {ire, sco};
    return b;
}

db::record_image image_of(const std::string& bytes) { return testing::image_of(bytes, book_record_length); }

// Turns a 1-based record number into a byte offset: record 16 starts at 15 * book_record_length.
std::size_t record_at(int n) { return static_cast<std::size_t>(n - 1) * book_record_length; }

TEST(RecordsBook, TheBookReadsBackAsItWasWritten) {
    const records_book book = sample_book();
    db::record_image image(book_record_length);
    ASSERT_TRUE(encode_records_book(book, image).ok());
    EXPECT_EQ(image.record_count(), 71 + 2 * 19);
    auto back = decode_records_book(image);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(*back, book);
}

// A team the teams file left nameless has an empty text for its name and
// its results beside it: it is a team, not a blank.
TEST(RecordsBook, ANamelessTeamWithResultsIsATeam) {
    // An empty name beside set results must decode as a team, not be taken for the blank team that
    // exposes a damaged count.
    records_book book = sample_book();
    book.teams[1][tv::team] = std::string();
    db::record_image image(book_record_length);
    ASSERT_TRUE(encode_records_book(book, image).ok());
    auto back = decode_records_book(image);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(*back, book);
}

TEST(RecordsBook, TheLayoutOnFile) {
    const records_book book = sample_book();
    db::record_image image(book_record_length);
    ASSERT_TRUE(encode_records_book(book, image).ok());
    const std::string& bytes = image.contents();

    // The encoded sizes of default entries pin each entry's field layout; adding or resizing a
    // field changes them.
    EXPECT_EQ(db::encode(score_rec{}).size(), 14u);
    EXPECT_EQ(db::encode(bowl_rec{}).size(), 14u);
    EXPECT_EQ(db::encode(total_rec{}).size(), 12u);
    EXPECT_EQ(db::encode(wicket_entry{}).size(), 24u);

    // Fixed record numbers: the first bowling figure in record 16, the
    // lowest totals from 46 (an empty slot with runs 1000), wicket 10 in 70.
    EXPECT_EQ(bytes.substr(record_at(16), 11), std::string("\x09\x00" "C. Bowler", 11));
    EXPECT_EQ(bytes.substr(record_at(47), 2), std::string("\xE8\x03", 2));
    EXPECT_EQ(bytes.substr(record_at(70), 4), std::string("\x00\x00\x00\x00", 4));
    // Record 71, the count as a tagged integer; then each value a record:
    // an unset count is an empty tag of 2 bytes, a set one a double, a
    // first-innings total an integer, a second-innings total a text.
    EXPECT_EQ(bytes.substr(record_at(71), 4), std::string("\x02\x00\x02\x00", 4));
    EXPECT_EQ(bytes.substr(record_at(72), 2), std::string("\x00\x00", 2));
    // Team 1 starts at record 72, so record 75 is its value 3, home_won: a double tag followed by
    // the eight bytes of 1.0.
    EXPECT_EQ(bytes.substr(record_at(75), 10), std::string("\x05\x00\x00\x00\x00\x00\x00\x00\xF0\x3F", 10));
    // Record 78, value 6, is high_for_runs stored as an integer; 0x011F is 287.
    EXPECT_EQ(bytes.substr(record_at(78), 4), std::string("\x02\x00\x1F\x01", 4));
    EXPECT_EQ(bytes.substr(record_at(81), 5), std::string("\x08\x00\x01\x00" "0", 5));
    // Value 18, the last of the 19, is the name, a text of 7 characters. Team 2 starts at record
    // 91, so its low_for_runs, value 12, is record 103.
    EXPECT_EQ(bytes.substr(record_at(90), 11), std::string("\x08\x00\x07\x00" "Ireland", 11));
    EXPECT_EQ(bytes.substr(record_at(91 + 12), 5), std::string("\x08\x00\x01\x00" "0", 5));
}

// An image with no records decodes as the default book rather than as damage.
TEST(RecordsBook, ANewOrEmptyFileIsAnEmptyBook) {
    auto book = decode_records_book(db::record_image(book_record_length));
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(*book, records_book{});
    EXPECT_EQ(book->lowest_totals[0].runs, 0) << "no update has marked the empty slots yet";
}

// value_number reads runs from any stored form: an empty value as 0, an integer, a text holding
// digits, or a double.
TEST(RecordsBook, RunsValuesGiveTheirNumberWhateverTheirForm) {
    EXPECT_EQ(value_number(db::tagged_value{}), 0);
    EXPECT_EQ(value_number(std::int16_t{287}), 287);
    EXPECT_EQ(value_number(std::string("251")), 251);
    EXPECT_EQ(value_number(3.0), 3);
}

class RecordsBookFile : public bail::testing::TempFolder {};

// A missing file loads as an empty book and is not created. 100 zero bytes are too short for the
// fixed lists and are reported as damage.
TEST_F(RecordsBookFile, AMissingFileIsEmptyAndADamagedOneIsNamed) {
    auto missing = load_records_book(dir / "world.ptr");
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "world.ptr"));

    std::ofstream(dir / "world.ptr", std::ios::binary) << std::string(100, '\0');
    auto cut = load_records_book(dir / "world.ptr");
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.message(),
              "The records book world.ptr is damaged: the file ends inside top score slot 2 (record 2).");
}

TEST(RecordsBook, DamagedFilesAreRefusedWithWhatIsWrong) {
    db::record_image good(book_record_length);
    ASSERT_TRUE(encode_records_book(sample_book(), good).ok());
    const std::string bytes = good.contents();
    // Copies the good bytes and overwrites the start of a 1-based record with the patch, keeping
    // the total length.
    auto with = [&](int record, const std::string& patch) {
        std::string b = bytes;
        b.replace(record_at(record), patch.size(), patch);
        return b;
    };
    // A double tag followed by eight zero bytes (0.0), for places that accept only some other
    // form.
    const std::string dbl = std::string("\x05\x00", 2) + std::string(8, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // The decoder checks the form at each place. The count must be a non-negative integer, a
    // result count a double or empty, and a venue a text. A lowest total and a name must not be
    // empty, and a total given as text must hold a number. 0x0A00 is 2560, longer than a record
    // can hold.
    const Case cases[] = {
        {"count as a double", with(71, dbl), "count of teams (record 71) is not a whole number"},
        {"negative count", with(71, std::string("\x02\x00\xFE\xFF", 4)), "negative: -2"},
        {"a result count as an integer", with(72, std::string("\x02\x00\x01\x00", 4)),
         "value 0 of team 1 (record 72) is a whole number"},
        {"a venue as a double", with(80, dbl), "value 8 of team 1 (record 80) is a double"},
        {"a lowest total left empty", with(91 + 12, std::string("\x00\x00", 2)),
         "value 12 of team 2 (record 103) is an empty value"},
        {"a team without a name", with(90, std::string("\x00\x00", 2)), "value 18 of team 1"},
        {"a total that is not a number", with(81, std::string("\x08\x00\x02\x00" "1x", 6)),
         "not a number"},
        {"a player name past its record", with(3, std::string("\x00\x0A", 2)),
         "top score slot 3 (record 3) holds a text of 2560 characters, which runs past its end"},
        {"more teams than the file holds", with(71, std::string("\x02\x00\x03\x00", 4)),
         "the count of teams (record 71) is 3, but the file holds only 2 teams"},
        {"a count of 32767 teams", with(71, std::string("\x02\x00\xFF\x7F", 4)),
         "the count of teams (record 71) is 32767, but the file holds only 2 teams"},
        {"the last team's last value cut short", bytes.substr(0, record_at(109) + 1), "the file ends inside value 18 of team 2"},
        {"a file cut inside record 71", bytes.substr(0, record_at(71) + 1), "the count of teams"},
        // A count past the real teams, into zeros: the first blank team is
        // named, whatever follows it.
        {"a count past a blank team", with(71, std::string("\x02\x00\x03\x00", 4)) + std::string(19 * 2500, '\0'),
         "the count of teams (record 71) is 3, but team 3 (records 110 to 128) is blank: it has no name and no "
         "results"},
        {"a blank team before a real one",
         with(71, std::string("\x02\x00\x04\x00", 4)) + std::string(19 * 2500, '\0') + bytes.substr(record_at(91)),
         "the count of teams (record 71) is 4, but team 3 (records 110 to 128) is blank"},
    };
    for (const Case& c : cases) {
        auto book = decode_records_book(image_of(c.bytes));
        ASSERT_FALSE(book.ok()) << c.what;
        EXPECT_NE(book.message().find(c.says), std::string::npos) << c.what << ": " << book.message();
    }
}

// An entry too long for its 2500 bytes is written with its longest texts cut
// to one common length; the book in memory keeps them whole. A team's value
// has nothing else to give up and is refused by the team's name.
TEST(RecordsBook, AnEntryThatWouldNotFitItsRecordHasItsLongestTextsShortened) {
    // Bowling slot 3 has an opponent of 1500 and a venue of 1400 characters, over 2500 together,
    // so both are cut to one length and the entry fills its record exactly.
    records_book book = sample_book();
    book.best_bowling[3] = {"G. Longname", 10, 12, 2, "Ireland", std::string(1500, 'x'), std::string(1400, 'v')};
    // In partnership slot 4, the 900-character name and the 1400-character venue are cut to one
    // common length of at least 467, so the two 467-character texts stay whole.
    engine::wicket_entry& stand = book.record_partnerships[4];
    stand.batsman1 = std::string(900, 'a');
    stand.team = std::string(467, 't');
    stand.opponent = std::string(467, 'o');
    stand.venue = std::string(1400, 'v');
    const records_book before = book;
    db::record_image image(book_record_length);
    ASSERT_TRUE(encode_records_book(book, image).ok());
    // Shortening affects only the written bytes; the book passed in keeps its full texts.
    EXPECT_EQ(book, before);
    auto back = decode_records_book(image);
    ASSERT_TRUE(back.ok()) << back.message();

    const bowl_rec& b = back->best_bowling[3];
    EXPECT_EQ(b.player, "G. Longname");
    EXPECT_EQ(b.team, "Ireland");
    EXPECT_EQ(b.wickets, 2);
    EXPECT_EQ(b.opponent.size(), b.venue.size()) << "both long texts cut to one length";
    EXPECT_LT(b.venue.size(), 1400u);
    EXPECT_EQ(db::encode(b).size(), 2500u);

    const engine::wicket_entry& w = back->record_partnerships[4];
    EXPECT_EQ(w.batsman2, before.record_partnerships[4].batsman2) << "a short name stays whole";
    EXPECT_EQ(w.stand_runs, before.record_partnerships[4].stand_runs);
    EXPECT_LT(w.batsman1.size(), 900u);
    EXPECT_EQ(w.batsman1.size(), w.venue.size());
    EXPECT_EQ(w.team, std::string(467, 't')) << "texts below the common length stay whole";
    EXPECT_LE(db::encode(w).size(), 2500u);
    EXPECT_EQ(back->best_bowling[2], before.best_bowling[2]);

    // A team value of 2600 characters cannot fit one record, and a team has no other text to give
    // up, so the whole write is refused and the message names the team.
    book.teams[0].values[team_result_values::high_for_venue] = std::string(2600, 'v');
    status s = encode_records_book(book, image);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("a team record of " + book.teams[0].name() + " would take"), std::string::npos)
        << s.message();
}

}  // namespace
}  // namespace bail::records
