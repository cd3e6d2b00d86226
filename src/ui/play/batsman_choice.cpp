/*
 * Shows the batting side's eleven as radio buttons, each enabled by the caller's predicate, beside
 * their batting averages, with a level bar that starts at 3. OK stores the checked position and
 * the level in pick_. A double-click on a row, caught by the event filter, opens that batsman's
 * profile through the opener set with set_profile_opener.
 */
#include "ui/play/batsman_choice.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/play/match_screen.h"
#include "ui/common/text.h"

namespace bail::ui {

batsman_choice::batsman_choice(const engine::match_state& state, const std::function<bool(int)>& selectable,
                               QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), team_(state.batting_team_name) {
    setObjectName("batsman_choice");
    setWindowTitle("Select Next Batsman");
    set_client_size(*this, 4815, 4860);
    setFont(game_font(8.25));

    auto heading = [this](const char* name, const char* text) {
        auto* l = plain_label(text, this);
        l->setObjectName(name);
        return l;
    };
    defensive_label_ = heading("defensive_label", "Defensive");
    aggressive_label_ = heading("aggressive_label", "Aggressive");
    level_heading_ = heading("level_heading", " Individual Agg.");
    batsmen_heading_ = heading("batsmen_heading", " Batsmen");
    skill_heading_ = heading("skill_heading", " Skill");
    for (QLabel* l : {level_heading_, batsmen_heading_, skill_heading_}) {
        l->setFont(game_font(8.25, true));
        l->setStyleSheet("color: rgb(128, 0, 0);");
    }
    place(*batsmen_heading_, 120, 120, 2415, 255);
    place(*skill_heading_, 2640, 120, 735, 255);
    place(*level_heading_, 3360, 120, 1395, 255);
    place(*defensive_label_, 3480, 480, 1215, 255);
    place(*aggressive_label_, 3480, 2880, 1215, 255);
    defensive_label_->setAlignment(Qt::AlignHCenter);
    aggressive_label_->setAlignment(Qt::AlignHCenter);

    group_ = new QButtonGroup(this);
    const int top = 420, step = 285;
    // Positions run from 1 to players_per_side and index the arrays directly, leaving index 0
    // unused. Each button's id in the group is its position, which on_ok reads back. Row i sits at
    // 420 + 285(i − 1), so row 11 is at 3270.
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const auto& p = state.batting_side[i];
        names_[i] = p.name;
        batsman_rows_[i] = new QRadioButton(button_caption(p.name), this);
        batsman_rows_[i]->setObjectName(QString("batsman_%1").arg(i));
        place(*batsman_rows_[i], 180, top + (i - 1) * step, 2400, 270);
        batsman_rows_[i]->setEnabled(selectable(i));
        batsman_rows_[i]->installEventFilter(this);
        group_->addButton(batsman_rows_[i], i);

        skill_labels_[i] = plain_label(number_label(p.bat_avg), this);
        skill_labels_[i]->setObjectName(QString("skill_%1").arg(i));
        skill_labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        skill_labels_[i]->setStyleSheet("color: rgb(0, 0, 160);");
        place(*skill_labels_[i], 2640, top + (i - 1) * step, 495, 270);
    }

    level_bar_ = new QScrollBar(Qt::Vertical, this);
    level_bar_->setObjectName("level_bar");
    level_bar_->setRange(1, 5);
    level_bar_->setPageStep(1);
    level_bar_->setValue(3);
    place(*level_bar_, 3960, 780, 255, 2040);

    make_banner(*this, 120, 3690);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 3480, 3960, 1095, 375);
    // OK goes through on_ok, not straight to accept, so the choice is stored first. The focus loop
    // after it counts down from the last position, so the last setFocus call, the one that holds,
    // lands on the lowest enabled position.
    connect(ok_button_, &QPushButton::clicked, this, &batsman_choice::on_ok);
    // The keyboard starts on the first row that may be chosen.
    for (int i = engine::players_per_side; i >= 1; --i)
        if (batsman_rows_[i]->isEnabled()) batsman_rows_[i]->setFocus();
}

void batsman_choice::on_ok() {
    // checkedId() is −1 when no row is checked. That, or a checked row that is disabled, gives
    // position 0: the next batsman in the order.
    const int chosen = group_->checkedId();
    pick_.position = chosen >= 1 && batsman_rows_[chosen]->isEnabled() ? chosen : 0;
    pick_.level = level_bar_->value();
    accept();
}

void batsman_choice::on_row_double_click(int position) {
    open_player_profile(open_profile_, this, team_, names_[position]);
}

// When double_clicked_row names a row (non-zero), the event is consumed by returning true, so the
// profile opens and the radio button does not handle the click. All other events go to
// modal_dialog's filter.
bool batsman_choice::eventFilter(QObject* watched, QEvent* event) {
    if (int row = double_clicked_row(watched, event, batsman_rows_)) {
        on_row_double_click(row);
        return true;
    }
    return modal_dialog::eventFilter(watched, event);
}

}  // namespace bail::ui
