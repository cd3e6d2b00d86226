/*
 * Sets up and plays a tri-series between a home team and two away teams, then shows its points
 * table. tri_series_window collects the three sides, their captains and the number of round-robin
 * stages. Its OK rereads the teams and grounds files, refuses unfit choices and hands a tri_setup
 * to run_tri_series. The driver's fixtures are played through the shared session, and it opens
 * tri_series_table_window when it asks for the table. The table window builds a grid of labels and
 * fills it once from the session's tri table.
 */
#include "ui/tournaments/tri_series_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/tournaments/tri_series.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/team_lists.h"
#include "ui/tournaments/tournament_look.h"

namespace bail::ui {

using namespace bail::tournaments;

// --- tri_series_window ------------------------------------------------------------------

tri_series_window::tri_series_window(tournament_session& session, QWidget* message_owner)
    : modal_dialog(close_policy::closable, nullptr),
      session_(session),
      message_owner_(message_owner ? message_owner : this) {
    setObjectName("tri_series_window");
    setWindowTitle("Tri Series");
    setFont(game_font(8));
    // Sizes and places here are in twips, as with place().
    set_client_size(*this, 3630, 4860);

    // The sides stand 1080 twips apart: each list sits at its top, and its frame 360 twips below.
    home_ = make_side_choice(*this, "home", " Home Team ", 120);
    first_away_ = make_side_choice(*this, "first_away", " Away Team ", 1200);
    second_away_ = make_side_choice(*this, "second_away", " Away Team", 2280);

    stages_ = make_count_choice(*this, "stages", "No. of Round Robin stages:", 3270, max_tri_stages);

    make_banner(*this, 120, 3960);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 2520, 3840, 975, 375);
    cancel_button_ = new QPushButton("Cancel", this);
    cancel_button_->setObjectName("cancel_button");
    place(*cancel_button_, 2520, 4320, 975, 375);

    // While the window is still being built, load() reports through the window that asked for it;
    // afterwards every message is owned by this window.
    load();
    message_owner_ = this;

    // Connected only after load(), so filling the lists does not fire on_home_team_changed once
    // per list; load() calls it once itself.
    connect(home_.team_list, &QComboBox::currentIndexChanged, this, &tri_series_window::on_home_team_changed);
    connect(ok_button_, &QPushButton::clicked, this, &tri_series_window::on_ok);
    connect(cancel_button_, &QPushButton::clicked, this, &tri_series_window::on_cancel);
}

void tri_series_window::load() {
    // When the teams cannot be read, the lists are filled empty and the window still opens.
    const auto teams = load_team_table(session_.play, message_owner_);
    // By default the second team of the file at home, the next ones away.
    fill_team_lists({home_.team_list, first_away_.team_list, second_away_.team_list},
                    teams ? *teams : std::vector<db::team_rec>{}, 1);
    // Reads the venues of the default home team, since the signal is not connected yet.
    on_home_team_changed();
}

void tri_series_window::relist_teams(const std::vector<db::team_rec>& teams) {
    for (QComboBox* list : {home_.team_list, first_away_.team_list, second_away_.team_list})
        refill_team_list(*list, teams);
    // The home team may have moved in the refilled list, so its venues are read again.
    on_home_team_changed();
}

void tri_series_window::on_home_team_changed() {
    // Rereads the grounds file on every change; when it cannot be read, read_grounds gives an
    // empty list, so venues_ becomes empty.
    venues_ = home_venues(read_grounds(session_, message_owner_), selected_name(*home_.team_list));
}

int tri_series_window::stages() const { return stages_.count(); }

// Steps in order: reread the teams, check the chosen sides, find the home team's venues, then
// play. Any refusal returns early and leaves the window open for another try.
void tri_series_window::on_ok() {
    // The sides as the teams file holds them now.
    const auto teams = load_team_table(session_.play, this);
    // The teams file cannot be read, so nothing is played and the window stays open.
    if (!teams) return;
    const std::vector<engine::chosen_side> sides{chosen_in(*home_.team_list), chosen_in(*first_away_.team_list),
                                                 chosen_in(*second_away_.team_list)};
    // No group size is given, so the three sides are checked with refuse_sides' default of 0.
    if (refuse_sides(*teams, sides, this)) {
        relist_teams(*teams);  // the person chooses again from the file as it is
        return;
    }
    // Every match, the final too, is played at a ground of the home team,
    // as the grounds file holds them now.
    const std::string& home = sides[0].name;
    const auto venues = venues_at_ok(session_, {home}, no_grounds_message(home), this);
    // venues_ is updated even on refusal, becoming empty, so venues() reflects the last OK.
    venues_ = venues.value_or(std::vector<std::string>{});
    if (!venues) return;
    tri_setup setup;
    // Teams, captains and the venues' host share one order: home, first away, second away.
    setup.teams = {home, sides[1].name, sides[2].name};
    setup.sides = {home_.captain(), first_away_.captain(), second_away_.captain()};
    setup.stages = stages();
    setup.venues = venues_;

    // The context captures this window, so each fixture hides it and owns the match's windows.
    auto ctx = tournament_context_for(session_, *this);
    // Each time the driver shows the table, a new table window opens modally over this one and
    // reads the tri table as it stands then.
    const tournament_end end = run_tri_series(ctx, session_.tables.tri_table, setup, [&] {
        tri_series_table_window table(session_);
        run_modal(table, this);
    });
    tell_early_end(end, "tri-series", *this);
    // The window closes after the series in every case, whether it ended early or not.
    accept();
}

// Cancel closes the window with a rejected result and plays nothing.
void tri_series_window::on_cancel() { done(QDialog::Rejected); }

// --- tri_series_table_window -------------------------------------------------------------

tri_series_table_window::tri_series_table_window(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("tri_series_table_window");
    setFont(game_font(8));
    set_client_size(*this, 6480, 3720);

    title_label_ = plain_label(this);
    title_label_->setObjectName("title_label");
    title_label_->setFont(game_font(9, true));
    title_label_->setAlignment(Qt::AlignCenter);
    place(*title_label_, 120, 120, 6240, 285);
    // The three lines are made here but placed later, between the blocks they separate.
    title_line_ = make_line(*this, "title_line");
    table_line_ = make_line(*this, "table_line");
    final_line_ = make_line(*this, "final_line");
    place(*title_line_, 120, 480, 6240, 30);

    // Column by column: the heading (bold), then the three teams' figures.
    // The labels are named `<column>_heading` and `<column>_1` to `<column>_3`.
    struct column_place {
        const char* heading;
        int left, width;
    } const columns[] = {
        {"Team", 240, 2160}, {"Played", 2400, 660}, {"Won", 3120, 600},     {"Lost", 3720, 600},
        {"Tied", 4320, 600}, {"Pts", 4920, 600},    {"Net RR", 5520, 840},
    };
    // The index c walks columns, table_columns and table_column_names together, so all three must
    // keep the same order and count. For example, c = 6 is "Net RR" at left 5520, named
    // net_run_rate_heading.
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        const column_place& at = columns[c];
        auto* heading = plain_label(at.heading, this);
        heading->setObjectName(QString("%1_heading").arg(table_column_names[c]));
        heading->setFont(game_font(8, true));
        place(*heading, at.left, 600, at.width, 255);
        headings_.*table_columns[c] = heading;
        for (int i = 1; i <= 3; ++i) {
            auto* label = plain_label(this);
            label->setObjectName(QString("%1_%2").arg(table_column_names[c]).arg(i));
            // The teams' rows are 330 twips apart under the heading at 600, so row i = 1, 2, 3
            // sits at 930, 1260 and 1590.
            place(*label, at.left, 600 + 330 * i, at.width, 255);
            // Label i belongs to rows_[i - 1], so rows_ is indexed 0 to 2.
            rows_[static_cast<std::size_t>(i - 1)].*table_columns[c] = label;
        }
    }
    place(*table_line_, 120, 1920, 6240, 30);
    final_fixture_label_ = plain_label(this);
    final_fixture_label_->setObjectName("final_fixture_label");
    place(*final_fixture_label_, 240, 2040, 6120, 255);
    final_result_label_ = plain_label(this);
    final_result_label_->setObjectName("final_result_label");
    place(*final_result_label_, 240, 2370, 6120, 255);
    final_fixture_label_->setFont(game_font(8, true));
    place(*final_line_, 120, 2760, 6240, 30);
    make_banner(*this, 120, 2880);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 5145, 3120, 1215, 375);
    // OK only accepts the dialog and changes nothing.
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    load();
}

void tri_series_table_window::load() {
    const tri_view v = load_tri_table(session_.tables.tri_table);
    // Only the first three rows of the view are shown, one for each team, in the view's order.
    for (std::size_t i = 0; i < 3; ++i) show_table_row(rows_[i], v.rows[i]);
    setWindowTitle(from_cp1252(v.caption));
    title_label_->setText(from_cp1252(v.title));
    final_fixture_label_->setText(from_cp1252(v.final_line));
    final_result_label_->setText(from_cp1252(v.final_result));
}

void open_tri_series(tournament_session& session, QWidget* menu) {
    // The menu owns the loading messages and is the modal parent.
    tri_series_window window(session, menu);
    run_modal(window, menu);
}

}  // namespace bail::ui
