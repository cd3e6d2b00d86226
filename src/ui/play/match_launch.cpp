#include "ui/play/match_launch.h"

#include "core/engine/over.h"
#include "core/records/match_end_save.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/batsman_details.h"
#include "ui/play/match_screen.h"
#include "ui/reports/scorecard.h"

namespace bail::ui {
namespace {

// Until the match screen takes over: a host that shows the chain's windows
// (messages, scorecards) and lets the computer answer everything else.
class setup_chain_host : public engine::computer_host {
public:
    void announce(const std::string& text, const std::string& title) override { host_announce(text, title); }
    void show_scorecard(const engine::match_state& state, engine::scorecard_moment moment) override {
        host_show_scorecard(state, moment);
    }
    void save_failed(const std::string& message) override { host_save_failed(message); }
    void save_notice(const std::string& message) override { host_save_notice(message); }
};

}  // namespace

void host_announce(const std::string& text, const std::string& title) {
    show_message(nullptr, from_cp1252(text), from_cp1252(title));
}

void host_show_scorecard(const engine::match_state& state, engine::scorecard_moment) {
    scorecard card(state);
    card.set_batsman_details_opener(show_batsman_details);
    run_modal(card, nullptr);
}

void host_save_failed(const std::string& message) { show_message(nullptr, from_cp1252(message), "Error"); }

void host_save_notice(const std::string& message) {
    show_message(nullptr, from_cp1252(message), save_notice_title, message_icon::information);
}

void start_match(play_session& session, QWidget* owner) {
    const auto& paths = session.game.paths;
    records::match_end_saver database_saver(paths.rec_path, paths.ptr_path);
    engine::match_saver* saver = session.saver ? session.saver : &database_saver;
    // The match screen: shown modally when a person captains a side; between
    // two computer sides its load plays the match behind the progress window.
    play_match_screen(session.state, session.random, saver,
                      settings::path_from_text(session.game.values.photo_path), owner, session.links);
}

}  // namespace bail::ui
