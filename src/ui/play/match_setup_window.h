// The match set-up window "New Match": the two teams, who captains each, and
// the ground. Its OK runs the whole match chain (conditions, both team
// selections, the toss, the match) and returns when the match is over. The
// window exists once: after OK it stays loaded and hidden, and the menu and
// the tournaments use the same one (load_match_setup_window); Cancel unloads it, and a
// change of database makes the next use load it afresh.
#pragma once

#include <QTimer>

#include <array>

#include "ui/common/modal_dialog.h"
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

    // OK: the set-up and the match. Callable without the window shown (the
    // tournaments); returns when the match is over, the last result filled.
    void Command1_Click();
    // Cancel: the window is to be unloaded.
    void Command2_Click();
    void Combo1_Click() { groundchg = true; }
    void Combo2_Click() { groundchg = true; }
    void Timer1_Timer();

    // True once Cancel (or the close box) asked for the window to go.
    bool unload_requested() const { return unload_requested_; }
    // The database the lists were read from: their entries carry its
    // record numbers, which mean other teams in any other database.
    const settings::database_paths& loaded_on() const { return loaded_on_; }

    QGroupBox* Frame1;
    QComboBox* Combo1;
    std::array<QRadioButton*, 2> Option1{};  // "CPU", "Human"
    QLabel* Label1;                          // "vs"
    QGroupBox* Frame2;
    QComboBox* Combo2;
    std::array<QRadioButton*, 2> Option3{};
    QLabel* Label2;  // "at"
    QComboBox* Combo3;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Image1;
    QTimer Timer1;

    // A team list changed and the ground list is to be rebuilt.
    bool groundchg = false;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    // Adds a ground name where the list's alphabetical order puts it.
    void add_ground(const QString& name);
    play_session& session_;
    settings::database_paths loaded_on_;
    bool unload_requested_ = false;
};

// The one set-up window: made (and loaded) on first use, and loaded afresh
// when the current database is no longer the one it was loaded on (the
// configuration window changed it), so that its lists are always the
// current database's teams and grounds.
match_setup_window& load_match_setup_window(play_session& session);
// The loaded window, or none.
match_setup_window* loaded_match_setup_window();
// Unloads it (after Cancel); the next use loads it afresh.
void unload_match_setup_window();

// The menu's "New Match": shows the set-up window modally, owned by the
// menu, and unloads it when it was cancelled.
void open_new_match(play_session& session, QWidget* menu);

}  // namespace bail::ui
