// The bowling cards: `bowling_cards` shows the innings in play (from the
// scorecard's "Bowling Figures"), `first_innings_bowling_cards` the first innings (from the
// first-innings scorecard's "1st Innings Bowling Figures"). Twins: eleven
// rows, one per player of the bowling side in the side's order, with overs,
// maidens, runs, wickets and runs an over; a player who has not bowled shows
// only his name. Each reads the match state when it opens and changes
// nothing; "OK" closes it.
//
//     show_bowling_card(this, state);               // bowling_cards, owner this
//     show_first_innings_bowling_card(this, state); // first_innings_bowling_cards
#pragma once

#include <array>

#include "core/engine/match_state.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QPushButton;

namespace bail::ui {

class bowling_card_window : public modal_dialog {
    Q_OBJECT
public:
    void Command1_Click() { accept(); }

    QLabel* Image1;
    QLabel* Label6;   // "Bowling Figures"
    QLabel *Label7, *Label8, *Label9, *Label10;  // "Overs", "Mdns", "Runs", "Wkts"
    // Rows 1 to 11 (index 0 unused, except Label11[0], the "R.P.O" heading).
    std::array<QLabel*, 12> Label1{}, Label2{}, Label3{}, Label4{}, Label5{}, Label11{};
    QPushButton* Command1;  // "OK"

protected:
    bowling_card_window(const char* name, const engine::bowling_card& card, QWidget* parent);
};

class bowling_cards : public bowling_card_window {
    Q_OBJECT
public:
    explicit bowling_cards(const engine::match_state& state, QWidget* parent = nullptr);
};

class first_innings_bowling_cards : public bowling_card_window {
    Q_OBJECT
public:
    explicit first_innings_bowling_cards(const engine::match_state& state, QWidget* parent = nullptr);
};

void show_bowling_card(QWidget* owner, const engine::match_state& state);
void show_first_innings_bowling_card(QWidget* owner, const engine::match_state& state);

}  // namespace bail::ui
