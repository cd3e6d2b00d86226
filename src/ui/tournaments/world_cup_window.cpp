#include "ui/tournaments/world_cup_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "core/tournaments/world_cup.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/tournaments/tournament_look.h"

namespace bail::ui {

using namespace bail::tournaments;

namespace {

QPointer<world_cup_window> g_world_cup_window;

QComboBox* make_list(QWidget& parent, const QString& name, int left, int top, int width) {
    auto* list = new QComboBox(&parent);
    list->setObjectName(name);
    list->setFont(label_font());
    QPalette p = list->palette();
    p.setColor(QPalette::Text, blue);
    p.setColor(QPalette::ButtonText, blue);
    list->setPalette(p);
    place(*list, left, top, width, 315);
    return list;
}

}  // namespace

world_cup_window::world_cup_window(tournament_session& session, QWidget* message_owner)
    : modal_dialog(close_policy::closable, nullptr), session_(session), message_owner_(message_owner) {
    setObjectName("world_cup_window");
    setWindowTitle("World Cup");
    setFont(label_font());
    set_background(*this, light_blue);
    set_client_size(*this, 7200, 5400);

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setFrameShape(QFrame::Box);
    place(*Shape1, 120, 120, 6960, 2775);

    Label1[0] = make_label(*this, "Label1_0", "Group A", dark_red, Qt::AlignCenter);
    place(*Label1[0], 600, 240, 2775, 255);
    Label2 = make_label(*this, "Label2", "Group B", dark_red, Qt::AlignCenter);
    place(*Label2, 4080, 240, 2775, 255);
    for (int k = 0; k < 5; ++k) {
        const int top = 600 + 420 * k;
        const auto i = static_cast<std::size_t>(k);
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QString("Check1_%1").arg(k));
        place(*Check1[i], 300, top + 30, 255, 255);
        Combo1[i] = make_list(*this, QString("Combo1_%1").arg(k), 600, top, 2775);
        Check2[i] = new QCheckBox(this);
        Check2[i]->setObjectName(QString("Check2_%1").arg(k));
        place(*Check2[i], 3780, top + 30, 255, 255);
        Combo2[i] = make_list(*this, QString("Combo2_%1").arg(k), 4080, top, 2775);
    }
    Label1[1] = make_label(*this, "Label1_1", "Note: Select all the human controlled teams.", dark_red);
    place(*Label1[1], 240, 3000, 6720, 255);
    Label1[3] = make_label(*this, "Label1_3", "Select Host nation(s) :", dark_red);
    place(*Label1[3], 240, 3420, 3000, 255);
    for (int k = 0; k < 3; ++k)
        Combo3[static_cast<std::size_t>(k)] = make_list(*this, QString("Combo3_%1").arg(k), 240 + 2340 * k, 3720, 2160);
    Combo4 = new QComboBox(this);
    Combo4->setObjectName("Combo4");
    Combo4->hide();

    Image1 = make_banner(*this, 120, 4380);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setFont(button_font());
    Command1->setDefault(true);
    place(*Command1, 5760, 4320, 1215, 375);
    Command2 = new QPushButton("Cancel", this);
    Command2->setObjectName("Command2");
    Command2->setFont(button_font());
    place(*Command2, 5760, 4800, 1215, 375);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
}

void world_cup_window::Form_Load() {
    loaded_on_ = session_.play.game.paths;
    if (!load_team_table(session_, message_owner_)) {
        refused_ = true;
        return;
    }
    if (session_.play.state.setup.team_count < world_cup_teams) {
        show_message(message_owner_, "Not enough teams in current database to play the World cup", "Error");
        refused_ = true;
        return;
    }
    for (QComboBox* list : Combo1) fill_team_list(session_, *list);
    for (QComboBox* list : Combo2) fill_team_list(session_, *list);
    for (QComboBox* list : Combo3) fill_team_list(session_, *list);
    for (int k = 0; k < 5; ++k) {
        select_entry(*Combo1[static_cast<std::size_t>(k)], k);
        select_entry(*Combo2[static_cast<std::size_t>(k)], k + 5);
    }
    select_entry(*Combo3[0], 0);
    Combo3[1]->setCurrentIndex(-1);
    Combo3[2]->setCurrentIndex(-1);
}

void world_cup_window::Command1_Click() {
    {
        std::vector<std::string> sides;
        for (QComboBox* list : Combo1) sides.push_back(selected_name(*list));
        for (QComboBox* list : Combo2) sides.push_back(selected_name(*list));
        if (refuse_sides(session_, sides, this)) return;
    }
    // C. The host venues.
    std::vector<std::string> hosts;
    for (QComboBox* list : Combo3) hosts.push_back(selected_name(*list));
    fill_venue_list(*Combo4, host_venues(read_grounds(session_, this), hosts));
    const std::vector<std::string> venues = venue_names(*Combo4);
    if (venues.empty()) {
        show_message(this, "There are no grounds of the host nations in the current database.", "Error");
        return;
    }

    wc_setup setup;
    for (std::size_t k = 0; k < 5; ++k) {
        setup.group_a[k] = selected_name(*Combo1[k]);
        setup.group_b[k] = selected_name(*Combo2[k]);
        setup.human_a[k] = Check1[k]->isChecked();
        setup.human_b[k] = Check2[k]->isChecked();
    }
    world_cup_host host;
    host.show_fixtures = [this] {
        wc_fix fixtures(session_, *this);
        run_modal(fixtures, this);
        return wc_quit;
    };
    host.show_tables = [this] {
        wcsstab tables(session_);
        run_modal(tables, this);
    };
    auto ctx = tournament_context_for(session_, *this);
    const tournament_end end = run_world_cup(ctx, session_.tables.wc, setup, venues, host);
    if (end == tournament_end::unfinished)
        show_message(this, "The match was not completed, so the World Cup ends here.", "World Cup");
    if (end != tournament_end::completed) {
        // Given up: the window closes, and the next opening loads it afresh.
        wc_quit = false;
        unload_requested_ = true;
    }
    done(QDialog::Accepted);
}

void world_cup_window::Command2_Click() {
    unload_requested_ = true;
    done(QDialog::Rejected);
}

world_cup_window* load_world_cup_window(tournament_session& session, QWidget* owner) {
    if (g_world_cup_window && g_world_cup_window->loaded_on() != session.play.game.paths) unload_world_cup_window();
    if (!g_world_cup_window) {
        g_world_cup_window = new world_cup_window(session, owner);
        if (g_world_cup_window->refused()) {
            delete g_world_cup_window.data();
            return nullptr;
        }
    }
    return g_world_cup_window.data();
}

world_cup_window* loaded_world_cup_window() { return g_world_cup_window.data(); }

void unload_world_cup_window() {
    if (g_world_cup_window) {
        g_world_cup_window->hide();
        delete g_world_cup_window.data();
    }
}

void open_world_cup(tournament_session& session, QWidget* menu) {
    world_cup_window* window = load_world_cup_window(session, menu);
    if (!window) return;
    run_modal(*window, menu);
    if (window->unload_requested()) unload_world_cup_window();
}

}  // namespace bail::ui
