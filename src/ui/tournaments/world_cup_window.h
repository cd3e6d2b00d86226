// The world cup: the set-up window `world_cup_window` ("World Cup"), whose OK plays
// the whole world cup, the tables window `wcsstab` ("World Cup Tables") and
// the fixtures window `wc_fix` ("World Cup Fixtures").
//
// world_cup_window exists once: after a completed world cup it stays loaded and
// hidden, so that the next "World Cup" shows it again as it was; Cancel, a
// world cup given up, or a database with fewer than ten teams unload it, and
// after a change of database the next "World Cup" loads it afresh.
// Opened from the menu's "World Cup" with open_world_cup().
#pragma once

#include <array>

#include "ui/common/modal_dialog.h"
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

    void Command1_Click();  // the world cup
    void Command2_Click();  // Cancel

    // True when loading found fewer than ten teams; the window is then not shown.
    bool refused() const { return refused_; }
    // True once the window is to be unloaded (Cancel, a world cup given up).
    bool unload_requested() const { return unload_requested_; }
    // The database the team lists were read from.
    const settings::database_paths& loaded_on() const { return loaded_on_; }

    // Set by the fixtures window's "Quit World Cup".
    bool wc_quit = false;

    std::array<QLabel*, 4> Label1{};      // "Group A", the note, (unused), "Select Host nation(s) :"
    QLabel* Label2;                       // "Group B"
    std::array<QComboBox*, 5> Combo1{};   // group A, positions 1 to 5
    std::array<QComboBox*, 5> Combo2{};   // group B
    std::array<QCheckBox*, 5> Check1{};   // a person captains that team of group A
    std::array<QCheckBox*, 5> Check2{};
    std::array<QComboBox*, 3> Combo3{};   // host nations
    QComboBox* Combo4;                    // the venue list, never shown
    QFrame* Shape1;
    QLabel* Image1;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void reject() override { Command2_Click(); }

private:
    void Form_Load();
    tournament_session& session_;
    QWidget* message_owner_;
    settings::database_paths loaded_on_;
    bool refused_ = false;
    bool unload_requested_ = false;
};

class wcsstab : public modal_dialog {
    Q_OBJECT
public:
    explicit wcsstab(tournament_session& session, QWidget* parent = nullptr);

    void Command1_Click() { accept(); }

    // Label1 .. Label7 at indexes 0 to 24 (Label2 .. Label7 up to 18).
    std::array<QLabel*, 25> Label1{};
    std::array<QLabel*, 19> Label2{}, Label3{}, Label4{}, Label5{}, Label6{}, Label7{};
    QLabel* Label8;  // "World Cup winners : "
    QPushButton* Command1;
    QLabel* Image1;

private:
    void Form_Load();
    tournament_session& session_;
};

class wc_fix : public modal_dialog {
    Q_OBJECT
public:
    wc_fix(tournament_session& session, world_cup_window& cup, QWidget* parent = nullptr);

    void VScroll1_Change();
    void Command1_Click() { accept(); }  // "Play Next Match"
    void Command2_Click();               // "World Cup Tables"
    void Command3_Click();               // "Quit World Cup"

    int next_match() const { return next_match_; }

    // Row k (1 to 10) at index k; index 0 is unused.
    std::array<QLabel*, 11> Label6{};  // "Gr A Mt 7"
    std::array<QLabel*, 11> Label1{};  // team A
    std::array<QLabel*, 11> Label8{};  // "vs"
    std::array<QLabel*, 11> Label2{};  // team B
    std::array<QLabel*, 11> Label7{};  // "@"
    std::array<QLabel*, 11> Label3{};  // venue
    std::array<QLabel*, 11> Label4{};  // result
    std::array<QLabel*, 5> Label9{};   // headings
    QScrollBar* VScroll1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QLabel* Image1;

private:
    void Form_Load();
    void standard_colours();
    void fill_rows();
    tournament_session& session_;
    world_cup_window& cup_;
    int next_match_ = 0;
};

// The one world cup window: made (and loaded) on first use, and loaded
// afresh when the current database is no longer the one it was loaded on;
// null when its loading refused (fewer than ten teams, after the message,
// owned by `owner`).
world_cup_window* load_world_cup_window(tournament_session& session, QWidget* owner);
world_cup_window* loaded_world_cup_window();
void unload_world_cup_window();

// The menu's "World Cup": world_cup_window modally, owned by the menu.
void open_world_cup(tournament_session& session, QWidget* menu);

}  // namespace bail::ui
