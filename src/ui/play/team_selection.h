// The team-selection window: one side's squad, a tick box a player, and the
// buttons that pick the eleven (Auto Select, Clear Selection), open the
// side's career lists, and accept. The set-up shows it once per side; the
// first side's OK writes team1r.txt, the second side's OK writes team2r.txt
// and then carries the match on (the toss, loading the sides, the match), so
// it returns only when the match is over. It cannot be closed other than by
// its OK.
#pragma once

#include <array>
#include <string>

#include "core/engine/selection.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/play_session.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace bail::ui {

class team_selection : public modal_dialog {
    Q_OBJECT
public:
    explicit team_selection(play_session& session, QWidget* parent = nullptr);

    // The side's name and its squad in display order: row i shows player i;
    // the rows of empty slots are hidden.
    void prepare_side(const std::string& team_name, const engine::squad& squad);

    void Check1_Click();
    void Command1_Click();  // OK of the first side
    void Command2_Click();  // OK of the second side: the toss and the match
    void Command3_Click();  // Auto Select
    void Command4_Click();  // Clear Selection
    void Command5_Click(int index);  // the side's career batting (0) or bowling (1) lists

    // The ticks of rows 1 to 20 (element i - 1).
    engine::ticks ticked() const;

    QLabel* Image1;
    // Label2(0) "Bat Type", (1) to (20) the rows' batting types, (21) the
    // side's name, (22) the counter, (23) " Player".
    std::array<QLabel*, 24> Label2{};
    std::array<QLabel*, 21> Label3{};  // (0) "Bat Skill", rows: batting average
    std::array<QLabel*, 21> Label4{};  // (0) "Bowler type", rows: bowler type
    std::array<QLabel*, 21> Label5{};  // (0) "Bowl SR", rows: strike rate
    std::array<QLabel*, 21> Label6{};  // (0) "Econ.", rows: runs per over
    std::array<QCheckBox*, 21> Check1{};  // rows 1 to 20
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    std::array<QPushButton*, 2> Command5{};
    QFrame* Line1;
    QFrame* Line2;

private:
    void Form_Load();
    // Ticks or unticks rows by code; each change counts as a click.
    void set_ticks(const engine::ticks& t);
    std::array<engine::selection_row, engine::selection_rows> rows() const;
    // Steps 1 to 4 of either OK: false (and nothing written) unless exactly
    // eleven are ticked and the match file is written.
    bool write_side(bool second);

    play_session& session_;
    engine::squad squad_{};
};

// The toss, by the two computer flags: the toss window for a person's side
// (after the computer's announced call when the computer is listed first),
// or the computer's coin between two computer sides without a window. It
// leaves the side batting first in team1r.txt and `batting_team_name`.
void run_toss(play_session& session, QWidget* owner);

// The toss, loading the sides and the match, after the second side's
// eleven is written. `owner` is the window the toss opens over.
void toss_and_play(play_session& session, QWidget* owner);

}  // namespace bail::ui
