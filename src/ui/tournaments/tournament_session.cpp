#include "ui/tournaments/tournament_session.h"

#include <QComboBox>
#include <QDialog>

#include "core/database/teams_file.h"
#include "core/tournaments/sides.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/match_setup_window.h"
#include "ui/play/play_match.h"

namespace bail::ui {

void play_fixture_window(tournament_session& session, const tournaments::fixture& f, QDialog& tournament_window) {
    // The fixture's sides and captains, chosen in the set-up window as New
    // Match then shows them. A window loaded before the teams file was
    // edited may not list them; it is then loaded afresh from the file.
    auto choose = [&] {
        return load_match_setup_window(session.play)
            .choose_fixture(f.team1, f.side1.cpu, f.side1.human, f.team2, f.side2.cpu, f.side2.human);
    };
    std::optional<match_request> request = choose();
    if (!request) {
        unload_match_setup_window(session.play);
        request = choose();
        if (!request) {
            show_message(&tournament_window,
                         from_cp1252(f.team1 + " or " + f.team2 + " is not a team of the current database."),
                         "Error");
            return;  // nothing played: the tournament ends there
        }
    }
    request->ground = f.venue;
    // The tournament's window hides until the tournament ends.
    tournament_window.hide();
    play_match(session.play, *request, &tournament_window);
}

tournaments::tournament_context tournament_context_for(tournament_session& session, QDialog& tournament_window) {
    return {session.play.state, session.play.random, [&session, &tournament_window](const tournaments::fixture& f) {
                play_fixture_window(session, f, tournament_window);
            }};
}

bool refuse_sides(const tournament_session& session, const std::vector<std::string>& chosen, QWidget* owner) {
    const auto why = tournaments::chosen_sides_refusal(session.play.state.setup.db_teams, chosen);
    if (why) show_message(owner, from_cp1252(*why), "Error");
    return why.has_value();
}

void fill_team_list(const tournament_session& session, QComboBox& list) {
    for (const db::team_rec& t : session.play.state.setup.db_teams) {
        list.addItem(from_cp1252(t.name));
        keep_stored_name(list, list.count() - 1, t.name);
    }
}

void select_entry(QComboBox& list, int index) {
    if (index >= 0 && index < list.count()) list.setCurrentIndex(index);
}

std::vector<db::ground_rec> read_grounds(const tournament_session& session, QWidget* owner) {
    auto grounds = db::list_grounds(session.play.game.paths.ground_path);
    if (!grounds) {
        show_message(owner, from_cp1252(grounds.message()), "Error");
        return {};
    }
    return std::move(*grounds);
}

}  // namespace bail::ui
