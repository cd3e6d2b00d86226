#include "ui/play/match_setup_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/database/teams_file.h"
#include "core/engine/selection.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/team_selection.h"
#include "ui/play/conditions_window.h"

namespace bail::ui {
namespace {

QPointer<match_setup_window> g_match_setup_window;

// A ground entry keeps the name's stored bytes, so that the match ground is
// found by exactly the name on file.
constexpr int stored_name_role = Qt::UserRole + 1;

std::string stored_name(const QComboBox& list) {
    const QVariant v = list.currentData(stored_name_role);
    if (v.isValid()) return v.toByteArray().toStdString();
    return to_cp1252(list.currentText()).value_or(std::string{});
}

}  // namespace

match_setup_window::match_setup_window(play_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("match_setup_window");
    setWindowTitle("New Match");
    setFont(game_font(8));
    set_client_size(*this, 3510, 3870);

    Frame1 = new QGroupBox(" First Team ", this);
    Frame1->setObjectName("Frame1");
    place(*Frame1, 120, 0, 3255, 975);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName("Combo1");
    place(*Combo1, 120, 240, 3015, 315);
    Option1[0] = new QRadioButton("CPU", Frame1);
    Option1[0]->setObjectName("Option1_0");
    place(*Option1[0], 120, 630, 1095, 255);
    Option1[1] = new QRadioButton("Human", Frame1);
    Option1[1]->setObjectName("Option1_1");
    place(*Option1[1], 2160, 630, 975, 255);
    Option1[1]->setChecked(true);

    Label1 = plain_label("vs", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    place(*Label1, 120, 1040, 3255, 255);

    Frame2 = new QGroupBox(" Second Team ", this);
    Frame2->setObjectName("Frame2");
    place(*Frame2, 120, 1320, 3255, 975);
    Combo2 = new QComboBox(Frame2);
    Combo2->setObjectName("Combo2");
    place(*Combo2, 120, 240, 3015, 315);
    Option3[0] = new QRadioButton("CPU", Frame2);
    Option3[0]->setObjectName("Option3_0");
    place(*Option3[0], 120, 630, 1095, 255);
    Option3[1] = new QRadioButton("Human", Frame2);
    Option3[1]->setObjectName("Option3_1");
    place(*Option3[1], 2160, 630, 975, 255);
    Option3[0]->setChecked(true);

    Label2 = plain_label("at", this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(*Label2, 120, 2430, 300, 255);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName("Combo3");
    place(*Combo3, 480, 2400, 2895, 315);

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    place(*Command1, 2160, 2880, 1215, 375);
    Command1->setDefault(true);
    Command2 = new QPushButton("Cancel", this);
    Command2->setObjectName("Command2");
    place(*Command2, 2160, 3360, 1215, 375);

    Image1 = make_banner(*this, 120, 3060);
    Image1->setScaledContents(true);
    place(*Image1, 120, 3060, 1935, 615);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Form_Load();
}

void match_setup_window::Form_Load() {
    loaded_on_ = session_.game.paths;
    auto& setup = session_.state.setup;
    setup.db_teams.clear();
    setup.team_count = 0;
    auto teams = db::read_game_teams(session_.game.paths.team_path);
    if (!teams) {
        show_message(this, from_cp1252(teams.message()), "Error");
    } else {
        setup.db_teams = std::move(*teams);
        setup.team_count = static_cast<std::int16_t>(setup.db_teams.size());
    }
    for (QComboBox* list : {Combo1, Combo2}) {
        for (std::size_t j = 0; j < setup.db_teams.size(); ++j) {
            list->addItem(from_cp1252(setup.db_teams[j].name), static_cast<int>(j) + 2);  // its record number
            list->setItemData(list->count() - 1, QByteArray::fromStdString(setup.db_teams[j].name), stored_name_role);
        }
    }
    const int count = static_cast<int>(setup.db_teams.size());
    if (auto p = engine::default_position(1, count)) Combo1->setCurrentIndex(*p);
    if (auto p = engine::default_position(2, count)) Combo2->setCurrentIndex(*p);
    groundchg = true;
    Timer1.setInterval(100);
    Timer1.start();
}

void match_setup_window::showEvent(QShowEvent* event) {
    modal_dialog::showEvent(event);
    // Shown again from the menu after a match: a change of team rebuilds
    // the grounds again.
    Timer1.setInterval(100);
    Timer1.start();
}

void match_setup_window::add_ground(const QString& name) {
    int at = 0;
    while (at < Combo3->count() && QString::compare(Combo3->itemText(at), name, Qt::CaseInsensitive) <= 0) ++at;
    Combo3->insertItem(at, name);
    return;
}

void match_setup_window::Timer1_Timer() {
    if (!groundchg) return;
    Combo3->clear();
    // The lists keep the names as stored; the match reset empties the team
    // table, but the lists stay as they were.
    auto team_name = [](const QComboBox* list) { return list->currentIndex() < 0 ? std::string{} : stored_name(*list); };
    auto grounds = db::list_grounds(session_.game.paths.ground_path);
    if (grounds) {
        for (const auto& name : db::grounds_for_match(*grounds, team_name(Combo1), team_name(Combo2))) {
            add_ground(from_cp1252(name));
            // The entry just added keeps the name's bytes.
            const int at = Combo3->findText(from_cp1252(name), Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (at >= 0) Combo3->setItemData(at, QByteArray::fromStdString(name), stored_name_role);
        }
    }
    groundchg = false;
    if (auto p = engine::default_position(1, Combo3->count())) Combo3->setCurrentIndex(*p);
}

void match_setup_window::Command1_Click() {
    Timer1.stop();
    auto& state = session_.state;
    auto& setup = state.setup;
    const auto& paths = session_.game.paths;

    // What the match needs before anything of it starts.
    auto refuse = [&](const std::string& why) {
        show_message(this, from_cp1252(why), "Error");
        if (isVisible()) Timer1.start();
    };
    if (Combo1->currentIndex() < 0 || Combo2->currentIndex() < 0)
        return refuse("There are no teams in this database.");
    auto read_squad = [&](QComboBox* list, std::string& name) -> std::optional<engine::squad> {
        const int record = list->currentData().toInt();
        auto team = db::read_team(paths.team_path, record - 1);
        if (!team) {
            refuse(team.message());
            return std::nullopt;
        }
        if (record >= 2 && record - 1 <= db::max_game_teams) {
            if (static_cast<int>(setup.db_teams.size()) < record - 1) setup.db_teams.resize(static_cast<std::size_t>(record - 1));
            setup.db_teams[static_cast<std::size_t>(record - 2)] = *team;
        }
        name = team->name;
        return engine::display_order(team->players);
    };
    std::string first_name, second_name;
    auto first = read_squad(Combo1, first_name);
    if (!first) return;
    auto second = read_squad(Combo2, second_name);
    if (!second) return;
    auto grounds = db::list_grounds(paths.ground_path);
    if (!grounds) return refuse(grounds.message());
    const db::ground_rec* ground = Combo3->currentIndex() < 0 ? nullptr : db::find_ground(*grounds, stored_name(*Combo3));
    if (auto why = engine::setup_refusal(*first, first_name, *second, second_name, ground != nullptr))
        return refuse(*why);

    hide();
    state.match_ground = *ground;
    state.batting_cpu = Option1[0]->isChecked();
    state.bowling_cpu = Option3[0]->isChecked();

    {
        conditions_window conditions(session_);
        run_modal(conditions, this);
    }

    state.batting_team_name = first_name;
    setup.squad1.items = *first;
    {
        team_selection selection(session_);
        selection.prepare_side(first_name, setup.squad1.items);
        run_modal(selection, this);
    }

    state.bowling_team_name = second_name;
    setup.squad2.items = *second;
    {
        // This selection's OK tosses, loads the sides and plays the match.
        team_selection selection(session_);
        selection.prepare_side(second_name, setup.squad2.items);
        run_modal(selection, this);
    }
}

void match_setup_window::Command2_Click() {
    Timer1.stop();
    unload_requested_ = true;
    done(QDialog::Rejected);
}

void match_setup_window::reject() { Command2_Click(); }

match_setup_window& load_match_setup_window(play_session& session) {
    if (g_match_setup_window && g_match_setup_window->loaded_on() != session.game.paths) unload_match_setup_window();
    if (!g_match_setup_window) g_match_setup_window = new match_setup_window(session);
    return *g_match_setup_window;
}

match_setup_window* loaded_match_setup_window() { return g_match_setup_window.data(); }

void unload_match_setup_window() {
    if (g_match_setup_window) {
        g_match_setup_window->Timer1.stop();
        g_match_setup_window->hide();
        delete g_match_setup_window.data();
    }
}

void open_new_match(play_session& session, QWidget* menu) {
    match_setup_window& window = load_match_setup_window(session);
    run_modal(window, menu);
    if (window.unload_requested()) unload_match_setup_window();
}

}  // namespace bail::ui
