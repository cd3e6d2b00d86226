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
class QPushButton;
class QScrollBar;

namespace bail::ui {

class aggression_dialog : public modal_dialog {
    Q_OBJECT
public:
    // The banner and the innings line, for the side batting now under its
    // abbreviation.
    aggression_dialog(const engine::match_state& state, const QString& abbreviation, QWidget* parent = nullptr);

    // The batsman in `slot` (0: the lower batting position), at `level`.
    void prepare_batsman(const engine::match_state& state, int slot, int level);
    // The bowler in `slot` (0: bowling now), at `level`.
    void prepare_bowler(const engine::match_state& state, int slot, int level);

    int level() const;  // the scroll bar, 1 to 5
    int slot() const { return slot_; }
    bool for_bowler() const { return for_bowler_; }

private:
    int slot_ = 0;
    bool for_bowler_ = false;

    QLabel* name_label_;
    // The four rows: captions ("Runs", "Balls", "SR", "Settled  :" for a
    // batsman; "Overs", "Mdns", "Runs", "Wkts" for a bowler) and values.
    std::array<QLabel*, 4> row_captions_{};
    std::array<QLabel*, 4> row_values_{};
    QLabel* innings_label_;
    QLabel* defensive_label_;   // "Def."
    QLabel* aggressive_label_;  // "Agg."
    QFrame* settled_track_;
    QFrame* settled_bar_;
    QScrollBar* level_bar_;
    QPushButton* batsman_ok_button_;
    QPushButton* bowler_ok_button_;
};

}  // namespace bail::ui
