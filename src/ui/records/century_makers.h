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

    // Columns left to right, element 0 the heading.
    std::array<QLabel*, 16> Label1{};  // "Player"
    std::array<QLabel*, 16> Label9{};  // "100s"
    std::array<QLabel*, 16> Label2{};  // "M"
    std::array<QLabel*, 16> Label3{};  // "I"
    std::array<QLabel*, 16> Label5{};  // "Runs"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void Form_Load(const settings::game_settings& game);
};

}  // namespace bail::ui
