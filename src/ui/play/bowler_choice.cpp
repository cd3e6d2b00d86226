/*
 * Builds the "Change Bowler" dialog from the match state, with one radio row for each number from
 * 1 to players_per_side of the bowling side. Each row carries skill and runs-per-over labels and
 * is placed at fixed positions. The caller's `selectable` predicate decides which rows are
 * enabled, and the state's `bowler`, when in range, starts checked. OK reads the button group's
 * checked id, takes it only if that row is enabled, and stores it for `choice()`. An event filter
 * on every row turns a double-click into a profile request, using the name stored for that row and
 * the bowling team's name.
 */
#include "ui/play/bowler_choice.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/engine/dialog_texts.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/play/match_screen.h"
#include "ui/common/text.h"

namespace bail::ui {

bowler_choice::bowler_choice(const engine::match_state& state, const std::function<bool(int)>& selectable,
                             QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), team_(state.bowling_team_name) {
    setObjectName("bowler_choice");
    setWindowTitle("Change Bowler");
    set_client_size(*this, 4815, 4860);
    setFont(game_font(8.25));

    // Makes one bold maroon column heading at top 120 and height 255. Only the name, text, left
    // edge and width vary between the three headings.
    auto heading = [this](const char* name, const char* text, int left, int width) {
        QLabel* l = named_label(*this, name, text, left, 120, width, 255);
        l->setFont(game_font(8.25, true));
        l->setStyleSheet("color: rgb(128, 0, 0);");
        return l;
    };
    bowler_heading_ = heading("bowler_heading", "Bowler", 180, 2400);
    skill_heading_ = heading("skill_heading", "Skill", 2760, 735);
    skill_heading_->setAlignment(Qt::AlignRight);
    runs_per_over_heading_ = heading("runs_per_over_heading", "R.P.O", 3720, 735);
    runs_per_over_heading_->setAlignment(Qt::AlignRight);

    group_ = new QButtonGroup(this);
    // Row i sits at 420 + (i - 1) * 285, so row 1 is at 420, row 2 at 705 and row 4 at 1275. The
    // skill and runs-per-over labels of that row share its top.
    const int top = 420, step = 285;
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const auto& p = state.bowling_side[i];
        // The name is kept so that a later double-click can open this player's profile.
        names_[i] = p.name;
        bowler_rows_[i] = new QRadioButton(button_caption(p.name), this);
        bowler_rows_[i]->setObjectName(QString("bowler_%1").arg(i));
        place(*bowler_rows_[i], 180, top + (i - 1) * step, 2520, 270);
        // The dialog filters each row's events, so its eventFilter sees the row's double-clicks.
        bowler_rows_[i]->installEventFilter(this);
        // The button's id in the group is the bowling-side number, which is what checkedId returns
        // in on_ok.
        group_->addButton(bowler_rows_[i], i);

        skill_labels_[i] = plain_label(QString::fromStdString(engine::bowler_skill_text(p)), this);
        skill_labels_[i]->setObjectName(QString("skill_%1").arg(i));
        runs_per_over_labels_[i] = plain_label(QString::fromStdString(engine::bowler_rpo_text(p)), this);
        runs_per_over_labels_[i]->setObjectName(QString("runs_per_over_%1").arg(i));
        for (auto* l : {skill_labels_[i], runs_per_over_labels_[i]}) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setStyleSheet("color: rgb(0, 0, 160);");
        }
        place(*skill_labels_[i], 2760, top + (i - 1) * step, 735, 270);
        place(*runs_per_over_labels_[i], 3720, top + (i - 1) * step, 735, 270);
    }
    // The row of the bowler due to bowl is selected, then the rows that
    // may not be chosen are greyed out.
    if (engine::bowling_card::in_range(state.bowler)) bowler_rows_[state.bowler]->setChecked(true);
    // Rows are enabled after one is checked, so the checked row can be a greyed-out one (the first
    // opening bowler). That is why on_ok tests isEnabled again.
    for (int i = 1; i <= engine::players_per_side; ++i) bowler_rows_[i]->setEnabled(selectable(i));

    make_banner(*this, 120, 3690);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    place(*ok_button_, 3480, 3960, 1095, 375);
    ok_button_->setDefault(true);
    connect(ok_button_, &QPushButton::clicked, this, &bowler_choice::on_ok);
    // The keyboard starts on the rows: the selected one, or the first that may bowl.
    int start = 0;
    // Scanning from the last row to the first, start moves to each enabled row unless the current
    // start is checked. So it ends on the checked enabled row if there is one, otherwise on the
    // lowest enabled row. Example: rows 3 and 5 are enabled and 5 is checked. At i=5 start becomes
    // 5; at i=3 row 5 is checked, so start stays 5.
    for (int i = engine::players_per_side; i >= 1; --i)
        if (bowler_rows_[i]->isEnabled() && (!start || !bowler_rows_[start]->isChecked())) start = i;
    if (start) bowler_rows_[start]->setFocus();
}

void bowler_choice::on_ok() {
    // checkedId returns -1 when no row is checked, which the lower bound rejects.
    const int chosen = group_->checkedId();
    // The choice is required: an OK without a selected, enabled row is ignored.
    if (chosen < 1 || !bowler_rows_[chosen]->isEnabled()) return;
    choice_ = chosen;
    accept();
}

void bowler_choice::on_row_double_click(int number) {
    // With no opener set, open_player_profile shows "Player records not available" instead.
    open_player_profile(open_profile_, this, team_, names_[number]);
}

bool bowler_choice::eventFilter(QObject* watched, QEvent* event) {
    // double_clicked_row returns 0 unless this is a double-click on one of the rows. Returning
    // true stops the event there, so the radio button does not also handle it.
    if (int row = double_clicked_row(watched, event, bowler_rows_)) {
        on_row_double_click(row);
        return true;
    }
    return modal_dialog::eventFilter(watched, event);
}

}  // namespace bail::ui
