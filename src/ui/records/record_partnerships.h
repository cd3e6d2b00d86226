// `record_partnerships` ("Record Partnerships"): the record stand for each wicket from
// the 1st to the 10th, read from the records book while it loads. The
// wicket numbers stand beside the rows whether or not a wicket has a
// record. "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class record_partnerships : public record_window {
    Q_OBJECT
public:
    explicit record_partnerships(const settings::game_settings& game, QWidget* parent = nullptr);

    // The columns left to right; row k is the k-th wicket.
    record_column wicket;    // "Wkt.": the wicket numbers, always shown
    record_column score;     // "Score"
    record_column players;   // "Players"
    record_column team;      // "For"
    record_column opponent;  // "Against"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load(const settings::game_settings& game);
};

}  // namespace bail::ui
