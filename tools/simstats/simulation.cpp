/*
 * Loads a database and plays seeded computer-versus-computer matches on it, checking each match as
 * it ends and gathering numbers for a text summary. load_database reads teams and grounds, drops
 * teams with no players and refuses short sides. run_matches derives a seed for each match with
 * match_seed and calls play_one. play_one draws two teams, a ground and conditions, fills both
 * elevens with pick_eleven and runs the match through load_match. A checking_saver sits between
 * the match and any real saver: it checks the finished state, passes it on only when the rules
 * hold, and copies the scores out. summary_text turns the gathered numbers into statistic lines
 * and a signature of totals.
 */
#include "tools/simstats/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "core/database/teams_file.h"
#include "core/engine/over.h"
#include "core/engine/random_source.h"
#include "core/engine/selection.h"
#include "core/util/number_text.h"
#include "tools/simstats/invariants.h"

namespace bail::simstats {

using namespace bail::engine;

result<database> load_database(const std::filesystem::path& team_path) {
    // Checked first so that a missing file gets a message naming its path.
    if (!std::filesystem::exists(team_path)) return error{"there is no teams file at " + team_path.string()};
    auto teams = db::read_game_teams(team_path);
    if (!teams) return teams.err();
    auto grounds = db::list_grounds(db::grounds_path(team_path));
    if (!grounds) return grounds.err();
    database d{std::move(*teams), std::move(*grounds)};
    // A team whose every slot is empty is dropped before the two-team count, so three teams with
    // one empty leave two.
    std::erase_if(d.teams, [](const db::team_rec& t) {
        return std::none_of(t.players.begin(), t.players.end(), [](const db::player_rec& p) { return !p.empty(); });
    });
    if (d.teams.size() < 2) return error{"the database needs at least two teams with players"};
    // A side that cannot take the field is refused as the game's set-up
    // refuses it, before any match is played.
    for (const db::team_rec& t : d.teams)
        if (auto why = short_side(t.players, t.name)) return error{*why + " simstats plays only full sides."};
    return d;
}

// Stages share one taken list: the keeper with the best batting average, then up to five
// non-keeper openers or middle-order batters by average, then up to five bowlers with a positive
// bowl_sr, lowest first, then any players left in slot order.
db::eleven pick_eleven(const db::team_rec& team) {
    std::vector<int> taken;
    auto is_taken = [&](int i) { return std::find(taken.begin(), taken.end(), i) != taken.end(); };
    // Takes up to count players one at a time, each the eligible untaken player that `better`
    // ranks above the rest. A stage with too few candidates stops early and the last stage fills
    // the gap. On equal values the lower slot wins, because only a strictly better player replaces
    // the pick.
    auto best = [&](auto eligible, auto better, int count) {
        for (int n = 0; n < count; ++n) {
            int pick = -1;
            for (int i = 0; i < db::squad_slots; ++i) {
                const db::player_rec& p = team.players[static_cast<std::size_t>(i)];
                if (p.empty() || is_taken(i) || !eligible(p)) continue;
                if (pick < 0 || better(p, team.players[static_cast<std::size_t>(pick)])) pick = i;
            }
            if (pick < 0) return;
            taken.push_back(pick);
        }
    };
    auto by_average = [](const db::player_rec& a, const db::player_rec& b) { return a.bat_avg > b.bat_avg; };
    best([](const db::player_rec& p) { return p.keeper; }, by_average, 1);
    best([](const db::player_rec& p) {
        const std::string role = db::batting_role(p);
        return !p.keeper && (role == "Opener" || role == "Middle Order");
    }, by_average, 5);
    best([](const db::player_rec& p) { return p.bowl_sr > 0; },
         [](const db::player_rec& a, const db::player_rec& b) { return a.bowl_sr < b.bowl_sr; }, 5);
    // The comparator is always false, so this stage takes the first untaken slots in squad order
    // until taken reaches eleven_size.
    best([](const db::player_rec&) { return true; }, [](const db::player_rec&, const db::player_rec&) { return false; },
         static_cast<int>(db::eleven_size - taken.size()));
    // Restores squad order, so the eleven is listed by slot rather than by the stage that chose
    // each player.
    std::sort(taken.begin(), taken.end());
    db::eleven xi{};
    for (std::size_t k = 0; k < taken.size() && k < xi.size(); ++k) {
        db::player_rec p = team.players[static_cast<std::size_t>(taken[k])];
        // Only the copy is cleared; the database's own record is left unchanged.
        p.morale.clear();
        for (auto& r : p.reserved) r.clear();
        xi[k] = std::move(p);
    }
    return xi;
}

// Mixes the run seed and the match number with xor-shifts and multiplications that wrap modulo
// 2^64. Neighbouring matches thus get unrelated seeds, and a given run seed always gives the same
// sequence.
std::uint64_t match_seed(std::uint64_t run_seed, int m) {
    std::uint64_t z = run_seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(m);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

// Takes the numbers and checks the rules on the finished match, which the
// saving sees just before the reset.
class checking_saver : public match_saver {
public:
    // numbers_ is a reference, so the match_numbers passed in must outlive the saver; inner may be
    // null, in which case nothing is saved.
    checking_saver(match_numbers& n, match_saver* inner) : numbers_(n), inner_(inner) {}
    // Always returns an empty outcome, so the match carries on whatever happened, and problem
    // carries any failure back to play_one. The inner saver runs only when the checks pass, so a
    // match that breaks a rule is never saved.
    save_outcome save_match(const match_state& s) override {
        ++calls;
        problem = check_finished_match(s);
        save_outcome saved;
        if (problem.empty() && inner_) {
            saved = inner_->save_match(s);
            if (!saved.saved) problem = "saving failed: " + saved.saved.message();
        }
        numbers_.runs[0] = s.first_inns.runs;
        numbers_.runs[1] = s.live_runs;
        numbers_.wickets[0] = s.first_inns.wickets;
        numbers_.wickets[1] = s.live_wickets;
        numbers_.balls[0] = s.first_inns.balls;
        numbers_.balls[1] = s.inns.balls;
        auto extras = [](const innings_totals& t) { return t.byes + t.leg_byes + t.wides + t.no_balls; };
        numbers_.extras[0] = extras(s.first_inns);
        numbers_.extras[1] = extras(s.inns);
        // An empty winner name is read as a tie; the side batting first is the bowling side at the
        // end.
        numbers_.tie = s.last_winner.empty();
        numbers_.first_won = !numbers_.tie && s.last_winner == s.bowling_team_name;
        numbers_.save_notice = saved.notice;
        return {};
    }
    int calls = 0;
    std::string problem;

private:
    match_numbers& numbers_;
    match_saver* inner_;
};

}  // namespace

std::string play_one(const database& d, std::uint64_t seed, match_numbers& numbers, match_saver* inner) {
    random_source random(seed);
    const int team_count = static_cast<int>(d.teams.size());
    // b is drawn from one fewer and stepped over a, so the two never match: with a = 2, draws 0,
    // 1, 2 give teams 0, 1, 3.
    const int a = random.whole(team_count, 0);
    int b = random.whole(team_count - 1, 0);
    if (b >= a) ++b;
    const db::team_rec* first = &d.teams[static_cast<std::size_t>(a)];
    const db::team_rec* second = &d.teams[static_cast<std::size_t>(b)];

    // Used when no ground suits the two teams, or when the drawn name is not found in the list.
    db::ground_rec ground{db::neutral_ground, "Neutral Ground", 2, 2, 2, 2, 2, 930};
    const auto open = db::grounds_for_match(d.grounds, first->name, second->name);
    if (!open.empty()) {
        const std::string& name = open[static_cast<std::size_t>(random.whole(static_cast<int>(open.size()), 0))];
        if (const db::ground_rec* g = db::find_ground(d.grounds, name)) ground = *g;
    }
    // A draw of 0 is raised to 1, so the lowest condition is 1.
    auto condition = [&] { return static_cast<std::int16_t>(std::max(1, random.whole(5, 0))); };

    match_state s;
    s.match_ground = ground;
    s.weather = condition();
    s.outfield = condition();
    // The ground is drawn before the toss, so the ground draw does not depend on which side bats
    // first.
    if (random.whole(2, 0) == 1) std::swap(first, second);  // the toss
    s.batting_team_name = first->name;
    s.bowling_team_name = second->name;
    const db::eleven xi1 = pick_eleven(*first), xi2 = pick_eleven(*second);
    // The sides are indexed from 1 to players_per_side, the eleven from 0.
    for (int i = 1; i <= players_per_side; ++i) {
        s.batting_side[i] = xi1[static_cast<std::size_t>(i - 1)];
        s.bowling_side[i] = xi2[static_cast<std::size_t>(i - 1)];
    }
    numbers.first_team = first->name;
    numbers.second_team = second->name;
    numbers.ground = ground.name;

    computer_host host;
    checking_saver saver(numbers, inner);
    match_context ctx{s, random, host, &saver};
    // Plays the whole match. The saver must be called exactly once, and afterwards the state must
    // be reset: both sides back under computer control, no balls and no first-innings runs.
    load_match(ctx);
    if (saver.calls != 1) return "the match was saved " + std::to_string(saver.calls) + " times";
    if (!saver.problem.empty()) return saver.problem;
    if (!s.batting_cpu || !s.bowling_cpu || s.inns.balls != 0 || s.first_inns.runs != 0)
        return "the match state was not reset";
    return {};
}

run_report run_matches(const database& d, int count, std::uint64_t seed, match_saver* saver) {
    run_report report;
    // A negative count reserves nothing and plays no matches.
    report.matches.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int m = 1; m <= count; ++m) {
        match_numbers n;
        const std::uint64_t ms = match_seed(seed, m);
        std::string problem = play_one(d, ms, n, saver);
        // The run stops at the first failing match and keeps its number and seed, so that match
        // alone can be played again through play_one.
        if (!problem.empty()) {
            report.failure = problem;
            report.failing_match = m;
            report.failing_seed = ms;
            return report;
        }
        if (!n.save_notice.empty())
            report.warnings.push_back("match " + std::to_string(m) + " (seed " + std::to_string(ms) +
                                      "): " + n.save_notice);
        // These totals form the signature line, so two runs with the same database and seed print
        // the same signature.
        report.total_runs += n.runs[0] + n.runs[1];
        report.total_wickets += n.wickets[0] + n.wickets[1];
        report.total_balls += n.balls[0] + n.balls[1];
        report.matches.push_back(std::move(n));
    }
    return report;
}

namespace {

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// v is taken by value so its copy can be sorted. The deviation divides by n−1. Percentiles use the
// nearest rank ceil(p/100·n): with 2000 values p5 is the 100th smallest, and with 3 values p5 is
// the smallest.
std::string stats_line(const char* label, std::vector<double> v, int decimals) {
    if (v.empty()) return std::string(label) + ": no data\n";
    std::sort(v.begin(), v.end());
    const double n = static_cast<double>(v.size());
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / n;
    double var = 0;
    for (double x : v) var += (x - mean) * (x - mean);
    const double sd = v.size() > 1 ? std::sqrt(var / (n - 1)) : 0;
    auto pct = [&](double p) {
        std::size_t k = static_cast<std::size_t>(std::ceil(p / 100 * n));
        return v[std::min(v.size() - 1, k == 0 ? 0 : k - 1)];
    };
    char buf[256];
    std::snprintf(buf, sizeof buf, "%-26s mean %8s  sd %7s  p5 %7s  p25 %7s  p50 %7s  p75 %7s  p95 %7s\n", label,
                  fixed(mean, decimals).c_str(), fixed(sd, decimals).c_str(), fixed(pct(5), decimals).c_str(),
                  fixed(pct(25), decimals).c_str(), fixed(pct(50), decimals).c_str(),
                  fixed(pct(75), decimals).c_str(), fixed(pct(95), decimals).c_str());
    return buf;
}

}  // namespace

std::string summary_text(const run_report& r) {
    std::vector<double> first, second, wk1, wk2, wk, ex, rate;
    int first_wins = 0, ties = 0, longest = 0;
    for (const match_numbers& m : r.matches) {
        first.push_back(m.runs[0]);
        second.push_back(m.runs[1]);
        wk1.push_back(m.wickets[0]);
        wk2.push_back(m.wickets[1]);
        for (int i = 0; i < 2; ++i) {
            wk.push_back(m.wickets[i]);
            ex.push_back(m.extras[i]);
            // Runs per six legal balls; an innings with no legal balls is skipped rather than
            // divided by zero.
            if (m.balls[i] > 0) rate.push_back(m.runs[i] * 6.0 / m.balls[i]);
            longest = std::max(longest, m.balls[i]);
        }
        first_wins += m.first_won;
        ties += m.tie;
    }
    // At least 1, so an empty report prints 0.0% instead of dividing by zero.
    const double n = static_cast<double>(std::max<std::size_t>(r.matches.size(), 1));
    std::string out = "matches: " + std::to_string(r.matches.size()) + "\n";
    out += stats_line("first-innings total", first, 1);
    out += stats_line("second-innings total", second, 1);
    out += stats_line("first-innings wickets", wk1, 2);
    out += stats_line("second-innings wickets", wk2, 2);
    out += stats_line("wickets an innings", wk, 2);
    out += stats_line("extras an innings", ex, 2);
    out += stats_line("run rate an innings", rate, 2);
    out += "side batting first won: " + fixed(100.0 * first_wins / n, 1) + "%  (" + std::to_string(first_wins) +
           ")\n";
    out += "ties: " + std::to_string(ties) + "\n";
    out += "longest innings: " + overs_text(longest) + " overs\n";
    out += "signature: " + std::to_string(r.total_runs) + " " + std::to_string(r.total_wickets) + " " +
           std::to_string(r.total_balls) + "\n";
    return out;
}

}  // namespace bail::simstats
