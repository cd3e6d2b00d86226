/*
 * Builds the "Aggression" dialog in one layout and then turns it into a batsman's or a bowler's
 * view. The constructor lays out the batsman form with an empty name, a hidden settled bar and the
 * innings line. Then prepare_batsman or prepare_bowler fills the name, the four values and the
 * starting level. The two OK buttons share one place, the prepare call decides which one shows,
 * and both accept. level() reads the scroll bar directly, so the caller reads it after the dialog
 * has closed.
 */
#include "ui/play/aggression_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "core/engine/dialog_texts.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/play/match_screen.h"
#include "ui/common/text.h"

namespace bail::ui {

aggression_dialog::aggression_dialog(const engine::match_state& state, const QString& abbreviation, QWidget* parent)
    : modal_dialog(close_policy::closable, parent) {
    setObjectName("aggression_dialog");
    setWindowTitle("Aggression");
    set_client_size(*this, 4335, 3600);
    setFont(game_font(8.25));

    name_label_ = named_label(*this, "name_label", "", 120, 120, 3135, 300);
    name_label_->setFont(game_font(9, true));
    name_label_->setAlignment(Qt::AlignCenter);
    name_label_->setStyleSheet("background: rgb(0, 80, 40); color: white;");

    // Row r sits at 600 + 300r, so the fourth row (r = 3) is at 1500; the settled track and bar go
    // 60 below that.
    const int caption_left = 240, value_left = 1440, step = 300, top = 600;
    const std::array<const char*, 4> captions{"Runs", "Balls", "SR", "Settled  :"};
    const std::array<const char*, 4> caption_names{"row_caption_1", "row_caption_2", "row_caption_3", "row_caption_4"};
    const std::array<const char*, 4> value_names{"row_value_1", "row_value_2", "row_value_3", "row_value_4"};
    for (std::size_t r = 0; r < 4; ++r) {
        const int y = top + static_cast<int>(r) * step;
        row_captions_[r] = named_label(*this, caption_names[r], captions[r], caption_left, y, 1095, 255);
        row_captions_[r]->setFont(game_font(8.25, true));
    }
    for (std::size_t r = 0; r < 4; ++r) {
        row_values_[r] =
            named_label(*this, value_names[r], "", value_left, top + static_cast<int>(r) * step, 1095, 255);
        row_values_[r]->setStyleSheet("color: rgb(0, 0, 160);");
    }
    // A batsman's fourth row is his settled bar, not a number.
    row_values_[3]->hide();

    // The settled bar lies on a track as wide as a fully set batsman's bar.
    settled_track_ = new QFrame(this);
    settled_track_->setObjectName("settled_track");
    settled_track_->setStyleSheet("background: rgb(225, 225, 225);");
    place(*settled_track_, value_left, top + 3 * step + 60, 915, 135);
    settled_bar_ = new QFrame(this);
    settled_bar_->setObjectName("settled_bar");
    settled_bar_->setStyleSheet("background: rgb(0, 150, 60);");
    // The bar starts with no width and hidden; prepare_batsman sizes and shows it, and
    // prepare_bowler hides it along with its track.
    place(*settled_bar_, value_left, top + 3 * step + 60, 0, 135);
    settled_bar_->hide();

    innings_label_ = named_label(*this, "innings_label", "", 120, 1920, 3135, 495);
    innings_label_->setWordWrap(true);
    innings_label_->setStyleSheet("color: rgb(128, 0, 0);");

    defensive_label_ = named_label(*this, "defensive_label", "Def.", 3480, 180, 735, 255);
    aggressive_label_ = named_label(*this, "aggressive_label", "Agg.", 3480, 2220, 735, 255);
    for (QLabel* l : {defensive_label_, aggressive_label_}) l->setAlignment(Qt::AlignHCenter);
    level_bar_ = new QScrollBar(Qt::Vertical, this);
    level_bar_->setObjectName("level_bar");
    // With range 1 to 5 and page step 1, each click on the track moves one level; it sits at 1
    // until a prepare call sets the caller's level.
    level_bar_->setRange(1, 5);
    level_bar_->setPageStep(1);
    level_bar_->setValue(1);
    place(*level_bar_, 3720, 450, 255, 1740);

    make_banner(*this, 120, 2550);
    batsman_ok_button_ = new QPushButton("OK", this);
    batsman_ok_button_->setObjectName("batsman_ok_button");
    bowler_ok_button_ = new QPushButton("OK", this);
    bowler_ok_button_->setObjectName("bowler_ok_button");
    // Both buttons sit at the same place and differ only in which is visible and default, so one
    // OK always shows at that spot.
    for (auto* b : {batsman_ok_button_, bowler_ok_button_}) place(*b, 3000, 2910, 1095, 375);
    bowler_ok_button_->hide();
    batsman_ok_button_->setDefault(true);
    connect(batsman_ok_button_, &QPushButton::clicked, this, &QDialog::accept);
    connect(bowler_ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    innings_label_->setText(label_text(engine::aggression_innings_line(state, abbreviation.toStdString())));
}

// Slot 0 is whichever of striker and non-striker has the lower batting position: with striker 5
// and non-striker 3, slot 0 shows position 3 and slot 1 position 5. A position outside the card
// returns before anything changes, leaving slot() and for_bowler() as they were. Captions and
// buttons stay as the constructor set them.
void aggression_dialog::prepare_batsman(const engine::match_state& state, int slot, int level) {
    const int lo = std::min(state.striker, state.non_striker);
    const int hi = std::max(state.striker, state.non_striker);
    const int position = slot == 0 ? lo : hi;
    if (!engine::batting_card::in_range(position)) return;
    const engine::batting_entry& e = state.bat_card[position];
    name_label_->setText(label_text(" " + e.name + " "));
    row_values_[0]->setText(number_label(e.runs));
    row_values_[1]->setText(number_label(e.balls));
    row_values_[2]->setText(QString::fromStdString(engine::aggression_strike_rate_text(e)));
    // The settled value is read by slot, not by batting position, and is rounded to whole layout
    // units: 457.6 becomes 458, about half of the 915-wide track.
    const float settled = state.settled_value[slot == 0 ? 0 : 1];
    settled_bar_->resize(px(static_cast<int>(std::lround(settled))), settled_bar_->height());
    settled_bar_->setVisible(true);
    level_bar_->setValue(level);
    slot_ = slot;
    for_bowler_ = false;
}

// Slot 0 is the bowler bowling now and slot 1 the next bowler; a number outside the card returns
// with the dialog unchanged. Besides the values, it swaps the captions, shows the fourth value in
// place of the settled bar, and makes the bowler's OK the visible default button.
void aggression_dialog::prepare_bowler(const engine::match_state& state, int slot, int level) {
    const int number = slot == 0 ? state.bowler : state.next_bowler;
    if (!engine::bowling_card::in_range(number)) return;
    const engine::bowling_entry& e = state.bowl_card[number];
    name_label_->setText(label_text(" " + e.name + " "));
    row_values_[0]->setText(QString::fromStdString(overs_text(e.balls)));
    row_values_[1]->setText(number_label(e.maidens));
    row_values_[2]->setText(number_label(e.runs));
    row_values_[3]->setText(number_label(e.wickets));
    level_bar_->setValue(level);
    const std::array<const char*, 4> captions{"Overs", "Mdns", "Runs", "Wkts"};
    for (std::size_t r = 0; r < 4; ++r) row_captions_[r]->setText(captions[r]);
    settled_bar_->hide();
    settled_track_->hide();
    row_values_[3]->show();
    bowler_ok_button_->show();
    bowler_ok_button_->setDefault(true);
    batsman_ok_button_->hide();
    slot_ = slot;
    for_bowler_ = true;
}

int aggression_dialog::level() const { return level_bar_->value(); }

}  // namespace bail::ui
