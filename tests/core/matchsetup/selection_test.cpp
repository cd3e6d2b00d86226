/*
 * Tests the squad-selection engine and the match-setup checks built on it. Squads of up to
 * selection_rows players go through rows_for into auto_select or rank_rows, and the resulting
 * ticks are read back with ticked_names, ticked_count and chosen_eleven. display_order and
 * row_texts cover how the selection window lists and shows rows. The setup checks cover picking
 * default team positions, naming places in words, refusing bad choices of side or ground with a
 * sentence, and keeping a chosen team after the teams file changes.
 */
#include "core/engine/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace bail::engine {
namespace {

// Fills only the fields selection reads; the average is narrowed to int16. Morale is set to a
// non-empty value so the chosen-eleven test can see that it is not carried over.
db::player_rec player(std::string name, std::string bat_type, int avg, float sr = 60, float rpo = 7,
                      bool keeper = false, std::string bowl_type = "Medium Pacer") {
    db::player_rec p;
    p.name = std::move(name);
    p.bat_type = std::move(bat_type);
    p.bat_avg = static_cast<std::int16_t>(avg);
    p.bowl_sr = sr;
    p.bowl_rpo = rpo;
    p.keeper = keeper;
    p.bowl_type = std::move(bowl_type);
    p.morale = "Okay";
    return p;
}

// Collects the names of ticked rows into a set, so two rows with the same name would count once;
// the cases below therefore give every player a distinct name.
std::set<std::string> ticked_names(const squad& s, const ticks& t) {
    std::set<std::string> names;
    for (int i = 0; i < selection_rows; ++i)
        if (t[i]) names.insert(s[i].name);
    return names;
}

TEST(DisplayOrder, OpenersThenMiddleThenLowerEachByAverageEmptySlotsLast) {
    squad s{};
    s[0] = player("Lo1", "RH Lower Order", 12);
    s[1] = player("Mid1", "LH Middle Order", 30);
    s[2] = player("Op1", "RH Opener", 35);
    s[3] = player("Mid2", "RH Middle Order", 41);
    s[5] = player("Op2", "LH Opener", 40);  // slot 5 stays empty in between
    s[6] = player("Mid3", "RH Middle Order", 30);  // ties Mid1: keeps squad order
    auto o = display_order(s);
    std::vector<std::string> names;
    for (auto& p : o) names.push_back(p.name);
    // Traced: the openers go first by average (Op2 40, then Op1 35), then the middle order (Mid2
    // 41, then Mid1 and Mid3 tied on 30 in row order), then Lo1. The fourteen empty slots follow
    // as empty names, which is what the resize to 20 supplies.
    std::vector<std::string> want{"Op2", "Op1", "Mid2", "Mid1", "Mid3", "Lo1"};
    want.resize(20);
    EXPECT_EQ(names, want);
}

TEST(SelectionRows, TextsAsShownKeeperMarkAndHiddenEmptySlots) {
    // A keeper gets "/Wk" after the bowling type, and the floats come out as plain text. A default
    // record is not shown, but it still gets texts, with strike rate "0".
    auto r = row_texts(player("Dhoni", "RH Middle Order", 44, 22.5f, 4.8f, true, "Medium Pacer"));
    EXPECT_EQ(r.bat_avg, "44");
    EXPECT_EQ(r.bowl_type, "Medium Pacer/Wk");
    EXPECT_EQ(r.bowl_sr, "22.5");
    EXPECT_EQ(r.bowl_rpo, "4.8");
    EXPECT_TRUE(r.shown);
    auto e = row_texts(db::player_rec{});
    EXPECT_FALSE(e.shown);
    EXPECT_EQ(e.bowl_sr, "0");
    EXPECT_EQ(selected_counter_text(7), "7/11 players selected so far.");
    EXPECT_EQ(selected_counter_text(11), "11/11 players selected so far.");
}

// A full squad of middle-order batsmen, each row a better batsman and a
// better bowler than the one above it, to which each case adds the players
// it is about.
squad middle_order_squad(int first_avg = 30) {
    squad s{};
    for (int i = 0; i < selection_rows; ++i)
        s[i] = player("M" + std::to_string(i + 1), "RH Middle Order", first_avg + i, 60.0f - i, 7);
    return s;
}

TEST(AutoSelect, RoleSearchCases) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, db::player_rec>> put;  // row (0-based), player
        std::vector<std::string> must_have;
    };
    // Weak players (low average, poor bowling) are picked only by the role search.
    const Case cases[] = {
        {"two openers are ticked first",
         {{5, player("OpA", "RH Opener", 1, 90, 9)}, {17, player("OpB", "LH Opener", 2, 90, 9)}},
         {"OpA", "OpB"}},
        {"one opener, then the first middle-order batsman in row order",
         {{9, player("OpA", "RH Opener", 1, 90, 9)}},
         {"OpA", "M1"}},
        {"no opener: the first two middle-order batsmen", {}, {"M1", "M2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Averages of 3 to 22 make the M rows weak batsmen too, so openers averaging 1 or 2 can
        // only get in through the role search, and each case can still check that eleven are
        // ticked.
        squad s = middle_order_squad(3);
        for (auto& [row, p] : c.put) s[row] = p;
        ticks t = auto_select(rows_for(s));
        auto names = ticked_names(s, t);
        for (auto& n : c.must_have) EXPECT_TRUE(names.count(n)) << n;
        EXPECT_EQ(ticked_count(t), 11);
    }
}

TEST(AutoSelect, SquadWithoutLowerOrderStillEnds) {
    // No opener, a single middle-order batsman and no lower-order batsman:
    // the role search must stop rather than look for ever.
    squad s{};
    // Fourteen rows have a batting type that names no order; row 3 is then overwritten by the only
    // middle-order batsman, who has the lowest average and so can only be picked by the role
    // search.
    for (int i = 0; i < 14; ++i) s[i] = player("B" + std::to_string(i), "RH Batsman", 20 + i);
    s[3] = player("Mid", "RH Middle Order", 5);
    ticks t = auto_select(rows_for(s));
    EXPECT_TRUE(t[3]);
    EXPECT_EQ(ticked_count(t), 11);
}

TEST(AutoSelect, RankingsUseValuesAsShownAndKeepRowOrder) {
    squad s{};
    // The commented sums take the strike rate as a whole number (23.5 counts as 24, 22.5 as 22)
    // and add 15 times the runs per over. The lowest sum ranks first, and equal sums stay in row
    // order.
    s[0] = player("A", "RH Middle Order", 30, 23.5f, 4);  // 24 + 60 = 84
    s[1] = player("B", "RH Middle Order", 30, 24.4f, 4);  // 24 + 60 = 84, after A
    s[2] = player("C", "RH Middle Order", 31, 22.5f, 4);  // 22 + 60 = 82, best
    s[3] = player("D", "RH Middle Order", 29, 30, 3);     // 30 + 45 = 75, better still
    auto r = rank_rows(rows_for(s));
    EXPECT_EQ((std::vector<int>(r.bowling.begin(), r.bowling.begin() + 4)), (std::vector<int>{3, 2, 0, 1}));
    // Batting ranks by average, highest first: C 31, A 30, B 30 (row order), D 29.
    EXPECT_EQ((std::vector<int>(r.batting.begin(), r.batting.begin() + 4)), (std::vector<int>{2, 0, 1, 3}));
    // Hidden rows rank last among the bowlers (16000).
    EXPECT_EQ(r.bowling[19], 19);
}

TEST(AutoSelect, BowlerWhoBatsNeedsAnAverageAbove20) {
    for (int avg : {20, 21}) {
        SCOPED_TRACE(avg);
        squad s{};
        // Eight strong batsmen and four strong bowlers who cannot bat; no keeper.
        for (int i = 0; i < 8; ++i) s[i] = player("Bat" + std::to_string(i), "RH Middle Order", 60 - i, 90, 9);
        for (int i = 8; i < 12; ++i) s[i] = player("Bowl" + std::to_string(i), "RH Lower Order", 5, 20, 3);
        s[12] = player("AllRounder", "RH Lower Order", avg, 40, 5);  // fifth best bowler
        for (int i = 13; i < 20; ++i) s[i] = player("Tail" + std::to_string(i), "RH Lower Order", 25, 80, 8);
        ticks t = auto_select(rows_for(s));
        EXPECT_EQ(t[12], avg == 21);
    }
}

TEST(AutoSelect, KeeperIsPickedAndWithoutOneTheBatsmenFillUp) {
    squad s = middle_order_squad(30);
    // The keeper has the lowest average and one of the worst bowling sums, yet must still be
    // ticked. The total stays eleven because he takes the place of a batsman.
    s[0] = player("Keeper", "RH Lower Order", 10, 90, 9, true);  // worst batsman, poor bowler
    ticks t = auto_select(rows_for(s));
    EXPECT_TRUE(t[0]);
    EXPECT_EQ(ticked_count(t), 11);

    // The same squad with no keeper: the count must still reach eleven.
    squad n = middle_order_squad(30);
    ticks u = auto_select(rows_for(n));
    EXPECT_EQ(ticked_count(u), 11);
}

TEST(AutoSelect, HiddenRowsAreNeverTicked) {
    squad s{};
    // Exactly eleven named rows, so every one of them is ticked and none of the nine empty rows
    // is.
    for (int i = 0; i < 11; ++i) s[i] = player("P" + std::to_string(i), "RH Middle Order", 10 + i, 40, 5);
    ticks t = auto_select(rows_for(s));
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(t[i]) << i;
    for (int i = 11; i < 20; ++i) EXPECT_FALSE(t[i]) << i;
    // Fewer than eleven named players: only they are ticked.
    s[10] = db::player_rec{};
    t = auto_select(rows_for(s));
    EXPECT_EQ(ticked_count(t), 10);
    EXPECT_FALSE(t[10]);
}

TEST(AutoSelect, TwelveDifferentFixedPicksStayTicked) {
    squad s{};
    // Two weak openers, four batsmen, four bowlers, a weak keeper and a weak
    // batting bowler: twelve different players before the fill-up.
    s[0] = player("OpA", "RH Opener", 1, 90, 9);
    s[1] = player("OpB", "RH Opener", 2, 90, 9);
    for (int i = 2; i < 6; ++i) s[i] = player("Bat" + std::to_string(i), "RH Middle Order", 60 + i, 90, 9);
    for (int i = 6; i < 10; ++i) s[i] = player("Bowl" + std::to_string(i), "RH Lower Order", 3, 20, 3);
    s[10] = player("Keeper", "RH Lower Order", 4, 90, 9, true);
    s[11] = player("AllRounder", "RH Lower Order", 25, 40, 5);
    for (int i = 12; i < 20; ++i) s[i] = player("X" + std::to_string(i), "RH Lower Order", 10, 90, 9);
    // Each role pick lands on a different player, so twelve stay ticked: the fill-up adds none and
    // removes none.
    ticks t = auto_select(rows_for(s));
    EXPECT_EQ(ticked_count(t), 12);
}

TEST(ChosenEleven, TicksInRowOrderWithSevenFields) {
    squad s = middle_order_squad();
    ticks t{};
    // Eleven ticks, taken in row order: the first is row 1 (M2) and the last is row 19 (M20). The
    // empty morale shows that field is not among the ones copied.
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19}) t[i] = true;
    auto xi = chosen_eleven(s, t);
    EXPECT_EQ(xi[0].name, "M2");
    EXPECT_EQ(xi[10].name, "M20");
    EXPECT_EQ(xi[0].bat_avg, s[1].bat_avg);
    EXPECT_TRUE(xi[0].morale.empty());
}

TEST(SetupChecks, DefaultPositionsNeverPointPastTheEnd) {
    // The wanted position is kept when it is below the count; otherwise the last position is used,
    // and there is none at all when the count is 0.
    EXPECT_EQ(default_position(2, 5), 2);
    EXPECT_EQ(default_position(2, 2), 1);
    EXPECT_EQ(default_position(1, 1), 0);
    EXPECT_EQ(default_position(1, 0), std::nullopt);
}

TEST(SetupChecks, DefaultListsNameDifferentTeamsWhileTheFileHoldsEnough) {
    using positions = std::vector<std::optional<int>>;
    struct Case {
        int first_wanted, lists, count;
        positions said;
    };
    // The lists run on from first_wanted while the file holds them all. When it does not
    // (first_wanted + lists > count), they start at 0 and repeat the last team once they run out,
    // e.g. 3 lists of 2 teams give 0, 1, 1.
    const Case cases[] = {
        {1, 2, 4, {1, 2}},           // New Match, Series: the second and third teams
        {1, 3, 4, {1, 2, 3}},        // Tri Series: the second to fourth
        {1, 2, 3, {1, 2}},
        {1, 2, 2, {0, 1}},           // a series of the file's two teams
        {1, 3, 3, {0, 1, 2}},        // a tri-series of its three
        {1, 3, 2, {0, 1, 1}},        // not enough: the last team again
        {1, 2, 1, {0, 0}},
        {1, 2, 0, {std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(default_positions(c.first_wanted, c.lists, c.count), c.said) << c.lists << " of " << c.count;
}

TEST(SetupChecks, PlacesAreNamedAsTheWindowCountsThem) {
    // 11, 12 and 13 take "th" even at 111, while 101 takes "st".
    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                    {5, "5th"},   {11, "11th"}, {12, "12th"}, {13, "13th"},
                                                    {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                                                    {111, "111th"}, {101, "101st"}};
    for (const auto& [n, said] : ordinals) EXPECT_EQ(ordinal(n), said);
    // Positions are 0-based. With a group size of 5, position 9 is the fifth team of the second
    // group, Group B.
    EXPECT_EQ(side_place(0), "first team");
    EXPECT_EQ(side_place(2), "third team");
    EXPECT_EQ(side_place(2, 5), "third team of Group A");
    EXPECT_EQ(side_place(9, 5), "fifth team of Group B");
}

TEST(SetupChecks, ChosenSidesAndGroundsAreRefusedWithTheSentenceOfTheirFault) {
    db::team_rec full{}, cut{}, nameless{};
    full.name = "India";
    cut.name = "Kenya";
    full.players = middle_order_squad();
    nameless.players = full.players;
    for (int i = 0; i < 10; ++i) cut.players[static_cast<std::size_t>(i)] = full.players[static_cast<std::size_t>(i)];
    // Positions: 0 India (twenty players), 1 Kenya (only ten), 2 India again, 3 a team with
    // players but no name.
    const std::vector<db::team_rec> teams{full, cut, full, nameless};
    struct Case {
        const char* what;
        std::vector<chosen_side> sides;
        std::optional<std::string> said;
        played_as played = played_as::listed;
    };
    const std::string again = " Please choose the teams again.", another = " Please choose another team.";
    const std::string moved = "The teams file has changed: India is no longer where it was listed." + again;
    // Each side is a position in the teams file and the name seen there. A position past the end,
    // like 7, gets the same sentence as a team that moved.
    const Case cases[] = {
        {"both fit", {{0, "India"}, {2, "India"}}, std::nullopt},
        {"no choice", {{0, "India"}, {std::nullopt, ""}}, "Please choose the second team."},
        {"gone", {{0, "Oman"}, {0, "India"}}, "Oman is no longer in the teams file." + again},
        {"moved", {{0, "India"}, {1, "India"}}, moved},
        {"past the end", {{7, "India"}, {0, "India"}}, moved},
        {"short", {{1, "Kenya"}, {0, "India"}}, "Kenya has fewer than eleven players." + another},
        {"nameless", {{0, "India"}, {3, ""}}, "The team listed 4th has no name." + another},
        // A side not there is named first, whichever place it holds.
        {"short, then gone", {{1, "Kenya"}, {0, "Oman"}}, "Oman is no longer in the teams file." + again},
        {"nameless, then moved", {{3, ""}, {1, "India"}}, moved},
        {"short, then no choice", {{1, "Kenya"}, {std::nullopt, ""}}, "Please choose the second team."},
        {"nameless, then short", {{3, ""}, {1, "Kenya"}}, "The team listed 4th has no name." + another},
        {"moved, then gone", {{1, "India"}, {0, "Oman"}}, "Oman is no longer in the teams file." + again},
        // A tournament plays the first team of each name: where it stands
        // does not matter.
        {"moved, played by name", {{1, "India"}, {7, "India"}}, std::nullopt, played_as::named},
        {"short, played by name", {{0, "Kenya"}}, "Kenya has fewer than eleven players." + another, played_as::named},
        {"nameless, played by name", {{0, "India"}, {3, ""}}, "The team listed 4th has no name." + another,
         played_as::named},
    };
    for (const Case& c : cases) EXPECT_EQ(chosen_sides_refusal(teams, c.sides, c.played), c.said) << c.what;
    // With groups of two, position 2 is the first team of Group B, and that is the one left
    // unchosen.
    EXPECT_EQ(chosen_sides_refusal(teams, {{0, "India"}, {0, "India"}, {std::nullopt, ""}}, played_as::named, 2),
              "Please choose the first team of Group B.");
    // With an empty teams file, this sentence replaces the one about the missing choice.
    EXPECT_EQ(chosen_sides_refusal({}, {{std::nullopt, ""}}, played_as::listed),
              "There are no teams in this database.");

    db::ground_rec eden{};
    eden.name = "Eden Gardens";
    const std::vector<db::ground_rec> grounds{eden};
    // Grounds are checked by name: an empty name and a name not in the file each get their own
    // sentence.
    EXPECT_EQ(chosen_ground_refusal(grounds, "Eden Gardens"), std::nullopt);
    EXPECT_EQ(chosen_ground_refusal(grounds, ""), "There is no ground for this match. Please choose a ground.");
    EXPECT_EQ(chosen_ground_refusal(grounds, "Chepauk"),
              "Chepauk is no longer in the grounds file. Please choose a ground.");
}

TEST(SetupChecks, AChoiceIsKeptWhereItStandsOrByNameOrLeftUnmade) {
    db::team_rec a{}, b{}, unnamed{};
    a.name = "Australia";
    b.name = "India";
    // Australia is at 0 and again at 2, India at 1, and a team without a name at 3.
    const std::vector<db::team_rec> teams{a, b, a, unnamed};
    EXPECT_EQ(kept_position(teams, {1, "India"}), 1);
    EXPECT_EQ(kept_position(teams, {0, "India"}), 1);          // moved: found by its name
    EXPECT_EQ(kept_position(teams, {2, "Australia"}), 2);      // the second of its name stays chosen
    EXPECT_EQ(kept_position(teams, {9, "Australia"}), 0);      // else the first of its name
    EXPECT_EQ(kept_position(teams, {1, "England"}), std::nullopt);
    EXPECT_EQ(kept_position(teams, {std::nullopt, ""}), std::nullopt);
    EXPECT_EQ(kept_position(teams, {3, ""}), 3);               // a team without a name, where it stands
    EXPECT_EQ(kept_position(teams, {2, ""}), std::nullopt);    // ... and nowhere else
}

}  // namespace
}  // namespace bail::engine
