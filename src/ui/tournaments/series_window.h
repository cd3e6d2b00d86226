// The bilateral series: the set-up window `series_window` ("New Series") and the
// result window `sri_result` ("Series Result") shown after every match.
//
// series_window's OK plays the whole series: the window hides itself for the
// first match and closes when the series is over. Opened from the menu's
// "New Series" with open_series().
#pragma once

#include <QTimer>

#include <array>
#include <vector>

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

class series_window : public modal_dialog {
    Q_OBJECT
public:
    explicit series_window(tournament_session& session, QWidget* parent = nullptr);

    void Combo1_Click() { groundchg = true; }
    void Combo2_Click() { groundchg = true; }
    void Timer1_Timer();
    void VScroll1_Change();
    void Command1_Click();  // the series
    void Command2_Click();  // Cancel

    // The number of matches the scroll bar stands at (1 to 10).
    int matches() const;

    QComboBox* Combo1;  // home team
    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> Option1{};  // "CPU", "Human"
    QLabel* Label1;                          // "vs"
    QComboBox* Combo2;                       // away team
    QGroupBox* Frame2;
    std::array<QRadioButton*, 2> Option3{};
    QLabel* Label3;  // "No of Matches in Series :"
    QLineEdit* Text1;
    // Runs from 10 at its upper end to 1 at its lower end: its value is
    // minus the number of matches, so that the upper arrow raises it.
    QScrollBar* VScroll1;
    QComboBox* Combo3;  // the venue list, never shown
    QLabel* Label2;     // "at", never shown
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Image1;
    QTimer Timer1;

    bool groundchg = false;

private:
    void Form_Load();
    tournament_session& session_;
};

class sri_result : public modal_dialog {
    Q_OBJECT
public:
    explicit sri_result(tournament_session& session, QWidget* parent = nullptr);

    void Command1_Click();

    QLabel* Label4_1;  // title
    QFrame* Line1;
    QLabel* Label1_0;  // templates of the two columns, never shown
    QLabel* Label2_0;
    std::vector<QLabel*> Label1;  // row i (from 1) is Label1[i - 1]
    std::vector<QLabel*> Label2;
    QFrame* Line2;
    QLabel* Label4_0;  // summary
    QPushButton* Command1;
    QLabel* Image1;

protected:
    // Closing the window is as good as its OK.
    void reject() override { Command1_Click(); }

private:
    void Form_Load();
    tournament_session& session_;
};

// The menu's "New Series": series_window modally, owned by the menu.
void open_series(tournament_session& session, QWidget* menu);

}  // namespace bail::ui
