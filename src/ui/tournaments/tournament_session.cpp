#include "ui/tournaments/tournament_session.h"

#include <QComboBox>
#include <QDialog>
#include <QSignalBlocker>

#include "core/database/teams_file.h"
#include "core/tournaments/sides.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/play_match.h"

namespace bail::ui {

std::optional<match_request> fixture_request(const std::vector<db::team_rec>& teams, const tournaments::fixture& f) {
    // A fixture plays the first team of each name in the file.
    auto side = [&teams](const std::string& name, const tournaments::captaincy& c) -> std::optional<match_side> {
        const db::team_rec* team = db::find_team(teams, name);
        if (!team) return std::nullopt;
        return match_side{static_cast<int>(team - teams.data()), name, c.cpu};
    };
    auto first = side(f.team1, f.side1), second = side(f.team2, f.side2);
    if (!first || !second) return std::nullopt;
    return match_request{*first, *second, f.venue};
}

engine::match_outcome play_fixture_window(tournament_session& session, const tournaments::fixture& f,
                                          QDialog& tournament_window) {
    // The sides as the teams file holds them now.
    auto teams = db::read_game_teams(session.play.game.paths.team_path);
    if (!teams) {
        show_message(&tournament_window, from_cp1252(teams.message()), "Error");
        return engine::match_outcome::refused;  // nothing played: the tournament ends there
    }
    // The person can no longer choose other teams: the message says why
    // this fixture cannot be played.
    if (auto why = tournaments::fixture_refusal(*teams, f.team1, f.team2)) {
        show_message(&tournament_window, from_cp1252(*why), "Error");
        return engine::match_outcome::refused;
    }
    const std::optional<match_request> request = fixture_request(*teams, f);
    if (!request) return engine::match_outcome::refused;  // (both teams were just found)
    // The tournament's window hides until the tournament ends.
    tournament_window.hide();
    return play_match(session.play, *request, &tournament_window);
}

tournaments::tournament_context tournament_context_for(tournament_session& session, QDialog& tournament_window) {
    return {session.play.state, session.play.random, [&session, &tournament_window](const tournaments::fixture& f) {
                return play_fixture_window(session, f, tournament_window);
            }};
}

bool refuse_sides(const std::vector<db::team_rec>& teams, const std::vector<std::string>& chosen, QWidget* owner) {
    const auto why = tournaments::chosen_sides_refusal(teams, chosen);
    if (why) show_message(owner, from_cp1252(*why), "Error");
    return why.has_value();
}

void fill_team_list(const std::vector<db::team_rec>& teams, QComboBox& list) {
    for (const db::team_rec& t : teams) {
        list.addItem(from_cp1252(t.name));
        keep_stored_name(list, list.count() - 1, t.name);
    }
}

void select_entry(QComboBox& list, int index) {
    if (index >= 0 && index < list.count()) list.setCurrentIndex(index);
}

void refill_team_list(const std::vector<db::team_rec>& teams, QComboBox& list, int index) {
    const QSignalBlocker quiet(list);
    const std::string chosen = selected_name(list);
    list.clear();
    fill_team_list(teams, list);
    if (!chosen.empty() && select_name(list, chosen)) return;
    if (index < 0) list.setCurrentIndex(-1);
    select_entry(list, index);
}

std::vector<db::ground_rec> read_grounds(const tournament_session& session, QWidget* owner) {
    auto grounds = read_match_grounds(session.play.game.paths.ground_path);
    if (!grounds) {
        show_message(owner, from_cp1252(grounds.message()), "Error");
        return {};
    }
    return std::move(*grounds);
}

}  // namespace bail::ui
