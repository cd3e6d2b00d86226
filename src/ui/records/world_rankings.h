// `world_rankings` ("World Rankings"): the ten teams of the records book with the
// best success rates, with their matches played, won, lost and tied. All
// of it is read and worked out while the window loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

namespace bail::ui {

class world_rankings : public record_window {
    Q_OBJECT
public:
    explicit world_rankings(const settings::game_settings& game, QWidget* parent = nullptr);

private:
    void load(const settings::game_settings& game);

    // The columns left to right, ten rows each.
    record_column rank_;     // "Rank"
    record_column team_;     // "Team"
    record_column played_;   // "Played"
    record_column won_;      // "Won"
    record_column lost_;     // "Lost"
    record_column tied_;     // "Tied"
    record_column success_;  // "Success %"
};

}  // namespace bail::ui
