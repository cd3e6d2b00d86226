// How the scorecards open the batsman details window, which the match screen
// builds: it registers an opener once, and until then a click on a name
// opens nothing.
#pragma once

#include <functional>

#include "core/engine/scorecard_view.h"

class QWidget;

namespace bail::ui {

// Fills the batsman details window with these texts and shows it modally,
// owned by `owner`.
using batsman_details_opener = std::function<void(const engine::batsman_details_texts& details, QWidget* owner)>;

void set_batsman_details_opener(batsman_details_opener opener);
void open_batsman_details(const engine::batsman_details_texts& details, QWidget* owner);

}  // namespace bail::ui
