// How a scorecard opens the batsman details window, which belongs to the
// match windows: whoever opens the scorecard hands it the opener (the match
// screen and the end-of-innings scorecards do); a scorecard without one
// opens nothing on a click on a name.
#pragma once

#include <functional>

#include "core/engine/scorecard_view.h"

class QWidget;

namespace bail::ui {

// Fills the batsman details window with these texts and shows it modally,
// owned by `owner`.
using batsman_details_opener = std::function<void(const engine::batsman_details_texts& details, QWidget* owner)>;

// Opens the details through `opener`; nothing when there is none.
void open_batsman_details(const batsman_details_opener& opener, const engine::batsman_details_texts& details,
                          QWidget* owner);

}  // namespace bail::ui
