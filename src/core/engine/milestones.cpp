/*
 * Checks, after a ball, whether either batsman at the crease has passed 50, 100, 150 or 200,
 * whether the bowler has five wickets, and whether the current stand has passed a multiple of 50
 * up to 300. Each mark is announced the first time it is found missing from its match-long list in
 * `milestone_lists`, then added to that list. Memo bits in the same struct record keys already
 * found, so later balls skip the list searches. The lists grow even when no person plays and
 * nothing is announced.
 */
#include "core/engine/milestones.h"

#include <algorithm>

namespace bail::engine {
namespace {

bool announced(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// A stand's key is the two names run together; compared without building it.
bool announced(const std::vector<std::string>& list, const std::string& lo, const std::string& hi) {
    // Matches a stored key equal to `lo` followed by `hi` without building that string; the length
    // check rules out longer keys that merely start with `lo`.
    for (const std::string& k : list)
        if (k.size() == lo.size() + hi.size() && k.compare(0, lo.size(), lo) == 0 &&
            k.compare(lo.size(), hi.size(), hi) == 0)
            return true;
    return false;
}

struct batting_milestone {
    int runs;
    std::vector<std::string> milestone_lists::*list;
    const char* words;
};

// Entry k is also bit k of `batsman_found`, so the order 50, 100, 150, 200 must be kept.
constexpr batting_milestone batting_milestones[] = {
    {50, &milestone_lists::fifty_list, ")  has reached his fifty "},
    {100, &milestone_lists::hundred_list, ")  has reached his century! "},
    {150, &milestone_lists::hundred_fifty_list, ")  has reached his one hundred fifty "},
    {200, &milestone_lists::double_hundred_list, ")  has reached his Double century! "},
};

// Entry k is the stand of 50 * (k + 1) runs, and matches `stand_lists[k]` and bit k of
// `stand_found`.
constexpr const char* stand_words[] = {
    " have put on a Fifty run partnership! ",
    " have put on a Hundred run partnership! ",
    " have put on a One hundred fifty run partnership! ",
    " have put on a Two hundred run partnership! ",
    " have put on a Two hundred Fifty run partnership! ",
    " have put on a Three hundred run partnership! ",
};

}  // namespace

void check_milestones(match_context& ctx) {
    match_state& s = ctx.state;
    // Returns before the openers and bowler are set, since the cards are indexed by these numbers.
    if (!batting_card::in_range(s.striker) || !batting_card::in_range(s.non_striker) ||
        !bowling_card::in_range(s.bowler))
        return;
    // The stand is the runs since the last fall; for example, live 180 with `fow[3].score` 120
    // gives 60.
    const int w = std::clamp<int>(s.live_wickets, 0, max_wickets);
    const int stand = s.live_runs - s.fow[static_cast<std::size_t>(w)].score;
    const bowling_entry& bw = s.bowl_card[s.bowler];
    // Every mark needs at least 50 runs or five wickets, so most balls return here.
    if (s.bat_card[s.striker].runs < 50 && s.bat_card[s.non_striker].runs < 50 && bw.wickets < 5 && stand < 50)
        return;  // nothing to look up on most balls
    milestone_lists& m = s.milestones;
    // Marks reached that the memo does not yet know as announced.
    auto batting_work = [&](int pos) {
        // For example, 137 runs gives reached 2 and want 0b11, so there is work unless bits 0 and
        // 1 are both set.
        const int reached = std::min(4, s.bat_card[pos].runs / 50);
        const unsigned want = (1u << reached) - 1;
        return (m.batsman_found[static_cast<std::size_t>(pos)] & want) != want;
    };
    const bool batting = batting_work(s.striker) || batting_work(s.non_striker);

    // Checks 1 to 8: striker then non-striker for each mark; the striker's
    // message has two blanks after his name, the non-striker's one.
    for (std::size_t k = 0; batting && k < std::size(batting_milestones); ++k) {
        const batting_milestone& bm = batting_milestones[k];
        for (int who = 0; who < 2; ++who) {
            const int pos = who == 0 ? s.striker : s.non_striker;
            const batting_entry& e = s.bat_card[pos];
            auto& found = m.batsman_found[static_cast<std::size_t>(pos)];
            if (e.runs < bm.runs || (found >> k & 1u)) continue;
            auto& list = m.*bm.list;
            // The list may already hold the name from earlier in the match, in which case nothing
            // is announced.
            if (!announced(list, e.name)) {
                if (person_plays(s))
                    ctx.host.announce(e.name + (who == 0 ? "  " : " ") + std::to_string(e.runs) + "(" +
                                          std::to_string(e.balls) + bm.words,
                                      e.name + " - Batting achievement");
                list.push_back(e.name);
            }
            // Set whether or not anything was announced, so the next ball skips this list search.
            found = static_cast<std::uint8_t>(found | 1u << k);
        }
    }

    // Check 9: the bowler's five wickets.
    auto& bowler_found = m.bowler_found[static_cast<std::size_t>(s.bowler)];
    if (bw.wickets >= 5 && !bowler_found) {
        if (!announced(m.five_wicket_list, bw.name)) {
            if (person_plays(s))
                ctx.host.announce(bw.name + " has taken a Five Wicket Haul! ", bw.name + " - Bowling achievement");
            m.five_wicket_list.push_back(bw.name);
        }
        bowler_found = 1;
    }

    // Checks 10 to 15: the current stand, every run since the last wicket.
    if (stand < 50) return;
    // For example, a stand of 130 gives min(6, 2) = 2 and a mask of 0b11.
    const unsigned stands_reached = (1u << std::min(6, stand / 50)) - 1;
    if ((m.stand_found[static_cast<std::size_t>(w)] & stands_reached) == stands_reached) return;
    // The lower batting position comes first, which is the key order that `milestone_lists`
    // specifies for stands.
    const std::string& lo = s.batting_side[std::min(s.striker, s.non_striker)].name;
    const std::string& hi = s.batting_side[std::max(s.striker, s.non_striker)].name;
    // Indexed by the wicket count, so each stand keeps its own bits.
    auto& stand_found = m.stand_found[static_cast<std::size_t>(w)];
    for (std::size_t k = 0; k < 6; ++k) {
        if (stand < 50 * static_cast<int>(k + 1)) break;
        if (stand_found >> k & 1u) continue;
        auto& list = m.stand_lists[k];
        if (!announced(list, lo, hi)) {
            if (person_plays(s)) ctx.host.announce(lo + " & " + hi + stand_words[k], " Partnership");
            list.push_back(lo + hi);
        }
        stand_found = static_cast<std::uint8_t>(stand_found | 1u << k);
    }
}

}  // namespace bail::engine
