// `century_makers` ("Top Century Makers"): every player of the career
// statistics ranked by hundreds, the first fifteen shown; a player without
// a hundred is hidden. "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

namespace bail::ui {

class century_makers : public record_window {
    Q_OBJECT
public:
    explicit century_makers(const settings::game_settings& game, QWidget* parent = nullptr);

private:
    void load(const settings::game_settings& game);

    // The columns left to right, fifteen rows each.
    record_column player_;    // "Player"
    record_column hundreds_;  // "100s"
    record_column matches_;   // "M"
    record_column innings_;   // "I"
    record_column runs_;      // "Runs"
};

}  // namespace bail::ui
