// The bilateral series: the set-up window `series_window` ("New Series") and the
// result window `series_result_window` ("Series Result") shown after every match.
//
// series_window's OK plays the whole series: the window hides itself for the
// first match and closes when the series is over. Opened from the menu's
// "New Series" with open_series().
#pragma once

#include <string>
#include <vector>

#include "ui/common/modal_dialog.h"
#include "ui/tournaments/side_choice.h"
#include "ui/tournaments/tournament_session.h"

class QFrame;
class QLabel;
class QPushButton;

namespace bail::ui {

class series_window : public modal_dialog {
    Q_OBJECT
public:
    // `message_owner` owns the messages of the loading (the window that
    // asked for this one; none: this window).
    explicit series_window(tournament_session& session, QWidget* message_owner = nullptr);

    // The number of matches chosen (1 to 10).
    int matches() const;
    // The grounds of the home team: the venues of the series. Read again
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
    void on_ok();  // plays the series
    void on_cancel();

    tournament_session& session_;
    // Owns the messages: the asking window while this one is built, then this one.
    QWidget* message_owner_;
    std::vector<std::string> venues_;

    side_choice home_;
    QLabel* vs_label_;
    side_choice away_;
    count_choice matches_;  // "No of Matches in Series :"
    QPushButton* ok_button_;
    QPushButton* cancel_button_;
};

class series_result_window : public modal_dialog {
    Q_OBJECT
public:
    explicit series_result_window(tournament_session& session, QWidget* parent = nullptr);

protected:
    // Closing the window is as good as its OK.
    void reject() override { on_ok(); }

private:
    // One played match: where it was played, and its result.
    struct match_row {
        QLabel* venue;
        QLabel* result;
    };

    void load();
    void on_ok();

    tournament_session& session_;
    QLabel* title_label_;
    QFrame* title_line_;
    std::vector<match_row> rows_;
    QFrame* summary_line_;
    QLabel* summary_label_;
    QPushButton* ok_button_;
    QLabel* banner_;
};

// The menu's "New Series": series_window modally, owned by the menu.
void open_series(tournament_session& session, QWidget* menu);

}  // namespace bail::ui
