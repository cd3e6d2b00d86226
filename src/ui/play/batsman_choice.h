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
    // Form_Load: the batting side's eleven in batting order; a row is
    // enabled when `selectable(position)` says so.
    batsman_choice(const engine::match_state& state, const std::function<bool(int)>& selectable,
             QWidget* parent = nullptr);

    // After OK: the row chosen (0 when none was selected: the next batsman
    // in the order comes in) and the level of the scroll bar.
    engine::batsman_pick pick() const { return pick_; }

    std::array<QRadioButton*, 12> Option1{};  // rows 1 to 11
    std::array<QLabel*, 12> Label1{};         // " Skill": the batting average
    QScrollBar* VScroll1;                     // the level: 1 at the top, 5 at the bottom
    std::array<QLabel*, 5> Label2{};          // "Defensive", "Aggressive" and the headings
    QPushButton* Command1;                    // "OK"

    void Command1_Click();
    // A double-click on a row opens the batsman's career profile.
    void Option1_DblClick(int index);

    // The career profile a double-click on a row opens; none: "Player
    // records not available".
    void set_profile_opener(profile_opener opener) { open_profile_ = std::move(opener); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    profile_opener open_profile_;
    std::string team_;
    std::array<std::string, 12> names_;
    QButtonGroup* group_;
    engine::batsman_pick pick_;
};

}  // namespace bail::ui
