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

batsman_choice::batsman_choice(const engine::match_state& state, const std::function<bool(int)>& selectable, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), team_(state.batting_team_name) {
    setObjectName("batsman_choice");
    setWindowTitle("Select Next Batsman");
    set_client_size(*this, 4815, 4860);
    setFont(game_font(8.25));

    const QStringList fixed{"Defensive", "Aggressive", " Individual Agg.", " Batsmen", " Skill"};
    for (int i = 0; i < 5; ++i) {
        Label2[i] = plain_label(fixed[i], this);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
    }
    for (int i : {2, 3, 4}) {
        Label2[i]->setFont(game_font(8.25, true));
        Label2[i]->setStyleSheet("color: rgb(128, 0, 0);");
    }
    place(*Label2[3], 120, 120, 2415, 255);
    place(*Label2[4], 2640, 120, 735, 255);
    place(*Label2[2], 3360, 120, 1395, 255);
    place(*Label2[0], 3480, 480, 1215, 255);
    place(*Label2[1], 3480, 2880, 1215, 255);
    Label2[0]->setAlignment(Qt::AlignHCenter);
    Label2[1]->setAlignment(Qt::AlignHCenter);

    group_ = new QButtonGroup(this);
    const int top = 420, step = 285;
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const auto& p = state.batting_side[i];
        names_[i] = p.name;
        Option1[i] = new QRadioButton(label_text(p.name), this);
        Option1[i]->setObjectName(QString("Option1_%1").arg(i));
        place(*Option1[i], 180, top + (i - 1) * step, 2400, 270);
        Option1[i]->setEnabled(selectable(i));
        Option1[i]->installEventFilter(this);
        group_->addButton(Option1[i], i);

        Label1[i] = plain_label(number_label(p.bat_avg), this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setStyleSheet("color: rgb(0, 0, 160);");
        place(*Label1[i], 2640, top + (i - 1) * step, 495, 270);
    }

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(1, 5);
    VScroll1->setPageStep(1);
    VScroll1->setValue(3);
    place(*VScroll1, 3960, 780, 255, 2040);

    make_banner(*this, 120, 3690);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 3480, 3960, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &batsman_choice::Command1_Click);
    // The keyboard starts on the first row that may be chosen.
    for (int i = engine::players_per_side; i >= 1; --i)
        if (Option1[i]->isEnabled()) Option1[i]->setFocus();
}

void batsman_choice::Command1_Click() {
    const int chosen = group_->checkedId();
    pick_.position = chosen >= 1 && Option1[chosen]->isEnabled() ? chosen : 0;
    pick_.level = VScroll1->value();
    accept();
}

void batsman_choice::Option1_DblClick(int index) {
    open_player_profile(open_profile_, this, team_, names_[index]);
}

bool batsman_choice::eventFilter(QObject* watched, QEvent* event) {
    if (int row = double_clicked_row(watched, event, Option1)) {
        Option1_DblClick(row);
        return true;
    }
    return modal_dialog::eventFilter(watched, event);
}

}  // namespace bail::ui
