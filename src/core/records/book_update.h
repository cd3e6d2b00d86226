// Entering a finished match into the records book: every individual score,
// bowling figure, both totals and every partnership are offered to the
// record lists, and the result and totals go to both sides' team results.
#pragma once

#include "core/engine/match_state.h"
#include "core/records/records_book.h"
#include "core/util/result.h"

namespace bail::records {

// Offers `candidate` to a list of 15 kept best first: it takes the first
// slot it beats, the entries from there move down one and the last drops
// out. A candidate that only equals an entry goes below it.
template <class Rec, std::size_t N, class Beats>
void offer(std::array<Rec, N>& list, const Rec& candidate, Beats beats) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!beats(candidate, list[i])) continue;
        for (std::size_t j = N - 1; j > i; --j) list[j] = std::move(list[j - 1]);
        list[i] = candidate;
        return;
    }
}

// Adds the match to the book. The side that batted second is S
// (`batting_team_name`, its total the live score), the side that batted
// first F. Never fails as such; the status is for the book's count of teams,
// which a 16-bit number must hold.
status save_records(records_book& book, const engine::match_state& finished);

}  // namespace bail::records
