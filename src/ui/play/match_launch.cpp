#include "ui/play/match_launch.h"

#include "core/engine/over.h"
#include "core/records/match_end_save.h"
#include "ui/play/match_screen.h"
#include "ui/reports/report_saving.h"

namespace bail::ui {

void start_match(play_session& session, QWidget* owner) {
    const auto& paths = session.game.paths;
    records::match_end_saver database_saver(paths.rec_path, paths.ptr_path);
    engine::match_saver* saver = session.saver ? session.saver : &database_saver;
    // The match screen: shown modally when a person captains a side; between
    // two computer sides its load plays the match behind the progress window.
    play_match_screen(session.state, session.random, saver,
                      settings::path_from_text(session.game.values.photo_path), owner, session.links,
                      html_style_of(session.game.values));
}

}  // namespace bail::ui
