/*
 * Builds the New Match dialog, keeps its team and ground lists in step with the teams and grounds
 * files, and manages the single window kept in the play session. A change of either team rebuilds
 * the ground list from the grounds file. OK turns the current choices into a match_request for
 * play_match and, when refused, rereads the files while keeping the choices that still stand.
 * show_request pre-selects a match asked for elsewhere, adding its venue when needed. The free
 * functions create the window on demand, recreate it when the session's database paths differ from
 * loaded_on(), and delete it once Cancel or the close box has set unload_requested().
 */
#include "ui/play/match_setup_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "core/database/teams_file.h"
#include "core/engine/selection.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/team_lists.h"

namespace bail::ui {

match_setup_window::match_setup_window(play_session& session, QWidget* message_owner)
    : modal_dialog(close_policy::closable, nullptr), session_(session) {
    setObjectName("match_setup_window");
    setWindowTitle("New Match");
    setFont(game_font(8));
    set_client_size(*this, 3510, 3870);

    first_ = make_team_box("first", " First Team ", 0);
    first_.human_button->setChecked(true);

    vs_label_ = plain_label("vs", this);
    vs_label_->setObjectName("vs_label");
    vs_label_->setAlignment(Qt::AlignCenter);
    place(*vs_label_, 120, 1040, 3255, 255);

    second_ = make_team_box("second", " Second Team ", 1320);
    second_.cpu_button->setChecked(true);

    at_label_ = plain_label("at", this);
    at_label_->setObjectName("at_label");
    at_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(*at_label_, 120, 2430, 300, 255);
    ground_list_ = new QComboBox(this);
    ground_list_->setObjectName("ground_list");
    place(*ground_list_, 480, 2400, 2895, 315);

    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    place(*ok_button_, 2160, 2880, 1215, 375);
    ok_button_->setDefault(true);
    cancel_button_ = new QPushButton("Cancel", this);
    cancel_button_->setObjectName("cancel_button");
    place(*cancel_button_, 2160, 3360, 1215, 375);

    QLabel* banner = make_banner(*this, 120, 3060);
    banner->setScaledContents(true);
    place(*banner, 120, 3060, 1935, 615);

    // What cannot be read is said over the window that asked for this one.
    QWidget* owner = message_owner ? message_owner : this;
    // Recorded at construction so load_match_setup_window can tell when the session's database has
    // changed under this window.
    loaded_on_ = session_.game.paths;
    const auto teams = load_team_table(session_, owner);
    // An unreadable teams table still leaves both lists built, only empty.
    list_teams(teams ? *teams : std::vector<db::team_rec>{});
    // (Without teams there are no grounds to list: OK says so.)
    if (first_.list->count() > 0) {
        // A grounds failure is reported, but the window still opens, with an empty ground list.
        if (auto why = rebuild_grounds()) show_message(owner, error_sentence(from_cp1252(*why)), "Error");
    }
    // Another team, other grounds: the list follows every change of team.
    connect(first_.list, &QComboBox::currentIndexChanged, this, [this] { rebuild_grounds(); });
    connect(second_.list, &QComboBox::currentIndexChanged, this, [this] { rebuild_grounds(); });
    connect(ok_button_, &QPushButton::clicked, this, [this] { on_ok(); });
    connect(cancel_button_, &QPushButton::clicked, this, [this] { on_cancel(); });
}

void match_setup_window::list_teams(const std::vector<db::team_rec>& teams) {
    fill_team_lists({first_.list, second_.list}, teams, 1);
}

void match_setup_window::reload_teams() {
    const auto teams = db::read_game_teams(session_.game.paths.team_path);
    if (!teams) return;
    const std::string ground = selected_name(*ground_list_);
    // Both lists are refilled before the results are combined, so the second list is rebuilt even
    // when the first lost its team; writing first_kept && refill(...) would short-circuit and
    // leave the second list stale.
    const bool first_kept = refill_team_list(*first_.list, *teams);
    const bool both_kept = refill_team_list(*second_.list, *teams) && first_kept;
    // A grounds file that cannot be read leaves the ground list as it was.
    if (!read_match_grounds(session_.game.paths.ground_path)) return;
    rebuild_grounds();
    // The ground chosen stays chosen where the list (or, for the same two
    // teams, the grounds file) still has it; otherwise none is chosen.
    if (select_name(*ground_list_, ground) || (both_kept && add_venue(ground))) return;
    // -1 leaves the combo box with no current item, so no ground is chosen.
    ground_list_->setCurrentIndex(-1);
}

void match_setup_window::add_ground(const std::string& name) {
    const QString shown = from_cp1252(name);
    int at = 0;
    // The insertion point is after every entry that compares less or equal, ignoring case: with
    // Adelaide and Perth listed, Brisbane lands at index 1, and a name equal to an existing one
    // goes after it.
    while (at < ground_list_->count() && QString::compare(ground_list_->itemText(at), shown, Qt::CaseInsensitive) <= 0)
        ++at;
    ground_list_->insertItem(at, shown);
    // The unconverted file name goes to keep_stored_name for the entry at `at`; the list text is
    // its converted form.
    keep_stored_name(*ground_list_, at, name);
}

std::optional<std::string> match_setup_window::rebuild_grounds() {
    // Cleared even when the read below fails, so a failure leaves the list empty; reload_teams
    // reads the file first to avoid that.
    ground_list_->clear();
    auto grounds = read_match_grounds(session_.game.paths.ground_path);
    if (grounds) {
        for (const auto& name :
             db::grounds_for_match(*grounds, selected_name(*first_.list), selected_name(*second_.list))) {
            add_ground(name);
        }
    }
    if (auto p = engine::default_position(1, ground_list_->count())) ground_list_->setCurrentIndex(*p);
    if (!grounds) return grounds.message();
    return std::nullopt;
}

match_request match_setup_window::request() const {
    // An entry's position in its list is the team's place in the file.
    auto side = [](const team_box& t) {
        // currentIndex is -1 when the list has nothing selected; play_match treats a negative team
        // as no team.
        return match_side{t.list->currentIndex(), selected_name(*t.list), t.cpu_button->isChecked()};
    };
    match_request r;
    r.first = side(first_);
    r.second = side(second_);
    r.ground = selected_name(*ground_list_);
    return r;
}

void match_setup_window::show_request(const match_request& request) {
    const std::string first_before = selected_name(*first_.list), second_before = selected_name(*second_.list);
    // If either name is missing, both lists go back to their earlier names, which also undoes a
    // first selection that did succeed.
    if (!select_name(*first_.list, request.first.name) || !select_name(*second_.list, request.second.name)) {
        select_name(*first_.list, first_before);
        select_name(*second_.list, second_before);
        return;
    }
    for (auto [t, side] : {std::pair{&first_, &request.first}, std::pair{&second_, &request.second}}) {
        t->cpu_button->setChecked(side->computer);
        t->human_button->setChecked(!side->computer);
    }
    // The venue joins the list once, and only a ground the database has.
    if (select_name(*ground_list_, request.ground)) return;
    // Selecting the teams above has already rebuilt the ground list through currentIndexChanged,
    // so the venue is added only when the new pair's list lacks it.
    add_venue(request.ground);
}

bool match_setup_window::add_venue(const std::string& name) {
    auto grounds = read_match_grounds(session_.game.paths.ground_path);
    // Checked against the whole grounds file, not the pair's list, so a venue outside the pair's
    // grounds can still be added.
    if (!grounds || !db::find_ground(*grounds, name)) return false;
    add_ground(name);
    return select_name(*ground_list_, name);
}

match_setup_window::team_box match_setup_window::make_team_box(const QString& side, const QString& caption, int top) {
    team_box t;
    t.box = new QGroupBox(caption, this);
    t.box->setObjectName(side + "_team_box");
    place(*t.box, 120, top, 3255, 975);
    t.list = new QComboBox(t.box);
    t.list->setObjectName(side + "_team_list");
    place(*t.list, 120, 240, 3015, 315);
    t.cpu_button = new QRadioButton("CPU", t.box);
    t.cpu_button->setObjectName(side + "_cpu_button");
    place(*t.cpu_button, 120, 630, 1095, 255);
    t.human_button = new QRadioButton("Human", t.box);
    t.human_button->setObjectName(side + "_human_button");
    place(*t.human_button, 2160, 630, 975, 255);
    return t;
}

void match_setup_window::on_ok() {
    // Refused: the teams file may have changed since it was listed.
    const match_outcome outcome = play_match(session_, request(), this);
    // A finished or unfinished match leaves the choices as they are, for the next New Match.
    if (outcome == match_outcome::refused) reload_teams();
}

void match_setup_window::on_cancel() {
    unload_requested_ = true;
    // The flag is set before done(), because open_new_match reads it after run_modal returns to
    // decide whether to unload.
    done(QDialog::Rejected);
}

// Sends the close box and Escape through Cancel, so they also unload the window.
void match_setup_window::reject() { on_cancel(); }

// data() is null once the window is already destroyed, and the delete then does nothing.
kept_setup_window::~kept_setup_window() { delete window.data(); }

match_setup_window& load_match_setup_window(play_session& session, QWidget* owner) {
    QPointer<match_setup_window>& kept = session.setup_window.window;
    // A window loaded on another database lists file positions that would name other teams, so it
    // is replaced.
    if (kept && kept->loaded_on() != session.game.paths) unload_match_setup_window(session);
    if (!kept) kept = new match_setup_window(session, owner);
    return *kept;
}

match_setup_window* loaded_match_setup_window(const play_session& session) { return session.setup_window.window.data(); }

void unload_match_setup_window(play_session& session) {
    // The session's pointer is cleared before the delete, so the window is no longer reachable
    // through the session while it is destroyed.
    if (match_setup_window* kept = std::exchange(session.setup_window.window, nullptr).data()) {
        kept->hide();
        delete kept;
    }
}

void open_new_match(play_session& session, QWidget* menu) {
    match_setup_window& window = load_match_setup_window(session, menu);
    // exchange empties last_request, so each request is shown only once; later openings keep
    // whatever the window last showed.
    if (auto last = std::exchange(session.last_request, std::nullopt)) window.show_request(*last);
    run_modal(window, menu);
    if (window.unload_requested()) unload_match_setup_window(session);
}

}  // namespace bail::ui
