/*
 * Runs the New Series dialog and the window that shows its results. series_window offers home and
 * away team lists and a match count, and each change of home team refreshes the cached list of
 * that team's grounds. OK rereads the teams and grounds files and sends the choice back to the
 * lists if the sides are refused. It then builds a series_setup and passes it to run_series, along
 * with a callback that shows series_result_window modally, and closes once run_series returns.
 * series_result_window takes its title, rows and summary from the session's series table and sizes
 * itself to that text.
 */
#include "ui/tournaments/series_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "core/tournaments/series.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/team_lists.h"
#include "ui/tournaments/tournament_look.h"

namespace bail::ui {

using namespace bail::tournaments;

// --- series_window ------------------------------------------------------------------

series_window::series_window(tournament_session& session, QWidget* message_owner)
    : modal_dialog(close_policy::closable, nullptr),
      session_(session),
      message_owner_(message_owner ? message_owner : this) {
    setObjectName("series_window");
    setWindowTitle("New Series");
    setFont(game_font(8));
    set_client_size(*this, 3630, 4140);

    home_ = make_side_choice(*this, "home", " Home Team ", 120);
    vs_label_ = plain_label("vs", this);
    vs_label_->setObjectName("vs_label");
    vs_label_->setAlignment(Qt::AlignCenter);
    place(*vs_label_, 120, 1140, 3375, 255);
    away_ = make_side_choice(*this, "away", " Away Team ", 1440);

    matches_ = make_count_choice(*this, "matches", "No of Matches in Series :", 2550, max_series_matches);

    make_banner(*this, 120, 3240);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 2520, 3120, 975, 375);
    cancel_button_ = new QPushButton("Cancel", this);
    cancel_button_->setObjectName("cancel_button");
    place(*cancel_button_, 2520, 3600, 975, 375);

    // load runs while message_owner_ is still the caller's widget, so any error in reading the
    // files is shown over that widget, since this dialog is not yet on screen. After that,
    // messages belong to the dialog.
    load();
    message_owner_ = this;

    // The signal is connected only after load, so filling the lists does not trigger
    // on_home_team_changed; load calls it once itself.
    connect(home_.team_list, &QComboBox::currentIndexChanged, this, &series_window::on_home_team_changed);
    connect(ok_button_, &QPushButton::clicked, this, &series_window::on_ok);
    connect(cancel_button_, &QPushButton::clicked, this, &series_window::on_cancel);
}

void series_window::load() {
    // If the teams file cannot be read, both lists are filled from an empty vector instead of
    // stopping the dialog.
    const auto teams = load_team_table(session_.play, message_owner_);
    // By default the second team of the file at home, the next one away.
    fill_team_lists({home_.team_list, away_.team_list}, teams ? *teams : std::vector<db::team_rec>{}, 1);
    on_home_team_changed();
}

void series_window::relist_teams(const std::vector<db::team_rec>& teams) {
    for (QComboBox* list : {home_.team_list, away_.team_list}) refill_team_list(*list, teams);
    // The grounds must be reread, because refilling may have changed the selected home team.
    on_home_team_changed();
}

void series_window::on_home_team_changed() {
    // read_grounds reports its problems through message_owner_, so the destination of any error
    // depends on whether the constructor has finished.
    venues_ = home_venues(read_grounds(session_, message_owner_), selected_name(*home_.team_list));
}

int series_window::matches() const { return matches_.count(); }

void series_window::on_ok() {
    // The sides as the teams file holds them now.
    const auto teams = load_team_table(session_.play, this);
    // If the teams file cannot be read, the dialog stays open, and it is assumed that
    // load_team_table has already said why.
    if (!teams) return;
    const engine::chosen_side home = chosen_in(*home_.team_list), away = chosen_in(*away_.team_list);
    if (refuse_sides(*teams, {home, away}, this)) {
        relist_teams(*teams);  // the person chooses again from the file as it is
        return;
    }
    // Every match is played at a ground of the home team, as the grounds
    // file holds them now.
    const auto venues = venues_at_ok(session_, {home.name}, no_grounds_message(home.name), this);
    // venues_ is overwritten even on failure, where it is emptied, before the early return.
    venues_ = venues.value_or(std::vector<std::string>{});
    if (!venues) return;
    series_setup setup;
    setup.home = home.name;
    setup.away = away.name;
    setup.home_side = home_.captain();
    setup.away_side = away_.captain();
    setup.matches = matches();
    setup.venues = venues_;

    auto ctx = tournament_context_for(session_, *this);
    auto& data = session_.tables.series;
    // The callback captures by reference and shows the result window with this dialog as its
    // owner.
    const tournament_end end = run_series(ctx, data, setup, [&] {
        series_result_window result(session_);
        run_modal(result, this);
    });
    // The dialog is accepted after run_series returns, whether the series ended early or not.
    tell_early_end(end, "series", *this);
    accept();
}

void series_window::on_cancel() { done(QDialog::Rejected); }

// --- series_result_window ---------------------------------------------------------------

series_result_window::series_result_window(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("series_result_window");
    setWindowTitle("Series Result");
    setFont(game_font(8));

    title_label_ = plain_label(this);
    title_label_->setObjectName("title_label");
    title_label_->setFont(game_font(9, true));
    title_line_ = make_line(*this, "title_line");
    summary_line_ = make_line(*this, "summary_line");
    summary_label_ = plain_label(this);
    summary_label_->setObjectName("summary_label");
    summary_label_->setFont(game_font(9, true));
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    // The banner starts at y 0; load moves it below the summary once the number of rows is known.
    banner_ = make_banner(*this, 120, 0);

    connect(ok_button_, &QPushButton::clicked, this, &series_result_window::on_ok);
    load();
}

void series_result_window::load() {
    const series_view v = view_series(session_.tables.series);
    title_label_->setText(from_cp1252(v.title));

    // A row a match, 360 twips apart. The result column stands at 2640
    // twips, or further right when a venue needs the room.
    const QFontMetrics fm(font());
    int left_width = 0, right_width = 0;
    for (const auto& r : v.rows) {
        left_width = std::max(left_width, fm.horizontalAdvance(from_cp1252(r.left)));
        right_width = std::max(right_width, fm.horizontalAdvance(from_cp1252(r.right)));
    }
    // The result column starts at 2640 twips unless the widest venue, plus 16 px of slack and a
    // 240-twip left margin, reaches further; a venue 184 px wide needs 240 + 200 ×
    // twips_per_pixel.
    const int right_at = std::max(2640, 240 + (left_width + 16) * twips_per_pixel);
    const int n = static_cast<int>(v.rows.size());
    // Row i has its top at 120 + 360 × i, so the first row, at 480, lies below the title line at
    // 420.
    for (int i = 1; i <= n; ++i) {
        const auto& r = v.rows[static_cast<std::size_t>(i - 1)];
        auto* venue = plain_label(from_cp1252(r.left), this);
        venue->setObjectName(QString("venue_%1").arg(i));
        // The venue's width stops 60 twips short of the result column.
        place(*venue, 240, 120 + 360 * i, right_at - 240 - 60, 255);
        auto* result = plain_label(from_cp1252(r.right), this);
        result->setObjectName(QString("result_%1").arg(i));
        place(*result, right_at, 120 + 360 * i, (right_width + 16) * twips_per_pixel, 255);
        rows_.push_back({venue, result});
    }
    summary_label_->setText(from_cp1252(v.summary));

    // The window grows by 360 twips a row.
    const QFontMetrics big(title_label_->font());
    const int text_width =
        std::max({big.horizontalAdvance(title_label_->text()), big.horizontalAdvance(summary_label_->text())});
    // The window is at least 5400 twips wide, and wider when the result column or the bold title
    // or summary needs the room, with a 240-twip margin on the right.
    const int width = std::max({5400, right_at + (right_width + 16) * twips_per_pixel + 240,
                                240 + (text_width + 16) * twips_per_pixel + 240});
    place(*title_label_, 120, 120, width - 240, 285);
    place(*title_line_, 120, 420, width - 240, 30);
    const int summary_top = 120 + 360 * (n + 1);
    place(*summary_label_, 120, summary_top, width - 240, 285);
    place(*summary_line_, 120, summary_top - 60, width - 240, 30);
    // The banner and the button below the summary, clear of its line.
    const int banner_top = summary_top + 405;
    const int button_top = banner_top + 180;
    place(*ok_button_, width - 120 - 1215, button_top, 1215, 375);
    move_to(*banner_, 120, banner_top);
    // The client height ends 120 twips below the 735 twips that the banner takes up.
    set_client_size(*this, width, banner_top + 735 + 120);
}

void series_result_window::on_ok() {
    // The OK choice is recorded in the series table and the play state before the window closes.
    series_result_ok(session_.tables.series, session_.play.state);
    accept();
}

void open_series(tournament_session& session, QWidget* menu) {
    // The menu is both the window's message owner and its modal owner, so load errors and the
    // dialog itself are shown over it.
    series_window window(session, menu);
    run_modal(window, menu);
}

}  // namespace bail::ui
