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
    auto* l = plain_label(parent);
    l->setObjectName(name);
    l->setAlignment(align);
    place(*l, left, top, width, height);
    return l;
}

// A stored text on a button: an ampersand shows as itself.
QString button_text(const std::string& stored) { return from_cp1252(stored).replace("&", "&&"); }

}  // namespace

card_window::card_window(QWidget* parent) : modal_dialog(close_policy::closable, parent) {
    setFont(game_font(8));
    set_client_size(*this, 10800, 6360);
    Image1 = make_banner(*this, 120, 120);

    Label11 = label(this, "Label11", 2640, 600, 720);
    Label11->setText("Venue:");
    Label12 = label(this, "Label12", 3360, 600, 4800);

    for (int i = 1; i <= engine::players_per_side; ++i) {
        const int top = 1080 + 360 * (i - 1);
        const QString n = QString::number(i);
        Command4[i] = new QPushButton(this);
        Command4[i]->setObjectName("Command4_" + n);
        place(*Command4[i], 120, top, 2280, 330);
        Command4[i]->setStyleSheet("text-align: left; padding-left: 6px;");
        Label8[i] = label(this, "Label8_" + n, 2520, top + 45, 1860);
        Label9[i] = label(this, "Label9_" + n, 4440, top + 45, 2400);
        Label2[i] = label(this, "Label2_" + n, 6840, top + 45, 540, 240, Qt::AlignRight | Qt::AlignVCenter);
        Label3[i] = label(this, "Label3_" + n, 7440, top + 45, 660);
    }

    Label14 = label(this, "Label14", 120, 5160, 6660);
    Label13 = label(this, "Label13", 6840, 5160, 540, 240, Qt::AlignRight | Qt::AlignVCenter);
    Label5 = label(this, "Label5", 120, 5520, 6660, 285);
    Label4 = label(this, "Label4", 6840, 5520, 540, 285, Qt::AlignRight | Qt::AlignVCenter);
    Label5->setFont(game_font(9, true));
    Label4->setFont(game_font(9, true));
    Label6 = label(this, "Label6", 120, 5880, 960);
    Label6->setText("Run Rate: ");
    Label7 = label(this, "Label7", 1080, 5880, 1200);

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, side_left, 5760, side_width, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { accept(); });
}

QLabel* card_window::make_heading(const char* name) {
    QLabel* h = label(this, name, 2640, 180, 5520, 405);
    h->setFont(game_font(12, true));
    return h;
}

QGroupBox* card_window::make_frame(const char* name, const QString& title, int top, int buttons) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(name);
    place(*frame, side_left, top, side_width, 300 + buttons * 435);
    return frame;
}

QPushButton* card_window::frame_button(QGroupBox* frame, const char* name, const QString& caption, int row) {
    auto* b = new QPushButton(caption, frame);
    b->setObjectName(name);
    place(*b, 120, 270 + row * 435, side_width - 240, 375);
    return b;
}

void card_window::fill(const engine::scorecard_texts& t, QLabel* heading) {
    heading->setText(from_cp1252(t.heading));
    Label12->setText(from_cp1252(t.venue));
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const auto& r = t.rows[static_cast<std::size_t>(i - 1)];
        Label8[i]->setText(from_cp1252(engine::caption_text(r.fielder)));
        Label9[i]->setText(from_cp1252(engine::caption_text(r.how_out)));
        Command4[i]->setText(button_text(r.name));
        Label2[i]->setText(QString::fromStdString(r.runs));
        Label3[i]->setText(QString::fromStdString(r.balls));
        Command4[i]->setVisible(r.shown);
    }
    Label4->setText(QString::fromStdString(t.total));
    Label5->setText(QString::fromStdString(t.summary));
    Label7->setText(QString::fromStdString(t.run_rate));
    Label14->setText(QString::fromStdString(t.extras));
    Label13->setText(QString::fromStdString(t.extras_total));
}

}  // namespace bail::ui
