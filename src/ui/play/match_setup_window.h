// The match set-up window "New Match": the two teams, who captains each, and
// the ground. Its OK plays the match (play_match) and returns when the match
// is over. The window exists once: after OK it stays loaded and hidden, and
// New Match opens it on the last match played, whether it was asked for here
// or by a tournament (show_request); Cancel unloads it, and a change of
// database makes the next use load it afresh. A kept window may list the
// teams file as it was: OK plays a team only while it still stands where the
// list saw it, and otherwise says why, reads the lists again keeping every
// choice that still stands (the teams where they stand or, moved, by name,
// the ground, who captains), and lets the person choose again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/database/records.h"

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
    // `message_owner` owns the messages of the loading (the window that
    // asked for this one; none: this window).
    explicit match_setup_window(play_session& session, QWidget* message_owner = nullptr);

    // True once Cancel (or the close box) asked for the window to go.
    bool unload_requested() const { return unload_requested_; }
    // The database the lists were read from: their entries carry its
    // positions in the teams file, which mean other teams in any other
    // database.
    const settings::database_paths& loaded_on() const { return loaded_on_; }

    // Shows a match asked for elsewhere (a tournament's last fixture): its
    // teams and captains selected, its ground added to the ground list
    // unless the list has it, and selected. Nothing changes when the lists
    // do not have both teams or the grounds file not the ground.
    void show_request(const match_request& request);

protected:
    void reject() override;

private:
    void on_ok();
    void on_cancel();
    // Lists the teams in both lists and selects the default pair.
    void list_teams(const std::vector<db::team_rec>& teams);
    // After OK refused: reads the teams file again and lists it, keeping the
    // chosen teams where the file still has them and the chosen ground where
    // the new ground list (or, for the same two teams, the grounds file)
    // still has it; a choice that cannot be kept is left unmade. A file that
    // cannot be read changes nothing (OK said why).
    void reload_teams();
    // Rebuilds the ground list for the teams chosen now; the reason when
    // the grounds file cannot be read.
    std::optional<std::string> rebuild_grounds();
    // Adds a stored ground name where the list's alphabetical order puts it.
    void add_ground(const std::string& name);
    // Adds a ground of the grounds file that the list lacks (a tournament's
    // venue), once, and selects it; false when the file has no such ground.
    bool add_venue(const std::string& name);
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
// `owner` owns the messages of a loading.
match_setup_window& load_match_setup_window(play_session& session, QWidget* owner = nullptr);
// The loaded window, or none.
match_setup_window* loaded_match_setup_window(const play_session& session);
// Unloads it (after Cancel); the next use loads it afresh.
void unload_match_setup_window(play_session& session);

// The menu's "New Match": shows the set-up window modally, owned by the
// menu, on the last match asked for since it was last shown, and unloads it
// when it was cancelled.
void open_new_match(play_session& session, QWidget* menu);

}  // namespace bail::ui
