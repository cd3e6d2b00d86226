// The team lists of the set-up windows (New Match, New Series, Tri Series,
// World Cup): one way to read the teams file for them, to list it, and to
// list it again after the file changed behind a window, keeping each choice
// where it stands (or, moved, by its name). A choice that cannot be kept
// (its team is gone) is left unmade, so that OK asks for a team rather than
// play one nobody chose. An entry's position in its list is the team's place
// in the teams file.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/database/records.h"
#include "core/engine/selection.h"
#include "ui/play/play_session.h"

class QComboBox;
class QWidget;

namespace bail::ui {

// The current database's teams as the teams file holds them now. Nothing,
// after the reason (owned by `owner`), when the teams file is missing or
// cannot be read.
std::optional<std::vector<db::team_rec>> load_team_table(const play_session& session, QWidget* owner);

// Lists `teams` in file order, each entry carrying the name's stored bytes,
// and chooses the team at `wanted` (from 0), or the last team when the file has
// fewer; no team when `wanted` is none or the file has no teams. The list's
// signals are held back: the caller acts on the new choice.
void fill_team_list(QComboBox& list, const std::vector<db::team_rec>& teams, std::optional<int> wanted);

// Lists `teams` in each of `lists`, the first choosing the team at
// `first_wanted`, each next one the team after; where the file holds fewer,
// its last teams, different ones while there are enough.
void fill_team_lists(std::initializer_list<QComboBox*> lists, const std::vector<db::team_rec>& teams,
                     int first_wanted);

// Lists `teams` again, keeping the team chosen (engine::kept_position);
// where the file no longer holds it, or the list had no choice, the list is
// left without one.
// The signals are held back as above. True when the list has a choice.
bool refill_team_list(QComboBox& list, const std::vector<db::team_rec>& teams);

// The side chosen in a team list: the entry's position and its stored name.
engine::chosen_side chosen_in(const QComboBox& list);

}  // namespace bail::ui
