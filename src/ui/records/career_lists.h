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

class QPushButton;

namespace bail::ui {

class career_lists : public record_window {
    Q_OBJECT
public:
    career_lists(const settings::game_settings& game, records::career_list list, std::string team_key = {},
                 QWidget* parent = nullptr);

    // The columns left to right: Label1 (names), Label9, Label2, Label3,
    // Label4, Label5, Label10, Label6, Label7, Label8. Element 0 is the
    // heading, 1 to 15 the rows.
    std::array<QLabel*, 16> Label1{}, Label2{}, Label3{}, Label4{}, Label5{};
    std::array<QLabel*, 16> Label6{}, Label7{}, Label8{}, Label9{}, Label10{};
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load(const settings::game_settings& game, records::career_list list, const std::string& team_key);
    std::array<std::array<QLabel*, 16>*, 10> columns();
};

}  // namespace bail::ui
