// "Change Bowler": a person chooses an opening bowler or the bowler of the
// coming over. One row per player of the bowling eleven with his skill and
// runs per over; the bowler at the other end and the wicket-keepers are
// greyed out. Three OK buttons lie on one spot, one for each use; the window
// shows the one for its use. OK takes only a selected row that is enabled;
// after it the caller reads `choice()`.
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

namespace bail::ui {

class bowler_choice : public modal_dialog {
    Q_OBJECT
public:
    // Form_Load: the bowling eleven; a row is enabled when
    // `selectable(number)` says so; the row of `bowler` is selected.
    // `use` shows its OK button (Command1 a change, Command2 the first
    // opening bowler, Command3 the second).
    bowler_choice(const engine::match_state& state, engine::bowler_dialog use,
              const std::function<bool(int)>& selectable, QWidget* parent = nullptr);

    // After OK: the bowling-side number chosen.
    int choice() const { return choice_; }

    std::array<QRadioButton*, 12> Option1{};  // rows 1 to 11
    std::array<QLabel*, 12> Label1{};         // "Skill"
    std::array<QLabel*, 12> Label2{};         // "R.P.O"
    QPushButton* Command1;                    // OK of a change during the innings
    QPushButton* Command2;                    // OK of the first opening bowler
    QPushButton* Command3;                    // OK of the second opening bowler

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_DblClick(int index);

    // The career profile a double-click on a row opens; none: "Player
    // records not available".
    void set_profile_opener(profile_opener opener) { open_profile_ = std::move(opener); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_choice();

    profile_opener open_profile_;
    std::string team_;
    std::array<std::string, 12> names_;
    QButtonGroup* group_;
    int choice_ = 0;
};

}  // namespace bail::ui
