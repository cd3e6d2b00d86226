#include "ui/tournaments/tournament_session.h"

#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

#include "core/database/teams_file.h"
#include "core/tournaments/sides.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/match_setup_window.h"

namespace bail::ui {

namespace {

constexpr int stored_name_role = Qt::UserRole + 1;

// Selects the entry with exactly this stored name, as setting a list's text
// does; false when the list has no such entry.
bool select_name(QComboBox& list, const std::string& name) {
    const QByteArray key = QByteArray::fromStdString(name);
    for (int i = 0; i < list.count(); ++i) {
        const QVariant v = list.itemData(i, stored_name_role);
        const bool same = v.isValid() ? v.toByteArray() == key : list.itemText(i) == from_cp1252(name);
        if (same) {
            list.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

}  // namespace

void play_fixture_window(tournament_session& session, const tournaments::fixture& f, QDialog& tournament_window) {
    // 1. The set-up window, loaded only when it is not loaded yet on the
    //    current database.
    match_setup_window* w = &load_match_setup_window(session.play);
    // 2. The two teams. A window loaded before the teams file was edited may
    //    not list them; it is then loaded afresh from the file.
    if (!select_name(*w->Combo1, f.team1) || !select_name(*w->Combo2, f.team2)) {
        unload_match_setup_window();
        w = &load_match_setup_window(session.play);
        if (!select_name(*w->Combo1, f.team1) || !select_name(*w->Combo2, f.team2)) {
            show_message(&tournament_window,
                         from_cp1252(f.team1 + " or " + f.team2 + " is not a team of the current database."),
                         "Error");
            return;  // nothing played: the tournament ends there
        }
    }
    // 3. The venue, added to the ground list and selected.
    w->Combo3->addItem(from_cp1252(f.venue));
    w->Combo3->setItemData(w->Combo3->count() - 1, QByteArray::fromStdString(f.venue), stored_name_role);
    w->Combo3->setCurrentIndex(w->Combo3->count() - 1);
    // 4. Who captains each side, in this order.
    w->Option1[0]->setChecked(f.side1.cpu);
    w->Option1[1]->setChecked(f.side1.human);
    w->Option3[0]->setChecked(f.side2.cpu);
    w->Option3[1]->setChecked(f.side2.human);
    // 5. The tournament's window hides until the tournament ends.
    tournament_window.hide();
    // 6. The match, from the set-up window's OK to the end of the match.
    w->Command1_Click();
}

tournaments::tournament_context tournament_context_for(tournament_session& session, QDialog& tournament_window) {
    return {session.play.state, session.play.random, [&session, &tournament_window](const tournaments::fixture& f) {
                play_fixture_window(session, f, tournament_window);
            }};
}

bool load_team_table(tournament_session& session, QWidget* owner) {
    auto& setup = session.play.state.setup;
    setup.db_teams.clear();
    setup.team_count = 0;
    auto teams = db::read_game_teams(session.play.game.paths.team_path);
    if (!teams) {
        show_message(owner, from_cp1252(teams.message()), "Error");
        return false;
    }
    setup.db_teams = std::move(*teams);
    setup.team_count = static_cast<std::int16_t>(setup.db_teams.size());
    return true;
}

bool refuse_sides(const tournament_session& session, const std::vector<std::string>& chosen, QWidget* owner) {
    const auto why = tournaments::chosen_sides_refusal(session.play.state.setup.db_teams, chosen);
    if (why) show_message(owner, from_cp1252(*why), "Error");
    return why.has_value();
}

void fill_team_list(const tournament_session& session, QComboBox& list) {
    for (const db::team_rec& t : session.play.state.setup.db_teams) {
        list.addItem(from_cp1252(t.name));
        list.setItemData(list.count() - 1, QByteArray::fromStdString(t.name), stored_name_role);
    }
}

void select_entry(QComboBox& list, int index) {
    if (index >= 0 && index < list.count()) list.setCurrentIndex(index);
}

std::string selected_name(const QComboBox& list) {
    if (list.currentIndex() < 0) return {};
    const QVariant v = list.currentData(stored_name_role);
    if (v.isValid()) return v.toByteArray().toStdString();
    return to_cp1252(list.currentText()).value_or(std::string{});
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
