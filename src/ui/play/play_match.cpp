#include "ui/play/play_match.h"

#include <QDialog>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <system_error>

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
// for the first-listed side, which bats on a 1 and bowls on a 2. False when
// the match files could not be exchanged, after the message.
bool computer_toss(play_session& session, QWidget* owner) {
    const int coin = engine::coin_from_draw(session.random.uniform());
    const bool exchange = engine::second_bats_first(engine::listed_side::first, coin == 1);
    if (status s = engine::apply_toss(session.state, session.game.teams_folder, exchange); !s) {
        show_message(owner, from_cp1252(s.message()), "Error");
        return false;
    }
    return true;
}

// Passes the match-end saving on and notes that the match reached its end
// (the engine calls the saving once for every match it finishes, whether or
// not the saving then succeeds).
class end_watch final : public engine::match_saver {
public:
    explicit end_watch(engine::match_saver& saver) : saver_(saver) {}
    engine::save_outcome save_match(const engine::match_state& finished) override {
        reached_ = true;
        return saver_.save_match(finished);
    }
    bool reached() const { return reached_; }

private:
    engine::match_saver& saver_;
    bool reached_ = false;
};

// One side's selection window; true when its OK wrote that side's eleven.
bool select_side(play_session& session, engine::listed_side side, const std::string& name,
                 const engine::squad& squad, QWidget* owner) {
    team_selection selection(session, side);
    selection.prepare_side(name, squad);
    return run_modal(selection, owner) == QDialog::Accepted;
}

// The match itself, once both elevens are loaded: the match screen, shown
// modally when a person captains a side; between two computer sides its
// load plays the match behind the progress window. Returns when the match
// is over, saved and reset: finished, or unfinished when the screen closed
// before the match ended.
match_outcome start_match(play_session& session, QWidget* owner) {
    const auto& paths = session.game.paths;
    records::match_end_saver database_saver(paths.rec_path, paths.ptr_path);
    end_watch saver(session.saver ? *session.saver : database_saver);
    play_match_screen(session.state, session.random, &saver, settings::path_from_text(session.game.values.photo_path),
                      owner, session.links, html_style_of(session.game.values));
    return saver.reached() ? match_outcome::finished : match_outcome::unfinished;
}

}  // namespace

bool run_toss(play_session& session, QWidget* owner) {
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
        return window.settled();
    }
    if (!first_cpu || !second_cpu) {
        toss_window window(session);
        run_modal(window, owner);
        return window.settled();
    }
    return computer_toss(session, owner);
}

result<std::vector<db::ground_rec>> read_match_grounds(const std::filesystem::path& ground_path) {
    std::error_code ec;
    if (!std::filesystem::exists(ground_path, ec))
        return error{"The grounds file " + ground_path.filename().string() + " cannot be found.", failure::read};
    return db::list_grounds(ground_path);
}

match_outcome play_match(play_session& session, const match_request& request, QWidget* owner) {
    auto& state = session.state;
    const auto& paths = session.game.paths;

    // What the match needs before anything of it starts.
    auto refuse = [&](const std::string& why) {
        show_message(owner, from_cp1252(why), "Error");
        return match_outcome::refused;
    };
    // The teams as the file holds them now; each side must still be the
    // team the asker saw at its place.
    auto teams = db::read_game_teams(paths.team_path);
    if (!teams) return refuse(sentence(teams.message()));
    auto chosen = [](const match_side& side) {
        return engine::chosen_side{side.team < 0 ? std::nullopt : std::optional<int>(side.team), side.name};
    };
    if (auto why = engine::chosen_sides_refusal(*teams, {chosen(request.first), chosen(request.second)},
                                                  engine::played_as::listed))
        return refuse(*why);
    const auto first = engine::display_order((*teams)[static_cast<std::size_t>(request.first.team)].players);
    const auto second = engine::display_order((*teams)[static_cast<std::size_t>(request.second.team)].players);
    auto grounds = read_match_grounds(paths.ground_path);
    if (!grounds) return refuse(sentence(grounds.message()));
    if (auto why = engine::chosen_ground_refusal(*grounds, request.ground)) return refuse(*why);
    const db::ground_rec* ground = db::find_ground(*grounds, request.ground);

    session.last_request = request;
    if (owner) owner->hide();
    state.match_ground = *ground;
    state.batting_cpu = request.first.computer;
    state.bowling_cpu = request.second.computer;

    {
        conditions_window conditions(session);
        run_modal(conditions, owner);
    }

    state.batting_team_name = request.first.name;
    if (!select_side(session, engine::listed_side::first, request.first.name, first, owner))
        return match_outcome::unfinished;

    state.bowling_team_name = request.second.name;
    if (!select_side(session, engine::listed_side::second, request.second.name, second, owner))
        return match_outcome::unfinished;

    // A toss that could not settle who bats first has said why; the match
    // does not start.
    if (!run_toss(session, owner)) return match_outcome::refused;
    if (status s = engine::load_sides(state, session.game.teams_folder); !s) {
        show_message(owner, from_cp1252(s.message()), "Error");
        return match_outcome::refused;
    }
    return start_match(session, owner);
}

}  // namespace bail::ui
