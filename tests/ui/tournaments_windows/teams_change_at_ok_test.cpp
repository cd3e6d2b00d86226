// The set-up windows (New Match, New Series, Tri Series, World Cup) check
// their sides against the teams file as it is at OK: a side cut below
// eleven, deleted or renamed while the window is open is refused with the
// window left open, the lists read again and every choice that still stands
// kept by name; a side gone leaves its place without a choice (and without
// a World Cup tick), so that OK asks for a team; once chosen, OK plays what
// the window shows. A missing teams file is named as missing, and a fixture
// of a tournament under way whose side can no longer take the field says
// why it cannot be played and that the tournament ends there.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "support/shown_text.h"
#include "tournament_fixture.h"
#include "ui/tournaments/series_window.h"
#include "ui/tournaments/tri_series_window.h"
#include "ui/tournaments/world_cup_window.h"

using namespace bail;
using bail::test::items;
using bail::test::modal_script;

namespace {

// Twelve teams; England is the third (team 3 of the file).
const std::vector<std::string> team_names = {"Australia", "Bangladesh", "England",  "India",
                                             "Kenya",     "Namibia",    "Nepal",    "Oman",
                                             "Pakistan",  "Scotland",   "Uganda",   "Zimbabwe"};
constexpr int england = 3;

// What a window shows of its choices: every list's current text and every
// option's tick, by control name.
QMap<QString, QString> choices(QWidget& w) {
    QMap<QString, QString> out;
    for (auto* list : w.findChildren<QComboBox*>()) out[list->objectName()] = list->currentText();
    for (auto* b : w.findChildren<QAbstractButton*>())
        if (b->isCheckable()) out[b->objectName()] = b->isChecked() ? "ticked" : "";
    return out;
}

// One set-up window, driven as a person would.
struct window_driver {
    const char* name;
    // Makes (or loads) the window, shows it and makes choices that differ
    // from its defaults, England among the sides.
    std::function<QDialog*(test::tournament_fixture&)> open;
    const char* england_list;  // the list where England is chosen
    const char* england_place;  // its place, as the window's messages name it
    const char* england_tick;  // England's "Human" tick, when the window has ticks; ticked
    const char* other_list;    // a list of another side, kept by name
    // Chooses again where England can no longer be played, for the second OK.
    std::function<void(QDialog&)> choose_again;
    // Answers the windows of the tournament or match the second OK starts;
    // afterwards checks that it started and where it is played.
    std::function<void(modal_script&)> answer;
    std::function<void(test::tournament_fixture&, const modal_script&)> played;
};

QComboBox* list(QWidget& w, const char* name) { return test::child<QComboBox>(w, name); }

// The first match is left at its first selection: it is not completed.
void stop_at_first_selection(modal_script& script) {
    script.on_window("conditions_window", [](QDialog& w) { test::press(w, "ok_button"); });
    script.on_window("team_selection", [](QDialog& w) { w.done(QDialog::Rejected); });
}

// The first match of a series or tri-series reached its conditions, at a
// ground of the home team, India.
void played_at_home(test::tournament_fixture& f, const modal_script& script) {
    QVERIFY(script.window_names().contains("conditions_window"));
    QCOMPARE(QString::fromStdString(f.state.match_ground.home_team), QString("India"));
}

const window_driver drivers[] = {
    {"New Match",
     [](test::tournament_fixture& f) -> QDialog* {
         auto& w = ui::load_match_setup_window(f.session);
         w.show();
         list(w, "first_team_list")->setCurrentText("India");
         list(w, "second_team_list")->setCurrentText("England");
         list(w, "ground_list")->setCurrentText("Eden Gardens");
         test::child<QRadioButton>(w, "first_cpu_button")->setChecked(true);
         test::child<QRadioButton>(w, "second_human_button")->setChecked(true);
         return &w;
     },
     "second_team_list", "second team", nullptr, "first_team_list",
     [](QDialog& w) {
         // Another team rebuilds the ground list.
         list(w, "second_team_list")->setCurrentText("Kenya");
         list(w, "ground_list")->setCurrentText("Eden Gardens");
     },
     stop_at_first_selection,
     [](test::tournament_fixture& f, const modal_script& script) {
         QCOMPARE(script.window_names(), (QStringList{"conditions_window", "team_selection"}));
         QCOMPARE(QString::fromStdString(f.state.match_ground.name), QString("Eden Gardens"));
         QCOMPARE(QString::fromStdString(f.state.batting_team_name), QString("India"));
         QVERIFY(f.state.batting_cpu && !f.state.bowling_cpu);
     }},
    {"New Series",
     [](test::tournament_fixture& f) -> QDialog* {
         auto* w = new ui::series_window(f.tournaments);
         w->show();
         list(*w, "home_team_list")->setCurrentText("India");
         list(*w, "away_team_list")->setCurrentText("England");
         test::child<QRadioButton>(*w, "home_human_button")->setChecked(true);
         return w;
     },
     "away_team_list", "second team", nullptr, "home_team_list",
     [](QDialog& w) { list(w, "away_team_list")->setCurrentText("Kenya"); },
     stop_at_first_selection, played_at_home},
    {"Tri Series",
     [](test::tournament_fixture& f) -> QDialog* {
         auto* w = new ui::tri_series_window(f.tournaments);
         w->show();
         list(*w, "home_team_list")->setCurrentText("India");
         list(*w, "first_away_team_list")->setCurrentText("England");
         list(*w, "second_away_team_list")->setCurrentText("Kenya");
         test::child<QRadioButton>(*w, "second_away_human_button")->setChecked(true);
         return w;
     },
     "first_away_team_list", "second team", nullptr, "second_away_team_list",
     [](QDialog& w) { list(w, "first_away_team_list")->setCurrentText("Namibia"); }, stop_at_first_selection,
     played_at_home},
    {"World Cup",
     [](test::tournament_fixture& f) -> QDialog* {
         ui::world_cup_window* w = ui::load_world_cup_window(f.tournaments, nullptr);
         if (!w) return nullptr;
         w->show();
         // Group A: Australia, Bangladesh, England, India, Kenya.
         list(*w, "group_b_team_5")->setCurrentText("Zimbabwe");
         list(*w, "host_2")->setCurrentText("India");
         test::child<QCheckBox>(*w, "group_a_human_2")->setChecked(true);
         test::child<QCheckBox>(*w, "group_a_human_3")->setChecked(true);  // England's place
         return w;
     },
     "group_a_team_3", "third team of Group A", "group_a_human_3", "group_b_team_5",
     [](QDialog& w) { list(w, "group_a_team_3")->setCurrentText("Uganda"); },
     [](modal_script& script) {
         script.on_window("world_cup_fixtures_window", [](QDialog& w) { test::press(w, "quit_button"); });
     },
     [](test::tournament_fixture& f, const modal_script& script) {
         QCOMPARE(script.window_names(), QStringList{"world_cup_fixtures_window"});
         // The venues are the grounds of the hosts chosen: Australia and India.
         const QStringList host_grounds{"MCG", "Ahmedabad", "Chepauk", "Eden Gardens"};
         QVERIFY(host_grounds.contains(QString::fromStdString(f.tables.wc.wc_fixtures[1].venue)));
         QCOMPARE(QString::fromStdString(f.tables.wc.group_b[5].team), QString("Zimbabwe"));
         QCOMPARE(QString::fromStdString(f.tables.wc.group_a[3].team), QString("Uganda"));
     }},
};

}  // namespace

class teams_change_at_ok_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;

    void twelve_teams() {
        f->use_empty_database();
        for (const auto& name : team_names) f->add_team(test::make_team(name));
        f->add_ground("India", "Ahmedabad");
        f->add_ground("India", "Chepauk");
        f->add_ground("India", "Eden Gardens");
        f->add_ground("England", "Lord's");
        f->add_ground("Kenya", "Nairobi Gymkhana");
        f->add_ground("Australia", "MCG");
        f->add_ground("Neutral", "Sharjah");
    }


private slots:
    void cleanup() { f.reset(); }

    void aSideChangedInTheFileIsRefusedAndTheChoicesThatStandAreKept() {
        struct change {
            const char* what;
            std::function<void(test::tournament_fixture&)> apply;
            QString message;
            QString england_now;  // in England's list after the refusal; empty: another team
        };
        const QString gone = "England is no longer in the teams file. Please choose the teams again.";
        const change changes[] = {
            {"England cut to ten",
             [](test::tournament_fixture& p) {
                 QVERIFY(db::save_team(p.game.paths.team_path, england, test::make_team("England", 10)).ok());
             },
             "England has fewer than eleven players. Please choose another team.", "England"},
            {"England deleted",
             [](test::tournament_fixture& p) { QVERIFY(db::delete_team(p.game.paths.team_path, england).ok()); },
             gone, ""},
            {"England renamed",
             [](test::tournament_fixture& p) {
                 QVERIFY(db::save_team(p.game.paths.team_path, england, test::make_team("England XI")).ok());
             },
             gone, ""},
        };
        for (const window_driver& d : drivers) {
            for (const change& c : changes) {
                const QByteArray what = QByteArray(d.name) + ", " + c.what;
                const bool failed_before = QTest::currentTestFailed();
                f.reset();
                f = std::make_unique<test::tournament_fixture>();
                twelve_teams();
                modal_script script;
                QPointer<QDialog> w = d.open(*f);
                QVERIFY2(w, what);
                QVERIFY2(script.log.empty(), qPrintable(script.message_texts().join(" | ")));
                QCOMPARE(list(*w, d.england_list)->currentText(), QString("England"));
                const QMap<QString, QString> before = choices(*w);

                c.apply(*f);
                test::press(*w, "ok_button");
                QCOMPARE(script.message_texts(), QStringList{c.message});
                QCOMPARE(script.log[0].owner, w.data());
                QVERIFY2(script.window_names().isEmpty(), what);  // nothing was played
                QVERIFY2(w && w->isVisible(), what);

                // The lists are the file as it is now ...
                auto teams = db::read_game_teams(f->game.paths.team_path);
                QVERIFY(teams.ok());
                QStringList in_file;
                for (const auto& t : *teams) in_file << QString::fromStdString(t.name);
                QCOMPARE(items(list(*w, d.england_list)), in_file);
                QCOMPARE(items(list(*w, d.other_list)), in_file);
                // ... and every choice but a gone England is as it was; a
                // gone England leaves its place without a choice or a tick.
                QMap<QString, QString> expected = before;
                if (c.england_now.isEmpty()) {
                    expected[d.england_list] = "";
                    if (d.england_tick) expected[d.england_tick] = "";
                }
                QCOMPARE(choices(*w), expected);
                QCOMPARE(list(*w, d.england_list)->currentIndex(), c.england_now.isEmpty() ? -1 : england - 1);

                // OK asks for a team for the place left without one, and
                // plays nothing.
                if (c.england_now.isEmpty()) {
                    script.clear();
                    test::press(*w, "ok_button");
                    QCOMPARE(script.message_texts(),
                             QStringList{QString("Please choose the %1.").arg(d.england_place)});
                    QVERIFY2(script.window_names().isEmpty(), what);
                }

                // Once chosen, OK plays what the window shows.
                script.clear();
                d.answer(script);
                d.choose_again(*w);
                test::press(*w, "ok_button");
                d.played(*f, script);
                if (QTest::currentTestFailed() && !failed_before) qWarning("failed at: %s", what.constData());
                if (w && d.name != std::string("New Match") && d.name != std::string("World Cup")) delete w.data();
            }
        }
    }

    void aMissingTeamsFileIsNamedAndTheWindowKeepsItsChoices() {
        for (const window_driver& d : drivers) {
            f.reset();
            f = std::make_unique<test::tournament_fixture>();
            twelve_teams();
            modal_script script;
            QPointer<QDialog> w = d.open(*f);
            QVERIFY2(w, d.name);
            const QMap<QString, QString> before = choices(*w);
            std::filesystem::remove(f->game.paths.team_path);
            test::press(*w, "ok_button");
            QCOMPARE(script.message_texts(), QStringList{"The teams file test.team cannot be found."});
            QVERIFY2(w && w->isVisible(), d.name);
            QCOMPARE(choices(*w), before);
            QCOMPARE(items(list(*w, d.england_list)).size(), qsizetype(team_names.size()));
            if (w && d.name != std::string("New Match") && d.name != std::string("World Cup")) delete w.data();
        }
    }

    void aFixtureWhoseSideFellBelowElevenCannotBePlayed() {
        f = std::make_unique<test::tournament_fixture>();
        twelve_teams();
        modal_script script;
        QString fixture_message;
        script.on_window("world_cup_fixtures_window", [&](QDialog& w) {
            // The world cup is under way: the first fixture's first team
            // loses players in the file before it is played.
            const auto& first = f->tables.wc.wc_fixtures[1];
            const auto at = std::find(team_names.begin(), team_names.end(), first.team_a);
            QVERIFY(at != team_names.end());
            QVERIFY(db::save_team(f->game.paths.team_path, static_cast<int>(at - team_names.begin()) + 1,
                                  test::make_team(first.team_a, 10))
                        .ok());
            fixture_message = QString::fromStdString("The match " + first.team_a + " v " + first.team_b +
                                                     " cannot be played: " + first.team_a +
                                                     " has fewer than eleven players.");
            test::press(w, "next_match_button");
        });
        script.on_window("world_cup_window", [](QDialog& w) { test::press(w, "ok_button"); });
        ui::open_world_cup(f->tournaments, nullptr);
        QCOMPARE(script.message_texts(),
                 (QStringList{fixture_message, "The match could not be played, so the World Cup ends here."}));
        QCOMPARE(script.log.back().title, QString("World Cup"));
        QCOMPARE(script.window_names(), (QStringList{"world_cup_window", "world_cup_fixtures_window"}));
    }
};

QTEST_MAIN(teams_change_at_ok_test)
#include "teams_change_at_ok_test.moc"
