// The choices of a tournament's set-up window: a side (the list of the
// database's teams with the frame beneath it that says who captains the team,
// "CPU" or "Human"), and a count (of matches or stages) chosen with an arrow.
#pragma once

#include <QString>

#include "core/tournaments/table.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;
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

// A count from 1 up, shown in a read-only box beside an up-down arrow. The
// arrow's value is minus the count, so that its upper arrow raises it.
struct count_choice {
    QLineEdit* box = nullptr;
    QScrollBar* arrow = nullptr;

    int count() const;
};

// Adds the caption, the box (showing 1) and the arrow, the box at `top`
// (twips); the box follows the arrow. The controls are named
// `<name>_caption`, `<name>_box` and `<name>_scroll`.
count_choice make_count_choice(QWidget& window, const QString& name, const QString& caption, int top, int max);

}  // namespace bail::ui
