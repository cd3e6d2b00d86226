// `century_makers` ("Top Century Makers"): every player of the career
// statistics ranked by hundreds, the first fifteen shown; a player without
// a hundred is hidden. "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class century_makers : public record_window {
    Q_OBJECT
public:
    explicit century_makers(const settings::game_settings& game, QWidget* parent = nullptr);

    // The columns left to right, fifteen rows each.
    record_column player;    // "Player"
    record_column hundreds;  // "100s"
    record_column matches;   // "M"
    record_column innings;   // "I"
    record_column runs;      // "Runs"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load(const settings::game_settings& game);
};

}  // namespace bail::ui
