// "Aggression": the person sets the aggression level, 1 (most defensive) to
// 5 (most aggressive), of one of his two batsmen or of one of his two
// bowlers, seeing that player's figures and a line on the state of the
// innings. The caller fills it (`prepare_batsman` or `prepare_bowler`, as
// the match screen's level buttons do), shows it, and after OK reads
// `level()` and `slot()`.
#pragma once

#include <array>

#include "core/engine/match_state.h"
#include "ui/common/modal_dialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace bail::ui {

class aggression_dialog : public modal_dialog {
    Q_OBJECT
public:
    // Form_Load: the banner and the innings line, for the side batting now
    // under its abbreviation.
    aggression_dialog(const engine::match_state& state, const QString& abbreviation, QWidget* parent = nullptr);

    // The batsman in `slot` (0: the lower batting position), at `level`.
    void prepare_batsman(const engine::match_state& state, int slot, int level);
    // The bowler in `slot` (0: bowling now), at `level`.
    void prepare_bowler(const engine::match_state& state, int slot, int level);

    int level() const;  // the scroll bar, 1 to 5
    int slot() const;   // Text1 as a number
    bool for_bowler() const { return for_bowler_; }

    // Label1(0) name; (1), (2), (5), (3) row captions; (6) to (9) values;
    // (4) the innings line; (10) "Def.", (11) "Agg.".
    std::array<QLabel*, 12> Label1{};
    QFrame* Picture1_0;  // the settled bar
    QScrollBar* VScroll1;
    QLineEdit* Text1;       // hidden: the slot
    QPushButton* Command1;  // OK for a batsman
    QPushButton* Command2;  // OK for a bowler

    void Command1_Click();
    void Command2_Click();

private:
    bool for_bowler_ = false;
};

}  // namespace bail::ui
