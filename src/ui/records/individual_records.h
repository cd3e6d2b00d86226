// `individual_records`: the fifteen highest individual scores or the fifteen
// best bowling figures of the records book, as the opener chooses. It reads
// the book while it loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include "core/records/record_lists.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class individual_records : public record_window {
    Q_OBJECT
public:
    individual_records(const settings::game_settings& game, records::individual_list list, QWidget* parent = nullptr);

    // The columns left to right, fifteen rows each.
    record_column figures;   // "Score" or "Analysis"
    record_column player;    // "Player"
    record_column team;      // "For"
    record_column opponent;  // "Against"
    record_column venue;     // "Venue"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load(const settings::game_settings& game, records::individual_list list);
};

}  // namespace bail::ui
