// `total_records` ("Total Records"): the fifteen highest or the fifteen
// lowest team totals of the records book, as the opener chooses. It reads
// the book while it loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include "core/records/record_lists.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class total_records : public record_window {
    Q_OBJECT
public:
    total_records(const settings::game_settings& game, records::totals_list list, QWidget* parent = nullptr);

    // Rows 1 to 15 of the three columns. The headings are Label1[0]
    // "Score", Label3[0] "For" (above the Label2 column) and Label4_0
    // "Against" (above the Label3 column); Label2[0] is not used.
    std::array<QLabel*, 16> Label1{};  // the total
    std::array<QLabel*, 16> Label2{};  // the batting side
    std::array<QLabel*, 16> Label3{};  // the fielding side
    QLabel* Label4_0;
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load(const settings::game_settings& game, records::totals_list list);
};

}  // namespace bail::ui
