// The world cup through its real windows: the set-up window's loading and
// refusal, giving the world cup up, and a whole world cup between computer
// sides with its fixtures and tables windows after every match.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tournament_fixture.h"
#include "support/shown_text.h"
#include "ui/tournaments/tournament_look.h"
#include "ui/tournaments/world_cup_window.h"

using namespace bail;
using bail::test::modal_script;
using bail::test::items;

namespace {

// Compares by the label's WindowText palette colour, the colour the windows set to mark rows.
QColor text_colour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
// On a missing name it records a failure and returns an invalid colour, so the caller's comparison
// also fails instead of reading through a null pointer.
QColor text_colour(QObject& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    if (!label) QTest::qFail(qPrintable("no label " + name), __FILE__, __LINE__);
    return label ? text_colour(label) : QColor();
}

// Records a test failure naming the list when no combo box has this object name.
QComboBox* list(QObject& window, const QString& name) {
    auto* found = window.findChild<QComboBox*>(name);
    if (!found) QTest::qFail(qPrintable("no list " + name), __FILE__, __LINE__);
    return found;
}
// Records a test failure naming the check box when none has this object name.
QCheckBox* check_box(QObject& window, const QString& name) {
    auto* found = window.findChild<QCheckBox*>(name);
    if (!found) QTest::qFail(qPrintable("no check box " + name), __FILE__, __LINE__);
    return found;
}

}  // namespace

// Each slot runs on a fresh fixture made in init and destroyed in cleanup, so no window, session
// or file carries from one test to the next.
class tournaments_worldcup_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;

private slots:
    void init() { f = std::make_unique<test::tournament_fixture>(); }
    void cleanup() { f.reset(); }

    // Nine teams get one information message owned by the passed widget and no window; after a
    // tenth team, loading succeeds.
    void nineTeamsAreNotEnough() {
        f->use_empty_database();
        for (int t = 1; t <= 9; ++t) f->add_team(test::make_team("Team" + std::to_string(t)));
        modal_script script;
        QWidget owner;
        ui::open_world_cup(f->tournaments, &owner);
        QVERIFY(script.window_names().isEmpty());
        QCOMPARE(script.log.size(), std::size_t{1});
        QCOMPARE(script.log[0].name, QString("Not enough teams in current database to play the World cup"));
        QCOMPARE(script.log[0].title, QString("Error"));
        QCOMPARE(script.log[0].icon, ui::message_icon::information);
        QCOMPARE(script.log[0].owner, &owner);
        QVERIFY(!ui::loaded_world_cup_window(f->tournaments));
        // The teams file is free again for anything else.
        f->add_team(test::make_team("Team10"));
        QVERIFY(ui::load_world_cup_window(f->tournaments, nullptr));
    }

    // The default database lists 12 teams; every group list offers all 12. Group A place k starts
    // on team k and group B place k on team k+5, so the ten group places start on the first ten
    // teams.
    void loadingListsEveryTeamAndTheDefaultGroups() {
        f->use_default_database();
        ui::world_cup_window* w = ui::load_world_cup_window(f->tournaments, nullptr);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("World Cup"));
        const QStringList all = items(list(*w, "group_a_team_1"));
        QCOMPARE(all.size(), 12);
        // E.g. k=0 checks A1 = all[0] and B1 = all[5]; k=4 checks A5 = all[4] and B5 = all[9].
        for (int k = 0; k < 5; ++k) {
            const QString place = QString::number(k + 1);
            QCOMPARE(items(list(*w, "group_a_team_" + place)), all);
            QCOMPARE(items(list(*w, "group_b_team_" + place)), all);
            QCOMPARE(list(*w, "group_a_team_" + place)->currentText(), all[k]);
            QCOMPARE(list(*w, "group_b_team_" + place)->currentText(), all[k + 5]);
            QVERIFY(!check_box(*w, "group_a_human_" + place)->isChecked() &&
                    !check_box(*w, "group_b_human_" + place)->isChecked());
        }
        for (int k = 1; k <= 3; ++k) QCOMPARE(items(list(*w, QString("host_%1").arg(k))), all);
        QCOMPARE(list(*w, "host_1")->currentText(), QString("Australia"));
        // Index -1: the second and third hosts start with nothing chosen.
        QCOMPARE(list(*w, "host_2")->currentIndex(), -1);
        QCOMPARE(list(*w, "host_3")->currentIndex(), -1);
        QCOMPARE(test::text_of(*w, "note_label"), QString("Note: Select all the human controlled teams."));
        QCOMPARE(test::text_of(*w, "hosts_caption"), QString("Select Host nation(s) :"));
        QVERIFY(!w->quit_chosen());
        w->show();
        test::picture(*w, "world_cup_window");
    }

    // Windows belong to sessions: a second session over other tables gets its own window, and
    // ending that session destroys it while the first session keeps its own.
    void eachSessionKeepsItsOwnWorldCupWindow() {
        f->use_default_database();
        ui::world_cup_window* mine = ui::load_world_cup_window(f->tournaments, nullptr);
        QVERIFY(mine);
        QPointer<ui::world_cup_window> theirs;
        {
            // Declared before the session so it is destroyed after it, as the session is built
            // over these tables.
            tournaments::tournament_tables other_tables;
            ui::tournament_session other{f->session, other_tables};
            QVERIFY(!ui::loaded_world_cup_window(other));
            theirs = ui::load_world_cup_window(other, nullptr);
            QVERIFY(theirs && theirs != mine);
        }
        QVERIFY(theirs.isNull());  // the session that ended took its window down
        QCOMPARE(ui::loaded_world_cup_window(f->tournaments), mine);
        QCOMPARE(ui::load_world_cup_window(f->tournaments, nullptr), mine);
    }

    // Team7 has nine players, the others 15. The first OK is refused for Team7. Putting Team2 in
    // group B's second place then doubles a side, since Team2 already holds group A's second
    // place. After each refusal the window stays open, and nothing is drawn or started.
    void aTeamInTwoGroupsOrAShortSideIsRefused() {
        f->use_empty_database();
        for (int t = 1; t <= 10; ++t) f->add_team(test::make_team("Team" + std::to_string(t), t == 7 ? 9 : 15));
        f->add_ground("Team1", "Ground1");
        modal_script script;
        script.on_window("world_cup_window", [](QDialog& w) {
            test::press(w, "ok_button");  // group B holds Team7, with nine players
            list(w, "group_b_team_2")->setCurrentText("Team2");
            test::press(w, "ok_button");  // Team2 stands in both groups
            QVERIFY(w.isVisible());
            test::press(w, "cancel_button");
        });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.message_texts(), (QStringList{"Team7 has fewer than eleven players. Please choose another team.",
                                                      "Team2 is chosen twice. Please choose another team."}));
        QCOMPARE(script.window_names(), QStringList{"world_cup_window"});
        QVERIFY(f->tables.wc.wc_fixtures[1].team_a.empty());
        QVERIFY(!ui::loaded_match_setup_window(f->session));
    }

    // A window kept after an accepted close checks its chosen sides against the teams file as it
    // is when OK is pressed, not as it was at loading.
    void aKeptWindowChecksItsSidesAgainstTheTeamsFileAsItIsNow() {
        struct Case {
            const char* what;
            int changed_team;  // Team<n> in the file now
            int players;       // its squad now; 0: gone from the file
            QString message;
        };
        const Case cases[] = {
            {"a side cut to ten", 4, 10, "Team4 has fewer than eleven players. Please choose another team."},
            {"a side gone", 9, 0, "Team9 is no longer in the teams file. Please choose the teams again."},
        };
        for (const auto& c : cases) {
            // A fresh fixture for each case so no kept window or file carries over; the first pass
            // replaces the one made by init.
            f = std::make_unique<test::tournament_fixture>();
            f->use_empty_database();
            for (int t = 1; t <= 10; ++t) f->add_team(test::make_team("Team" + std::to_string(t)));
            f->add_ground("Team1", "Ground1");
            modal_script script;
            // Closed as after a completed world cup: the window stays loaded.
            script.next_window("world_cup_window", [](QDialog& d) { d.done(QDialog::Accepted); });
            ui::open_world_cup(f->tournaments, nullptr);
            QVERIFY(ui::loaded_world_cup_window(f->tournaments));

            // The teams file rewritten behind the kept window, in another order.
            std::filesystem::remove(f->game.paths.team_path);
            // Written from Team10 down, so the file's order differs from the window's lists; a
            // case with zero players leaves its team out.
            for (int t = 10; t >= 1; --t) {
                // E.g. the first case gives Team4 ten players and every other team 15.
                const int players = t == c.changed_team ? c.players : 15;
                if (players) f->add_team(test::make_team("Team" + std::to_string(t), players));
            }
            script.next_window("world_cup_window", [](QDialog& w) {
                test::press(w, "ok_button");
                QVERIFY(w.isVisible());
                test::press(w, "cancel_button");
            });
            ui::open_world_cup(f->tournaments, nullptr);
            QCOMPARE(script.message_texts(), QStringList{c.message});
            // Nothing of the world cup was played.
            QCOMPARE(script.window_names(), (QStringList{"world_cup_window", "world_cup_window"}));
            QVERIFY2(f->tables.wc.wc_fixtures[1].team_a.empty(), c.what);
            QVERIFY(f->state.last_venue.empty());
        }
    }

    // OK in the set-up window opens the fixtures window; the tables button opens the tables window
    // over it and returns; quit sets quit_chosen on the set-up window and ends the world cup with
    // nothing played.
    void givingUpInTheFirstFixturesWindow() {
        f->use_default_database();
        modal_script script;
        ui::world_cup_window* cup = nullptr;
        script.on_window("world_cup_window", [&](QDialog& d) {
            // Kept so the fixtures handler can read quit_chosen from the set-up window, which
            // still exists while the fixtures window is open.
            cup = static_cast<ui::world_cup_window*>(&d);
            test::press(d, "ok_button");
        });
        script.on_window("world_cup_tables_window", [&](QDialog& t) {
            // Before any match: the groups in draw order with nothing in them.
            QCOMPARE(test::text_of(t, "group_a_team_1"), QString("Australia"));
            QCOMPARE(test::text_of(t, "group_b_team_5"), QString("Sri Lanka"));
            QCOMPARE(test::text_of(t, "group_a_played_1"), QString("0"));
            QCOMPARE(test::text_of(t, "group_a_net_run_rate_1"), QString("0"));
            QCOMPARE(test::text_of(t, "super_six_team_1"), QString());
            QCOMPARE(test::text_of(t, "semi_final_1_result"), QString());
            QCOMPARE(test::text_of(t, "winners_label"), QString("World Cup winners : "));
            QCOMPARE(test::text_of(t, "group_a_net_run_rate_heading"), QString("NRR"));
            test::picture(t, "world_cup_tables_window_empty");
            test::press(t, "ok_button");
        });
        script.on_window("world_cup_fixtures_window", [&](QDialog& d) {
            auto& w = static_cast<ui::world_cup_fixtures_window&>(d);
            auto* scroll = test::child<QScrollBar>(w, "fixtures_scroll");
            QCOMPARE(w.windowTitle(), QString("World Cup Fixtures"));
            QCOMPARE(w.next_match(), 1);
            QCOMPARE(scroll->minimum(), 1);
            // Ten rows are shown, so 20 group fixtures give scroll positions 1 to 11 (20 - 10 +
            // 1).
            QCOMPARE(scroll->maximum(), 11);
            QCOMPARE(scroll->value(), 1);
            // The next fixture's row is marked in dark blue; other rows keep the button text
            // colour.
            QCOMPARE(text_colour(w, "team_a_1"), ui::dark_blue);
            QCOMPARE(text_colour(w, "team_a_2"), QApplication::palette().color(QPalette::ButtonText));
            QVERIFY(test::text_of(w, "match_1").startsWith("Gr "));
            QCOMPARE(test::text_of(w, "vs_1"), QString("vs"));
            QCOMPARE(test::text_of(w, "at_1"), QString("@"));
            test::picture(w, "world_cup_fixtures_window_draw");
            // The tables handler runs inside this press.
            test::press(w, "tables_button");  // the tables, then back here
            QVERIFY(w.isVisible());
            QVERIFY(!cup->quit_chosen());
            test::press(w, "quit_button");
            QVERIFY(cup->quit_chosen());
        });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.window_names(),
                 (QStringList{"world_cup_window", "world_cup_fixtures_window", "world_cup_tables_window"}));
        // The third logged window is the tables window, owned by the fixtures window.
        QCOMPARE(script.log[2].owner->objectName(), QString("world_cup_fixtures_window"));
        QVERIFY(!ui::loaded_world_cup_window(f->tournaments));  // closed: the next opening loads it afresh
        QVERIFY(!ui::loaded_match_setup_window(f->session));  // no match was started
    }

    // Hosts England, India and England again, and West Indies in group B's fifth place; the
    // computer answers every match. Each fixtures and tables showing is counted, and given ones
    // are checked.
    void wholeWorldCupBetweenComputerSides() {
        f->use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("world_cup_window", [&](QDialog& w) {
            list(w, "host_1")->setCurrentText("England");
            list(w, "host_2")->setCurrentText("India");
            list(w, "host_3")->setCurrentText("England");  // its grounds come once
            list(w, "group_b_team_5")->setCurrentText("West Indies");
            test::press(w, "ok_button");
        });
        int fixtures_shown = 0, tables_shown = 0;
        script.on_window("world_cup_fixtures_window", [&](QDialog& d) {
            auto& w = static_cast<ui::world_cup_fixtures_window&>(d);
            auto* scroll = test::child<QScrollBar>(w, "fixtures_scroll");
            ++fixtures_shown;
            // The 13th showing comes after twelve group matches. Row = next match - scroll value +
            // 1, so match 13 at value 4 sits in row 10 and match 12's result in row 9.
            if (fixtures_shown == 13) {
                // After the twelfth group match the next fixture is the bottom row.
                QCOMPARE(w.next_match(), 13);
                QCOMPARE(scroll->value(), 4);
                QCOMPARE(text_colour(w, "venue_10"), ui::dark_blue);
                QCOMPARE(text_colour(w, "result_9"), ui::dark_red);
                QVERIFY(!test::text_of(w, "result_9").isEmpty());  // fixture 12 has its result
                test::picture(w, "world_cup_fixtures_window_group");
                // At value 5, match 13 moves to row 9 and row 10 loses the mark.
                scroll->setValue(5);  // scrolling moves the highlight with its fixture
                QCOMPARE(text_colour(w, "venue_9"), ui::dark_blue);
                QCOMPARE(text_colour(w, "venue_10"), QApplication::palette().color(QPalette::ButtonText));
            }
            // After the Super Six draw there are 29 fixtures, so the maximum is 29 - 10 + 1 = 20.
            // At value 20, match 21 sits in row 2 (21 - 20 + 1).
            if (fixtures_shown == 22) {
                // Right after the Super Six draw the list stays at the top.
                QCOMPARE(scroll->maximum(), 20);
                QCOMPARE(scroll->value(), 1);
                QCOMPARE(w.next_match(), 21);
                scroll->setValue(20);
                QCOMPARE(text_colour(w, "team_a_2"), ui::dark_blue);
                QCOMPARE(test::text_of(w, "match_2").left(9), QString("Gr SS Mt "));
                test::picture(w, "world_cup_fixtures_window_super_six");
            }
            test::press(w, "next_match_button");
        });
        QStringList winners_lines;
        script.on_window("world_cup_tables_window", [&](QDialog& t) {
            ++tables_shown;
            winners_lines << test::text_of(t, "winners_label");
            if (tables_shown == 21) {
                // The qualifiers enter the Super Six with two matches each.
                for (int r = 1; r <= 6; ++r) QCOMPARE(test::text_of(t, QString("super_six_played_%1").arg(r)), QString("2"));
            }
            if (tables_shown == 33) test::picture(t, "world_cup_tables_window_final");
            test::press(t, "ok_button");
        });

        ui::open_world_cup(f->tournaments, nullptr);

        QCOMPARE(fixtures_shown, 31);
        QCOMPARE(tables_shown, 33);
        QCOMPARE(script.window_names().count("team_selection"), 64);
        const auto& wc = f->tables.wc;
        // Fixtures 1 to 29, the group and Super Six rows, all hold results.
        for (int k = 1; k <= 29; ++k) QVERIFY(!wc.wc_fixtures[k].result.empty());
        // Every venue is one of the hosts' grounds; England, chosen twice, adds its grounds only
        // once.
        const QStringList hosts_grounds{"Lord's", "Headingley", "Edgbaston", "The Oval", "Eden Gardens",
                                        "Chepauk", "Motera", "Green Park", "Barabati Stadium"};
        for (int k = 1; k <= 29; ++k)
            QVERIFY(hosts_grounds.contains(QString::fromStdString(wc.wc_fixtures[k].venue)));
        QCOMPARE(wc.group_b[1].team.empty(), false);
        QVERIFY(!wc.wc_final.team_a.empty());
        QCOMPARE(winners_lines.last(), "World Cup winners : " + QString::fromStdString(wc.wc_final.winner));
        // The 32nd tables showing still has no winner; only the last, the 33rd, names it.
        QCOMPARE(winners_lines[31], QString("World Cup winners : "));

        // The window stays loaded and hidden; the next opening shows it as it was.
        ui::world_cup_window* kept = ui::loaded_world_cup_window(f->tournaments);
        // After a finished world cup the set-up window stays loaded, hidden, with quit_chosen
        // false.
        QVERIFY(kept && !kept->isVisible());
        QVERIFY(!kept->quit_chosen());
        script.clear();
        // Reopening shows the choices made before; cancel then unloads the window.
        script.on_window("world_cup_window", [](QDialog& w) {
            QCOMPARE(list(w, "host_2")->currentText(), QString("India"));
            QCOMPARE(list(w, "group_b_team_5")->currentText(), QString("West Indies"));
            test::press(w, "cancel_button");
        });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.window_names(), QStringList{"world_cup_window"});
        QVERIFY(!ui::loaded_world_cup_window(f->tournaments));
        // The world cup data keep their values until the next world cup.
        QVERIFY(!f->tables.wc.wc_final.team_a.empty());
    }
};

QTEST_MAIN(tournaments_worldcup_test)
#include "tournaments_worldcup_test.moc"
