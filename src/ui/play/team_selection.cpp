#include "ui/play/team_selection.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/database/match_files.h"
#include "core/engine/state.h"
#include "core/engine/toss_rules.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/match_launch.h"
#include "ui/play/toss_window.h"
#include "ui/records/career_lists.h"
#include "ui/records/record_window.h"

namespace bail::ui {
namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* l = plain_label(text, parent);
    l->setObjectName(name);
    place(*l, left, top, width, 240);
    return l;
}

QFrame* rule(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(*line, 0, top - 15, 7995, 30);
    return line;
}

std::string stored(const QString& text) { return to_cp1252(text).value_or(std::string{}); }

}  // namespace

team_selection::team_selection(play_session& session, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), session_(session) {
    setObjectName("team_selection");
    setWindowTitle("Team Selection");
    setFont(game_font(8));
    set_client_size(*this, 7995, 6960);

    Image1 = make_banner(*this, 120, 120);
    Label2[21] = label(this, "Label2_21", " ", 2760, 360, 5115);
    Label2[21]->setFont(game_font(12, true));
    place(*Label2[21], 2760, 330, 5115, 360);

    QFont header = game_font(8, true);
    // The columns sit a little right of the window's design, so that the
    // longest names and types show whole.
    Label2[23] = label(this, "Label2_23", " Player", 180, 960, 2160);
    Label2[0] = label(this, "Label2_0", "Bat Type", 2400, 960, 1380);
    Label3[0] = label(this, "Label3_0", "Bat Skill", 3840, 960, 780);
    Label4[0] = label(this, "Label4_0", "Bowler type", 4680, 960, 1380);
    Label5[0] = label(this, "Label5_0", "Bowl SR", 6060, 960, 720);
    Label6[0] = label(this, "Label6_0", "Econ.", 6840, 960, 855);
    for (QLabel* h : {Label2[23], Label2[0], Label3[0], Label4[0], Label5[0], Label6[0]}) h->setFont(header);
    Line1 = rule(this, "Line1", 1200);

    for (int i = 1; i <= engine::selection_rows; ++i) {
        const int top = 1260 + 240 * (i - 1);
        const QString n = QString::number(i);
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName("Check1_" + n);
        place(*Check1[i], 180, top, 2160, 240);
        Label2[i] = label(this, "Label2_" + n, "", 2400, top, 1380);
        Label3[i] = label(this, "Label3_" + n, "", 3840, top, 780);
        Label4[i] = label(this, "Label4_" + n, "", 4680, top, 1380);
        Label5[i] = label(this, "Label5_" + n, "", 6060, top, 720);
        Label6[i] = label(this, "Label6_" + n, "", 6840, top, 855);
        connect(Check1[i], &QCheckBox::toggled, this, [this] { Check1_Click(); });
    }

    Line2 = rule(this, "Line2", 6120);
    Label2[22] = label(this, "Label2_22", engine::initial_counter_text, 180, 6180, 4095);

    auto button = [this](const char* name, const QString& caption, int left, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        place(*b, left, 6480, width, 375);
        return b;
    };
    Command1 = button("Command1", "OK", 120, 1215);
    Command2 = button("Command2", "OK", 120, 1215);
    Command3 = button("Command3", "Auto Select", 1440, 1215);
    Command4 = button("Command4", "Clear Selection", 2760, 1455);
    Command5[0] = button("Command5_0", "Career Bat Avgs.", 4320, 1695);
    Command5[1] = button("Command5_1", "Career Bowl Avgs.", 6120, 1695);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5[0], &QPushButton::clicked, this, [this] { Command5_Click(0); });
    connect(Command5[1], &QPushButton::clicked, this, [this] { Command5_Click(1); });

    Form_Load();
}

void team_selection::Form_Load() {
    const bool second = session_.state.setup.second_team_pending;
    Command1->setVisible(!second);
    Command2->setVisible(second);
    (second ? Command2 : Command1)->setDefault(true);
}

void team_selection::prepare_side(const std::string& team_name, const engine::squad& squad) {
    squad_ = squad;
    const QString name = from_cp1252(team_name);
    Label2[21]->setText(name);
    setWindowTitle(name + " - Team Selection ");
    const auto texts = engine::rows_for(squad);
    for (int i = 1; i <= engine::selection_rows; ++i) {
        const auto& r = texts[static_cast<std::size_t>(i - 1)];
        // A name with an ampersand shows it as typed.
        Check1[i]->setText(from_cp1252(r.name).replace("&", "&&"));
        Label2[i]->setText(from_cp1252(r.bat_type));
        Label3[i]->setText(from_cp1252(r.bat_avg));
        Label4[i]->setText(from_cp1252(r.bowl_type));
        Label5[i]->setText(from_cp1252(r.bowl_sr));
        Label6[i]->setText(from_cp1252(r.bowl_rpo));
        for (QWidget* w : std::initializer_list<QWidget*>{Check1[i], Label2[i], Label3[i], Label4[i], Label5[i], Label6[i]})
            w->setVisible(r.shown);
    }
}

engine::ticks team_selection::ticked() const {
    engine::ticks t{};
    for (int i = 1; i <= engine::selection_rows; ++i) t[static_cast<std::size_t>(i - 1)] = Check1[i]->isChecked();
    return t;
}

std::array<engine::selection_row, engine::selection_rows> team_selection::rows() const {
    // Auto Select reads the rows as they are shown.
    std::array<engine::selection_row, engine::selection_rows> r;
    for (int i = 1; i <= engine::selection_rows; ++i) {
        auto& row = r[static_cast<std::size_t>(i - 1)];
        row.name = squad_[static_cast<std::size_t>(i - 1)].name;
        row.bat_type = stored(Label2[i]->text());
        row.bat_avg = stored(Label3[i]->text());
        row.bowl_type = stored(Label4[i]->text());
        row.bowl_sr = stored(Label5[i]->text());
        row.bowl_rpo = stored(Label6[i]->text());
        row.shown = !Check1[i]->isHidden();
    }
    return r;
}

void team_selection::set_ticks(const engine::ticks& t) {
    for (int i = 1; i <= engine::selection_rows; ++i) Check1[i]->setChecked(t[static_cast<std::size_t>(i - 1)]);
}

void team_selection::Check1_Click() {
    Label2[22]->setText(QString::fromStdString(engine::selected_counter_text(engine::ticked_count(ticked()))));
}

bool team_selection::write_side(bool second) {
    const engine::ticks t = ticked();
    if (engine::ticked_count(t) != engine::eleven_count) return false;
    auto& setup = session_.state.setup;
    const auto xi = engine::chosen_eleven(squad_, t);
    const auto path = session_.game.teams_folder / (second ? db::second_match_file : db::first_match_file);
    if (status s = db::write_match_file(path, xi); !s) {
        show_message(this, from_cp1252(s.message()), "Error");
        return false;
    }
    (second ? setup.xi2 : setup.xi1).items = xi;
    setup.second_team_pending = !second;
    return true;
}

void team_selection::Command1_Click() {
    if (write_side(false)) accept();
}

void team_selection::Command2_Click() {
    if (!write_side(true)) return;
    // The window closes; the match goes on from here and this handler
    // returns when it is over.
    done(QDialog::Accepted);
    toss_and_play(session_, this);
}

void team_selection::Command3_Click() {
    set_ticks(engine::ticks{});
    set_ticks(engine::auto_select(rows()));
}

void team_selection::Command4_Click() { set_ticks(engine::ticks{}); }

void team_selection::Command5_Click(int index) {
    const auto list = index == 0 ? records::career_list::team_batting : records::career_list::team_bowling;
    // The title label holds exactly the name of the side being chosen.
    career_lists window(session_.game, list, to_cp1252(Label2[21]->text()).value_or(""));
    open_record_window(window, this);
}

void run_toss(play_session& session, QWidget* owner) {
    auto& state = session.state;
    const bool first_cpu = state.batting_cpu, second_cpu = state.bowling_cpu;
    if (first_cpu && !second_cpu) {
        // The computer's call is announced; its own toss then decides.
        session.random.reseed();
        const int call = engine::coin_from_draw(session.random.uniform());
        show_message(owner, from_cp1252(engine::computer_call_text(state.batting_team_name, call)), "The toss");
        toss_window window(session);
        window.prepare_computer_toss();
        run_modal(window, owner);
    } else if (!first_cpu || !second_cpu) {
        toss_window window(session);
        run_modal(window, owner);
    } else {
        // Between two computer sides the window is never shown.
        toss_window window(session);
        window.prepare_for_computers();
        const int coin = engine::coin_from_draw(session.random.uniform());
        if (coin == 1)
            window.Command2_Click();
        else
            window.Command3_Click();
    }
}

void toss_and_play(play_session& session, QWidget* owner) {
    auto& state = session.state;
    run_toss(session, owner);
    if (status s = engine::load_sides(state, session.game.teams_folder); !s) {
        show_message(owner, from_cp1252(s.message()), "Error");
        return;
    }
    start_match(session, owner);
}

}  // namespace bail::ui
