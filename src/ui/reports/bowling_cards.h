// The bowling cards: `bowling_cards` shows the innings in play (from the
// scorecard's "Bowling Figures"), `first_innings_bowling_cards` the first innings (from the
// first-innings scorecard's "1st Innings Bowling Figures"). Twins: eleven
// rows, one per player of the bowling side in the side's order, with overs,
// maidens, runs, wickets and runs an over; a player who has not bowled shows
// only his name. Each reads the match state when it opens and changes
// nothing; "OK" closes it.
//
// Object names: row i (1 to 11) "name_i", "overs_i", "maidens_i", "runs_i",
// "wickets_i", "runs_per_over_i"; the headings "title", "overs_heading",
// "maidens_heading", "runs_heading", "wickets_heading", "runs_per_over_heading";
// "ok_button".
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
protected:
    bowling_card_window(const char* name, const engine::bowling_card& card, QWidget* parent);

private:
    // One line of the card, for a player of the bowling side.
    struct bowler_row {
        QLabel* name;
        QLabel* overs;
        QLabel* maidens;
        QLabel* runs;
        QLabel* wickets;
        QLabel* runs_per_over;
    };

    std::array<bowler_row, engine::players_per_side> rows_{};
    QPushButton* ok_button_;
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
