#include "ui/tournaments/side_choice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ui/common/geometry.h"

namespace bail::ui {

tournaments::captaincy side_choice::captain() const { return {cpu_button->isChecked(), human_button->isChecked()}; }

side_choice make_side_choice(QWidget& window, const QString& name, const QString& frame_caption, int top) {
    side_choice side;
    side.team_list = new QComboBox(&window);
    side.team_list->setObjectName(name + "_team_list");
    place(*side.team_list, 120, top, 3375, 315);
    side.frame = new QGroupBox(frame_caption, &window);
    side.frame->setObjectName(name + "_side_frame");
    place(*side.frame, 120, top + 360, 3375, 615);
    side.cpu_button = new QRadioButton("CPU", side.frame);
    side.cpu_button->setObjectName(name + "_cpu_button");
    place(*side.cpu_button, 240, 270, 1095, 255);
    side.human_button = new QRadioButton("Human", side.frame);
    side.human_button->setObjectName(name + "_human_button");
    place(*side.human_button, 2040, 270, 1095, 255);
    side.cpu_button->setChecked(true);
    return side;
}

}  // namespace bail::ui
