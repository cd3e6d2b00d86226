/*
 * Builds the captioned, column-headed boards that the records windows show from a records_book,
 * one builder for each window's lists. Each builder walks the book's fixed slots in order and
 * turns numbers into cell text through number_text. A row is visible only when its first name
 * field (player, team or first batsman) is not empty, so an empty slot keeps its place but is
 * hidden.
 */
#include "core/records/record_lists.h"

#include "core/util/number_text.h"

namespace bail::records {
namespace {

std::string num(std::int16_t n) { return number_text(static_cast<long long>(n)); }

// True when s ends with tail; a tail longer than s is rejected before compare, and an empty tail
// always matches.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

record_board individual_board(const records_book& book, individual_list list) {
    record_board board;
    const bool scores = list == individual_list::highest_scores;
    board.caption = scores ? "Highest Individual Scores" : "Best Bowling Figures";
    board.headers = {scores ? "Score" : "Analysis", "Player", "For", "Against", "Venue"};
    for (int i = 0; i < book_list_size; ++i) {
        board_row row;
        if (scores) {
            const score_rec& s = book.top_scores[static_cast<std::size_t>(i)];
            // The cell order follows the headers, with the player at cells[1], which the
            // visibility test reads; runs 152 off 140 balls gives "152 (140)".
            row.cells = {num(s.runs) + " (" + num(s.balls) + ")", s.player, s.team, s.opponent, s.venue};
        } else {
            const bowl_rec& b = book.best_bowling[static_cast<std::size_t>(i)];
            row.cells = {num(b.wickets) + " - " + num(b.runs), b.player, b.team, b.opponent, b.venue};
        }
        // cells[1] is the player for both lists, so a slot with no player is hidden whatever its
        // numbers hold.
        row.visible = !row.cells[1].empty();
        board.rows.push_back(std::move(row));
    }
    return board;
}

record_board totals_board(const records_book& book, totals_list list) {
    record_board board;
    const bool highest = list == totals_list::highest;
    board.caption = highest ? "Highest Totals in ODI's" : "Lowest Totals in ODI's";
    board.headers = {"Score", "For", "Against"};
    const auto& totals = highest ? book.highest_totals : book.lowest_totals;
    for (const total_rec& t : totals)
        board.rows.push_back({!t.team.empty(), {num(t.runs) + " - " + num(t.wickets), t.team, t.opponent}});
    return board;
}

record_board partnerships_board(const records_book& book) {
    static const std::string unbroken = " * ";
    record_board board;
    board.caption = "Record Partnerships";
    board.headers = {"Score", "Players", "For", "Against"};
    for (const wicket_entry& w : book.record_partnerships) {
        std::string players = w.batsman1 + " & " + w.batsman2;
        std::string score = num(w.stand_runs) + " (" + num(w.stand_balls) + ")";
        // The unbroken mark ends batsman2 and so ends the joined names: "A & B * " loses its last
        // three characters to become "A & B", and the score becomes "112* (97)".
        if (ends_with(players, unbroken)) {
            players.erase(players.size() - unbroken.size());
            score = num(w.stand_runs) + "* (" + num(w.stand_balls) + ")";
        }
        // Hidden when batsman1 is empty, even if batsman2 holds text.
        board.rows.push_back({!w.batsman1.empty(), {score, players, w.team, w.opponent}});
    }
    return board;
}

}  // namespace bail::records
