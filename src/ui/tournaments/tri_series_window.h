// The tri-series: the set-up window `tri_series_window` ("Tri Series") and the table
// window `triserresult` shown after every match, the final included.
//
// tri_series_window's OK plays the whole tri-series: the window hides itself for the
// first match and closes when the final has been played. Opened from the
// menu's "Tri Series" with open_tri_series().
#pragma once

#include <QTimer>

#include <array>

#include "ui/common/modal_dialog.h"
#include "ui/tournaments/tournament_session.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace bail::ui {

class tri_series_window : public modal_dialog {
    Q_OBJECT
public:
    explicit tri_series_window(tournament_session& session, QWidget* parent = nullptr);

    void Combo1_Click() { groundchg = true; }
    void Combo2_Click() { groundchg = true; }
    void Combo3_Click() { groundchg = true; }
    void Timer1_Timer();
    void VScroll1_Change();
    void Command1_Click();  // the tri-series
    void Command2_Click();  // Cancel

    // One league match between two teams of the table, recorded in it;
    // false when the match was left without a result.
    bool run_tri_match(const std::string& tri_team1, const std::string& tri_team2,
                       tournaments::captaincy side1, tournaments::captaincy side2);

    int stages() const;

    QComboBox* Combo1;  // home team
    QGroupBox* Frame1;  // " Home Team "
    std::array<QRadioButton*, 2> Option1{};
    QComboBox* Combo2;  // first away team
    QGroupBox* Frame2;  // " Away Team "
    std::array<QRadioButton*, 2> Option3{};
    QGroupBox* Frame3;  // " Away Team"
    QComboBox* Combo3;  // second away team
    std::array<QRadioButton*, 2> Option2{};
    QLabel* Label3;  // "No. of Round Robin stages:"
    QLineEdit* Text1;
    QScrollBar* VScroll1;  // minus the number of stages, so that the upper arrow raises it
    QComboBox* Combo4;     // the venue list, never shown
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Image1;
    QTimer Timer1;

    bool groundchg = false;

private:
    void Form_Load();
    tournament_session& session_;
};

class triserresult : public modal_dialog {
    Q_OBJECT
public:
    explicit triserresult(tournament_session& session, QWidget* parent = nullptr);

    void Command1_Click() { accept(); }

    // Index 0 the header row, 1 to 3 the table rows.
    std::array<QLabel*, 4> Label1{};   // team
    std::array<QLabel*, 4> Label6{};   // played
    std::array<QLabel*, 4> Label7{};   // won
    std::array<QLabel*, 4> Label8{};   // lost
    std::array<QLabel*, 4> Label9{};   // tied
    std::array<QLabel*, 4> Label10{};  // points
    std::array<QLabel*, 4> Label11{};  // net run rate
    QLabel* Label4_1;                  // title
    std::array<QLabel*, 2> Label5{};   // final line, final result
    std::array<QFrame*, 3> Line{};
    QPushButton* Command1;
    QLabel* Image1;

private:
    void Form_Load();
    tournament_session& session_;
};

// The menu's "Tri Series": tri_series_window modally, owned by the menu.
void open_tri_series(tournament_session& session, QWidget* menu);

}  // namespace bail::ui
