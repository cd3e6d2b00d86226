/*
 * Offers a finished match to the records book's ranked lists and team results. Each innings is
 * wrapped in an `innings_view` that points into the match state. Its scores, wicket-taking
 * bowling, totals and stands are offered to fixed lists with `offer`. Each side is then credited
 * with its result and record totals. All work is done on a copy, which replaces the book only when
 * every step succeeds.
 */
#include "core/records/book_update.h"

#include <limits>
#include <string>

#include "core/util/number_text.h"

namespace bail::records {

namespace {

using tv = team_result_values;

// One innings of the match as the book sees it.
struct innings_view {
    // Every member refers into the finished `match_state`, so a view must not outlive it.
    const std::string& team;
    const std::string& opponent;
    const engine::batting_card& batting;
    const engine::bowling_card& bowling;  // the bowling of `team` (in the other innings)
    const engine::fall_of_wickets& stands;
    std::int16_t runs;
    std::int16_t wickets;
    std::int16_t balls;
    bool second;  // batted second: not out is an empty dismissal, runs are kept as text

    // Only an innings with all wickets down counts for lowest totals.
    bool all_out() const { return wickets == engine::max_wickets; }
    // The first innings marks a not out batsman with the text "not out", the second with an empty
    // dismissal.
    bool not_out(const engine::batting_entry& e) const {
        return second ? e.how_out.empty() : e.how_out == "not out";
    }
    // A total as the team results keep it: the side batting second's as the
    // text of its score, the side batting first's as a 16-bit integer.
    db::tagged_value runs_value() const {
        // A second-innings total of 245 is kept as the text "245", a first-innings one as the
        // integer 245.
        if (second) return number_text(runs);
        return runs;
    }
};

void offer_scores(records_book& book, const innings_view& in, const std::string& venue) {
    for (const engine::batting_entry& e : in.batting) {
        // `offer` places a candidate only where it is strictly ahead, so an equal score ranks
        // below those already kept.
        if (e.name.empty()) continue;  // nobody came in at this position
        offer(book.top_scores, score_rec{e.name, e.runs, e.balls, in.team, in.opponent, venue, in.not_out(e)},
              [](const score_rec& c, const score_rec& slot) { return c.runs > slot.runs; });
    }
}

void offer_bowling(records_book& book, const innings_view& in, const std::string& venue) {
    for (const engine::bowling_entry& e : in.bowling) {
        // Bowlers without a wicket are never offered.
        if (e.name.empty() || e.wickets <= 0) continue;
        offer(book.best_bowling, bowl_rec{e.name, e.runs, e.balls, e.wickets, in.team, in.opponent, venue},
              [](const bowl_rec& c, const bowl_rec& slot) {
                  // More wickets ranks first, then fewer runs: 4/23 beats 4/30, which beats 3/10.
                  return c.wickets > slot.wickets || (c.wickets == slot.wickets && c.runs < slot.runs);
              });
    }
}

total_rec total_of(const innings_view& in, const std::string& venue) {
    return total_rec{in.runs, in.balls, in.wickets, in.team, in.opponent, venue};
}

// The stand for wicket k, at `stands[k]` from 1, is compared with the book's record at k - 1.
void offer_stands(records_book& book, const innings_view& in, const std::string& venue) {
    for (int k = 1; k <= engine::max_wickets; ++k) {
        const engine::wicket_entry& w = in.stands[static_cast<std::size_t>(k)];
        wicket_entry& slot = book.record_partnerships[static_cast<std::size_t>(k - 1)];
        // A stand replaces the record when it has more runs, or equal runs over more balls.
        if (w.stand_runs > slot.stand_runs ||
            (w.stand_runs == slot.stand_runs && w.stand_balls > slot.stand_balls)) {
            // The whole entry is copied, then stamped with team, opponent and venue.
            slot = w;
            slot.team = in.team;
            slot.opponent = in.opponent;
            slot.venue = venue;
        }
    }
}

// An existing team is returned as found. A new team is refused once the count reaches the 16-bit
// maximum.
result<team_result_values*> find_or_add_team(records_book& book, const std::string& name) {
    if (team_result_values* t = book.find_team(name)) return t;
    if (book.teams.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return error{"The records book has no room for another team (" + name + ")."};
    team_result_values& t = book.teams.emplace_back();
    t[tv::team] = name;
    // New lowest totals start at `no_lowest_total`, so the team's first all-out total replaces
    // them.
    t[tv::low_for_runs] = no_lowest_total;
    t[tv::low_against_runs] = no_lowest_total;
    return &t;
}

void count_one(db::tagged_value& count) { count = value_number(count) + 1; }

enum class outcome { won, tied, lost };

status add_result(records_book& book, const innings_view& own, const innings_view& other, outcome result,
                  const db::ground_rec& ground) {
    auto found = find_or_add_team(book, own.team);
    if (!found) return found.err();
    team_result_values& t = **found;

    // Home or away is decided by comparing the team's name with the ground's home team.
    const bool home = own.team == ground.home_team;
    switch (result) {
        case outcome::won: count_one(t[home ? tv::home_won : tv::away_won]); break;
        case outcome::tied: count_one(t[home ? tv::home_tied : tv::away_tied]); break;
        case outcome::lost: count_one(t[home ? tv::home_lost : tv::away_lost]); break;
    }

    const std::string& venue = ground.name;
    // Each record takes three consecutive values: the runs, the opposing team and the venue.
    auto keep = [&](tv::value runs_at, const innings_view& in) {
        t[runs_at] = in.runs_value();
        t[static_cast<tv::value>(runs_at + 1)] = other.team;
        t[static_cast<tv::value>(runs_at + 2)] = venue;
    };
    // Highest totals count any innings, while lowest totals count only all-out innings.
    if (own.runs > value_number(t[tv::high_for_runs])) keep(tv::high_for_runs, own);
    if (own.all_out() && own.runs < value_number(t[tv::low_for_runs])) keep(tv::low_for_runs, own);
    if (other.runs > value_number(t[tv::high_against_runs])) keep(tv::high_against_runs, other);
    if (other.all_out() && other.runs < value_number(t[tv::low_against_runs])) keep(tv::low_against_runs, other);
    return {};
}

}  // namespace

// The book is changed only at the end. A failure in `add_result` returns before that and leaves
// `book` untouched.
status save_records(records_book& book, const engine::match_state& finished) {
    const engine::match_state& m = finished;
    // The second-innings view uses the live score and, as its team's bowling, the first-innings
    // bowling card. The first-innings view uses the stored first-innings totals and the current
    // bowling card.
    const innings_view s{m.batting_team_name, m.bowling_team_name, m.bat_card,        m.bowl_card_1st, m.fow,
                         m.live_runs,         m.live_wickets,      m.inns.balls,      true};
    const innings_view f{m.bowling_team_name, m.batting_team_name, m.bat_card_1st,      m.bowl_card, m.fow_1st,
                         m.first_inns.runs,   m.first_inns.wickets, m.first_inns.balls, false};
    const std::string& venue = m.match_ground.name;

    records_book work = book;

    // Offer order decides the ranking of equal entries, because a later equal entry goes below an
    // earlier one.
    offer_scores(work, s, venue);
    offer_scores(work, f, venue);

    offer_bowling(work, f, venue);
    offer_bowling(work, s, venue);

    for (const innings_view* in : {&f, &s})
        offer(work.highest_totals, total_of(*in, venue), [](const total_rec& c, const total_rec& slot) {
            return c.runs > slot.runs || (c.runs == slot.runs && c.wickets < slot.wickets);
        });

    // A slot that holds no team is empty and takes the mark 1000; a real
    // total of 0 keeps its place.
    for (total_rec& slot : work.lowest_totals)
        if (slot.team.empty() && slot.runs == 0) slot.runs = no_lowest_total;
    // Every total is offered here, not only all-out ones: a list entry needs no all-out innings.
    for (const innings_view* in : {&f, &s})
        offer(work.lowest_totals, total_of(*in, venue), [](const total_rec& c, const total_rec& slot) {
            return c.runs < slot.runs || (c.runs == slot.runs && c.wickets > slot.wickets);
        });

    offer_stands(work, s, venue);
    offer_stands(work, f, venue);

    // The result is credited by side, from the two totals (the rule by which
    // the engine named the winner), so that a team playing itself gets one
    // result for each side rather than two wins.
    const outcome for_s = s.runs > f.runs ? outcome::won : s.runs < f.runs ? outcome::lost : outcome::tied;
    const outcome for_f = for_s == outcome::won ? outcome::lost : for_s == outcome::lost ? outcome::won : outcome::tied;
    if (status st = add_result(work, s, f, for_s, m.match_ground); !st) return st;
    if (status st = add_result(work, f, s, for_f, m.match_ground); !st) return st;

    book = std::move(work);
    return {};
}

}  // namespace bail::records
