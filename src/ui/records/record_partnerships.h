// `record_partnerships` ("Record Partnerships"): the record stand for each wicket from
// the 1st to the 10th, read from the records book while it loads. The
// wicket numbers stand beside the rows whether or not a wicket has a
// record. "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

namespace bail::ui {

class record_partnerships : public record_window {
    Q_OBJECT
public:
    explicit record_partnerships(const settings::game_settings& game, QWidget* parent = nullptr);

private:
    void load(const settings::game_settings& game);

    // The columns left to right; row k is the k-th wicket.
    record_column wicket_;    // "Wkt.": the wicket numbers, always shown
    record_column score_;     // "Score"
    record_column players_;   // "Players"
    record_column team_;      // "For"
    record_column opponent_;  // "Against"
};

}  // namespace bail::ui
