#include "ui/play/play_match.h"

#include <QDialog>
#include <QWidget>

#include <optional>

#include "core/database/teams_file.h"
#include "core/engine/selection.h"
#include "core/engine/state.h"
#include "core/engine/toss_rules.h"
#include "core/records/match_end_save.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/conditions_window.h"
#include "ui/play/match_screen.h"
#include "ui/play/team_selection.h"
#include "ui/play/toss_window.h"
#include "ui/reports/report_saving.h"

namespace bail::ui {
namespace {

// Between two computer sides no window opens: the coin (1 or 2) decides
// for the first-listed side, which bats on a 1 and bowls on a 2.
void computer_toss(play_session& session, QWidget* owner) {
    const int coin = engine::coin_from_draw(session.random.uniform());
    const bool exchange = engine::second_bats_first(engine::listed_side::first, coin == 1);
    if (status s = engine::apply_toss(session.state, session.game.teams_folder, exchange); !s)
        show_message(owner, from_cp1252(s.message()), "Error");
}

// One side's selection window; true when its OK chose the second side's
// eleven, which carries the match on to the toss.
bool select_side(play_session& session, const std::string& name, const engine::squad& squad, QWidget* owner) {
    team_selection selection(session);
    selection.prepare_side(name, squad);
    const bool accepted = run_modal(selection, owner) == QDialog::Accepted;
    return accepted && selection.chooses_second_side();
}

// The match itself, once both elevens are loaded: the match screen, shown
// modally when a person captains a side; between two computer sides its
// load plays the match behind the progress window. Returns when the match
// is over, saved and reset.
void start_match(play_session& session, QWidget* owner) {
    const auto& paths = session.game.paths;
    records::match_end_saver database_saver(paths.rec_path, paths.ptr_path);
    engine::match_saver* saver = session.saver ? session.saver : &database_saver;
    play_match_screen(session.state, session.random, saver, settings::path_from_text(session.game.values.photo_path),
                      owner, session.links, html_style_of(session.game.values));
}

}  // namespace

void run_toss(play_session& session, QWidget* owner) {
    auto& state = session.state;
    const bool first_cpu = state.batting_cpu, second_cpu = state.bowling_cpu;
    if (first_cpu && !second_cpu) {
        // The computer's call is announced; its own toss then decides.
        session.random.reseed();
        const int call = engine::coin_from_draw(session.random.uniform());
        show_message(owner, from_cp1252(engine::computer_call_text(state.batting_team_name, call)), "The toss");
        toss_window window(session);
        window.prepare_computer_toss();
        run_modal(window, owner);
    } else if (!first_cpu || !second_cpu) {
        toss_window window(session);
        run_modal(window, owner);
    } else {
        computer_toss(session, owner);
    }
}

void play_match(play_session& session, const match_request& request, QWidget* owner) {
    auto& state = session.state;
    auto& setup = state.setup;
    const auto& paths = session.game.paths;

    // What the match needs before anything of it starts.
    auto refuse = [&](const std::string& why) { show_message(owner, from_cp1252(why), "Error"); };
    if (request.first.team < 0 || request.second.team < 0) return refuse("There are no teams in this database.");
    auto read_squad = [&](int team, std::string& name) -> std::optional<engine::squad> {
        auto read = db::read_team(paths.team_path, team + 1);
        if (!read) {
            refuse(read.message());
            return std::nullopt;
        }
        // The shared team table takes the team as read now.
        if (team + 1 <= db::max_game_teams) {
            if (static_cast<int>(setup.db_teams.size()) < team + 1)
                setup.db_teams.resize(static_cast<std::size_t>(team + 1));
            setup.db_teams[static_cast<std::size_t>(team)] = *read;
        }
        name = read->name;
        return engine::display_order(read->players);
    };
    std::string first_name, second_name;
    auto first = read_squad(request.first.team, first_name);
    if (!first) return;
    auto second = read_squad(request.second.team, second_name);
    if (!second) return;
    auto grounds = db::list_grounds(paths.ground_path);
    if (!grounds) return refuse(grounds.message());
    const db::ground_rec* ground = request.ground.empty() ? nullptr : db::find_ground(*grounds, request.ground);
    if (auto why = engine::setup_refusal(*first, first_name, *second, second_name, ground != nullptr))
        return refuse(*why);

    if (owner) owner->hide();
    state.match_ground = *ground;
    state.batting_cpu = request.first.computer;
    state.bowling_cpu = request.second.computer;

    {
        conditions_window conditions(session);
        run_modal(conditions, owner);
    }

    state.batting_team_name = first_name;
    setup.squad1.items = *first;
    select_side(session, first_name, setup.squad1.items, owner);

    state.bowling_team_name = second_name;
    setup.squad2.items = *second;
    if (!select_side(session, second_name, setup.squad2.items, owner)) return;

    run_toss(session, owner);
    if (status s = engine::load_sides(state, session.game.teams_folder); !s) {
        show_message(owner, from_cp1252(s.message()), "Error");
        return;
    }
    start_match(session, owner);
}

}  // namespace bail::ui
