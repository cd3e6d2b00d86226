// The match state: one plain struct holding everything about the match in
// play, shared by the engine, the match screen, the scorecards and the
// match-end saving. There is one match at a time.
//
// Indexing convention (used everywhere in the engine):
//   * Lists that the game numbers from 1 (batting positions 1 to 11, the
//     bowling side's numbers 1 to 11, overs 1 to 50, ball slots 1 to 6,
//     squads 1 to 20) are `one_based<T, N>`: `card[1]` is the first entry,
//     `card[N]` the last, and a range-for walks entries 1 to N in order
//     (there is no entry 0 to trip over).
//   * The fall of wickets runs from 0 (the start of the innings, always
//     zero) to 10 and is a plain `std::array<wicket_entry, 11>`.
//   * Slots (aggression levels, settled values) are 0 and 1: slot 0 is the
//     batsman with the lower batting position, whoever is on strike, and
//     the bowler of the current over; slot 1 the other.
//   * A player number of 0 (`striker`, `bowler`, ...) means "none yet".
//
// Texts are single-byte Windows-1252 strings exactly as stored on file.
// What the match screen shows of the innings in play (the live score, the
// aggression levels, the settled values, the projections, the commentary)
// is held here as typed fields; the functions in panels.h turn them into
// the exact texts a window shows, when it draws them.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/records.h"
#include "core/engine/worm.h"

namespace bail::engine {

// ---------------------------------------------------------------------------
// Limits of a one-day match.

inline constexpr int players_per_side = 11;
inline constexpr int max_wickets = 10;
inline constexpr int balls_per_over = 6;
inline constexpr int overs_per_innings = 50;
inline constexpr int balls_per_innings = overs_per_innings * balls_per_over;  // 300
inline constexpr int bowler_quota_balls = 60;                                // ten overs

// A fixed list numbered from 1 to N. Entry i is `list[i]`; iteration runs
// over entries 1 to N.
template <class T, std::size_t N>
struct one_based {
    std::array<T, N> items{};

    static constexpr int size() { return static_cast<int>(N); }
    T& operator[](int i) {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    static constexpr bool in_range(int i) { return i >= 1 && i <= static_cast<int>(N); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool operator==(const one_based&) const = default;
};

// ---------------------------------------------------------------------------
// Record types of the match. Fields are in the order in which they are
// encoded (see visit_fields below); "integer" fields are 16-bit.

// Totals of one innings.
struct innings_totals {
    std::int16_t runs = 0;     // filled only when the first innings ends
    std::int16_t balls = 0;    // legal balls bowled
    std::int16_t wickets = 0;  // filled only when the first innings ends
    std::int16_t no_balls = 0;
    std::int16_t wides = 0;
    std::int16_t byes = 0;
    std::int16_t leg_byes = 0;

    bool operator==(const innings_totals&) const = default;
};

// One line of a batting card.
struct batting_entry {
    std::string name;  // empty until the batsman comes in
    std::int16_t runs = 0;
    std::int16_t balls = 0;
    std::int16_t fours = 0;
    std::int16_t sixes = 0;
    std::int16_t twos = 0;
    std::int16_t threes = 0;
    std::int16_t singles = 0;
    std::int16_t dots = 0;
    // Bowler part of the dismissal: " b X", " lbw X", " c && b X",
    // " run out (X)", or "not out" (first-innings not-out batsmen only).
    std::string how_out;
    // Fielder part: " c X", " st X" or empty.
    std::string fielder;

    bool operator==(const batting_entry&) const = default;
};

// One line of a bowling card.
struct bowling_entry {
    std::string name;
    std::int16_t balls = 0;  // legal balls bowled
    std::int16_t maidens = 0;
    std::int16_t runs = 0;  // runs off the bat conceded (no extra is charged)
    std::int16_t wickets = 0;

    bool operator==(const bowling_entry&) const = default;
};

// One fall of wicket and the partnership it ended. An unbroken stand (written
// at the end of an innings) has `score` and `balls_at_fall` 0 and a
// `batsman2` ending in " * ".
struct wicket_entry {
    std::int16_t score = 0;    // innings runs at the fall
    std::string overs_text;    // O.b at the fall; filled by the partnership windows
    std::int16_t stand_runs = 0;
    std::int16_t stand_balls = 0;
    std::int16_t balls_at_fall = 0;  // legal balls bowled including the wicket ball
    std::string batsman1;            // the partner who stayed
    std::string batsman2;            // the batsman out
    std::int32_t reserved = 0;       // always zero; the records book stores it
    std::string team;                // team, opponent, venue: only in the records book
    std::string opponent;
    std::string venue;

    bool operator==(const wicket_entry&) const = default;
};

// One side of the match just finished with its run-rate difference.
struct nrr_entry {
    std::string team;
    db::tagged_value nrr;  // a double; the tournaments empty it

    bool operator==(const nrr_entry&) const = default;
};

template <class V>
void visit_fields(innings_totals& t, V& v) {
    v(t.runs);
    v(t.balls);
    v(t.wickets);
    v(t.no_balls);
    v(t.wides);
    v(t.byes);
    v(t.leg_byes);
}

template <class V>
void visit_fields(batting_entry& e, V& v) {
    v(e.name);
    v(e.runs);
    v(e.balls);
    v(e.fours);
    v(e.sixes);
    v(e.twos);
    v(e.threes);
    v(e.singles);
    v(e.dots);
    v(e.how_out);
    v(e.fielder);
}

template <class V>
void visit_fields(bowling_entry& e, V& v) {
    v(e.name);
    v(e.balls);
    v(e.maidens);
    v(e.runs);
    v(e.wickets);
}

template <class V>
void visit_fields(wicket_entry& e, V& v) {
    v(e.score);
    v(e.overs_text);
    v(e.stand_runs);
    v(e.stand_balls);
    v(e.balls_at_fall);
    v(e.batsman1);
    v(e.batsman2);
    v(e.reserved);
    v(e.team);
    v(e.opponent);
    v(e.venue);
}

template <class V>
void visit_fields(nrr_entry& e, V& v) {
    v(e.team);
    v(e.nrr);
}

using eleven_players = one_based<db::player_rec, players_per_side>;
using batting_card = one_based<batting_entry, players_per_side>;
using bowling_card = one_based<bowling_entry, players_per_side>;
using fall_of_wickets = std::array<wicket_entry, max_wickets + 1>;  // 0 to 10

// ---------------------------------------------------------------------------
// The ball-by-ball grid: for every over what each of its six balls gave and
// who bowled it. A cell holds runs (a number), a wicket ("W") or nothing
// yet; byes, leg byes and carried wides and no balls are plain numbers.

struct grid_cell {
    static constexpr std::int16_t empty = -1;
    static constexpr std::int16_t wicket = -2;
    std::int16_t value = empty;  // runs when 0 or more

    bool is_number() const { return value >= 0; }
    int runs() const { return value >= 0 ? value : 0; }  // what it adds as a number
    std::string text() const;                             // "", "W" or the runs

    bool operator==(const grid_cell&) const = default;
};

struct grid_over {
    one_based<grid_cell, balls_per_over> balls;  // columns 1 to 6
    std::string bowler;                          // column 7, written when the over ends

    // Column 1 to 7 as the grid's text.
    std::string text(int column) const;
    // The sum of the cells that read as numbers.
    int runs() const {
        int sum = 0;
        for (const grid_cell& c : balls) sum += c.runs();
        return sum;
    }

    bool operator==(const grid_over&) const = default;
};

using ball_grid = one_based<grid_over, overs_per_innings>;

// One of the six ball boxes of the ball strip: what ball b of the current
// over gave ("4", "W", "3lb", "2b").
struct ball_box {
    enum class kind : std::uint8_t { empty, runs, wicket, leg_byes, byes };
    kind what = kind::empty;
    std::int16_t runs = 0;

    std::string text() const;
    bool operator==(const ball_box&) const = default;
};

// ---------------------------------------------------------------------------
// Commentary: one item per line of the commentary list. Items keep the
// numbers of the moment (and player numbers); `commentary_text` in panels.h
// turns an item into its line, reading names and dismissals from the cards
// of the innings the item belongs to.

enum class commentary_kind : std::uint8_t {
    delivery,         // prefix & what the ball gave ("no run.", "4 runs.", "2Bye(s).", ...)
    wicket_rule,      // "--------------------" (20 dashes)
    wicket_detail,    // name & "  " & fielder & " " & how_out & " " & runs & " (" & balls & ")"
    wicket_boundaries,  // "Fours : " & fours & "   Sixes : " & sixes
    summary_rule,     // "-----------------" (17 dashes)
    summary_heading,  // "End of Over No." & over & "     (" & runs & " runs)"
    summary_score,    // abbreviation & "   " & runs & "/" & wickets
    summary_rate,     // " Run Rate : " & current run rate
    summary_batsman,  // name & "     " & runs & " (" & balls & ")"
    summary_bowler,   // name & "     " & overs & "-" & maidens & "-" & runs & "-" & wickets
    summary_close,    // "=================" (17 equals signs)
    blank,            // ""
    end_of_byb,       // "end of byb" (closes the first innings' copy)
};

struct commentary_item {
    commentary_kind kind = commentary_kind::blank;
    // delivery: the outcome code (0-4, 6-11); other kinds: unused.
    std::int8_t code = 0;
    // delivery: bowling-side number of the bowler; summary_bowler: the bowler.
    std::int8_t bowler = 0;
    // delivery: batting position of the batsman who faced;
    // wicket_detail, wicket_boundaries, summary_batsman: the batsman.
    std::int8_t batsman = 0;
    // delivery: byes or leg byes run. summary_heading: over number, runs.
    // summary_score: runs, wickets. summary_rate: runs, legal balls.
    // summary_batsman: runs, balls. summary_bowler: balls, maidens, runs, wickets.
    std::array<std::int16_t, 4> n{};

    bool operator==(const commentary_item&) const = default;
};

// ---------------------------------------------------------------------------
// The match screen's panels, kept as values.

// A row of the bowling-figures list: the bowler's full name and his figures
// as last shown (they change when he next bowls a ball, so a maiden earned
// with the last ball of his over shows from his next ball on).
struct bowling_figures_row {
    std::string name;
    std::int16_t balls = 0;
    std::int16_t maidens = 0;
    std::int16_t runs = 0;
    std::int16_t wickets = 0;
    std::int16_t bowler = 0;  // bowling-side number of the bowler who opened the row

    bool operator==(const bowling_figures_row&) const = default;
};

// The projections panel and the last-five-overs rate, refreshed at every
// over end. In the first innings the five rows project the total at the
// current rate and at 4, 6, 8 and 10 an over; in the second the chase.
struct projections_panel {
    // Last five overs: the rate, or none (" - ") before five overs are done.
    std::optional<double> last_five_rate;

    // First innings: the five projected totals, or none ("-" in every row)
    // before the first legal ball.
    std::optional<std::array<std::int32_t, 5>> projected;

    // Second innings: false until the chase's first over end.
    bool chase_shown = false;
    std::int32_t target = 0;
    double initial_rate = 0;
    std::int32_t runs_required = 0;
    std::int32_t balls_remaining = 0;
    std::optional<double> required_rate;  // keeps its value when no ball is left
    std::optional<double> current_rate;   // keeps its value when no ball was bowled
    std::int32_t wickets_in_hand = 0;
    std::int32_t overs_done = 0;          // "After N Overs"
    std::int32_t runs_now = 0, wickets_now = 0;              // "X are R/W"
    std::int32_t first_runs_then = 0, first_wickets_then = 0;  // "Y were R/W"
    // The first innings' grid summed over overs 1 to o (index o), taken when
    // the chase begins, for the same-stage comparison.
    std::array<std::int16_t, overs_per_innings + 1> first_runs_by_over{};
    std::array<std::int16_t, overs_per_innings + 1> first_wickets_by_over{};

    bool operator==(const projections_panel&) const = default;
};

// ---------------------------------------------------------------------------
// The computer captain's bowling memory. It survives the reset of a match,
// which clears only the candidates.

struct bowler_candidate {
    std::string name;
    double rating = 0;          // bowl_sr plus the random offset of the build
    std::int16_t side_index = 0;  // number in the bowling side, 1 to 11
    std::int16_t rpo = 0;       // bowl_rpo rounded, halves to even
    std::string bowl_type;

    bool operator==(const bowler_candidate&) const = default;
};

struct cpu_bowling_memory {
    one_based<bowler_candidate, players_per_side> bowler_candidates;  // best first
    std::array<std::int16_t, 2> opening_bowlers{};  // recorded at the end of the first over
    bool change_pending = false;
    std::int16_t replaced_bowler = 0;
    std::int16_t new_bowler = 0;
};

// What has been announced: a key in a list is never announced again in the
// match. Keys are names (batsmen, bowlers) or, for stands, the lower-placed
// batsman's name followed directly by the other's. The lists grow as needed.
struct milestone_lists {
    std::vector<std::string> fifty_list;
    std::vector<std::string> hundred_list;
    std::vector<std::string> hundred_fifty_list;
    std::vector<std::string> double_hundred_list;
    std::vector<std::string> five_wicket_list;
    // Stands of 50, 100, 150, 200, 250 and 300.
    std::array<std::vector<std::string>, 6> stand_lists;

    // A memo of keys already found in the lists for the batsmen, bowlers and
    // stand of the innings in play (bits 0-3: 50 to 200; 0-5: stands; 0:
    // five wickets). Lists only grow, so a key once found stays found.
    std::array<std::uint8_t, players_per_side + 1> batsman_found{};
    std::array<std::uint8_t, players_per_side + 1> bowler_found{};
    std::array<std::uint8_t, max_wickets + 1> stand_found{};
    void forget_memo() {
        batsman_found = {};
        bowler_found = {};
        stand_found = {};
    }

    bool operator==(const milestone_lists&) const = default;
};

// ---------------------------------------------------------------------------
// The match state.

struct match_state {
    // --- Sides ---------------------------------------------------------------
    // The side batting now and the side bowling now (before the toss: the
    // first- and second-listed team). Exchanged at the innings change, so
    // after a match `batting_team_name` is the side that batted second.
    std::string batting_team_name;
    std::string bowling_team_name;
    bool batting_cpu = true;  // the computer captains the side batting now
    bool bowling_cpu = true;
    eleven_players batting_side;  // in batting order
    eleven_players bowling_side;

    // --- Conditions and clock ------------------------------------------------
    db::ground_rec match_ground;  // its name is the venue
    std::int16_t weather = 0;     // 1 to 4
    std::int16_t outfield = 0;    // 1 to 4
    std::int16_t clock_minutes = 0;  // minutes since midnight, never wrapped

    // --- Innings in play -----------------------------------------------------
    // 1 in the first innings, 2 in the second. This, not a first-innings
    // total other than 0, tells the innings apart (a first innings of 0 runs
    // is still followed by a proper second innings).
    std::int16_t innings = 1;
    innings_totals inns;     // runs and wickets stay 0 in the second innings
    batting_card bat_card;   // by batting position
    bowling_card bowl_card;  // by bowling-side number
    fall_of_wickets fow;     // entry w is the w-th wicket; entry 0 stays zero
    ball_grid over_balls;
    std::int16_t over_no = 0;      // the current over, from 1
    std::int16_t bowler = 0;       // bowling-side number of this over's bowler
    std::int16_t next_bowler = 0;  // the bowler at the other end
    std::int16_t striker = 0;      // batting positions
    std::int16_t non_striker = 0;
    std::int16_t last_batsman_in = 0;  // the next batsman takes last_batsman_in + 1
    std::int16_t ball_result = 0;      // outcome code of the last ball
    bool maiden_flag = false;
    bool all_out_flag = false;
    bool innings_over_flag = false;

    // --- Values the match screen shows ---------------------------------------
    std::int16_t live_runs = 0;     // runs of the innings in play, extras included
    std::int16_t live_wickets = 0;  // wickets of the innings in play
    // Deliveries of the innings in play, extras included: 0 until the first
    // ball of the innings, which is how the score box's overs
    // (live_overs_text) know to read "0.00" in the first innings and "0" in
    // the second; the overs themselves count the legal balls of `inns`.
    std::int16_t deliveries = 0;
    std::array<std::int16_t, 2> bat_aggression{1, 2};   // levels 1 to 5, by slot
    std::array<std::int16_t, 2> bowl_aggression{1, 2};  // slot 0 bowls now
    std::array<float, 2> settled_value{};                // 0 to 915, by slot
    // In the second innings, the first innings projected at six an over as
    // the panel last showed it; none where it showed "-" (read as 300).
    std::optional<std::int32_t> first_inns_projection;
    std::vector<commentary_item> commentary;  // the innings in play
    // The bowling-figures list: the innings' bowlers in the order they came
    // on (the names are `bowling_order`), with their figures as last shown.
    std::vector<bowling_figures_row> bowling_order;
    projections_panel projections;
    // Ball strip: the six boxes of the current over and the bowler shown
    // with them (bowling-side number, 0 = none).
    one_based<ball_box, balls_per_over> ball_boxes;
    std::int16_t strip_bowler = 0;
    // The last-wicket line: batting position of the last batsman out (0 =
    // none this innings) and the score at his fall.
    std::int16_t last_wicket_batsman = 0;
    std::int16_t last_wicket_score = 0;
    // The runs of the striker and of the non-striker at the last over end.
    std::optional<std::array<std::int16_t, 2>> over_end_runs;
    // The worm graph's points of both innings, one after every delivery.
    worm_data worm;

    // --- First-innings copies (empty while the first innings is in play) -----
    innings_totals first_inns;
    batting_card bat_card_1st;
    bowling_card bowl_card_1st;
    fall_of_wickets fow_1st;
    ball_grid over_balls_1st;
    // The first innings' lines, then a blank line and "end of byb".
    std::vector<commentary_item> commentary_1st;

    // --- Computer captain, milestones ------------------------------------------
    cpu_bowling_memory cpu;
    milestone_lists milestones;

    // --- Last result (written at the end of a match; survives the reset) -----
    std::string last_venue;
    std::string last_winner;  // empty after a tie
    std::string last_loser;   // empty after a tie
    std::string last_result;  // "  won by  7  wickets ", "  won by  25  runs", "Match tied."
    nrr_entry nrr_first;      // the side that batted first
    nrr_entry nrr_second;     // the side that batted second
};

// True in the second innings.
inline bool second_innings(const match_state& s) { return s.innings == 2; }

}  // namespace bail::engine
