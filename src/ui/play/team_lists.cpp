/*
 * Reads the teams file and fills combo boxes with its team names, choosing a default team or
 * keeping an earlier choice after a fresh read. Every fill goes through list_entries while a
 * QSignalBlocker is held, so no index-change signal reaches the window and callers act on the new
 * choice themselves. The default and kept positions come from engine functions, and chosen_in
 * reports a list's current position together with its stored name, which refill_team_list passes
 * on to keep the choice.
 */
#include "ui/play/team_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <string>
#include <utility>

#include "core/database/teams_file.h"
#include "core/engine/selection.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

// Clears and rebuilds the list, and keep_stored_name attaches each team's original name bytes to
// the entry just added (index count - 1). A missing choice becomes index -1, so nothing is chosen.
void list_entries(QComboBox& list, const std::vector<db::team_rec>& teams, std::optional<int> chosen) {
    list.clear();
    for (std::size_t j = 0; j < teams.size(); ++j) {
        list.addItem(from_cp1252(teams[j].name));
        keep_stored_name(list, list.count() - 1, teams[j].name);
    }
    list.setCurrentIndex(chosen.value_or(-1));
}

}  // namespace

std::optional<std::vector<db::team_rec>> load_team_table(const play_session& session, QWidget* owner) {
    auto teams = db::read_game_teams(session.game.paths.team_path);
    if (!teams) {
        show_message(owner, error_sentence(from_cp1252(teams.message())), "Error");
        return std::nullopt;
    }
    return std::move(*teams);
}

void fill_team_list(QComboBox& list, const std::vector<db::team_rec>& teams, std::optional<int> wanted) {
    const QSignalBlocker quiet(list);
    const int count = static_cast<int>(teams.size());
    // When no team is wanted, the none is passed straight through and default_position is never
    // called.
    list_entries(list, teams, wanted ? engine::default_position(*wanted, count) : std::nullopt);
}

void fill_team_lists(std::initializer_list<QComboBox*> lists, const std::vector<db::team_rec>& teams,
                     int first_wanted) {
    const auto wanted =
        engine::default_positions(first_wanted, static_cast<int>(lists.size()), static_cast<int>(teams.size()));
    // wanted holds one position per list, so `at` moves on once for each list as it is filled.
    auto at = wanted.begin();
    for (QComboBox* list : lists) {
        const QSignalBlocker quiet(*list);
        list_entries(*list, teams, *at++);
    }
}

bool refill_team_list(QComboBox& list, const std::vector<db::team_rec>& teams) {
    const QSignalBlocker quiet(list);
    // The current choice is read before list_entries clears the list, because clearing loses the
    // current entry.
    const auto kept = engine::kept_position(teams, chosen_in(list));
    list_entries(list, teams, kept);
    return kept.has_value();
}

engine::chosen_side chosen_in(const QComboBox& list) {
    const int at = list.currentIndex();
    return {at < 0 ? std::nullopt : std::optional<int>(at), selected_name(list)};
}

}  // namespace bail::ui
