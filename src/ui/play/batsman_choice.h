// "Select Next Batsman": a person chooses an opener or the next batsman of
// his side and that batsman's aggression level. One row per batting
// position; the batsmen already in (out or at the crease) are greyed out.
// The window only takes the choice: after OK the caller reads `pick()` and
// the engine moves the chosen batsman up the order and sets the levels.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/engine/match_host.h"
#include "core/engine/match_state.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/match_screen_links.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace bail::ui {

class batsman_choice : public modal_dialog {
    Q_OBJECT
public:
    // The batting side's eleven in batting order; a row is enabled when
    // `selectable(position)` says so.
    batsman_choice(const engine::match_state& state, const std::function<bool(int)>& selectable,
             QWidget* parent = nullptr);

    // After OK: the row chosen (0 when none was selected: the next batsman
    // in the order comes in) and the level of the scroll bar.
    engine::batsman_pick pick() const { return pick_; }

    // The career profile a double-click on a row opens; none: "Player
    // records not available".
    void set_profile_opener(profile_opener opener) { open_profile_ = std::move(opener); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_ok();
    // A double-click on a row opens the batsman's career profile.
    void on_row_double_click(int position);

    profile_opener open_profile_;
    std::string team_;
    std::array<std::string, 12> names_;
    QButtonGroup* group_;
    engine::batsman_pick pick_;

    std::array<QRadioButton*, 12> batsman_rows_{};  // positions 1 to 11
    std::array<QLabel*, 12> skill_labels_{};        // the batting average
    QScrollBar* level_bar_;                         // the level: 1 at the top, 5 at the bottom
    QLabel* batsmen_heading_;                       // " Batsmen"
    QLabel* skill_heading_;                         // " Skill"
    QLabel* level_heading_;                         // " Individual Agg."
    QLabel* defensive_label_;                       // "Defensive"
    QLabel* aggressive_label_;                      // "Aggressive"
    QPushButton* ok_button_;
};

}  // namespace bail::ui
