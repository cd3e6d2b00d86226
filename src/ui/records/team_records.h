// `team_records` ("Team Records"): one team of the records book, chosen in a
// list: its results at home, away and in all with their success
// percentages, its four record totals, its world ranking, and its best
// players from the career statistics.
//
// The records book is read once, while the window loads. A choice in the
// list only raises `team_changed`; the 50 ms timer notices it and refreshes
// the window, reading the career statistics afresh each time. "OK" closes
// it.
#pragma once

#include <QLabel>

#include <array>
#include <vector>

#include "core/records/rankings.h"
#include "core/records/records_book.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QComboBox;
class QPushButton;
class QTimer;

namespace bail::ui {

class team_records : public record_window {
    Q_OBJECT
public:
    explicit team_records(const settings::game_settings& game, QWidget* parent = nullptr);

    void Combo1_Click();  // a choice in the list, by the person or by code
    void Timer1_Timer();  // every 50 ms: refreshes after a choice

    bool team_changed() const { return team_changed_; }

    QLabel* Label14;  // "Select Team:"
    QComboBox* Combo1;
    QLabel* Label1;                    // "Home"
    QLabel* Label2;                    // "Away"
    QLabel* Label3;                    // "Total"
    std::array<QLabel*, 5> Label4{};   // "Played", "Won", "Lost", "Tied", "Success %"
    std::array<QLabel*, 5> Label5{};   // the home row
    std::array<QLabel*, 5> Label6{};   // the away row
    std::array<QLabel*, 5> Label7{};   // the total row
    std::array<QLabel*, 5> Label12{};  // [0] highest for, [1] highest against, [2] world ranking,
                                       // [3] "Total Records", [4] "Individual  Records"
    std::array<QLabel*, 2> Label13{};  // [0] lowest for, [1] lowest against
    std::array<QLabel*, 5> Label8{};   // [0] "Highest total for :"; [1] highest score, [2] best
                                       // bowling, [3] most runs, [4] most wickets
    QLabel* Label9;                    // "Lowest total for :"
    QLabel* Label10;                   // "Highest total against :"
    QLabel* Label11;                   // "Lowest total against :"
    QLabel* Label15;                   // "Most Wickets:"
    QLabel* Label16;                   // "Best Bowling:"
    QLabel* Label17;                   // "Most Runs:"
    QLabel* Label18;                   // "Highest Score:"
    QLabel* Image1;
    QPushButton* Command1;
    QTimer* Timer1;

private:
    void Form_Load();
    void refresh();

    const settings::game_settings& game_;
    records::records_book book_;
    std::vector<records::ranking_entry> ranking_;
    bool team_changed_ = false;
    bool career_error_shown_ = false;
};

}  // namespace bail::ui
