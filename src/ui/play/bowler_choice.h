// "Change Bowler": a person chooses an opening bowler or the bowler of the
// coming over. One row per player of the bowling eleven with his skill and
// runs per over; the bowler at the other end and the wicket-keepers are
// greyed out. The caller decides what the choice is for (an opening bowler
// or a change) by which rows may be chosen and by the title. OK takes only a
// selected row that is enabled; after it the caller reads `choice()`.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/engine/match_state.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/match_screen_links.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace bail::ui {

class bowler_choice : public modal_dialog {
    Q_OBJECT
public:
    // The bowling eleven; a row is enabled when `selectable(number)` says
    // so. The row of the state's `bowler` starts selected: at a change, the
    // bowler due to bowl the coming over; for the second opening bowler, the
    // first (greyed out, so OK needs another row); for the first, nobody.
    bowler_choice(const engine::match_state& state, const std::function<bool(int)>& selectable,
                  QWidget* parent = nullptr);

    // After OK: the bowling-side number chosen.
    int choice() const { return choice_; }

    // The career profile a double-click on a row opens; none: "Player
    // records not available".
    void set_profile_opener(profile_opener opener) { open_profile_ = std::move(opener); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK: takes a selected row that is enabled.
    void on_ok();
    // A double-click on a row opens the bowler's career profile.
    void on_row_double_click(int number);

    profile_opener open_profile_;
    std::string team_;
    std::array<std::string, 12> names_;
    QButtonGroup* group_;
    int choice_ = 0;

    QLabel* bowler_heading_;         // "Bowler"
    QLabel* skill_heading_;          // "Skill"
    QLabel* runs_per_over_heading_;  // "R.P.O"
    std::array<QRadioButton*, 12> bowler_rows_{};  // numbers 1 to 11
    std::array<QLabel*, 12> skill_labels_{};
    std::array<QLabel*, 12> runs_per_over_labels_{};
    QPushButton* ok_button_;
};

}  // namespace bail::ui
