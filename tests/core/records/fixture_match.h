// Finished matches written out by hand, as the engine leaves them when it
// saves: the side that batted second is `batting_team_name` with the live
// score, the side that batted first has the first-innings copies.
#pragma once

#include <string>
#include <vector>

#include "core/engine/match_state.h"
#include "core/util/number_text.h"

namespace bail::records::testing {

// One line of a batting card. how_out and fielder are texts in the same form as the engine's
// dismissal texts, with fielder holding the catch or stumping part.
struct bat_line {
    std::string name;
    int runs = 0, balls = 0, fours = 0, sixes = 0;
    std::string how_out;
    std::string fielder;
};

// One bowler's figures for the innings, with balls counted singly rather than as overs.
struct bowl_line {
    std::string name;
    int balls = 0, maidens = 0, runs = 0, wickets = 0;
};

// One fall of wicket. The last entry of an innings can be the unbroken stand, given a score and
// balls_at_fall of 0.
struct stand_line {
    int score = 0;
    int stand_runs = 0, stand_balls = 0, balls_at_fall = 0;
    std::string batsman1, batsman2;
};

// Describes one team's innings together with that team's bowling in the other innings, so one
// fixture fills a batting card and a bowling card.
struct innings_fixture {
    std::string team;
    std::vector<bat_line> batting;   // in batting order; the rest never came in
    std::vector<bowl_line> bowling;  // the team's eleven with its bowling in the other innings
    std::vector<stand_line> stands;  // wicket 1 on, the unbroken stand last
    int runs = 0, wickets = 0, balls = 0;
};

// home_team and venue are copied into the match ground and the last venue.
struct match_fixture {
    innings_fixture first, second;
    std::string home_team, venue;
};

// A batting line with its twos, threes, singles and dots made up so that
// they add up to the runs and balls.
inline engine::batting_entry batting_entry_of(const bat_line& l) {
    // For example, Stirling's 100 with 10 fours and 2 sixes leaves rest = 100 − 40 − 12 = 48. That
    // gives 12 twos, leaving 24, then one three, leaving 21 singles. Those add to 46 scoring
    // balls, so 104 − 46 = 58 dots.
    engine::batting_entry e;
    e.name = l.name;
    e.runs = static_cast<std::int16_t>(l.runs);
    e.balls = static_cast<std::int16_t>(l.balls);
    e.fours = static_cast<std::int16_t>(l.fours);
    e.sixes = static_cast<std::int16_t>(l.sixes);
    int rest = l.runs - 4 * l.fours - 6 * l.sixes;
    // A quarter of the remaining runs becomes twos, which covers half of those runs.
    e.twos = static_cast<std::int16_t>(rest / 4);
    rest -= 2 * e.twos;
    // At most one three, and only when at least 3 runs remain.
    e.threes = static_cast<std::int16_t>(rest >= 3 ? 1 : 0);
    rest -= 3 * e.threes;
    e.singles = static_cast<std::int16_t>(rest);
    const int scoring = l.fours + l.sixes + e.twos + e.threes + e.singles;
    // Dots are clamped to 0 when the made-up scoring strokes outnumber the balls faced.
    e.dots = static_cast<std::int16_t>(l.balls > scoring ? l.balls - scoring : 0);
    e.how_out = l.how_out;
    e.fielder = l.fielder;
    return e;
}

inline void fill_innings(const innings_fixture& in, engine::batting_card& bat, engine::bowling_card& bowl_of_team,
                         engine::fall_of_wickets& fow) {
    // Cards are indexed from 1, so the first batsman goes in slot 1. Slots past the list keep
    // their defaults, meaning the batsman never came in.
    for (std::size_t i = 0; i < in.batting.size(); ++i) bat[static_cast<int>(i) + 1] = batting_entry_of(in.batting[i]);
    for (std::size_t i = 0; i < in.bowling.size(); ++i) {
        const bowl_line& l = in.bowling[i];
        bowl_of_team[static_cast<int>(i) + 1] =
            engine::bowling_entry{l.name, static_cast<std::int16_t>(l.balls), static_cast<std::int16_t>(l.maidens),
                                  static_cast<std::int16_t>(l.runs), static_cast<std::int16_t>(l.wickets)};
    }
    for (std::size_t i = 0; i < in.stands.size(); ++i) {
        const stand_line& s = in.stands[i];
        // Wickets are indexed from 1 too. The unbroken stand, listed last, lands one slot after
        // the last wicket to fall.
        engine::wicket_entry& w = fow[i + 1];
        w.score = static_cast<std::int16_t>(s.score);
        // Only a fallen wicket gets an overs text. The unbroken stand has 0 balls at fall and gets
        // an empty one.
        w.overs_text = s.balls_at_fall > 0 ? overs_text(s.balls_at_fall) : "";
        w.stand_runs = static_cast<std::int16_t>(s.stand_runs);
        w.stand_balls = static_cast<std::int16_t>(s.stand_balls);
        w.balls_at_fall = static_cast<std::int16_t>(s.balls_at_fall);
        w.batsman1 = s.batsman1;
        w.batsman2 = s.batsman2;
    }
}

// The state at the moment the engine saves the match, last result included.
inline engine::match_state finished_match(const match_fixture& f) {
    engine::match_state m;
    // The match is left in its second innings, with the side that batted second as the batting
    // team.
    m.innings = 2;
    m.batting_team_name = f.second.team;
    m.bowling_team_name = f.first.team;
    m.match_ground.home_team = f.home_team;
    m.match_ground.name = f.venue;

    // The first team's bowling is on the card of the second innings, and
    // the other way round.
    fill_innings(f.first, m.bat_card_1st, m.bowl_card, m.fow_1st);
    fill_innings(f.second, m.bat_card, m.bowl_card_1st, m.fow);
    m.first_inns.runs = static_cast<std::int16_t>(f.first.runs);
    m.first_inns.wickets = static_cast<std::int16_t>(f.first.wickets);
    m.first_inns.balls = static_cast<std::int16_t>(f.first.balls);
    // The second innings is held in the live score, not in a first-innings copy.
    m.live_runs = static_cast<std::int16_t>(f.second.runs);
    m.live_wickets = static_cast<std::int16_t>(f.second.wickets);
    m.inns.balls = static_cast<std::int16_t>(f.second.balls);

    m.last_venue = f.venue;
    // A successful chase wins by the wickets in hand. For example, the second fixture's 203 for 6
    // gives 10 − 6 = 4 wickets.
    if (f.second.runs > f.first.runs) {
        m.last_winner = f.second.team;
        m.last_loser = f.first.team;
        m.last_result = "  won by  " + std::to_string(10 - f.second.wickets) + "  wickets ";
    } else if (f.second.runs < f.first.runs) {
        m.last_winner = f.first.team;
        m.last_loser = f.second.team;
        m.last_result = "  won by  " + std::to_string(f.first.runs - f.second.runs) + "  runs";
    } else {
        m.last_result = "Match tied.";
    }
    m.nrr_first.team = f.first.team;
    m.nrr_second.team = f.second.team;
    return m;
}

// Ireland 287 for 8 beat Scotland 250 all out at Malahide, Ireland's home
// ground. Stirling makes exactly 100, Balbirnie 50, Porterfield 49 (caught
// and bowled); Coetzer 99; Chase takes five wickets; a stumping each way, a
// run out each way, the last Scot not out without facing.
inline match_fixture first_fixture() {
    match_fixture f;
    f.home_team = "Ireland";
    f.venue = "Malahide";
    f.first.team = "Ireland";
    // Ten Irish batsmen are listed for 8 wickets, with the last two not out. P. Chase, the
    // eleventh man, appears only on the bowling card.
    f.first.batting = {
        {"P. Stirling", 100, 104, 10, 2, " b S. Sharif", " c M. Cross"},
        {"W. Porterfield", 49, 60, 5, 0, " c && b M. Watt", ""},
        {"A. Balbirnie", 50, 55, 4, 1, " b B. Wheal", " st M. Cross"},
        {"K. O'Brien", 0, 3, 0, 0, " lbw S. Sharif", ""},
        {"G. Wilson", 33, 30, 3, 1, " run out (C. Greaves)", ""},
        {"S. Thompson", 12, 10, 1, 0, " b M. Watt", ""},
        {"A. McBrine", 5, 8, 0, 0, " c && b M. Watt", ""},
        {"G. Dockrell", 9, 9, 1, 0, " b S. Sharif", " c K. Coetzer"},
        {"B. Rankin", 7, 6, 1, 0, "not out", ""},
        {"T. Murtagh", 2, 3, 0, 0, "not out", ""},
    };
    f.first.bowling = {
        {"P. Stirling", 12, 0, 15, 0}, {"W. Porterfield", 0, 0, 0, 0}, {"A. Balbirnie", 0, 0, 0, 0},
        {"K. O'Brien", 24, 0, 20, 0},  {"G. Wilson", 0, 0, 0, 0},      {"S. Thompson", 30, 0, 27, 0},
        {"A. McBrine", 36, 0, 30, 0},  {"G. Dockrell", 60, 1, 41, 1},  {"B. Rankin", 42, 0, 40, 1},
        {"T. Murtagh", 48, 2, 38, 2},  {"P. Chase", 38, 0, 26, 5},
    };
    // Eight wickets fell, and the ninth entry is the unbroken stand of Rankin and Murtagh, with a
    // zero score and zero balls at fall.
    f.first.stands = {
        {95, 95, 94, 94, "P. Stirling", "W. Porterfield"},
        {180, 85, 87, 181, "P. Stirling", "A. Balbirnie"},
        {181, 1, 3, 184, "P. Stirling", "K. O'Brien"},
        {200, 19, 20, 204, "G. Wilson", "P. Stirling"},
        {240, 40, 38, 242, "S. Thompson", "G. Wilson"},
        {252, 12, 14, 256, "A. McBrine", "S. Thompson"},
        {266, 14, 17, 273, "G. Dockrell", "A. McBrine"},
        {275, 9, 12, 285, "B. Rankin", "G. Dockrell"},
        {0, 12, 15, 0, "B. Rankin", "T. Murtagh * "},
    };
    f.first.runs = 287;
    f.first.wickets = 8;
    // 300 balls is the full 50 overs.
    f.first.balls = 300;

    f.second.team = "Scotland";
    f.second.batting = {
        {"K. Coetzer", 99, 110, 9, 1, " b P. Chase", " c G. Wilson"},
        {"M. Cross", 50, 70, 5, 0, " lbw T. Murtagh", ""},
        {"C. MacLeod", 0, 1, 0, 0, " c && b P. Chase", ""},
        {"R. Berrington", 49, 40, 4, 2, " b P. Chase", " st G. Wilson"},
        {"G. Munsey", 20, 15, 2, 0, " run out (K. O'Brien)", ""},
        {"C. Greaves", 10, 12, 1, 0, " b T. Murtagh", " c P. Stirling"},
        {"M. Watt", 5, 6, 0, 0, " b B. Rankin", ""},
        {"S. Sharif", 0, 2, 0, 0, " b P. Chase", ""},
        {"B. Wheal", 3, 4, 0, 0, " lbw G. Dockrell", ""},
        {"A. Evans", 1, 3, 0, 0, " b P. Chase", " c P. Stirling"},
        {"S. Currie", 0, 0, 0, 0, "", ""},
    };
    f.second.bowling = {
        {"K. Coetzer", 0, 0, 0, 0},  {"M. Cross", 0, 0, 0, 0},     {"C. MacLeod", 6, 0, 9, 0},
        {"R. Berrington", 18, 0, 20, 0}, {"G. Munsey", 0, 0, 0, 0}, {"C. Greaves", 36, 0, 31, 0},
        {"M. Watt", 60, 1, 40, 3},   {"S. Sharif", 60, 0, 55, 3},  {"B. Wheal", 60, 0, 62, 1},
        {"A. Evans", 30, 0, 20, 0},  {"S. Currie", 30, 0, 30, 0},
    };
    f.second.stands = {
        {110, 110, 150, 150, "K. Coetzer", "M. Cross"},
        {111, 1, 2, 152, "K. Coetzer", "C. MacLeod"},
        {190, 79, 70, 222, "R. Berrington", "K. Coetzer"},
        {215, 25, 22, 244, "G. Munsey", "R. Berrington"},
        {230, 15, 13, 257, "C. Greaves", "G. Munsey"},
        {240, 10, 11, 268, "M. Watt", "C. Greaves"},
        {241, 1, 3, 271, "M. Watt", "S. Sharif"},
        {246, 5, 9, 280, "B. Wheal", "M. Watt"},
        {249, 3, 5, 285, "A. Evans", "B. Wheal"},
        {250, 1, 5, 290, "S. Currie", "A. Evans"},
    };
    f.second.runs = 250;
    f.second.wickets = 10;
    f.second.balls = 290;
    return f;
}

// The return match at The Grange, Scotland's home ground: Scotland 199 all
// out, Ireland 203 for 6 in 45.2 overs. Watt's 3 for 25 betters his 3 for 40;
// Coetzer's 99 not out makes his highest score a not-out one; a new Scot,
// H. Tector, joins the career table; Ireland's first-wicket 110 equals the
// record stand of 110 but off fewer balls, so the record stays.
inline match_fixture second_fixture() {
    match_fixture f;
    f.home_team = "Scotland";
    f.venue = "The Grange";
    f.first.team = "Scotland";
    f.first.batting = {
        {"K. Coetzer", 99, 120, 8, 1, "not out", ""},
        {"M. Cross", 4, 9, 1, 0, " b T. Murtagh", ""},
        {"H. Tector", 30, 41, 3, 0, " c && b P. Chase", ""},
        {"R. Berrington", 14, 20, 1, 0, " lbw A. McBrine", ""},
        {"G. Munsey", 22, 25, 2, 1, " b G. Dockrell", " c G. Wilson"},
        {"C. Greaves", 8, 10, 1, 0, " run out (P. Stirling)", ""},
        {"M. Watt", 0, 2, 0, 0, " b B. Rankin", ""},
        {"S. Sharif", 2, 5, 0, 0, " b T. Murtagh", " st G. Wilson"},
        {"B. Wheal", 1, 4, 0, 0, " b P. Chase", ""},
        {"A. Evans", 0, 3, 0, 0, " lbw P. Chase", ""},
        {"S. Currie", 0, 0, 0, 0, " b P. Chase", ""},
    };
    f.first.bowling = {
        {"K. Coetzer", 0, 0, 0, 0},  {"M. Cross", 0, 0, 0, 0},     {"H. Tector", 12, 0, 14, 0},
        {"R. Berrington", 24, 0, 30, 1}, {"G. Munsey", 0, 0, 0, 0}, {"C. Greaves", 30, 0, 33, 0},
        {"M. Watt", 60, 2, 25, 3},   {"S. Sharif", 54, 0, 48, 1},  {"B. Wheal", 48, 0, 40, 1},
        {"A. Evans", 24, 0, 10, 0},  {"S. Currie", 20, 0, 0, 0},
    };
    f.first.stands = {
        {12, 12, 15, 15, "K. Coetzer", "M. Cross"},
        {70, 58, 70, 85, "K. Coetzer", "H. Tector"},
        {100, 30, 35, 120, "K. Coetzer", "R. Berrington"},
        {150, 50, 45, 165, "K. Coetzer", "G. Munsey"},
        {170, 20, 25, 190, "K. Coetzer", "C. Greaves"},
        {171, 1, 2, 192, "K. Coetzer", "M. Watt"},
        {180, 9, 15, 207, "K. Coetzer", "S. Sharif"},
        {190, 10, 9, 216, "K. Coetzer", "B. Wheal"},
        {195, 5, 4, 220, "K. Coetzer", "A. Evans"},
        {199, 4, 1, 221, "K. Coetzer", "S. Currie"},
    };
    f.first.runs = 199;
    f.first.wickets = 10;
    f.first.balls = 221;

    f.second.team = "Ireland";
    f.second.batting = {
        {"P. Stirling", 60, 50, 8, 2, " b M. Watt", " c K. Coetzer"},
        {"W. Porterfield", 55, 70, 6, 0, " lbw M. Watt", ""},
        {"A. Balbirnie", 0, 2, 0, 0, " b M. Watt", ""},
        {"K. O'Brien", 30, 40, 2, 1, " b S. Sharif", " c M. Cross"},
        {"G. Wilson", 20, 30, 1, 0, " b R. Berrington", ""},
        {"S. Thompson", 5, 10, 0, 0, " c && b B. Wheal", ""},
        {"A. McBrine", 15, 25, 1, 0, "", ""},
        {"G. Dockrell", 10, 12, 1, 0, "", ""},
    };
    f.second.bowling = {
        {"P. Stirling", 12, 0, 10, 0}, {"W. Porterfield", 0, 0, 0, 0}, {"A. Balbirnie", 0, 0, 0, 0},
        {"K. O'Brien", 18, 0, 15, 0},  {"G. Wilson", 0, 0, 0, 0},      {"S. Thompson", 0, 0, 0, 0},
        {"A. McBrine", 36, 1, 25, 1},  {"G. Dockrell", 48, 0, 39, 1},  {"B. Rankin", 42, 0, 40, 1},
        {"T. Murtagh", 36, 1, 35, 2},  {"P. Chase", 29, 0, 28, 4},
    };
    f.second.stands = {
        {110, 110, 110, 110, "W. Porterfield", "P. Stirling"},
        {110, 0, 2, 112, "W. Porterfield", "A. Balbirnie"},
        {140, 30, 40, 152, "K. O'Brien", "W. Porterfield"},
        {170, 30, 50, 202, "G. Wilson", "K. O'Brien"},
        {176, 6, 10, 212, "G. Wilson", "S. Thompson"},
        {180, 4, 20, 232, "A. McBrine", "G. Wilson"},
        {0, 23, 40, 0, "A. McBrine", "G. Dockrell * "},
    };
    f.second.runs = 203;
    f.second.wickets = 6;
    // 272 balls is 45 overs and 2 balls, shown as 45.2 overs.
    f.second.balls = 272;
    return f;
}

}  // namespace bail::records::testing
