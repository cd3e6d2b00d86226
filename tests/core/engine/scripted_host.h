// A host that records what a match asks of the screen and a person, and
// answers the dialogs from a script (or with the first allowed choice).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/engine/match_host.h"
#include "core/engine/over.h"

namespace bail::engine::testing {

// One announce() call, keeping the text and title as they were passed.
struct announcement {
    std::string text, title;
};

// Records every host call in public members that tests read after the match runs. Batsman and
// bowler dialogs take answers from the front of their scripts, which tests fill before the match,
// and use defaults once a script is empty.
class scripted_host : public match_host {
public:
    void announce(const std::string& text, const std::string& title) override {
        announcements.push_back({text, title});
    }
    void show_scorecard(const match_state& s, scorecard_moment moment) override {
        scorecards.push_back(moment);
        scorecard_runs.push_back(s.live_runs);
    }
    // Records the title, then returns the next scripted pick; with the script empty it always
    // returns {0, 3}.
    batsman_pick choose_batsman(const match_state&, const std::string& title) override {
        batsman_titles.push_back(title);
        if (!batsman_script.empty()) {
            batsman_pick p = batsman_script.front();
            batsman_script.pop_front();
            return p;
        }
        return {0, 3};
    }
    // Scripted bowlers are returned as given, without checking bowler_selectable. The fallback may
    // still be refused, so the question count is kept.
    int choose_bowler(const match_state& s, bowler_dialog dialog, const std::string& title) override {
        bowler_titles.push_back(title);
        // After 10000 questions it throws, so a dialog that keeps refusing ends the test rather
        // than looping forever.
        if (++bowler_questions > 10000) throw std::runtime_error("the bowler dialog never closes");
        if (!bowler_script.empty()) {
            int b = bowler_script.front();
            bowler_script.pop_front();
            return b;
        }
        // The first player the dialog allows who has overs left.
        for (int i = 1; i <= players_per_side; ++i)
            if (bowler_selectable(s, dialog, i) && s.bowl_card[i].balls < bowler_quota_balls) return i;
        // No player is both allowed and under the quota, so it answers 1.
        return 1;
    }
    void show_fall_of_wicket(const match_state&, int position) override { falls.push_back(position); }
    void refresh(const match_state&, refresh_point point) override { refreshes.push_back(point); }
    void progress(int call) override { progress_calls.push_back(call); }
    void close_match_screen() override { ++closes; }
    void save_failed(const std::string& message) override { save_failures.push_back(message); }
    void save_notice(const std::string& message) override { save_notices.push_back(message); }

    // Counts the announcements whose title equals the given one exactly.
    int count(const std::string& title) const {
        int n = 0;
        for (const auto& a : announcements) n += a.title == title;
        return n;
    }

    std::vector<announcement> announcements;
    std::vector<scorecard_moment> scorecards;
    // Parallel to scorecards: the live_runs value at each scorecard shown.
    std::vector<int> scorecard_runs;
    std::vector<std::string> batsman_titles, bowler_titles, save_failures, save_notices;
    std::deque<batsman_pick> batsman_script;
    std::deque<int> bowler_script;
    std::vector<int> falls, progress_calls;
    std::vector<refresh_point> refreshes;
    int bowler_questions = 0;
    int closes = 0;
};

}  // namespace bail::engine::testing
