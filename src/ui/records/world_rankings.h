// `world_rankings` ("World Rankings"): the ten teams of the records book with the
// best success rates, with their matches played, won, lost and tied. All
// of it is read and worked out while the window loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class world_rankings : public record_window {
    Q_OBJECT
public:
    explicit world_rankings(const settings::game_settings& game, QWidget* parent = nullptr);

    QLabel* title;  // "Top Ten Teams"
    // The columns left to right, ten rows each.
    record_column rank;     // "Rank"
    record_column team;     // "Team"
    record_column played;   // "Played"
    record_column won;      // "Won"
    record_column lost;     // "Lost"
    record_column tied;     // "Tied"
    record_column success;  // "Success %"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load(const settings::game_settings& game);
};

}  // namespace bail::ui
