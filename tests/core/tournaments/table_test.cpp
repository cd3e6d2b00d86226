// Points tables: a result in the rows, the order of a table, the net run
// rate as shown, the random venue and the venue lists.
#include <gtest/gtest.h>

#include <variant>

#include "core/tournaments/table.h"
#include "tournament_support.h"

using namespace bail;
using namespace bail::tournaments;
using bail::test::outcome;

namespace {

table_row row(const std::string& team, int pts, db::tagged_value nrr = {}) {
    table_row r;
    r.team = team;
    r.pts = static_cast<std::int16_t>(pts);
    r.nrr = nrr;
    return r;
}

std::vector<std::string> names(std::span<const table_row> rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.team);
    return out;
}

}  // namespace

TEST(TaggedSums, EmptyCountsAsNothing) {
    db::tagged_value empty;
    EXPECT_EQ(add_tagged(empty, empty), db::tagged_value{std::int16_t{0}});
    EXPECT_EQ(add_tagged(empty, 1.25), db::tagged_value{1.25});
    EXPECT_EQ(add_tagged(-0.5, empty), db::tagged_value{-0.5});
    EXPECT_DOUBLE_EQ(db::tagged_number(add_tagged(1.5, -2.25)), -0.75);
}

TEST(NetRunRateText, TwoDecimalsHalfToEvenWithoutTrailingZeros) {
    struct Case {
        db::tagged_value v;
        const char* text;
    } cases[] = {
        {{}, "0"},
        {std::int16_t{0}, "0"},
        {1.5, "1.5"},
        {250.0 / 50 - 6.0 * 251 / 245, "-1.15"},
        {6.0 * 251 / 245 - 250.0 / 50, "1.15"},
        {0.125, "0.12"},
        {0.375, "0.38"},
        {-1.25, "-1.25"},
        {2.0, "2"},
        {-0.001, "0"},
        {0.5, "0.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(nrr_text(c.v), c.text) << c.text;
}

TEST(RecordResult, WinsLossesAndTies) {
    engine::match_state s;
    struct Case {
        outcome o;
        int a_won, a_lost, a_tied, a_pts, b_won, b_lost, b_tied, b_pts;
        double a_nrr;
    } cases[] = {
        {outcome::first_wins, 1, 0, 0, 2, 0, 1, 0, 0, 0.5},
        {outcome::second_wins, 0, 1, 0, 0, 1, 0, 0, 2, -0.5},
        {outcome::tie, 0, 0, 1, 1, 0, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        std::array<table_row, 3> rows{row("India", 0), row("Kenya", 0), row("Sri Lanka", 0)};
        test::write_result(s, test::fx("India", "Kenya", "Eden Gardens"), c.o);
        record_result(rows, "India", "Kenya", s);
        EXPECT_EQ(rows[0].played, 1);
        EXPECT_EQ(rows[1].played, 1);
        EXPECT_EQ(rows[0].won, c.a_won);
        EXPECT_EQ(rows[0].lost, c.a_lost);
        EXPECT_EQ(rows[0].tied, c.a_tied);
        EXPECT_EQ(rows[0].pts, c.a_pts);
        EXPECT_EQ(rows[1].won, c.b_won);
        EXPECT_EQ(rows[1].lost, c.b_lost);
        EXPECT_EQ(rows[1].tied, c.b_tied);
        EXPECT_EQ(rows[1].pts, c.b_pts);
        EXPECT_DOUBLE_EQ(db::tagged_number(rows[0].nrr), c.a_nrr);
        EXPECT_DOUBLE_EQ(db::tagged_number(rows[1].nrr), -c.a_nrr);
        // The side that did not play is untouched, its rate still empty.
        EXPECT_EQ(rows[2], row("Sri Lanka", 0));
    }
}

TEST(RecordResult, RatesGoByTheNamesTheEngineWroteAndAddUp) {
    // The set-up window's first team may have batted second: the run rates
    // follow nrr_first / nrr_second, not the order of the fixture.
    engine::match_state s;
    std::array<table_row, 2> rows{row("India", 0), row("Kenya", 0)};
    test::write_result(s, test::fx("Kenya", "India", "Eden Gardens"), outcome::first_wins, 1.0);
    record_result(rows, "India", "Kenya", s);
    EXPECT_EQ(rows[1].won, 1);
    EXPECT_DOUBLE_EQ(db::tagged_number(rows[0].nrr), -1.0);
    test::write_result(s, test::fx("India", "Kenya", "Eden Gardens"), outcome::second_wins, 0.25);
    record_result(rows, "India", "Kenya", s);
    EXPECT_DOUBLE_EQ(db::tagged_number(rows[0].nrr), -1.25);
    EXPECT_DOUBLE_EQ(db::tagged_number(rows[1].nrr), 1.25);
    EXPECT_EQ(rows[1].pts, 4);
    EXPECT_EQ(nrr_text(rows[0].nrr), "-1.25");
}

TEST(SortTable, PointsThenRateStableForEquals) {
    struct Case {
        std::vector<table_row> rows;
        std::vector<std::string> order;
    } cases[] = {
        // Equal in both: set-up order kept (empty rate counts as 0).
        {{row("A", 2, 0.0), row("B", 2), row("C", 2, std::int16_t{0})}, {"A", "B", "C"}},
        // Points always first, whatever the rates.
        {{row("A", 0, 5.0), row("B", 4, -3.0), row("C", 2, 9.0)}, {"B", "C", "A"}},
        // Equal points: the greater rate first, however small the difference.
        {{row("A", 2, 0.1), row("B", 2, 0.1000001), row("C", 2, -0.2)}, {"B", "A", "C"}},
        // A side without a match sorts as 0 among rates either side of it.
        {{row("A", 0, -0.4), row("B", 0), row("C", 0, 0.4)}, {"C", "B", "A"}},
        // The tri-series' three teams level on points.
        {{row("Home", 4, -0.3), row("Away1", 4, 0.9), row("Away2", 4, -0.6)}, {"Away1", "Home", "Away2"}},
    };
    for (auto& c : cases) {
        sort_table(c.rows);
        EXPECT_EQ(names(c.rows), c.order);
    }
}

TEST(SortTable, NotesMoveWithTheirRowsAndSwapsAreReported) {
    std::vector<table_row> rows{row("A", 0), row("B", 2), row("C", 4), row("D", 2, 1.0)};
    rows[2].note = "note of C";
    std::vector<std::string> beside{"a", "b", "c", "d"};
    sort_table(rows, [&](std::size_t j) { std::swap(beside[j], beside[j + 1]); });
    EXPECT_EQ(names(rows), (std::vector<std::string>{"C", "D", "B", "A"}));
    EXPECT_EQ(rows[0].note, "note of C");
    EXPECT_EQ(beside, (std::vector<std::string>{"c", "d", "b", "a"}));
}

TEST(PickVenue, SinglePrecisionDrawOverTheList) {
    const std::vector<std::string> four{"W", "X", "Y", "Z"};
    struct Case {
        double r;
        const char* venue;
    } cases[] = {{0.0, "W"}, {0.2499, "W"}, {0.25, "X"}, {0.5, "Y"}, {0.99, "Z"}, {0.99999999, "Z"}};
    for (const auto& c : cases) {
        auto random = engine::random_source::scripted({c.r});
        EXPECT_EQ(pick_venue(four, random), c.venue) << c.r;
    }
    auto random = engine::random_source(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pick_venue({"Lord's"}, random), "Lord's");
    EXPECT_EQ(pick_venue({}, random), "");
    EXPECT_EQ(pick_venue_index(0, random), -1);
}

TEST(VenueLists, HomeGroundsAndHostGroundsOnce) {
    const std::vector<db::ground_rec> grounds{
        test::make_ground("England", "Lord's"),      test::make_ground("Neutral", "Sharjah"),
        test::make_ground("India", "Eden Gardens"),  test::make_ground("England", "The Oval"),
        test::make_ground("india", "Lower Case"),    test::make_ground("India", "Chepauk"),
        test::make_ground("Kenya", "Nairobi"),       test::make_ground("England", "Lord's"),
    };
    EXPECT_EQ(home_venues(grounds, "England"), (std::vector<std::string>{"Lord's", "The Oval", "Lord's"}));
    EXPECT_TRUE(home_venues(grounds, "Zimbabwe").empty());
    // The same nation chosen twice adds its grounds once; neutral grounds never.
    EXPECT_EQ(host_venues(grounds, {"India", "India", "Scotland"}), (std::vector<std::string>{"Eden Gardens", "Chepauk"}));
    EXPECT_EQ(host_venues(grounds, {"England", "India", ""}).size(), 5u);
}

// Only a finished match counts, whatever the last-result fields hold: a
// single match's result left in place does not make a fixture that did not
// finish look played, and the fields are not emptied for the test. A match
// that did not start ends the tournament as refused, one left before its end
// as unfinished, and each says so in its own words.
TEST(PlayFixture, OnlyAFinishedMatchCounts) {
    using engine::match_outcome;
    engine::match_state s;
    engine::random_source random(1);
    const std::pair<match_outcome, std::optional<tournament_end>> cases[] = {
        {match_outcome::finished, std::nullopt},
        {match_outcome::unfinished, tournament_end::unfinished},
        {match_outcome::refused, tournament_end::refused},
    };
    for (const auto& [o, end] : cases) {
        s.last_result = "  won by  3  runs";
        int calls = 0;
        tournament_context ctx{s, random, [&](const fixture&) {
                                   ++calls;
                                   return o;
                               }};
        EXPECT_EQ(play_fixture(ctx, test::fx("A", "B", "V")), end);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(s.last_result, "  won by  3  runs");
    }
    tournament_context nobody{s, random, {}};
    EXPECT_EQ(play_fixture(nobody, test::fx("A", "B", "V")), tournament_end::refused);

    EXPECT_EQ(early_end_message(tournament_end::unfinished, "series"),
              "The match was not completed, so the series ends here.");
    EXPECT_EQ(early_end_message(tournament_end::refused, "World Cup"),
              "The match could not be played, so the World Cup ends here.");
    EXPECT_EQ(early_end_message(tournament_end::completed, "series"), std::nullopt);
    EXPECT_EQ(early_end_message(tournament_end::given_up, "World Cup"), std::nullopt);
}

TEST(ClearLastResult, EmptiesTheResultAndOnRequestTheRates) {
    engine::match_state s;
    test::write_result(s, test::fx("A", "B", "V"), outcome::tie);
    clear_last_result(s, false);
    EXPECT_TRUE(s.last_result.empty() && s.last_winner.empty() && s.last_venue.empty());
    EXPECT_EQ(s.nrr_first.team, "A");
    clear_last_result(s, true);
    EXPECT_EQ(s.nrr_first, engine::nrr_entry{});
}

TEST(HeadlessMatch, LastResultAsTheTablesReadIt) {
    // A seeded engine match leaves a consistent result group behind.
    engine::match_state s;
    engine::random_source random(20260101);
    test::headless_player player{s, random, {}, {test::make_ground("India", "Eden Gardens")}, {}};
    player.teams["India"] = test::make_team("India", 4);
    player.teams["Kenya"] = test::make_team("Kenya");
    for (int m = 0; m < 6; ++m) {
        player(test::fx("India", "Kenya", "Eden Gardens"));
        EXPECT_EQ(s.last_venue, "Eden Gardens");
        const double a = db::tagged_number(s.nrr_first.nrr), b = db::tagged_number(s.nrr_second.nrr);
        EXPECT_DOUBLE_EQ(a, -b);
        if (s.last_winner.empty()) {
            EXPECT_EQ(s.last_result, "Match tied.");
        } else {
            EXPECT_TRUE(s.last_result.starts_with("  won by  "));
            EXPECT_EQ(s.last_winner == s.nrr_first.team, a > 0);
        }
        std::array<table_row, 2> rows{row("India", 0), row("Kenya", 0)};
        record_result(rows, "India", "Kenya", s);
        EXPECT_EQ(rows[0].pts + rows[1].pts, 2);
    }
}
