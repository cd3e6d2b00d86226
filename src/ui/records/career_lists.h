// `career_lists` ("Records"): one of the nine career lists, chosen by the
// record-list mode while the window loads:
//   1 highest averages, 2 most runs, 3 highest strike rates, 4 innings of
//   50 or more, 5 most wickets, 6 best economy rates, 7 best bowling
//   averages (all players of the career statistics); 8 and 9 the batting
//   and the bowling list of one team, named by `team_key` (the team
//   selection passes the name of the side it is choosing).
// Fifteen rows; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include <cstdint>
#include <string>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class career_lists : public record_window {
    Q_OBJECT
public:
    career_lists(const settings::game_settings& game, std::int16_t record_mode, std::string team_key = {},
            QWidget* parent = nullptr);

    // The columns left to right: Label1 (names), Label9, Label2, Label3,
    // Label4, Label5, Label10, Label6, Label7, Label8. Element 0 is the
    // heading, 1 to 15 the rows.
    std::array<QLabel*, 16> Label1{}, Label2{}, Label3{}, Label4{}, Label5{};
    std::array<QLabel*, 16> Label6{}, Label7{}, Label8{}, Label9{}, Label10{};
    QLabel* Image1;
    QPushButton* Command1;

private:
    void Form_Load(const settings::game_settings& game, int record_mode, const std::string& team_key);
    std::array<std::array<QLabel*, 16>*, 10> columns();
};

}  // namespace bail::ui
