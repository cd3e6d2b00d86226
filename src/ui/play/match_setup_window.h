// The match set-up window "New Match": the two teams, who captains each, and
// the ground. Its OK plays the match (play_match) and returns when the match
// is over. The window exists once: after OK it stays loaded and hidden, and
// a tournament fixture shows its sides and captains in it, so that New Match
// opens on the last match's choices (load_match_setup_window); Cancel
// unloads it, and a change of database makes the next use load it afresh.
#pragma once

#include <optional>
#include <string>

#include "ui/common/modal_dialog.h"
#include "ui/play/play_match.h"
#include "ui/play/play_session.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace bail::ui {

class match_setup_window : public modal_dialog {
    Q_OBJECT
public:
    explicit match_setup_window(play_session& session, QWidget* parent = nullptr);

    // True once Cancel (or the close box) asked for the window to go.
    bool unload_requested() const { return unload_requested_; }
    // The database the lists were read from: their entries carry its
    // positions in the teams file, which mean other teams in any other
    // database.
    const settings::database_paths& loaded_on() const { return loaded_on_; }

    // A tournament fixture: selects the two teams by their stored names and
    // who captains each, as the person would, and returns the match they
    // make (without a ground); none when the lists do not have both teams.
    std::optional<match_request> choose_fixture(const std::string& first_team, bool first_cpu, bool first_human,
                                                const std::string& second_team, bool second_cpu, bool second_human);

protected:
    void reject() override;

private:
    void on_ok();
    void on_cancel();
    // Reads the teams into both lists and selects the default pair.
    void load_teams();
    // Rebuilds the ground list for the teams chosen now.
    void rebuild_grounds();
    // Adds a ground name where the list's alphabetical order puts it.
    void add_ground(const QString& name);
    // The match the lists and options describe.
    match_request request() const;

    play_session& session_;
    settings::database_paths loaded_on_;
    bool unload_requested_ = false;

    // One side's frame: its team list and who captains it.
    struct team_box {
        QGroupBox* box;
        QComboBox* list;
        QRadioButton* cpu_button;
        QRadioButton* human_button;
    };
    // The frame at `top` (twips), its controls named "<side>_team_box",
    // "<side>_team_list", "<side>_cpu_button" and "<side>_human_button".
    team_box make_team_box(const QString& side, const QString& caption, int top);

    team_box first_;
    QLabel* vs_label_;
    team_box second_;
    QLabel* at_label_;
    QComboBox* ground_list_;
    QPushButton* ok_button_;
    QPushButton* cancel_button_;
};

// The one set-up window: made (and loaded) on first use, and loaded afresh
// when the current database is no longer the one it was loaded on (the
// configuration window changed it), so that its lists are always the
// current database's teams and grounds.
match_setup_window& load_match_setup_window(play_session& session);
// The loaded window, or none.
match_setup_window* loaded_match_setup_window(const play_session& session);
// Unloads it (after Cancel); the next use loads it afresh.
void unload_match_setup_window(play_session& session);

// Reads the current database's teams into the shared team table (emptied
// first), for the set-up window and the tournaments' set-up windows. Shows
// the reason and returns false when the teams file cannot be read.
bool load_team_table(play_session& session, QWidget* owner);

// The menu's "New Match": shows the set-up window modally, owned by the
// menu, and unloads it when it was cancelled.
void open_new_match(play_session& session, QWidget* menu);

}  // namespace bail::ui
