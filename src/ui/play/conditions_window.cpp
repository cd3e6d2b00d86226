#include "ui/play/conditions_window.h"

#include <QGraphicsDropShadowEffect>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

QColor colour_of(const engine::rgb16& c) { return QColor(c.red >> 8, c.green >> 8, c.blue >> 8); }

QScrollBar* holder(QWidget* parent, const char* name) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(1, 4);
    bar->hide();
    return bar;
}

}  // namespace

void paint_gradient(QPainter& painter, const QRect& area, const engine::gradient_colours& colours) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, colour_of(colours.top));
    fill.setColorAt(1, colour_of(colours.bottom));
    painter.fillRect(area, fill);
}

void gradient_area::set_weather(int weather) {
    weather_ = weather;
    update();
}

void gradient_area::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    paint_gradient(p, all, engine::weather_gradient(weather_));
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    const int right = all.width() - 1, bottom = all.height() - 1;
    p.drawRect(0, 0, right, bottom);                                // the whole area
    p.drawRect(0, 0, right, px(735));                               // the weather lines
    p.drawRect(0, px(1620), right, bottom - px(1620));              // the outfield line
    p.drawRect(px(1440), 0, right - px(1440), bottom);              // the text column
}

conditions_window::conditions_window(play_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("conditions_window");
    setWindowTitle("Weather Conditions");
    setFont(game_font(8));
    set_client_size(*this, 6840, 3540);

    Label8 = plain_label(this);
    Label8->setObjectName("Label8");
    Label8->setFont(game_font(14, true));
    place(*Label8, 120, 360, 4260, 420);
    // The banner sits at the right edge, whole.
    Image1 = make_banner(*this, 4440, 0);

    Picture1 = new gradient_area(this);
    Picture1->setObjectName("Picture1");
    place(*Picture1, 120, 840, 6620, 2120);

    auto white_label = [this](const char* name, int left, int top, int width, int height) {
        auto* l = plain_label(Picture1);
        l->setObjectName(name);
        l->setStyleSheet("color: white; background: transparent;");
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A dark edge keeps the white text readable where the gradient runs
        // to white or yellow.
        auto* edge = new QGraphicsDropShadowEffect(l);
        edge->setColor(QColor(0, 0, 0, 220));
        edge->setBlurRadius(3);
        edge->setOffset(1, 1);
        l->setGraphicsEffect(edge);
        place(*l, left, top, width, height);
        return l;
    };
    const char* captions[] = {"Weather :", "Pitch :", "Outfield :"};
    const char* names[] = {"Label6_0", "Label6_1", "Label6_2"};
    const int tops[] = {120, 840, 1740};
    for (int i = 0; i < 3; ++i) {
        Label6[i] = white_label(names[i], 120, tops[i], 1215, 255);
        Label6[i]->setText(captions[i]);
    }
    Label1 = white_label("Label1", 1560, 120, 4940, 255);
    Label5 = white_label("Label5", 1560, 360, 4940, 255);
    Label2 = white_label("Label2", 1560, 840, 4940, 255);
    Label3 = white_label("Label3", 1560, 1080, 4940, 480);
    Label4 = white_label("Label4", 1560, 1740, 4940, 255);

    HScroll1 = holder(this, "HScroll1");
    HScroll2 = holder(this, "HScroll2");
    HScroll3 = holder(this, "HScroll3");
    HScroll4 = holder(this, "HScroll4");

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 2760, 3060, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

void conditions_window::Form_Load() {
    const auto& ground = session_.state.match_ground;
    Label8->setText(from_cp1252(engine::conditions_heading(ground.name)));
    // A long ground name: a smaller type, and two lines when even that is
    // too wide, so the heading never runs under the banner.
    for (int size = 14; size >= 9; --size) {
        Label8->setFont(game_font(size, true));
        if (QFontMetrics(Label8->font()).horizontalAdvance(Label8->text()) <= Label8->width()) break;
    }
    if (QFontMetrics(Label8->font()).horizontalAdvance(Label8->text()) > Label8->width()) {
        Label8->setWordWrap(true);
        place(*Label8, 120, 60, 4260, 720);
    }
    const engine::day_conditions d = engine::draw_conditions(session_.random, ground);
    HScroll1->setValue(d.weather);
    HScroll2->setValue(d.pitch);
    HScroll3->setValue(d.bounce);
    HScroll4->setValue(d.outfield);
    Label1->setText(QString::fromStdString(engine::weather_text(d.weather)));
    Label5->setText(QString::fromStdString(engine::climate_text(d.temperature)));
    Label2->setText(QString::fromStdString(engine::pitch_text(d.pitch)));
    Label3->setText(QString::fromStdString(engine::bounce_text(d.bounce)));
    Label4->setText(QString::fromStdString(engine::outfield_text(d.outfield)));
    Picture1->set_weather(d.weather);
}

void conditions_window::Command1_Click() {
    auto& state = session_.state;
    state.weather = static_cast<std::int16_t>(HScroll1->value());
    state.outfield = static_cast<std::int16_t>(HScroll4->value());
    // The ground's own ratings, as the conditions took them (1 to 4).
    state.match_ground.pitch = static_cast<std::int16_t>(HScroll2->value());
    state.match_ground.bounce = static_cast<std::int16_t>(HScroll3->value());
    accept();
}

}  // namespace bail::ui
