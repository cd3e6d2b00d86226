// The team-selection window: one side's squad, a tick box a player, and the
// buttons that pick the eleven (Auto Select, Clear Selection), open the
// side's career lists, and accept. A match shows it once per side, told
// which side it picks: OK writes the eleven to that side's match file
// (team1r.txt for the side listed first, team2r.txt for the second) and
// closes the window; play_match then goes on. It cannot be closed other
// than by its OK.
#pragma once

#include <array>
#include <string>

#include "core/engine/selection.h"
#include "core/engine/toss_rules.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/play_session.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace bail::ui {

class team_selection : public modal_dialog {
    Q_OBJECT
public:
    team_selection(play_session& session, engine::listed_side side, QWidget* parent = nullptr);

    // The side's name and its squad in display order: row i shows player i;
    // the rows of empty slots are hidden.
    void prepare_side(const std::string& team_name, const engine::squad& squad);

    // The ticks of rows 1 to 20 (element i - 1).
    engine::ticks ticked() const;

private:
    // One player's row: his tick box and the five columns beside it.
    struct player_row {
        QCheckBox* player = nullptr;
        QLabel* bat_type = nullptr;
        QLabel* bat_skill = nullptr;
        QLabel* bowler_type = nullptr;
        QLabel* strike_rate = nullptr;
        QLabel* economy = nullptr;
    };

    void on_tick();
    // OK: exactly eleven ticked, written to the side's match file.
    void on_ok();
    void on_auto_select();
    void on_clear_selection();
    // The side's career batting (true) or bowling (false) lists.
    void on_career_lists(bool batting);

    // Ticks or unticks rows by code; each change counts as a click.
    void set_ticks(const engine::ticks& t);
    play_session& session_;
    engine::squad squad_{};
    std::string team_name_;
    // The rows as shown, which Auto Select ranks.
    std::array<engine::selection_row, engine::selection_rows> shown_rows_{};
    engine::listed_side side_;

    QLabel* team_name_label_;
    QLabel* player_heading_;
    QLabel* bat_type_heading_;
    QLabel* bat_skill_heading_;
    QLabel* bowler_type_heading_;
    QLabel* strike_rate_heading_;
    QLabel* economy_heading_;
    std::array<player_row, engine::selection_rows> rows_{};
    QLabel* counter_label_;
    QPushButton* ok_button_;
    QPushButton* auto_select_button_;
    QPushButton* clear_selection_button_;
    QPushButton* career_batting_button_;
    QPushButton* career_bowling_button_;
    QFrame* heading_rule_;
    QFrame* footer_rule_;
};

}  // namespace bail::ui
