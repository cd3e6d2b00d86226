// The world cup: the set-up window `world_cup_window` ("World Cup"), whose OK
// plays the whole world cup, the tables window `world_cup_tables_window`
// ("World Cup Tables") and the fixtures window `world_cup_fixtures_window`
// ("World Cup Fixtures").
//
// The session keeps one world_cup_window: after a completed world cup it
// stays loaded and hidden, so that the next "World Cup" shows it again as it
// was; Cancel, a world cup given up, or a database with fewer than ten teams
// unload it, and after a change of database the next "World Cup" loads it
// afresh. Opened from the menu's "World Cup" with open_world_cup().
#pragma once

#include <array>
#include <vector>

#include "ui/common/modal_dialog.h"
#include "ui/tournaments/tournament_look.h"
#include "ui/tournaments/tournament_session.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace bail::ui {

class world_cup_window : public modal_dialog {
    Q_OBJECT
public:
    // `message_owner` owns the message of a loading that refuses.
    explicit world_cup_window(tournament_session& session, QWidget* message_owner = nullptr);

    // True when loading found fewer than ten teams; the window is then not shown.
    bool refused() const { return refused_; }
    // True once the window is to be unloaded (Cancel, a world cup given up).
    bool unload_requested() const { return unload_requested_; }
    // The database the team lists were read from.
    const settings::database_paths& loaded_on() const { return loaded_on_; }
    // True once "Quit World Cup" has been chosen in the fixtures window of
    // the world cup being played.
    bool quit_chosen() const { return quit_chosen_; }

protected:
    void reject() override { on_cancel(); }

private:
    // A place in a group: the team, and whether a person captains it.
    struct group_place {
        QCheckBox* human_box;
        QComboBox* team_list;
    };

    void load();
    // Lists the teams and chooses the default groups and host.
    void list_teams(const std::vector<db::team_rec>& teams);
    // Lists `teams` again after OK refused, keeping each choice where it
    // stands (or, moved, by its name).
    void relist_teams(const std::vector<db::team_rec>& teams);
    void on_ok();  // plays the world cup
    void on_cancel();

    tournament_session& session_;
    QWidget* message_owner_;
    settings::database_paths loaded_on_;
    bool refused_ = false;
    bool unload_requested_ = false;
    bool quit_chosen_ = false;

    QFrame* groups_frame_;
    QLabel* group_a_caption_;  // "Group A"
    QLabel* group_b_caption_;  // "Group B"
    std::array<group_place, 5> group_a_{};
    std::array<group_place, 5> group_b_{};
    QLabel* note_label_;     // "Note: Select all the human controlled teams."
    QLabel* hosts_caption_;  // "Select Host nation(s) :"
    std::array<QComboBox*, 3> host_lists_{};
    QPushButton* ok_button_;
    QPushButton* cancel_button_;
};

class world_cup_tables_window : public modal_dialog {
    Q_OBJECT
public:
    explicit world_cup_tables_window(tournament_session& session, QWidget* parent = nullptr);

private:
    // A points table: its title, the headings of its figures, a line a team.
    struct points_table {
        QLabel* title = nullptr;
        table_line headings;  // no team heading
        std::vector<table_line> rows;
    };
    // A knock-out match: its caption ("Semi Final 1 :") and its result.
    struct knockout_line {
        QLabel* caption = nullptr;
        QLabel* result = nullptr;
    };

    void load();

    tournament_session& session_;
    points_table group_a_;
    points_table group_b_;
    points_table super_six_;
    std::array<knockout_line, 3> knockouts_{};  // the two semi-finals, the final
    QLabel* winners_label_;                     // "World Cup winners : "
    QPushButton* ok_button_;
};

class world_cup_fixtures_window : public modal_dialog {
    Q_OBJECT
public:
    explicit world_cup_fixtures_window(tournament_session& session, QWidget* parent = nullptr);

    // The fixture to be played next (1 to 29).
    int next_match() const { return next_match_; }

signals:
    // "Quit World Cup": the world cup is given up.
    void quit_chosen();

private:
    // A row of the list: "Gr A Mt 7", team A, "vs", team B, "@", venue, result.
    struct fixture_line {
        QLabel* match;
        QLabel* team_a;
        QLabel* vs;
        QLabel* team_b;
        QLabel* at;
        QLabel* venue;
        QLabel* result;
    };

    // The labels of a row in the list's column order.
    static constexpr QLabel* fixture_line::*columns[] = {
        &fixture_line::match, &fixture_line::team_a, &fixture_line::vs,     &fixture_line::team_b,
        &fixture_line::at,    &fixture_line::venue,  &fixture_line::result,
    };

    void load();
    void standard_colours();
    void fill_rows();
    void on_tables();
    void on_quit();

    tournament_session& session_;
    int next_match_ = 0;
    std::array<fixture_line, 10> rows_{};  // the ten rows shown, top to bottom
    QScrollBar* fixtures_scroll_;          // the fixture shown in the top row
    QPushButton* next_match_button_;       // "Play Next Match"
    QPushButton* tables_button_;           // "World Cup Tables"
    QPushButton* quit_button_;             // "Quit World Cup"
};

// The session's world cup window: made (and loaded) on first use, and loaded
// afresh when the current database is no longer the one it was loaded on;
// null when its loading refused (fewer than ten teams, after the message,
// owned by `owner`).
world_cup_window* load_world_cup_window(tournament_session& session, QWidget* owner);
world_cup_window* loaded_world_cup_window(const tournament_session& session);
void unload_world_cup_window(tournament_session& session);

// The menu's "World Cup": world_cup_window modally, owned by the menu.
void open_world_cup(tournament_session& session, QWidget* menu);

}  // namespace bail::ui
