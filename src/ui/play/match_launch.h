// The step from the toss to the match: once both elevens are loaded, the
// match is opened (the match screen for a person's side, the computer-only
// simulation otherwise) and this returns when the match is over, saved and
// reset.
#pragma once

#include "ui/play/play_session.h"

class QWidget;

namespace bail::ui {

// Opens the match with `owner` as the window it opens over.
void start_match(play_session& session, QWidget* owner);

}  // namespace bail::ui
