/*
 * Builds the "Batsman Details" dialog: a wrapped heading line, six counts of the kinds of ball on
 * the left, and runs, balls faced and strike rate on the right, all empty until filled. Either
 * fill overload sets the line and the nine values: one from a batting entry's numbers, the other
 * from ready-made texts. show_batsman_details uses the second and runs the dialog modally.
 */
#include "ui/play/batsman_details.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <utility>

#include "core/engine/dialog_texts.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/match_screen.h"

namespace bail::ui {
namespace {

// A bold caption 1215 wide; the constructor does not keep the pointer, since nothing changes a
// caption after it is placed.
QLabel* caption(QWidget& parent, const char* name, const QString& text, int left, int top) {
    QLabel* l = named_label(parent, name, text, left, top, 1215, 255);
    l->setFont(game_font(8.25, true));
    return l;
}

// An empty dark-blue value 855 wide, given its text later by fill.
QLabel* value(QWidget& parent, const char* name, int left, int top) {
    QLabel* l = named_label(parent, name, QString(), left, top, 855, 255);
    l->setFont(game_font(8.25));
    l->setStyleSheet("color: rgb(0, 0, 160);");
    return l;
}

}  // namespace

batsman_details::batsman_details(QWidget* parent) : modal_dialog(close_policy::closable, parent) {
    setObjectName("batsman_details");
    setWindowTitle("Batsman Details");
    set_client_size(*this, 4680, 3585);
    setFont(game_font(8.25));

    line_label_ = plain_label(this);
    line_label_->setObjectName("line_label");
    line_label_->setFont(game_font(9, true));
    line_label_->setAlignment(Qt::AlignCenter);
    line_label_->setWordWrap(true);
    line_label_->setStyleSheet("color: rgb(128, 0, 0);");
    place(*line_label_, 120, 90, 4440, 495);

    // Left column: the kinds of ball; right column: runs, balls, rate.
    const int top = 720, step = 300;
    // Rows are 300 apart starting at 720, so Sixes, the sixth row, is at 720 + 5 × 300 = 2220; the
    // right column uses only the first three rows.
    caption(*this, "dots_caption", "Dots", 240, top);
    caption(*this, "singles_caption", "Singles", 240, top + step);
    caption(*this, "twos_caption", "Twos", 240, top + 2 * step);
    caption(*this, "threes_caption", "Threes", 240, top + 3 * step);
    caption(*this, "fours_caption", "Fours", 240, top + 4 * step);
    caption(*this, "sixes_caption", "Sixes", 240, top + 5 * step);
    dots_label_ = value(*this, "dots_label", 1440, top);
    singles_label_ = value(*this, "singles_label", 1440, top + step);
    twos_label_ = value(*this, "twos_label", 1440, top + 2 * step);
    threes_label_ = value(*this, "threes_label", 1440, top + 3 * step);
    fours_label_ = value(*this, "fours_label", 1440, top + 4 * step);
    sixes_label_ = value(*this, "sixes_label", 1440, top + 5 * step);

    caption(*this, "runs_caption", "Runs", 2520, top);
    caption(*this, "balls_caption", "Balls Faced", 2520, top + step);
    caption(*this, "strike_rate_caption", "Strike Rate ", 2520, top + 2 * step);
    runs_label_ = value(*this, "runs_label", 3720, top);
    balls_label_ = value(*this, "balls_label", 3720, top + step);
    strike_rate_label_ = value(*this, "strike_rate_label", 3720, top + 2 * step);

    make_banner(*this, 120, 2640);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 3360, 2880, 1095, 375);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

// Shows the numbers as they stand, and sets the line as given without passing it through
// label_text. With no balls faced the strike rate stays blank, so strike_rate_text is only called
// with at least one ball.
void batsman_details::fill(const engine::batting_entry& e, const QString& line) {
    line_label_->setText(line);
    dots_label_->setText(number_label(e.dots));
    singles_label_->setText(number_label(e.singles));
    twos_label_->setText(number_label(e.twos));
    threes_label_->setText(number_label(e.threes));
    fours_label_->setText(number_label(e.fours));
    sixes_label_->setText(number_label(e.sixes));
    runs_label_->setText(number_label(e.runs));
    balls_label_->setText(number_label(e.balls));
    strike_rate_label_->setText(e.balls > 0 ? QString::fromStdString(engine::strike_rate_text(e.runs, e.balls))
                                            : QString());
}

// Every label, the line included, gets its text through label_text; the table pairs each label
// with its text so the nine values are set in one loop.
void batsman_details::fill(const engine::batsman_details_texts& t) {
    line_label_->setText(label_text(t.line));
    const std::array<std::pair<QLabel*, const std::string*>, 9> values{{{dots_label_, &t.dots},
                                                                         {singles_label_, &t.singles},
                                                                         {twos_label_, &t.twos},
                                                                         {threes_label_, &t.threes},
                                                                         {fours_label_, &t.fours},
                                                                         {sixes_label_, &t.sixes},
                                                                         {runs_label_, &t.runs},
                                                                         {balls_label_, &t.balls},
                                                                         {strike_rate_label_, &t.strike_rate}}};
    for (const auto& [label, text] : values) label->setText(label_text(*text));
}


// The dialog has no parent and lives only for this call; run_modal shows it over the owner, and
// the function returns once it has closed.
void show_batsman_details(const engine::batsman_details_texts& texts, QWidget* owner) {
    batsman_details details;
    details.fill(texts);
    run_modal(details, owner);
}

}  // namespace bail::ui
