#include "ui/tournaments/series_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

#include "core/tournaments/series.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/tournaments/tournament_look.h"

namespace bail::ui {

using namespace bail::tournaments;

// --- series_window ------------------------------------------------------------------

series_window::series_window(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("series_window");
    setWindowTitle("New Series");
    setFont(game_font(8));
    set_client_size(*this, 3630, 4140);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    place(*Combo1, 120, 120, 3375, 315);
    Frame1 = new QGroupBox(" Home Team ", this);
    Frame1->setObjectName("Frame1");
    place(*Frame1, 120, 480, 3375, 615);
    Option1[0] = new QRadioButton("CPU", Frame1);
    Option1[0]->setObjectName("Option1_0");
    place(*Option1[0], 240, 270, 1095, 255);
    Option1[1] = new QRadioButton("Human", Frame1);
    Option1[1]->setObjectName("Option1_1");
    place(*Option1[1], 2040, 270, 1095, 255);

    Label1 = plain_label("vs", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    place(*Label1, 120, 1140, 3375, 255);

    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    place(*Combo2, 120, 1440, 3375, 315);
    Frame2 = new QGroupBox(" Away Team ", this);
    Frame2->setObjectName("Frame2");
    place(*Frame2, 120, 1800, 3375, 615);
    Option3[0] = new QRadioButton("CPU", Frame2);
    Option3[0]->setObjectName("Option3_0");
    place(*Option3[0], 240, 270, 1095, 255);
    Option3[1] = new QRadioButton("Human", Frame2);
    Option3[1]->setObjectName("Option3_1");
    place(*Option3[1], 2040, 270, 1095, 255);

    Label3 = plain_label("No of Matches in Series :", this);
    Label3->setObjectName("Label3");
    place(*Label3, 120, 2610, 2280, 255);
    Text1 = new QLineEdit("1", this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignCenter);
    place(*Text1, 2460, 2550, 600, 375);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(-max_series_matches, -1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(-1);
    place(*VScroll1, 3060, 2550, 255, 375);

    Label2 = plain_label("at", this);
    Label2->setObjectName("Label2");
    Label2->hide();
    Combo3 = new QComboBox(this);
    Combo3->setObjectName("Combo3");
    Combo3->hide();

    Image1 = make_banner(*this, 120, 3240);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 2520, 3120, 975, 375);
    Command2 = new QPushButton("Cancel", this);
    Command2->setObjectName("Command2");
    place(*Command2, 2520, 3600, 975, 375);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Form_Load();
}

void series_window::Form_Load() {
    Option1[0]->setChecked(true);
    Option3[0]->setChecked(true);
    if (load_team_table(session_, this)) {
        fill_team_list(session_, *Combo1);
        fill_team_list(session_, *Combo2);
    }
    select_entry(*Combo1, 1);
    select_entry(*Combo2, 2);
    Timer1.setInterval(100);
    Timer1.start();
}

void series_window::Timer1_Timer() {
    if (!groundchg) return;
    fill_venue_list(*Combo3, home_venues(read_grounds(session_, this), selected_name(*Combo1)));
    groundchg = false;
}

int series_window::matches() const { return -VScroll1->value(); }

void series_window::VScroll1_Change() { Text1->setText(QString::number(matches())); }

void series_window::Command1_Click() {
    // A team chosen just now has its grounds listed before anything starts.
    if (groundchg) Timer1_Timer();
    series_setup setup;
    setup.home = selected_name(*Combo1);
    setup.away = selected_name(*Combo2);
    setup.home_side = {Option1[0]->isChecked(), Option1[1]->isChecked()};
    setup.away_side = {Option3[0]->isChecked(), Option3[1]->isChecked()};
    setup.matches = Text1->text().toInt();
    setup.venues = venue_names(*Combo3);
    if (setup.home.empty() || setup.away.empty()) {
        show_message(this, "There are no teams in this database.", "Error");
        return;
    }
    if (refuse_sides(session_, {setup.home, setup.away}, this)) return;
    if (setup.venues.empty()) {
        show_message(this, from_cp1252(no_grounds_message(setup.home)), "Error");
        return;
    }

    auto ctx = tournament_context_for(session_, *this);
    auto& data = session_.tables.series;
    const tournament_end end = run_series(ctx, data, setup, [&] {
        sri_result result(session_);
        run_modal(result, this);
    });
    if (end == tournament_end::unfinished)
        show_message(this, "The match was not completed, so the series ends here.", "New Series");
    Timer1.stop();
    accept();
}

void series_window::Command2_Click() {
    Timer1.stop();
    done(QDialog::Rejected);
}

// --- sri_result ---------------------------------------------------------------

sri_result::sri_result(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("sri_result");
    setWindowTitle("Series Result");
    setFont(game_font(8));

    Label4_1 = plain_label(this);
    Label4_1->setObjectName("Label4_1");
    Label4_1->setFont(game_font(9, true));
    Line1 = make_line(*this, "Line1");
    Label1_0 = plain_label(this);
    Label1_0->setObjectName("Label1_0");
    Label1_0->hide();
    Label2_0 = plain_label(this);
    Label2_0->setObjectName("Label2_0");
    Label2_0->hide();
    Line2 = make_line(*this, "Line2");
    Label4_0 = plain_label(this);
    Label4_0->setObjectName("Label4_0");
    Label4_0->setFont(game_font(9, true));
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    Image1 = make_banner(*this, 120, 0);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

void sri_result::Form_Load() {
    const series_view v = view_series(session_.tables.series);
    Label4_1->setText(from_cp1252(v.title));

    // The rows: copies of the two column templates, 360 twips apart. The
    // right column stands at 2640 twips, or further right when a venue
    // needs the room.
    const QFontMetrics fm(font());
    int left_width = 0, right_width = 0;
    for (const auto& r : v.rows) {
        left_width = std::max(left_width, fm.horizontalAdvance(from_cp1252(r.left)));
        right_width = std::max(right_width, fm.horizontalAdvance(from_cp1252(r.right)));
    }
    const int right_at = std::max(2640, 240 + (left_width + 16) * twips_per_pixel);
    const int n = static_cast<int>(v.rows.size());
    for (int i = 1; i <= n; ++i) {
        const auto& r = v.rows[static_cast<std::size_t>(i - 1)];
        auto* left = plain_label(from_cp1252(r.left), this);
        left->setObjectName(QString("Label1_%1").arg(i));
        place(*left, 240, 120 + 360 * i, right_at - 240 - 60, 255);
        auto* right = plain_label(from_cp1252(r.right), this);
        right->setObjectName(QString("Label2_%1").arg(i));
        place(*right, right_at, 120 + 360 * i, (right_width + 16) * twips_per_pixel, 255);
        Label1.push_back(left);
        Label2.push_back(right);
    }
    Label4_0->setText(from_cp1252(v.summary));

    // The window grows by 360 twips a row.
    const QFontMetrics big(Label4_1->font());
    const int text_width = std::max({big.horizontalAdvance(Label4_1->text()), big.horizontalAdvance(Label4_0->text())});
    const int width = std::max({5400, right_at + (right_width + 16) * twips_per_pixel + 240,
                                240 + (text_width + 16) * twips_per_pixel + 240});
    place(*Label4_1, 120, 120, width - 240, 285);
    place(*Line1, 120, 420, width - 240, 30);
    const int summary_top = 120 + 360 * (n + 1);
    place(*Label4_0, 120, summary_top, width - 240, 285);
    place(*Line2, 120, summary_top - 60, width - 240, 30);
    // The banner and the button below the summary, clear of its line.
    const int banner_top = summary_top + 405;
    const int button_top = banner_top + 180;
    place(*Command1, width - 120 - 1215, button_top, 1215, 375);
    move_to(*Image1, 120, banner_top);
    set_client_size(*this, width, banner_top + 735 + 120);
}

void sri_result::Command1_Click() {
    series_result_ok(session_.tables.series, session_.play.state);
    accept();
}

void open_series(tournament_session& session, QWidget* menu) {
    series_window window(session);
    run_modal(window, menu);
}

}  // namespace bail::ui
