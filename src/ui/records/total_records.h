// `total_records` ("Total Records"): the fifteen highest (record_mode 1) or
// the fifteen lowest (record_mode 0) team totals of the records book. It
// reads the book and the mode while it loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include <cstdint>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class total_records : public record_window {
    Q_OBJECT
public:
    total_records(const settings::game_settings& game, std::int16_t record_mode, QWidget* parent = nullptr);

    // Rows 1 to 15 of the three columns. The headings are Label1[0]
    // "Score", Label3[0] "For" (above the Label2 column) and Label4_0
    // "Against" (above the Label3 column); Label2[0] is not used.
    std::array<QLabel*, 16> Label1{};  // the total
    std::array<QLabel*, 16> Label2{};  // the batting side
    std::array<QLabel*, 16> Label3{};  // the fielding side
    QLabel* Label4_0;
    QLabel* Image1;
    QPushButton* Command1;

private:
    void Form_Load(const settings::game_settings& game, int record_mode);
};

}  // namespace bail::ui
