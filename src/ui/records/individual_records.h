// `individual_records`: the fifteen highest individual scores or the fifteen
// best bowling figures of the records book, as the opener chooses. It reads
// the book while it loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include "core/records/record_lists.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

namespace bail::ui {

class individual_records : public record_window {
    Q_OBJECT
public:
    individual_records(const settings::game_settings& game, records::individual_list list, QWidget* parent = nullptr);

private:
    void load(const settings::game_settings& game, records::individual_list list);

    // The columns left to right, fifteen rows each.
    record_column figures_;   // "Score" or "Analysis"
    record_column player_;    // "Player"
    record_column team_;      // "For"
    record_column opponent_;  // "Against"
    record_column venue_;     // "Venue"
};

}  // namespace bail::ui
