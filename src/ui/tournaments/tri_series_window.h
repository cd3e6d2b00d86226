// The tri-series: the set-up window `tri_series_window` ("Tri Series") and the
// table window `tri_series_table_window` shown after every match, the final
// included.
//
// tri_series_window's OK plays the whole tri-series: the window hides itself
// for the first match and closes when the final has been played. Opened from
// the menu's "Tri Series" with open_tri_series().
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/common/modal_dialog.h"
#include "ui/tournaments/side_choice.h"
#include "ui/tournaments/tournament_look.h"
#include "ui/tournaments/tournament_session.h"

class QFrame;
class QLabel;
class QPushButton;

namespace bail::ui {

class tri_series_window : public modal_dialog {
    Q_OBJECT
public:
    // `message_owner` owns the messages of the loading (the window that
    // asked for this one; none: this window).
    explicit tri_series_window(tournament_session& session, QWidget* message_owner = nullptr);

    // The number of round robin stages chosen (1 to 5).
    int stages() const;
    // The grounds of the home team: the venues of the tri-series. Read again
    // whenever another home team is chosen, and at OK, which plays at them
    // as the grounds file holds them then.
    const std::vector<std::string>& venues() const { return venues_; }

private:
    // Lists the teams and chooses the default sides.
    void load();
    // Lists `teams` again after OK refused, keeping each side chosen where
    // it stands (or, moved, by its name).
    void relist_teams(const std::vector<db::team_rec>& teams);
    void on_home_team_changed();
    void on_ok();  // plays the tri-series
    void on_cancel();

    tournament_session& session_;
    // Owns the messages: the asking window while this one is built, then this one.
    QWidget* message_owner_;
    std::vector<std::string> venues_;

    side_choice home_;
    side_choice first_away_;
    side_choice second_away_;
    count_choice stages_;  // "No. of Round Robin stages:"
    QPushButton* ok_button_;
    QPushButton* cancel_button_;
};

class tri_series_table_window : public modal_dialog {
    Q_OBJECT
public:
    explicit tri_series_table_window(tournament_session& session, QWidget* parent = nullptr);

private:
    void load();

    tournament_session& session_;
    QLabel* title_label_;
    QFrame* title_line_;
    table_line headings_{};
    std::array<table_line, 3> rows_{};  // in the table's order
    QFrame* table_line_;
    QLabel* final_fixture_label_;  // the final's two teams, once they are known
    QLabel* final_result_label_;
    QFrame* final_line_;
    QPushButton* ok_button_;
};

// The menu's "Tri Series": tri_series_window modally, owned by the menu.
void open_tri_series(tournament_session& session, QWidget* menu);

}  // namespace bail::ui
