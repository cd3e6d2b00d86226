// The record lists of the records book as their windows show them, in the
// book's own order (the match-end update keeps each list best first):
//   individual_records   the highest individual scores or the best bowling
//               figures: Score/Analysis, Player, For, Against, Venue
//   total_records  the highest or the lowest team totals: Score, For,
//               Against
//   record_partnerships    the record stand for each wicket: Score, Players, For,
//               Against (the wicket numbers beside the rows are the
//               window's own)
// A slot without an entry gives a hidden row.
#pragma once

#include "core/records/record_board.h"
#include "core/records/records_book.h"

namespace bail::records {

// The two lists of the individual records window.
enum class individual_list { best_bowling, highest_scores };
// The two lists of the total records window.
enum class totals_list { lowest, highest };

// highest_scores: "Highest Individual Scores", rows "152 (140)" (runs,
// balls; a not-out is not marked). best_bowling: "Best Bowling Figures"
// under the heading "Analysis", rows "6 - 23" (wickets, runs). Fifteen rows;
// a row without a player is hidden.
record_board individual_board(const records_book& book, individual_list list);

// highest: "Highest Totals in ODI's"; lowest: "Lowest Totals in ODI's". Rows "350 - 4" (runs, wickets), the batting side, the fielding
// side. Fifteen rows; a row without a team is hidden (so are the empty slots
// of the lowest totals, whose runs read 1000 or 0).
record_board totals_board(const records_book& book, totals_list list);

// "Record Partnerships": ten rows, the k-th wicket in row k. Score "112 (97)"
// (runs, balls), or "112* (97)" for an unbroken stand, whose second batsman
// carries the mark " * " on file; the mark is taken off the names, which
// read "A.Batsman & B.Batsman". A wicket without a record is hidden.
record_board partnerships_board(const records_book& book);

}  // namespace bail::records
