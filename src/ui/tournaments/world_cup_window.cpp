/*
 * Builds and runs the world cup set-up window: ten team places in two groups of five, each with a
 * tick for a human-controlled side, three host lists, and OK and Cancel. The constructor lays out
 * every control and then loads the teams file; a loading that gets no table or too few teams marks
 * the window refused instead of filling it. OK collects the chosen sides, checks them against the
 * teams file as it is now, turns the hosts into venues, and plays the whole tournament through
 * run_world_cup, with callbacks that show the fixtures and tables windows. The session holds at
 * most one such window: load_world_cup_window makes or remakes it, and open_world_cup runs it
 * modally and drops it when it asks to be unloaded.
 */
#include "ui/tournaments/world_cup_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>

#include "core/tournaments/world_cup.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/team_lists.h"
#include "ui/tournaments/tournament_look.h"

namespace bail::ui {

using namespace bail::tournaments;

namespace {

// Sets the blue under both Text and ButtonText, so the text is blue whichever role the style draws
// a combo box with; every list in the window is 315 units high.
QComboBox* make_list(QWidget& parent, const QString& name, int left, int top, int width) {
    auto* list = new QComboBox(&parent);
    list->setObjectName(name);
    list->setFont(label_font());
    QPalette p = list->palette();
    p.setColor(QPalette::Text, blue);
    p.setColor(QPalette::ButtonText, blue);
    list->setPalette(p);
    place(*list, left, top, width, 315);
    return list;
}

}  // namespace

world_cup_window::world_cup_window(tournament_session& session, QWidget* message_owner)
    : modal_dialog(close_policy::closable, nullptr), session_(session), message_owner_(message_owner) {
    setObjectName("world_cup_window");
    setWindowTitle("World Cup");
    setFont(label_font());
    set_background(*this, light_blue);
    set_client_size(*this, 7200, 5400);

    groups_frame_ = new QFrame(this);
    groups_frame_->setObjectName("groups_frame");
    groups_frame_->setFrameShape(QFrame::Box);
    place(*groups_frame_, 120, 120, 6960, 2775);

    group_a_caption_ = make_label(*this, "group_a_caption", "Group A", dark_red, Qt::AlignCenter);
    place(*group_a_caption_, 600, 240, 2775, 255);
    group_b_caption_ = make_label(*this, "group_b_caption", "Group B", dark_red, Qt::AlignCenter);
    place(*group_b_caption_, 4080, 240, 2775, 255);
    // The places of both groups, row by row; named `group_a_human_1`,
    // `group_a_team_1` and so on.
    auto make_place = [this](const QString& group, int k, int left) {
        // Places step down 420 units from 600, so the fifth place (k = 4) stands at 600 + 1680 =
        // 2280, inside the groups frame that runs from 120 to 2895.
        const int top = 600 + 420 * k;
        group_place p{};
        p.human_box = new QCheckBox(this);
        p.human_box->setObjectName(QString("%1_human_%2").arg(group).arg(k + 1));
        // The tick stands 300 units left of its list and 30 lower, so the 255-high box sits level
        // with the 315-high list.
        place(*p.human_box, left - 300, top + 30, 255, 255);
        p.team_list = make_list(*this, QString("%1_team_%2").arg(group).arg(k + 1), left, top, 2775);
        return p;
    };
    // Both groups are made in one loop; k + 1 in the names numbers the places 1 to 5.
    for (int k = 0; k < 5; ++k) {
        group_a_[static_cast<std::size_t>(k)] = make_place("group_a", k, 600);
        group_b_[static_cast<std::size_t>(k)] = make_place("group_b", k, 4080);
    }
    note_label_ = make_label(*this, "note_label", "Note: Select all the human controlled teams.", dark_red);
    place(*note_label_, 240, 3000, 6720, 255);
    hosts_caption_ = make_label(*this, "hosts_caption", "Select Host nation(s) :", dark_red);
    place(*hosts_caption_, 240, 3420, 3000, 255);
    // Host lists start at 240, 2580 and 4920, each 2160 wide, leaving 180 between neighbours.
    for (int k = 0; k < 3; ++k)
        host_lists_[static_cast<std::size_t>(k)] =
            make_list(*this, QString("host_%1").arg(k + 1), 240 + 2340 * k, 3720, 2160);

    make_banner(*this, 120, 4380);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setFont(button_font());
    ok_button_->setDefault(true);
    place(*ok_button_, 5760, 4320, 1215, 375);
    cancel_button_ = new QPushButton("Cancel", this);
    cancel_button_->setObjectName("cancel_button");
    cancel_button_->setFont(button_font());
    place(*cancel_button_, 5760, 4800, 1215, 375);

    connect(ok_button_, &QPushButton::clicked, this, &world_cup_window::on_ok);
    connect(cancel_button_, &QPushButton::clicked, this, &world_cup_window::on_cancel);

    // Runs only after every control exists, because list_teams fills the lists made above.
    load();
}

void world_cup_window::load() {
    // Recorded before the teams are read, even when loading refuses, so load_world_cup_window can
    // later compare it with the current database paths.
    loaded_on_ = session_.play.game.paths;
    const auto teams = load_team_table(session_.play, message_owner_);
    // load_team_table is given message_owner_, so any message about a failed read belongs to that
    // window; here the window is only marked refused.
    if (!teams) {
        refused_ = true;
        return;
    }
    // With fewer teams than world_cup_teams the window refuses after showing a message, and
    // load_world_cup_window then destroys it.
    if (teams->size() < static_cast<std::size_t>(world_cup_teams)) {
        show_message(message_owner_, "Not enough teams in current database to play the World cup", "Error");
        refused_ = true;
        return;
    }
    list_teams(*teams);
}

void world_cup_window::list_teams(const std::vector<db::team_rec>& teams) {
    // By default group A the first five teams of the file, group B the next
    // five, the first team the only host.
    for (std::size_t k = 0; k < 5; ++k) {
        // The third argument picks the starting selection by index: group A's place k starts on
        // team k and group B's on team k + 5, so with twelve teams the defaults use teams 0 to 9.
        fill_team_list(*group_a_[k].team_list, teams, static_cast<int>(k));
        fill_team_list(*group_b_[k].team_list, teams, static_cast<int>(k) + 5);
    }
    // Only the first host list starts on a team (team 0); the other two start with no selection.
    for (std::size_t k = 0; k < 3; ++k)
        fill_team_list(*host_lists_[k], teams, k == 0 ? std::optional<int>(0) : std::nullopt);
}

void world_cup_window::relist_teams(const std::vector<db::team_rec>& teams) {
    // A tick stays with its team, and goes with a team that is gone.
    for (auto* group : {&group_a_, &group_b_})
        for (group_place& p : *group)
            if (!refill_team_list(*p.team_list, teams)) p.human_box->setChecked(false);
    // Host lists have no tick, so their refill result is not needed.
    for (QComboBox* list : host_lists_) refill_team_list(*list, teams);
}

void world_cup_window::on_ok() {
    wc_setup setup;
    // The places in the window's order: group A's five, then group B's.
    std::vector<engine::chosen_side> sides;
    // Fills `sides` with indexes 0 to 4 for group A and 5 to 9 for group B, which the loop below
    // relies on.
    for (const auto* group : {&group_a_, &group_b_})
        for (const group_place& p : *group) sides.push_back(chosen_in(*p.team_list));
    for (std::size_t k = 0; k < 5; ++k) {
        setup.group_a[k] = sides[k].name;
        setup.group_b[k] = sides[k + 5].name;
        setup.human_a[k] = group_a_[k].human_box->isChecked();
        setup.human_b[k] = group_b_[k].human_box->isChecked();
    }
    {
        // The window may have been kept since an earlier world cup: the
        // sides are checked against the teams file as it is now.
        const auto teams = load_team_table(session_.play, this);
        if (!teams) return;
        if (refuse_sides(*teams, sides, this, 5)) {
            // The window stays open, with the lists refilled, so the person can choose again.
            relist_teams(*teams);  // the person chooses again from the file as it is
            return;
        }
    }
    // The venues: the grounds of the host nations.
    std::vector<std::string> hosts;
    // One name per host list, in list order.
    for (QComboBox* list : host_lists_) hosts.push_back(selected_name(*list));
    // venues_at_ok shows the given message under this window and returns nothing when there is no
    // ground; OK then leaves the window open.
    const auto venues =
        venues_at_ok(session_, hosts, "There are no grounds of the host nations in the current database.", this);
    if (!venues) return;

    world_cup_host host;
    // Shows the fixtures window modally and returns whether "Quit World Cup" was chosen.
    // quit_chosen_ is set only by the window's signal and is cleared only when the world cup ends
    // without completing.
    host.show_fixtures = [this] {
        world_cup_fixtures_window fixtures(session_);
        connect(&fixtures, &world_cup_fixtures_window::quit_chosen, this, [this] { quit_chosen_ = true; });
        run_modal(fixtures, this);
        return quit_chosen_;
    };
    host.show_tables = [this] {
        world_cup_tables_window tables(session_);
        run_modal(tables, this);
    };
    auto ctx = tournament_context_for(session_, *this);
    // The end reported by the run decides whether the window stays loaded.
    const tournament_end end = run_world_cup(ctx, session_.tables.wc, setup, *venues, host);
    tell_early_end(end, "World Cup", *this);
    // A completed world cup leaves the window loaded with its choices. Any other end clears the
    // quit flag and asks to be unloaded, so open_world_cup drops the window.
    if (end != tournament_end::completed) {
        // Given up: the window closes, and the next opening loads it afresh.
        quit_chosen_ = false;
        unload_requested_ = true;
    }
    // Ends the modal run in either case; the unload itself happens in open_world_cup after
    // run_modal returns.
    done(QDialog::Accepted);
}

void world_cup_window::on_cancel() {
    // Cancel, and reject (Escape or the close box), always unload the window.
    unload_requested_ = true;
    done(QDialog::Rejected);
}

void world_cup_window_closer::operator()(world_cup_window* window) const {
    // A window still loaded when the program ends after its application
    // object is gone cannot be taken down any more; it goes with the process.
    if (!QCoreApplication::instance()) return;
    window->hide();
    delete window;
}

world_cup_window* load_world_cup_window(tournament_session& session, QWidget* owner) {
    // The database has changed since the window was loaded: the old window is dropped so that a
    // new one reads the current teams.
    if (session.world_cup && session.world_cup->loaded_on() != session.play.game.paths) unload_world_cup_window(session);
    if (!session.world_cup) {
        session.world_cup.reset(new world_cup_window(session, owner));
        // The refusal message has already been shown; the refused window is destroyed at once and
        // the caller gets null.
        if (session.world_cup->refused()) {
            session.world_cup.reset();
            return nullptr;
        }
    }
    return session.world_cup.get();
}

world_cup_window* loaded_world_cup_window(const tournament_session& session) { return session.world_cup.get(); }

void unload_world_cup_window(tournament_session& session) { session.world_cup.reset(); }

void open_world_cup(tournament_session& session, QWidget* menu) {
    world_cup_window* window = load_world_cup_window(session, menu);
    if (!window) return;
    run_modal(*window, menu);
    // Unloading here, after run_modal has returned, means the window is never deleted while one of
    // its own handlers is still running.
    if (window->unload_requested()) unload_world_cup_window(session);
}

}  // namespace bail::ui
