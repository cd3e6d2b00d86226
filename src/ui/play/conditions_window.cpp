/*
 * Shows the day's conditions at the match ground. At construction it draws weather, temperature,
 * pitch, bounce and outfield from the session's random source, writes their texts into white
 * labels on a gradient_area, and tints that area by the drawn weather. The heading is shrunk, and
 * wrapped if needed, to fit beside the banner. The drawn values wait in drawn_ until OK, which
 * clamps them to 1..4 and writes weather and outfield into the match state and pitch and bounce
 * into its ground.
 */
#include "ui/play/conditions_window.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

// The channels are 16-bit, and shifting right by 8 keeps the high byte: 0xFFFF becomes 255 and
// 0x8000 becomes 128.
QColor colour_of(const engine::rgb16& c) { return QColor(c.red >> 8, c.green >> 8, c.blue >> 8); }

}  // namespace

void paint_gradient(QPainter& painter, const QRect& area, const engine::gradient_colours& colours) {
    // From the top-left to the bottom-left corner the gradient changes only vertically. Stop 0 is
    // the top edge and stop 1 the bottom edge.
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, colour_of(colours.top));
    fill.setColorAt(1, colour_of(colours.bottom));
    painter.fillRect(area, fill);
}

void gradient_area::set_weather(int weather) {
    weather_ = weather;
    // update() schedules a repaint, so the new weather's gradient appears.
    update();
}

void gradient_area::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    paint_gradient(p, all, engine::weather_gradient(weather_));
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    // Using one less than the width and height keeps the right and bottom outline edges inside the
    // widget.
    const int right = all.width() - 1, bottom = all.height() - 1;
    p.drawRect(0, 0, right, bottom);                                // the whole area
    // The inner lines match the label layout: 735 falls below the weather and climate rows, 1620
    // just above the outfield row at 1740, and 1440 left of the value labels at 1560.
    p.drawRect(0, 0, right, px(735));                               // the weather lines
    p.drawRect(0, px(1620), right, bottom - px(1620));              // the outfield line
    p.drawRect(px(1440), 0, right - px(1440), bottom);              // the text column
}

conditions_window::conditions_window(play_session& session, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), session_(session) {
    setObjectName("conditions_window");
    setWindowTitle("Weather Conditions");
    setFont(game_font(8));
    set_client_size(*this, 6840, 3540);

    heading_label_ = plain_label(this);
    heading_label_->setObjectName("heading_label");
    heading_label_->setFont(game_font(14, true));
    place(*heading_label_, 120, 360, 4260, 420);
    // The banner sits at the right edge, whole.
    make_banner(*this, 4440, 0);

    gradient_ = new gradient_area(this);
    gradient_->setObjectName("gradient_area");
    place(*gradient_, 120, 840, 6620, 2120);

    auto white_label = [this](const char* name, int left, int top, int width, int height) {
        // The labels are children of the gradient area, so their positions are measured from its
        // corner, not the window's.
        QLabel* l = named_label(*gradient_, name, QString(), left, top, width, height);
        l->setStyleSheet("color: white; background: transparent;");
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A dark edge keeps the white text readable where the gradient runs
        // to white or yellow.
        auto* edge = new QGraphicsDropShadowEffect(l);
        // A near-opaque black shadow, small blur and one-pixel offset give each glyph a thin dark
        // edge.
        edge->setColor(QColor(0, 0, 0, 220));
        edge->setBlurRadius(3);
        edge->setOffset(1, 1);
        l->setGraphicsEffect(edge);
        return l;
    };
    weather_caption_ = white_label("weather_caption", 120, 120, 1215, 255);
    weather_caption_->setText("Weather :");
    pitch_caption_ = white_label("pitch_caption", 120, 840, 1215, 255);
    pitch_caption_->setText("Pitch :");
    outfield_caption_ = white_label("outfield_caption", 120, 1740, 1215, 255);
    outfield_caption_->setText("Outfield :");
    weather_label_ = white_label("weather_label", 1560, 120, 4940, 255);
    climate_label_ = white_label("climate_label", 1560, 360, 4940, 255);
    pitch_label_ = white_label("pitch_label", 1560, 840, 4940, 255);
    bounce_label_ = white_label("bounce_label", 1560, 1080, 4940, 480);
    outfield_label_ = white_label("outfield_label", 1560, 1740, 4940, 255);

    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 2760, 3060, 1335, 375);
    connect(ok_button_, &QPushButton::clicked, this, [this] { on_ok(); });

    // The conditions are drawn once, here. Pressing OK only stores what was drawn and shown.
    draw_conditions();
}

void conditions_window::draw_conditions() {
    const auto& ground = session_.state.match_ground;
    heading_label_->setText(from_cp1252(engine::conditions_heading(ground.name)));
    // A long ground name: a smaller type, and two lines when even that is
    // too wide, so the heading never runs under the banner.
    for (int size = 14; size >= 9; --size) {
        heading_label_->setFont(game_font(size, true));
        if (QFontMetrics(heading_label_->font()).horizontalAdvance(heading_label_->text()) <= heading_label_->width())
            break;
    }
    // Still too wide at size 9, the label wraps and grows upward to 720 high. Its bottom edge
    // stays at 780 (60 + 720 = 360 + 420).
    if (QFontMetrics(heading_label_->font()).horizontalAdvance(heading_label_->text()) > heading_label_->width()) {
        heading_label_->setWordWrap(true);
        place(*heading_label_, 120, 60, 4260, 720);
    }
    // Each opening of the window draws anew from the session's random source.
    drawn_ = engine::draw_conditions(session_.random, ground);
    const engine::day_conditions& d = drawn_;
    weather_label_->setText(QString::fromStdString(engine::weather_text(d.weather)));
    climate_label_->setText(QString::fromStdString(engine::climate_text(d.temperature)));
    pitch_label_->setText(QString::fromStdString(engine::pitch_text(d.pitch)));
    bounce_label_->setText(QString::fromStdString(engine::bounce_text(d.bounce)));
    outfield_label_->setText(QString::fromStdString(engine::outfield_text(d.outfield)));
    // The gradient uses the drawn weather as it is. Clamping to 1..4 happens only in on_ok.
    gradient_->set_weather(d.weather);
}

void conditions_window::on_ok() {
    auto& state = session_.state;
    // Each value is stored on the scale of 1 to 4, a ground's odd rating
    // brought to the nearer end.
    auto scale = [](int v) { return static_cast<std::int16_t>(std::clamp(v, 1, 4)); };
    // The clamp takes 5 to 4, 0 to 1, and leaves 3 as 3.
    state.weather = scale(drawn_.weather);
    state.outfield = scale(drawn_.outfield);
    // The ground's own ratings, as the conditions took them.
    state.match_ground.pitch = scale(drawn_.pitch);
    state.match_ground.bounce = scale(drawn_.bounce);
    // accept() comes after every store, so the caller finds all four values in the state once the
    // dialog returns.
    accept();
}

}  // namespace bail::ui
