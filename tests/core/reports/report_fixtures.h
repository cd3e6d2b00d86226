// Small matches written out by hand for the report tests: every number is
// here to read, so a golden file can be checked against them line by line.
//
//   first_innings_in_play()  India batting, 20.3 overs, 2 down, the third
//                            and fourth batsmen in, three bowlers on (not in
//                            card order), a few lines of commentary.
//   second_innings_in_play() the same first innings finished all out (a
//                            long name, a long fall-of-wickets text), and
//                            the chase of "Trinidad & Tobago", whose names
//                            carry "&" and "<", one wicket down.
#pragma once

#include <string>

#include "core/engine/match_state.h"

namespace bail::reports::testing {

using namespace bail::engine;

// Narrows a fixture number to the 16-bit card fields; every number in these fixtures is far below
// 32767, so nothing is lost.
inline std::int16_t n16(int v) { return static_cast<std::int16_t>(v); }

// Fills one batting row at card position pos; dots and singles are derived, not given. For S
// Ganguly (23 runs, 31 balls, 3 fours, no sixes) this gives dots = 31 / 2 = 15 and singles = 23 -
// 12 - 0 = 11.
inline void bat(batting_card& card, int pos, std::string name, int runs, int balls, int fours, int sixes,
                std::string how_out = "", std::string fielder = "") {
    batting_entry& e = card[pos];
    e.name = std::move(name);
    e.runs = n16(runs);
    e.balls = n16(balls);
    e.fours = n16(fours);
    e.sixes = n16(sixes);
    // Integer division: an odd ball count rounds down, so 31 balls give 15 dots.
    e.dots = n16(balls / 2);
    // Runs not made in fours or sixes count as singles, clamped at zero so a row whose boundaries
    // exceed its runs never gets a negative count.
    e.singles = n16(runs - 4 * fours - 6 * sixes > 0 ? runs - 4 * fours - 6 * sixes : 0);
    e.how_out = std::move(how_out);
    e.fielder = std::move(fielder);
}

// Sets only the figures; the row's name must already be in place from name_side or the loop over
// b1, because bowling_order copies its names from the card.
inline void bowl(bowling_card& card, int i, int balls, int maidens, int runs, int wickets) {
    bowling_entry& e = card[i];
    e.balls = n16(balls);
    e.maidens = n16(maidens);
    e.runs = n16(runs);
    e.wickets = n16(wickets);
}

// The wicket number indexes the list directly, so wicket 1 is fow[1]; stayed is the batsman still
// in after the fall, out the one dismissed.
inline void fall(fall_of_wickets& fow, int w, int score, int balls_at_fall, int stand_runs, int stand_balls,
                 std::string stayed, std::string out) {
    wicket_entry& e = fow[static_cast<std::size_t>(w)];
    e.score = n16(score);
    e.balls_at_fall = n16(balls_at_fall);
    e.stand_runs = n16(stand_runs);
    e.stand_balls = n16(stand_balls);
    e.batsman1 = std::move(stayed);
    e.batsman2 = std::move(out);
}

// Card positions run from 1 to players_per_side while the name table is 0-based, hence names[i -
// 1]. A null card names the side only.
inline void name_side(eleven_players& side, bowling_card* card, const char* const (&names)[11]) {
    for (int i = 1; i <= players_per_side; ++i) {
        side[i].name = names[i - 1];
        if (card) (*card)[i].name = names[i - 1];
    }
}

// The seventh name has 20 characters, long enough for the writers tests to push the fielder text
// onto a new line.
inline const char* const india[11] = {"S Ganguly",  "S Tendulkar", "R Dravid",    "VVS Laxman", "Y Singh",  "M Kaif",
                                      "Venkatapathy Raju Jr", "A Kumble", "J Srinath", "Z Khan", "A Nehra"};
inline const char* const kenya[11] = {"K Otieno", "R Shah",  "S Tikolo",  "T Odoyo",  "M Odumbe",  "H Modi",
                                      "C Obuya",  "P Ongondo", "M Suji",  "J Ngoche", "A Karim"};

// Builds one delivery line of commentary; extra_runs goes into n[0], as in delivery(10, 9, 2, 3).
inline commentary_item delivery(int code, int bowler, int batsman, int extra_runs = 0) {
    commentary_item c;
    c.kind = commentary_kind::delivery;
    c.code = static_cast<std::int8_t>(code);
    c.bowler = static_cast<std::int8_t>(bowler);
    c.batsman = static_cast<std::int8_t>(batsman);
    c.n[0] = n16(extra_runs);
    return c;
}

// A shorter list such as {20, 5} fills n from the front and leaves the remaining entries zero.
inline commentary_item item(commentary_kind kind, int batsman = 0, int bowler = 0, std::array<std::int16_t, 4> n = {}) {
    commentary_item c;
    c.kind = kind;
    c.batsman = static_cast<std::int8_t>(batsman);
    c.bowler = static_cast<std::int8_t>(bowler);
    c.n = n;
    return c;
}

// cells[0] goes to ball 1 of the over and cells[5] to ball 6.
inline void grid_over(ball_grid& grid, int over, std::array<std::int16_t, 6> cells, std::string bowler) {
    for (int b = 1; b <= balls_per_over; ++b) grid[over].balls[b].value = cells[static_cast<std::size_t>(b - 1)];
    grid[over].bowler = std::move(bowler);
}

// India 87/2 after 20.3 overs against Kenya at Eden Gardens.
inline match_state first_innings_in_play() {
    match_state s;
    s.batting_team_name = "India";
    s.bowling_team_name = "Kenya";
    s.match_ground.name = "Eden Gardens";
    s.innings = 1;
    name_side(s.batting_side, nullptr, india);
    // The bowling side's names also go into bowl_card, so the bowl calls below fill named rows.
    name_side(s.bowling_side, &s.bowl_card, kenya);

    bat(s.bat_card, 1, "S Ganguly", 23, 31, 3, 0, " c && b T Odoyo");
    bat(s.bat_card, 2, "S Tendulkar", 41, 52, 5, 1, " b M Suji", " c K Otieno");
    bat(s.bat_card, 3, "R Dravid", 12, 28, 1, 0);
    bat(s.bat_card, 4, "VVS Laxman", 6, 12, 1, 0);
    // Striker and non-striker are card positions: Laxman (4) is on strike, Dravid (3) at the other
    // end.
    s.striker = 4;
    s.non_striker = 3;
    s.last_batsman_in = 4;
    // 87 is the batsmen's 23 + 41 + 12 + 6 = 82 plus extras 2 + 1 + 2 + 0 = 5.
    s.live_runs = 87;
    s.live_wickets = 2;
    // 123 balls are 20 complete overs (120) plus 3, the 20.3 overs.
    s.inns.balls = 123;
    s.inns.wides = 2;
    s.inns.no_balls = 1;
    s.inns.leg_byes = 2;
    s.inns.byes = 0;

    // Each stand is the difference from the previous fall: wicket 2 at 71 after 101 balls gives 71
    // - 40 = 31 runs off 101 - 49 = 52 balls.
    fall(s.fow, 1, 40, 49, 40, 49, "S Tendulkar", "S Ganguly");
    fall(s.fow, 2, 71, 101, 31, 52, "R Dravid", "S Tendulkar");

    // Suji (9) opened, then Odoyo (4), then Ongondo (8).
    bowl(s.bowl_card, 9, 48, 1, 31, 1);
    bowl(s.bowl_card, 4, 47, 0, 39, 1);
    bowl(s.bowl_card, 8, 28, 0, 12, 0);
    // The rows follow the order of coming on, 9 then 4 then 8, and are copied only after the bowl
    // calls so they carry the figures.
    for (int i : {9, 4, 8}) {
        const bowling_entry& e = s.bowl_card[i];
        s.bowling_order.push_back({e.name, e.balls, e.maidens, e.runs, e.wickets});
    }

    grid_over(s.over_balls, 1, {0, 4, 0, 1, 0, 0}, "M Suji");
    grid_over(s.over_balls, 2, {2, 0, grid_cell::wicket, 0, 0, 1}, "T Odoyo");
    grid_over(s.over_balls, 3, {6, 0, 0, 0, 1, 0}, "M Suji");

    s.commentary = {
        delivery(0, 9, 1),
        delivery(4, 9, 1),
        delivery(10, 9, 2, 3),
        delivery(9, 4, 1),
        delivery(7, 4, 1),
        item(commentary_kind::wicket_rule),
        item(commentary_kind::wicket_detail, 1),
        item(commentary_kind::wicket_boundaries, 1),
        item(commentary_kind::wicket_rule),
        item(commentary_kind::summary_rule),
        item(commentary_kind::summary_heading, 0, 0, {20, 5}),
        item(commentary_kind::summary_score, 0, 0, {85, 2}),
        item(commentary_kind::summary_rate, 0, 0, {85, 120}),
        item(commentary_kind::summary_batsman, 3, 0, {12, 27}),
        item(commentary_kind::summary_bowler, 0, 4, {47, 0, 39, 1}),
        item(commentary_kind::summary_close),
        item(commentary_kind::blank),
        delivery(1, 8, 4),
    };
    return s;
}

// The same first innings ended all out for 201 in 45.2 overs; Trinidad &
// Tobago are 64/1 after 12.0 overs in reply, Kenya's eleven no longer plays.
inline match_state second_innings_in_play() {
    match_state first = first_innings_in_play();
    // A fresh state, so bat_card, bowl_card and the other live fields of the chase start empty
    // instead of carrying India's innings.
    match_state s;
    s.innings = 2;
    s.match_ground.name = "Queen's Park Oval";
    // After the innings change: the side that batted first is bowling.
    s.bowling_team_name = "India";
    // A team name with "&" and player names with "<" exercise the HTML escaping.
    s.batting_team_name = "Trinidad & Tobago";
    name_side(s.bowling_side, &s.bowl_card, india);
    const char* const tt[11] = {"D Ganga", "B <Lara>", "D Ramdin & Son", "K Pollard", "D Bravo", "R Ramdin",
                                "R Rampaul", "S Narine", "D Mohammed", "A Richardson", "R Emrit"};
    name_side(s.batting_side, nullptr, tt);

    // First innings: India all out.
    batting_card& f = s.bat_card_1st;
    // Copies the first-innings card and then overwrites rows 3 to 11; rows 1 and 2, Ganguly and
    // Tendulkar, keep their figures and dismissals.
    f = first.bat_card;
    bat(f, 3, "R Dravid", 58, 91, 5, 0, " lbw M Suji");
    bat(f, 4, "VVS Laxman", 9, 20, 1, 0, " run out (R Shah)");
    bat(f, 5, "Y Singh", 31, 30, 2, 2, " b P Ongondo");
    bat(f, 6, "M Kaif", 0, 3, 0, 0, " b P Ongondo");
    bat(f, 7, "Venkatapathy Raju Jr", 14, 22, 1, 0, " b H Modi", " st K Otieno");
    bat(f, 8, "A Kumble", 7, 9, 0, 0, " c && b H Modi");
    bat(f, 9, "J Srinath", 2, 6, 0, 0, " b M Suji");
    bat(f, 10, "Z Khan", 0, 1, 0, 0, " b M Suji");
    bat(f, 11, "A Nehra", 1, 5, 0, 0, "not out");
    // 201 and 272 agree with the all-out total and the 45.2 overs (45 * 6 + 2 = 272 balls), and 10
    // with the wickets down.
    s.first_inns = {201, 272, 10, 1, 6, 0, 3};
    fall(s.fow_1st, 1, 40, 49, 40, 49, "S Tendulkar", "S Ganguly");
    fall(s.fow_1st, 2, 71, 101, 31, 52, "R Dravid", "S Tendulkar");
    fall(s.fow_1st, 3, 92, 140, 21, 39, "R Dravid", "VVS Laxman");
    // The stand rule holds here too: 148 - 92 = 56 runs off 180 - 140 = 40 balls.
    fall(s.fow_1st, 4, 148, 180, 56, 40, "R Dravid", "Y Singh");
    fall(s.fow_1st, 5, 150, 184, 2, 4, "R Dravid", "M Kaif");
    fall(s.fow_1st, 6, 170, 222, 20, 38, "R Dravid", "A Kumble");
    fall(s.fow_1st, 7, 190, 240, 20, 18, "R Dravid", "Venkatapathy Raju Jr");
    fall(s.fow_1st, 8, 196, 259, 6, 19, "A Nehra", "R Dravid");
    fall(s.fow_1st, 9, 198, 266, 2, 7, "A Nehra", "J Srinath");
    fall(s.fow_1st, 10, 201, 272, 3, 6, "A Nehra", "Z Khan");
    bowling_card& b1 = s.bowl_card_1st;
    // Kenya no longer takes the field, so its names are set on the first-innings bowling card
    // directly instead of through name_side.
    for (int i = 1; i <= players_per_side; ++i) b1[i].name = kenya[i - 1];
    // The five bowlers' 60 + 54 + 60 + 58 + 40 balls make the innings' 272.
    bowl(b1, 9, 60, 2, 38, 4);
    bowl(b1, 4, 54, 0, 51, 1);
    bowl(b1, 8, 60, 1, 40, 2);
    bowl(b1, 6, 58, 0, 47, 2);
    bowl(b1, 5, 40, 0, 15, 0);
    // R Shah (2) bowled one wide and no legal ball: the first innings has no row for him.

    s.over_balls_1st = first.over_balls;
    s.commentary_1st = first.commentary;
    s.commentary_1st.push_back(item(commentary_kind::blank));
    s.commentary_1st.push_back(item(commentary_kind::end_of_byb));

    // Second innings in play.
    bat(s.bat_card, 1, "D Ganga", 20, 30, 2, 0, " b A Kumble", " c M Kaif");
    bat(s.bat_card, 2, "B <Lara>", 33, 36, 4, 1);
    bat(s.bat_card, 3, "D Ramdin & Son", 5, 7, 1, 0);
    s.striker = 2;
    s.non_striker = 3;
    s.last_batsman_in = 3;
    // 64 is 20 + 33 + 5 = 58 from the bat plus 4 wides and 2 byes.
    s.live_runs = 64;
    s.live_wickets = 1;
    // 72 balls are exactly 12.0 overs, and the bowlers' 36 + 24 + 12 balls match them.
    s.inns.balls = 72;
    s.inns.wides = 4;
    s.inns.byes = 2;
    // The fall after 55 balls is 9.1 overs (9 * 6 + 1).
    fall(s.fow, 1, 51, 55, 51, 55, "B <Lara>", "D Ganga");
    bowl(s.bowl_card, 9, 36, 0, 30, 0);
    bowl(s.bowl_card, 10, 24, 1, 20, 0);
    bowl(s.bowl_card, 8, 12, 0, 8, 1);
    for (int i : {9, 10, 8}) {
        const bowling_entry& e = s.bowl_card[i];
        s.bowling_order.push_back({e.name, e.balls, e.maidens, e.runs, e.wickets});
    }
    grid_over(s.over_balls, 1, {1, 0, 0, 4, 0, 0}, "J Srinath");
    s.commentary = {
        delivery(1, 9, 1),
        delivery(4, 9, 2),
        delivery(11, 10, 2, 2),
        item(commentary_kind::summary_heading, 0, 0, {12, 9}),
        item(commentary_kind::summary_score, 0, 0, {64, 1}),
    };
    return s;
}

}  // namespace bail::reports::testing
