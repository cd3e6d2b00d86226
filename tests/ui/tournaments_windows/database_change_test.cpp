// A change of database in the configuration window reaches the set-up
// windows that stay loaded between uses: driven from the start-up menu, as
// the game connects it, through the real configuration, match set-up,
// series and world cup windows, on two databases that hold the same teams in opposite orders (so
// that a record number of one names another team in the other).
#include <QComboBox>
#include <QTest>

#include <algorithm>

#include "tournament_fixture.h"
#include "support/shown_text.h"
#include "ui/frontend/start_menu.h"
#include "ui/game/game_session.h"
#include "ui/tournaments/world_cup_window.h"

using namespace bail;
using bail::test::modal_script;
using bail::test::items;

class database_change_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;
    QStringList default_teams_, other_teams_;

    // "other": the default database's teams in reverse order, its grounds.
    void make_other_database() {
        namespace fs = std::filesystem;
        auto teams = db::read_game_teams(f->game.paths.team_path);
        QVERIFY(teams.ok());
        for (const auto& t : *teams) default_teams_ << QString::fromStdString(t.name);
        std::reverse(teams->begin(), teams->end());
        const fs::path other_team = f->folder() / "other.team";
        for (std::size_t i = 0; i < teams->size(); ++i) {
            QVERIFY(db::create_team(other_team, static_cast<int>(i), (*teams)[i]).ok());
            other_teams_ << QString::fromStdString((*teams)[i].name);
        }
        fs::copy_file(f->game.paths.ground_path, f->folder() / "other.grd");
    }

    void connect_set_up_windows(ui::start_menu& menu) { ui::connect_menu_windows(menu, f->tournaments); }

    // The first side's eleven is chosen, the second side's selection left
    // without OK: the match ends there, before the toss.
    static void answer_selections(modal_script& script) {
        script.on_window("team_selection", [n = 0](QDialog& w) mutable {
            if (n++ % 2) return w.done(QDialog::Rejected);
            test::pick_eleven(w);
            test::press(w, "ok_button");
        });
    }

    // Configurations: the database chosen and OK pressed.
    static void choose_database(modal_script& script, ui::start_menu& menu, const QString& name) {
        script.next_window("configuration_window", [name](QDialog& w) {
            test::child<QComboBox>(w, "database_list")->setCurrentText(name);
            test::press(w, "ok_button");
        });
        menu.choose(ui::menu_entry::configurations);
    }

    // New Match on the current database, OK pressed: the window stays
    // loaded and hidden, as after a match (the selections are closed).
    void new_match_ok(modal_script& script, ui::start_menu& menu, QStringList* listed = nullptr) {
        script.next_window("match_setup_window", [listed](QDialog& d) {
            auto& w = static_cast<ui::match_setup_window&>(d);
            if (listed) *listed = items(test::child<QComboBox>(w, "first_team_list"));
            test::press(w, "ok_button");
        });
        menu.choose(ui::menu_entry::new_match);
        QVERIFY(ui::loaded_match_setup_window(f->session) && !ui::loaded_match_setup_window(f->session)->isVisible());
    }

    QStringList selection_titles(const modal_script& script) const {
        QStringList out;
        for (const auto& e : script.log)
            if (e.name == "team_selection") out << e.title;
        return out;
    }

private slots:
    void init() {
        f = std::make_unique<test::tournament_fixture>();
        f->use_default_database();
        default_teams_.clear();
        other_teams_.clear();
        make_other_database();
        QVERIFY(settings::write_options(f->folder(), settings::default_settings("default")).ok());
    }
    void cleanup() { f.reset(); }

    void new_match_after_a_change_lists_and_plays_the_new_databases_teams() {
        modal_script script;
        script.on_window("conditions_window", [](QDialog& w) { test::press(w, "ok_button"); });
        answer_selections(script);
        ui::start_menu menu(f->game);
        connect_set_up_windows(menu);
        menu.load_settings();
        QStringList listed;
        new_match_ok(script, menu, &listed);
        QCOMPARE(listed, default_teams_);

        choose_database(script, menu, "other");
        script.clear();
        script.next_window("match_setup_window", [&](QDialog& d) {
            auto& w = static_cast<ui::match_setup_window&>(d);
            listed = items(test::child<QComboBox>(w, "first_team_list"));
            QCOMPARE(items(test::child<QComboBox>(w, "second_team_list")), other_teams_);
            test::child<QComboBox>(w, "first_team_list")->setCurrentText("Bangladesh");
            test::child<QComboBox>(w, "second_team_list")->setCurrentText("England");
            test::press(w, "ok_button");
        });
        menu.choose(ui::menu_entry::new_match);
        QCOMPARE(listed, other_teams_);
        // The sides chosen are the sides selected.
        QCOMPARE(selection_titles(script),
                 (QStringList{"Bangladesh - Team Selection ", "England - Team Selection "}));
    }

    void tournament_fixtures_after_a_change_play_the_teams_they_name() {
        modal_script script;
        script.on_window("conditions_window", [](QDialog& w) { test::press(w, "ok_button"); });
        answer_selections(script);
        ui::start_menu menu(f->game);
        connect_set_up_windows(menu);
        menu.load_settings();
        new_match_ok(script, menu);  // the set-up window is loaded on "default"

        choose_database(script, menu, "other");
        script.clear();
        script.next_window("tri_series_window", [&](QDialog& d) {
            QCOMPARE(items(test::child<QComboBox>(d, "home_team_list")), other_teams_);
            test::press(d, "cancel_button");
        });
        menu.choose(ui::menu_entry::tri_series);
        script.next_window("series_window", [&](QDialog& w) {
            QCOMPARE(items(test::child<QComboBox>(w, "home_team_list")), other_teams_);
            test::child<QComboBox>(w, "home_team_list")->setCurrentText("Bangladesh");
            test::child<QComboBox>(w, "away_team_list")->setCurrentText("England");
            test::press(w, "ok_button");
        });
        menu.choose(ui::menu_entry::new_series);
        QCOMPARE(selection_titles(script),
                 (QStringList{"Bangladesh - Team Selection ", "England - Team Selection "}));
    }

    void a_kept_world_cup_window_is_loaded_on_the_new_database() {
        modal_script script;
        ui::start_menu menu(f->game);
        connect_set_up_windows(menu);
        menu.load_settings();
        // Closed as after a completed world cup: the window stays loaded.
        script.next_window("world_cup_window", [](QDialog& d) { d.done(QDialog::Accepted); });
        menu.choose(ui::menu_entry::world_cup);
        QVERIFY(ui::loaded_world_cup_window(f->tournaments));

        // Kept as it was while the database stays.
        QStringList listed;
        script.next_window("world_cup_window", [&](QDialog& d) {
            listed = items(test::child<QComboBox>(d, "group_a_team_1"));
            test::child<QComboBox>(d, "host_2")->setCurrentText("India");
            d.done(QDialog::Accepted);
        });
        menu.choose(ui::menu_entry::world_cup);
        QCOMPARE(listed, default_teams_);

        choose_database(script, menu, "other");
        QString second_host = "?";
        script.next_window("world_cup_window", [&](QDialog& d) {
            listed = items(test::child<QComboBox>(d, "group_a_team_1"));
            second_host = test::child<QComboBox>(d, "host_2")->currentText();
            test::press(d, "cancel_button");
        });
        menu.choose(ui::menu_entry::world_cup);
        QCOMPARE(listed, other_teams_);
        QCOMPARE(second_host, QString());  // loaded afresh: no second host chosen
    }
};

QTEST_MAIN(database_change_test)
#include "database_change_test.moc"
