// The world cup through its real windows: the set-up window's loading and
// refusal, giving the world cup up, and a whole world cup between computer
// sides with its fixtures and tables windows after every match.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "tournament_fixture.h"
#include "ui/tournaments/tournament_look.h"
#include "ui/tournaments/world_cup_window.h"

using namespace bail;
using bail::test::modal_script;

namespace {

QStringList items(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

QColor text_colour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class tournaments_worldcup_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;

private slots:
    void init() { f = std::make_unique<test::tournament_fixture>(); }
    void cleanup() {
        ui::unload_world_cup_window();
        ui::unload_match_setup_window();
        f.reset();
    }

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
        QVERIFY(!ui::loaded_world_cup_window());
        // The teams file is free again for anything else.
        f->add_team(test::make_team("Team10"));
        QVERIFY(ui::load_world_cup_window(f->tournaments, nullptr));
    }

    void loadingListsEveryTeamAndTheDefaultGroups() {
        f->use_default_database();
        ui::world_cup_window* w = ui::load_world_cup_window(f->tournaments, nullptr);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("World Cup"));
        const QStringList all = items(w->Combo1[0]);
        QCOMPARE(all.size(), 12);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(items(w->Combo1[k]), all);
            QCOMPARE(items(w->Combo2[k]), all);
            QCOMPARE(w->Combo1[k]->currentText(), all[k]);
            QCOMPARE(w->Combo2[k]->currentText(), all[k + 5]);
            QVERIFY(!w->Check1[k]->isChecked() && !w->Check2[k]->isChecked());
        }
        for (int k = 0; k < 3; ++k) QCOMPARE(items(w->Combo3[k]), all);
        QCOMPARE(w->Combo3[0]->currentText(), QString("Australia"));
        QCOMPARE(w->Combo3[1]->currentIndex(), -1);
        QCOMPARE(w->Combo3[2]->currentIndex(), -1);
        QCOMPARE(w->Label1[1]->text(), QString("Note: Select all the human controlled teams."));
        QCOMPARE(w->Label1[3]->text(), QString("Select Host nation(s) :"));
        QVERIFY(!w->wc_quit);
        w->show();
        test::picture(*w, "world_cup_window");
    }

    void aTeamInTwoGroupsOrAShortSideIsRefused() {
        f->use_empty_database();
        for (int t = 1; t <= 10; ++t) f->add_team(test::make_team("Team" + std::to_string(t), t == 7 ? 9 : 15));
        f->add_ground("Team1", "Ground1");
        modal_script script;
        script.on_window("world_cup_window", [](QDialog& d) {
            auto& w = static_cast<ui::world_cup_window&>(d);
            test::press(w, "Command1");  // group B holds Team7, with nine players
            w.Combo2[1]->setCurrentText("Team2");
            test::press(w, "Command1");  // Team2 stands in both groups
            QVERIFY(w.isVisible());
            test::press(w, "Command2");
        });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.message_texts(), (QStringList{"Team7 has fewer than eleven players. Please choose another team.",
                                                      "Team2 is chosen twice. Please choose another team."}));
        QCOMPARE(script.window_names(), QStringList{"world_cup_window"});
        QVERIFY(f->tables.wc.wc_fixtures[1].team_a.empty());
        QVERIFY(!ui::loaded_match_setup_window());
    }

    void givingUpInTheFirstFixturesWindow() {
        f->use_default_database();
        modal_script script;
        ui::world_cup_window* cup = nullptr;
        script.on_window("world_cup_window", [&](QDialog& d) {
            cup = static_cast<ui::world_cup_window*>(&d);
            test::press(d, "Command1");
        });
        script.on_window("wcsstab", [&](QDialog& d) {
            auto& t = static_cast<ui::wcsstab&>(d);
            // Before any match: the groups in draw order with nothing in them.
            QCOMPARE(t.Label1[1]->text(), QString("Australia"));
            QCOMPARE(t.Label1[11]->text(), QString("Sri Lanka"));
            QCOMPARE(t.Label2[1]->text(), QString("0"));
            QCOMPARE(t.Label7[1]->text(), QString("0"));
            QCOMPARE(t.Label1[13]->text(), QString());
            QCOMPARE(t.Label1[22]->text(), QString());
            QCOMPARE(t.Label8->text(), QString("World Cup winners : "));
            QCOMPARE(t.Label7[0]->text(), QString("NRR"));
            test::picture(t, "wcsstab_empty");
            test::press(d, "Command1");
        });
        script.on_window("wc_fix", [&](QDialog& d) {
            auto& w = static_cast<ui::wc_fix&>(d);
            QCOMPARE(w.windowTitle(), QString("World Cup Fixtures"));
            QCOMPARE(w.next_match(), 1);
            QCOMPARE(w.VScroll1->minimum(), 1);
            QCOMPARE(w.VScroll1->maximum(), 11);
            QCOMPARE(w.VScroll1->value(), 1);
            QCOMPARE(text_colour(w.Label1[1]), ui::dark_blue);
            QCOMPARE(text_colour(w.Label1[2]), QApplication::palette().color(QPalette::ButtonText));
            QVERIFY(w.Label6[1]->text().startsWith("Gr "));
            QCOMPARE(w.Label8[1]->text(), QString("vs"));
            QCOMPARE(w.Label7[1]->text(), QString("@"));
            test::picture(w, "wc_fix_draw");
            test::press(w, "Command2");  // the tables, then back here
            QVERIFY(w.isVisible());
            QVERIFY(!cup->wc_quit);
            test::press(w, "Command3");
            QVERIFY(cup->wc_quit);
        });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.window_names(), (QStringList{"world_cup_window", "wc_fix", "wcsstab"}));
        QCOMPARE(script.log[2].owner->objectName(), QString("wc_fix"));
        QVERIFY(!ui::loaded_world_cup_window());  // closed: the next opening loads it afresh
        QVERIFY(!ui::loaded_match_setup_window());  // no match was started
    }

    void wholeWorldCupBetweenComputerSides() {
        f->use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("world_cup_window", [&](QDialog& d) {
            auto& w = static_cast<ui::world_cup_window&>(d);
            w.Combo3[0]->setCurrentText("England");
            w.Combo3[1]->setCurrentText("India");
            w.Combo3[2]->setCurrentText("England");  // its grounds come once
            w.Combo2[4]->setCurrentText("West Indies");
            test::press(w, "Command1");
        });
        int fixtures_shown = 0, tables_shown = 0;
        script.on_window("wc_fix", [&](QDialog& d) {
            auto& w = static_cast<ui::wc_fix&>(d);
            ++fixtures_shown;
            if (fixtures_shown == 13) {
                // After the twelfth group match the next fixture is the bottom row.
                QCOMPARE(w.next_match(), 13);
                QCOMPARE(w.VScroll1->value(), 4);
                QCOMPARE(text_colour(w.Label3[10]), ui::dark_blue);
                QCOMPARE(text_colour(w.Label4[9]), ui::dark_red);
                QVERIFY(!w.Label4[9]->text().isEmpty());  // fixture 12 has its result
                test::picture(w, "wc_fix_group");
                w.VScroll1->setValue(5);  // scrolling moves the highlight with its fixture
                QCOMPARE(text_colour(w.Label3[9]), ui::dark_blue);
                QCOMPARE(text_colour(w.Label3[10]), QApplication::palette().color(QPalette::ButtonText));
            }
            if (fixtures_shown == 22) {
                // Right after the Super Six draw the list stays at the top.
                QCOMPARE(w.VScroll1->maximum(), 20);
                QCOMPARE(w.VScroll1->value(), 1);
                QCOMPARE(w.next_match(), 21);
                w.VScroll1->setValue(20);
                QCOMPARE(text_colour(w.Label1[2]), ui::dark_blue);
                QCOMPARE(w.Label6[2]->text().left(9), QString("Gr SS Mt "));
                test::picture(w, "wc_fix_super_six");
            }
            test::press(w, "Command1");
        });
        QStringList winners_lines;
        script.on_window("wcsstab", [&](QDialog& d) {
            auto& t = static_cast<ui::wcsstab&>(d);
            ++tables_shown;
            winners_lines << t.Label8->text();
            if (tables_shown == 21) {
                // The qualifiers enter the Super Six with two matches each.
                for (int r = 13; r <= 18; ++r) QCOMPARE(t.Label2[r]->text(), QString("2"));
            }
            if (tables_shown == 33) test::picture(t, "wcsstab_final");
            test::press(d, "Command1");
        });

        ui::open_world_cup(f->tournaments, nullptr);

        QCOMPARE(fixtures_shown, 31);
        QCOMPARE(tables_shown, 33);
        QCOMPARE(script.window_names().count("team_selection"), 64);
        const auto& wc = f->tables.wc;
        for (int k = 1; k <= 29; ++k) QVERIFY(!wc.wc_fixtures[k].result.empty());
        const QStringList hosts_grounds{"Lord's", "Headingley", "Edgbaston", "The Oval", "Eden Gardens",
                                        "Chepauk", "Motera", "Green Park", "Barabati Stadium"};
        for (int k = 1; k <= 29; ++k)
            QVERIFY(hosts_grounds.contains(QString::fromStdString(wc.wc_fixtures[k].venue)));
        QCOMPARE(wc.group_b[1].team.empty(), false);
        QVERIFY(!wc.wc_final.team_a.empty());
        QCOMPARE(winners_lines.last(), "World Cup winners : " + QString::fromStdString(wc.wc_final.winner));
        QCOMPARE(winners_lines[31], QString("World Cup winners : "));

        // The window stays loaded and hidden; the next opening shows it as it was.
        ui::world_cup_window* kept = ui::loaded_world_cup_window();
        QVERIFY(kept && !kept->isVisible());
        QVERIFY(!kept->wc_quit);
        script.clear();
        script.on_window("world_cup_window", [](QDialog& d) {
            auto& w = static_cast<ui::world_cup_window&>(d);
            QCOMPARE(w.Combo3[1]->currentText(), QString("India"));
            QCOMPARE(w.Combo2[4]->currentText(), QString("West Indies"));
            test::press(d, "Command2");
        });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.window_names(), QStringList{"world_cup_window"});
        QVERIFY(!ui::loaded_world_cup_window());
        // The world cup data keep their values until the next world cup.
        QVERIFY(!f->tables.wc.wc_final.team_a.empty());
    }
};

QTEST_MAIN(tournaments_worldcup_test)
#include "tournaments_worldcup_test.moc"
