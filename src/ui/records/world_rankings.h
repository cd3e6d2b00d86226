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

    // Columns, element 0 the heading, 1 to 10 the rows.
    std::array<QLabel*, 11> Label7{};  // "Rank"
    std::array<QLabel*, 11> Label1{};  // "Team"
    std::array<QLabel*, 11> Label2{};  // "Played"
    std::array<QLabel*, 11> Label3{};  // "Won"
    std::array<QLabel*, 11> Label4{};  // "Lost"
    std::array<QLabel*, 11> Label5{};  // "Tied"
    std::array<QLabel*, 11> Label6{};  // "Success %"
    QLabel* Label8;                    // "Top Ten Teams"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void Form_Load(const settings::game_settings& game);
};

}  // namespace bail::ui
