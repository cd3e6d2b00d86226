// `career_lists` ("Records"): one of the nine career lists, as the opener
// chooses: seven over all players of the career statistics, and the batting
// and the bowling list of one team, named by `team_key` (the team selection
// passes the name of the side it is choosing).
// Fifteen rows; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include <string>

#include "core/records/leaderboards.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

namespace bail::ui {

class career_lists : public record_window {
    Q_OBJECT
public:
    career_lists(const settings::game_settings& game, records::career_list list, std::string team_key = {},
                 QWidget* parent = nullptr);

private:
    void load(const settings::game_settings& game, records::career_list list, const std::string& team_key);

    // The columns left to right, fifteen rows each: the player, the list's
    // key, then eight more figures; the list names their headings. Column c
    // is named "column<c>".
    std::array<record_column, 10> columns_;
};

}  // namespace bail::ui
