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

bowler_choice::bowler_choice(const engine::match_state& state, engine::bowler_dialog use,
                     const std::function<bool(int)>& selectable, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), team_(state.bowling_team_name) {
    setObjectName("bowler_choice");
    setWindowTitle("Change Bowler");
    set_client_size(*this, 4815, 4860);
    setFont(game_font(8.25));

    auto heading = [this](const char* name, const char* text, int left, int width) {
        auto* l = plain_label(text, this);
        l->setObjectName(name);
        l->setFont(game_font(8.25, true));
        l->setStyleSheet("color: rgb(128, 0, 0);");
        place(*l, left, 120, width, 255);
        return l;
    };
    heading("Label3_1", "Bowler", 180, 2400);
    heading("Label3_0", "Skill", 2760, 735)->setAlignment(Qt::AlignRight);
    heading("Label4", "R.P.O", 3720, 735)->setAlignment(Qt::AlignRight);

    group_ = new QButtonGroup(this);
    const int top = 420, step = 285;
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const auto& p = state.bowling_side[i];
        names_[i] = p.name;
        Option1[i] = new QRadioButton(label_text(p.name), this);
        Option1[i]->setObjectName(QString("Option1_%1").arg(i));
        place(*Option1[i], 180, top + (i - 1) * step, 2520, 270);
        Option1[i]->installEventFilter(this);
        group_->addButton(Option1[i], i);

        Label1[i] = plain_label(QString::fromStdString(engine::bowler_skill_text(p)), this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label2[i] = plain_label(QString::fromStdString(engine::bowler_rpo_text(p)), this);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        for (auto* l : {Label1[i], Label2[i]}) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setStyleSheet("color: rgb(0, 0, 160);");
        }
        place(*Label1[i], 2760, top + (i - 1) * step, 735, 270);
        place(*Label2[i], 3720, top + (i - 1) * step, 735, 270);
    }
    // The row of the bowler due to bowl is selected, then the rows that
    // may not be chosen are greyed out.
    if (engine::bowling_card::in_range(state.bowler)) Option1[state.bowler]->setChecked(true);
    for (int i = 1; i <= engine::players_per_side; ++i) Option1[i]->setEnabled(selectable(i));

    make_banner(*this, 120, 3690);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("OK", this);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("OK", this);
    Command3->setObjectName("Command3");
    for (auto* b : {Command1, Command2, Command3}) {
        place(*b, 3480, 3960, 1095, 375);
        b->hide();
    }
    connect(Command1, &QPushButton::clicked, this, &bowler_choice::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &bowler_choice::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &bowler_choice::Command3_Click);
    QPushButton* ok = use == engine::bowler_dialog::first_opening    ? Command2
                      : use == engine::bowler_dialog::second_opening ? Command3
                                                                     : Command1;
    ok->show();
    ok->setDefault(true);
    // The keyboard starts on the rows: the selected one, or the first that may bowl.
    int start = 0;
    for (int i = engine::players_per_side; i >= 1; --i)
        if (Option1[i]->isEnabled() && (!start || !Option1[start]->isChecked())) start = i;
    if (start) Option1[start]->setFocus();
}

void bowler_choice::take_choice() {
    const int chosen = group_->checkedId();
    // The choice is required: an OK without a selected, enabled row is ignored.
    if (chosen < 1 || !Option1[chosen]->isEnabled()) return;
    choice_ = chosen;
    accept();
}

void bowler_choice::Command1_Click() { take_choice(); }
void bowler_choice::Command2_Click() { take_choice(); }
void bowler_choice::Command3_Click() { take_choice(); }

void bowler_choice::Option1_DblClick(int index) { open_player_profile(open_profile_, this, team_, names_[index]); }

bool bowler_choice::eventFilter(QObject* watched, QEvent* event) {
    if (int row = double_clicked_row(watched, event, Option1)) {
        Option1_DblClick(row);
        return true;
    }
    return modal_dialog::eventFilter(watched, event);
}

}  // namespace bail::ui
