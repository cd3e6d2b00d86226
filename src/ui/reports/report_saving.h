// The scorecard's three "Save" buttons: each asks for a path in a save
// dialog (title "Bailmoor") and writes the report there whole (a temporary
// file renamed into place). Cancelling the dialog writes nothing. A save that
// fails leaves any earlier file as it was and says so in a message box
// (title "Error"). Each returns true when the file was written.
//
//     save_html_scorecard(this, state, style);  // "As HTML": "HTML Files (*.htm)", .htm
//     save_text_scorecard(this, state);         // "As Text": "Text Files (*.txt)", .txt
//     save_ball_by_ball(this, state);           // "Ball by Ball": the same dialog
//
// The HTML page takes its colours from the settings (html_style_of below);
// the match hands them to its scorecards.
#pragma once

#include "core/engine/match_state.h"
#include "core/reports/writers.h"
#include "core/settings/settings.h"

class QWidget;

namespace bail::ui {

bool save_html_scorecard(QWidget* owner, const engine::match_state& state, const reports::html_style& style);
bool save_text_scorecard(QWidget* owner, const engine::match_state& state);
bool save_ball_by_ball(QWidget* owner, const engine::match_state& state);

// The page's colours from the settings' two HTML colours.
reports::html_style html_style_of(const settings::settings& values);

}  // namespace bail::ui
