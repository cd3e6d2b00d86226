// `record_partnerships` ("Record Partnerships"): the record stand for each wicket from
// the 1st to the 10th, read from the records book while it loads. The
// wicket numbers stand beside the rows whether or not a wicket has a
// record. "OK" closes it.
#pragma once

#include <QLabel>

#include <array>

#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QPushButton;

namespace bail::ui {

class record_partnerships : public record_window {
    Q_OBJECT
public:
    explicit record_partnerships(const settings::game_settings& game, QWidget* parent = nullptr);

    // Label1: [0] "Score", [1] to [10] the stands of the 1st to the 10th
    // wicket, [11] to [20] the wicket numbers "10" down to "1" ([20] "1"
    // beside row 1).
    std::array<QLabel*, 21> Label1{};
    std::array<QLabel*, 11> Label2{};  // "Players"
    std::array<QLabel*, 11> Label3{};  // "For"
    std::array<QLabel*, 11> Label4{};  // "Against"
    QLabel* Label5;                    // "Wkt."
    QLabel* banner;
    QPushButton* ok_button;

private:
    void Form_Load(const settings::game_settings& game);
};

}  // namespace bail::ui
