// The tournaments' shared storage: the series in play, the tri-series
// table and the world cup data. One for a run of the game; nothing of it is
// written to a file.
#pragma once

#include "core/tournaments/series.h"
#include "core/tournaments/tri_series.h"
#include "core/tournaments/world_cup.h"

namespace bail::tournaments {

struct tournament_tables {
    series_data series;
    tri_table_rows tri_table{};
    world_cup wc;
};

}  // namespace bail::tournaments
