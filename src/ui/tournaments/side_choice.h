// A side of a tournament's set-up window: the list of the database's teams
// with the frame beneath it that says who captains the team ("CPU" or
// "Human").
#pragma once

#include <QString>

#include "core/tournaments/table.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace bail::ui {

struct side_choice {
    QComboBox* team_list = nullptr;
    QGroupBox* frame = nullptr;
    QRadioButton* cpu_button = nullptr;
    QRadioButton* human_button = nullptr;

    tournaments::captaincy captain() const;
};

// Adds a side's list and frame to a set-up window, the list at `top`
// (twips), and ticks "CPU". The controls are named `<name>_team_list`,
// `<name>_side_frame`, `<name>_cpu_button` and `<name>_human_button`.
side_choice make_side_choice(QWidget& window, const QString& name, const QString& frame_caption, int top);

}  // namespace bail::ui
