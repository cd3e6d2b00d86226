// The step from the toss to the match: once both elevens are loaded, the
// match is opened (the match screen for a person's side, the computer-only
// simulation otherwise) and this returns when the match is over, saved and
// reset.
#pragma once

#include <string>

#include "core/engine/match_host.h"
#include "ui/play/play_session.h"

class QWidget;

namespace bail::ui {

// Opens the match with `owner` as the window it opens over.
void start_match(play_session& session, QWidget* owner);

// The match host's parts that the windows of this chain serve; the match
// screen's host calls them for the same requests.
// A message box with the information icon and an OK button, no owner.
void host_announce(const std::string& text, const std::string& title);
// The scorecard at the end of an innings or of the match: modal, no owner.
void host_show_scorecard(const engine::match_state& state, engine::scorecard_moment moment);
// Saving the finished match failed: the "Error" box with the reason.
void host_save_failed(const std::string& message);
// The match was saved with players left out of the careers: an information
// box, titled "Match saved", that names them.
inline constexpr const char* save_notice_title = "Match saved";
void host_save_notice(const std::string& message);

}  // namespace bail::ui
