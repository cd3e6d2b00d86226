/*
 * Lays out a fixed grid of player rows, each a tick box with five labels beside it, so that one
 * side's eleven can be chosen. prepare_side copies the squad and its name, fills every row and
 * hides the rows its display data marks as not shown. Every toggle, whether clicked or set through
 * set_ticks, recounts the ticks for the counter label. OK writes the chosen eleven to the first or
 * second match file according to side_ and accepts only when that write succeeds. Auto Select
 * replaces all ticks with a ranking of shown_rows_, and the career buttons open the team lists for
 * team_name_.
 */
#include "ui/play/team_selection.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/database/match_files.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/records/career_lists.h"
#include "ui/records/record_window.h"

namespace bail::ui {
namespace {

// Every label of the selection is one line, 240 high.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    return named_label(*parent, name, text, left, top, width, 240);
}

// A sunken horizontal line across the whole client width of 7995, 30 high and starting 15 above
// `top` so that it is centred on it.
QFrame* rule(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(*line, 0, top - 15, 7995, 30);
    return line;
}

}  // namespace

team_selection::team_selection(play_session& session, engine::listed_side side, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), session_(session), side_(side) {
    setObjectName("team_selection");
    setWindowTitle("Team Selection");
    setFont(game_font(8));
    set_client_size(*this, 7995, 6960);

    make_banner(*this, 120, 120);
    team_name_label_ = label(this, "team_name_label", " ", 2760, 360, 5115);
    team_name_label_->setFont(game_font(12, true));
    // The team name gets a box 360 high and 30 higher than the shared one-line height of 240, to
    // hold the 12-point bold font.
    place(*team_name_label_, 2760, 330, 5115, 360);

    QFont header = game_font(8, true);
    // The columns sit a little right of the window's design, so that the
    // longest names and types show whole.
    player_heading_ = label(this, "player_heading", " Player", 180, 960, 2160);
    bat_type_heading_ = label(this, "bat_type_heading", "Bat Type", 2400, 960, 1380);
    bat_skill_heading_ = label(this, "bat_skill_heading", "Bat Skill", 3840, 960, 780);
    bowler_type_heading_ = label(this, "bowler_type_heading", "Bowler type", 4680, 960, 1380);
    strike_rate_heading_ = label(this, "strike_rate_heading", "Bowl SR", 6060, 960, 720);
    economy_heading_ = label(this, "economy_heading", "Econ.", 6840, 960, 855);
    for (QLabel* h : {player_heading_, bat_type_heading_, bat_skill_heading_, bowler_type_heading_,
                      strike_rate_heading_, economy_heading_})
        h->setFont(header);
    heading_rule_ = rule(this, "heading_rule", 1200);

    for (int i = 1; i <= engine::selection_rows; ++i) {
        // Rows are 240 apart from 1260, so row 1 sits at 1260 and row 3 at 1260 + 240 * 2 = 1740.
        const int top = 1260 + 240 * (i - 1);
        const QString n = QString::number(i);
        // rows_ counts from 0 while i counts from 1, and i also numbers the object names:
        // player_1, bat_type_1 and so on.
        player_row& row = rows_[static_cast<std::size_t>(i - 1)];
        row.player = new QCheckBox(this);
        row.player->setObjectName("player_" + n);
        place(*row.player, 180, top, 2160, 240);
        row.bat_type = label(this, "bat_type_" + n, "", 2400, top, 1380);
        row.bat_skill = label(this, "bat_skill_" + n, "", 3840, top, 780);
        row.bowler_type = label(this, "bowler_type_" + n, "", 4680, top, 1380);
        row.strike_rate = label(this, "strike_rate_" + n, "", 6060, top, 720);
        row.economy = label(this, "economy_" + n, "", 6840, top, 855);
        // Every change of a tick box recounts, including changes that set_ticks makes from code.
        connect(row.player, &QCheckBox::toggled, this, [this] { on_tick(); });
    }

    footer_rule_ = rule(this, "footer_rule", 6120);
    // The counter shows engine::initial_counter_text until the first toggle replaces it.
    counter_label_ = label(this, "counter_label", engine::initial_counter_text, 180, 6180, 4095);

    auto button = [this](const char* name, const QString& caption, int left, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        place(*b, left, 6480, width, 375);
        return b;
    };
    ok_button_ = button("ok_button", "OK", 120, 1215);
    // As the default button, OK is pressed by Enter.
    ok_button_->setDefault(true);
    auto_select_button_ = button("auto_select_button", "Auto Select", 1440, 1215);
    clear_selection_button_ = button("clear_selection_button", "Clear Selection", 2760, 1455);
    career_batting_button_ = button("career_batting_button", "Career Bat Avgs.", 4320, 1695);
    career_bowling_button_ = button("career_bowling_button", "Career Bowl Avgs.", 6120, 1695);
    connect(ok_button_, &QPushButton::clicked, this, [this] { on_ok(); });
    connect(auto_select_button_, &QPushButton::clicked, this, [this] { on_auto_select(); });
    connect(clear_selection_button_, &QPushButton::clicked, this, [this] { on_clear_selection(); });
    connect(career_batting_button_, &QPushButton::clicked, this, [this] { on_career_lists(true); });
    connect(career_bowling_button_, &QPushButton::clicked, this, [this] { on_career_lists(false); });
}

void team_selection::prepare_side(const std::string& team_name, const engine::squad& squad) {
    squad_ = squad;
    team_name_ = team_name;
    const QString name = from_cp1252(team_name);
    team_name_label_->setText(name);
    setWindowTitle(name + " - Team Selection ");
    // The row data is computed first, and then each row's name is overwritten with the name from
    // squad slot k, so that row k always names squad player k.
    shown_rows_ = engine::rows_for(squad);
    for (int i = 1; i <= engine::selection_rows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        engine::selection_row& r = shown_rows_[k];
        r.name = squad_[k].name;
        const player_row& row = rows_[k];
        // A name with an ampersand shows it as typed.
        row.player->setText(from_cp1252(r.name).replace("&", "&&"));
        row.bat_type->setText(from_cp1252(r.bat_type));
        row.bat_skill->setText(from_cp1252(r.bat_avg));
        row.bowler_type->setText(from_cp1252(r.bowl_type));
        row.strike_rate->setText(from_cp1252(r.bowl_sr));
        row.economy->setText(from_cp1252(r.bowl_rpo));
        // All six widgets of a row are shown or hidden together, following the row's shown flag.
        for (QWidget* w : std::initializer_list<QWidget*>{row.player, row.bat_type, row.bat_skill, row.bowler_type,
                                                          row.strike_rate, row.economy})
            w->setVisible(r.shown);
    }
}

engine::ticks team_selection::ticked() const {
    // t{} starts every element false, and element k then takes row k's tick box.
    engine::ticks t{};
    for (std::size_t k = 0; k < rows_.size(); ++k) t[k] = rows_[k].player->isChecked();
    return t;
}

void team_selection::set_ticks(const engine::ticks& t) {
    // setChecked emits toggled only when the state actually changes, so on_tick runs once for each
    // box that changes.
    for (std::size_t k = 0; k < rows_.size(); ++k) rows_[k].player->setChecked(t[k]);
}

void team_selection::on_tick() {
    counter_label_->setText(QString::fromStdString(engine::selected_counter_text(engine::ticked_count(ticked()))));
}

void team_selection::on_ok() {
    // Nothing happens (and nothing is written) unless exactly eleven are ticked.
    const engine::ticks t = ticked();
    if (engine::ticked_count(t) != engine::eleven_count) return;
    const bool second = side_ == engine::listed_side::second;
    // The eleven are taken from squad_ in row order, using the ticks read above.
    const auto xi = engine::chosen_eleven(squad_, t);
    // The first-listed side writes first_match_file and the second-listed side writes
    // second_match_file, both in the game's teams folder.
    const auto path = session_.game.teams_folder / (second ? db::second_match_file : db::first_match_file);
    // When the write fails, the reason is shown and the window stays open without accepting, so
    // the choice can be tried again.
    if (status s = db::write_match_file(path, xi); !s) {
        show_message(this, error_sentence(from_cp1252(s.message())), "Error");
        return;
    }
    // The dialog is accepted only after the eleven are on disk.
    accept();
}

void team_selection::on_auto_select() {
    set_ticks(engine::ticks{});
    // The result replaces every tick, including the user's own; auto_select ranks shown_rows_
    // exactly as prepare_side filled them.
    set_ticks(engine::auto_select(shown_rows_));
}

// Each ticked box that is cleared fires on_tick, so the counter falls back to the count for no
// ticks.
void team_selection::on_clear_selection() { set_ticks(engine::ticks{}); }

void team_selection::on_career_lists(bool batting) {
    const auto list = batting ? records::career_list::team_batting : records::career_list::team_bowling;
    // The window is a local object and is destroyed when this method returns; team_name_ is passed
    // as the key for the team's lists.
    career_lists window(session_.game, list, team_name_);
    open_record_window(window, this);
}

}  // namespace bail::ui
