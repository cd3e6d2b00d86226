/*
 * Builds the part both scorecard windows share: heading, venue, eleven batting rows, extras,
 * innings total, run rate, and the OK button in a right-hand column. Subclasses add their own
 * framed button groups in that column through make_frame and frame_button. They then call fill
 * with the core's texts to set every label. The constructor leaves the labels empty except the
 * fixed captions. Each row's name is a button, which subclasses reach through batsman_button. fill
 * hides the buttons of rows the texts mark as not shown.
 */
#include "ui/reports/card_rows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

QLabel* label(QWidget* parent, const QString& name, int left, int top, int width, int height = 240,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* l = named_label(*parent, name, QString(), left, top, width, height);
    l->setAlignment(align);
    return l;
}

}  // namespace

card_window::card_window(QWidget* parent) : modal_dialog(close_policy::closable, parent) {
    setFont(game_font(8));
    set_client_size(*this, 10800, 6360);
    make_banner(*this, 120, 120);

    batting_side_ = label(this, "batting_side", 2640, 180, 5520, 405);
    batting_side_->setFont(game_font(12, true));
    label(this, "venue_caption", 2640, 600, 720)->setText("Venue:");
    venue_ = label(this, "venue", 3360, 600, 4800);

    for (int i = 1; i <= engine::players_per_side; ++i) {
        // Rows are 360 apart from 1080: row 11 starts at 1080 + 10 × 360 = 4680, and its 330-high
        // button ends at 5010, above the extras line at 5160.
        const int top = 1080 + 360 * (i - 1);
        const QString n = "_" + QString::number(i);
        batting_row& row = rows_[static_cast<std::size_t>(i - 1)];
        row.name = new QPushButton(this);
        row.name->setObjectName("batsman" + n);
        place(*row.name, 120, top, 2280, 330);
        // Left-aligned text with a little padding makes the button read like the other cells of
        // its row.
        row.name->setStyleSheet("text-align: left; padding-left: 6px;");
        // The labels sit 45 below the button's top, which centres their 240 height in the 330-high
        // button: (330 − 240) / 2 = 45.
        row.fielder = label(this, "fielder" + n, 2520, top + 45, 1860);
        row.dismissal = label(this, "dismissal" + n, 4440, top + 45, 2400);
        row.runs = label(this, "runs" + n, 6840, top + 45, 540, 240, Qt::AlignRight | Qt::AlignVCenter);
        row.balls = label(this, "balls" + n, 7440, top + 45, 660);
    }

    extras_ = label(this, "extras", 120, 5160, 6660);
    extras_total_ = label(this, "extras_total", 6840, 5160, 540, 240, Qt::AlignRight | Qt::AlignVCenter);
    innings_summary_ = label(this, "innings_summary", 120, 5520, 6660, 285);
    innings_total_ = label(this, "innings_total", 6840, 5520, 540, 285, Qt::AlignRight | Qt::AlignVCenter);
    innings_summary_->setFont(game_font(9, true));
    innings_total_->setFont(game_font(9, true));
    label(this, "run_rate_caption", 120, 5880, 960)->setText("Run Rate: ");
    run_rate_ = label(this, "run_rate", 1080, 5880, 1200);

    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, side_left, 5760, side_width, 375);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

QGroupBox* card_window::make_frame(const char* name, const QString& title, int top, int buttons) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(name);
    // The frame grows 435 for each button on top of 300 for its title and margins; for example,
    // three buttons give 300 + 3 × 435 = 1605.
    place(*frame, side_left, top, side_width, 300 + buttons * 435);
    return frame;
}

QPushButton* card_window::frame_button(QGroupBox* frame, const char* name, const QString& caption, int row) {
    auto* b = new QPushButton(caption, frame);
    b->setObjectName(name);
    // Button row r sits 270 + 435 × r below the frame's top, the same 435 step make_frame allows,
    // with 120 margins each side; row 2 of three ends at 270 + 870 + 375 = 1515, inside 1605.
    place(*b, 120, 270 + row * 435, side_width - 240, 375);
    return b;
}

void card_window::fill(const engine::scorecard_texts& t) {
    batting_side_->setText(from_cp1252(t.heading));
    venue_->setText(from_cp1252(t.venue));
    for (int i = 1; i <= engine::players_per_side; ++i) {
        // The texts are read by position, so t.rows must hold at least players_per_side entries.
        const auto& r = t.rows[static_cast<std::size_t>(i - 1)];
        const batting_row& row = rows_[static_cast<std::size_t>(i - 1)];
        // Fielder and dismissal texts go through engine::caption_text before conversion; runs,
        // balls and the totals are taken as plain std::string.
        row.fielder->setText(from_cp1252(engine::caption_text(r.fielder)));
        row.dismissal->setText(from_cp1252(engine::caption_text(r.how_out)));
        row.name->setText(button_caption(r.name));
        row.runs->setText(QString::fromStdString(r.runs));
        row.balls->setText(QString::fromStdString(r.balls));
        // Only the name button is hidden; the other labels of that row still receive their texts.
        row.name->setVisible(r.shown);
    }
    innings_total_->setText(QString::fromStdString(t.total));
    innings_summary_->setText(QString::fromStdString(t.summary));
    run_rate_->setText(QString::fromStdString(t.run_rate));
    extras_->setText(QString::fromStdString(t.extras));
    extras_total_->setText(QString::fromStdString(t.extras_total));
}

}  // namespace bail::ui
