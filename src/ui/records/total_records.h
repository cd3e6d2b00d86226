// `total_records` ("Total Records"): the fifteen highest or the fifteen
// lowest team totals of the records book, as the opener chooses. It reads
// the book while it loads; "OK" closes it.
#pragma once

#include <QLabel>

#include <array>
#include "core/records/record_lists.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

namespace bail::ui {

class total_records : public record_window {
    Q_OBJECT
public:
    total_records(const settings::game_settings& game, records::totals_list list, QWidget* parent = nullptr);

private:
    void load(const settings::game_settings& game, records::totals_list list);

    // The columns left to right, fifteen rows each.
    record_column total_;     // "Score"
    record_column team_;      // "For": the batting side
    record_column opponent_;  // "Against": the fielding side
};

}  // namespace bail::ui
