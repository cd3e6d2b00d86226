#include "core/engine/milestones.h"

#include <algorithm>

namespace bail::engine {
namespace {

bool announced(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// One check: when not yet in the list, announce (if a person plays) and
// write the key.
void check(match_context& ctx, std::vector<std::string>& list, const std::string& key,
           const auto& text, const auto& title) {
    if (announced(list, key)) return;
    if (person_plays(ctx.state)) ctx.host.announce(text(), title());
    list.push_back(key);
}

struct batting_milestone {
    int runs;
    std::vector<std::string> milestone_lists::*list;
    const char* words;
};

constexpr batting_milestone batting_milestones[] = {
    {50, &milestone_lists::fifty_list, ")  has reached his fifty "},
    {100, &milestone_lists::hundred_list, ")  has reached his century! "},
    {150, &milestone_lists::hundred_fifty_list, ")  has reached his one hundred fifty "},
    {200, &milestone_lists::double_hundred_list, ")  has reached his Double century! "},
};

constexpr const char* stand_words[] = {
    " have put on a Fifty run partnership! ",
    " have put on a Hundred run partnership! ",
    " have put on a One hundered fifty run partnership! ",
    " have put on a Two hundred run partnership! ",
    " have put on a Two hundred Fifty run partnership! ",
    " have put on a Three hundred run partnership! ",
};

}  // namespace

void check_milestones(match_context& ctx) {
    match_state& s = ctx.state;
    if (!batting_card::in_range(s.striker) || !batting_card::in_range(s.non_striker) ||
        !bowling_card::in_range(s.bowler))
        return;
    milestone_lists& m = s.milestones;

    // Checks 1 to 8: striker then non-striker for each mark; the striker's
    // message has two blanks after his name, the non-striker's one.
    for (const batting_milestone& bm : batting_milestones) {
        for (int who = 0; who < 2; ++who) {
            const batting_entry& e = s.bat_card[who == 0 ? s.striker : s.non_striker];
            if (e.runs < bm.runs) continue;
            check(
                ctx, m.*bm.list, e.name,
                [&] {
                    return e.name + (who == 0 ? "  " : " ") + std::to_string(e.runs) + "(" +
                           std::to_string(e.balls) + bm.words;
                },
                [&] { return e.name + " - Batting achievement"; });
        }
    }

    // Check 9: the bowler's five wickets.
    const bowling_entry& bw = s.bowl_card[s.bowler];
    if (bw.wickets >= 5)
        check(
            ctx, m.five_wicket_list, bw.name,
            [&] { return bw.name + " has taken a Five Wicket Haul! "; },
            [&] { return bw.name + " - Bowling achievement"; });

    // Checks 10 to 15: the current stand, every run since the last wicket.
    const int w = std::clamp<int>(s.live_wickets, 0, max_wickets);
    const int stand = s.live_runs - s.fow[static_cast<std::size_t>(w)].score;
    if (stand < 50) return;
    const std::string& lo = s.batting_side[std::min(s.striker, s.non_striker)].name;
    const std::string& hi = s.batting_side[std::max(s.striker, s.non_striker)].name;
    const std::string key = lo + hi;
    for (int k = 0; k < 6; ++k) {
        if (stand < 50 * (k + 1)) break;
        check(
            ctx, m.stand_lists[static_cast<std::size_t>(k)], key,
            [&] { return lo + " & " + hi + stand_words[k]; }, [] { return std::string(" Partnership"); });
    }
}

}  // namespace bail::engine
