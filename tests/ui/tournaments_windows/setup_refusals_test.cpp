// The set-up windows (New Match, New Series, Tri Series, World Cup) refuse
// at OK only for a true reason, and say it: a team without a name by the
// place it is listed at; a side gone from the file before a side that is
// short, whichever place each holds; a series or tri-series whose home team
// has no ground in the grounds file as it is at OK. On a database of two or
// three teams the windows open with different teams, which OK plays.
#include <QComboBox>
#include <QTest>

#include <functional>

#include "support/shown_text.h"
#include "tournament_fixture.h"
#include "ui/tournaments/series_window.h"
#include "ui/tournaments/tri_series_window.h"
#include "ui/tournaments/world_cup_window.h"

using namespace bail;
using bail::test::modal_script;

namespace {

QComboBox* list(QWidget& w, const QString& name) { return test::child<QComboBox>(w, qPrintable(name)); }

// One set-up window: how it is opened (and shown), and its team lists in
// the order of its places.
struct window_driver {
    const char* name;
    std::function<QDialog*(test::tournament_fixture&)> open;
    QStringList places;
    bool kept_by_session;  // New Match and World Cup stay loaded in the session
};

const window_driver drivers[] = {
    {"New Match",
     [](test::tournament_fixture& f) -> QDialog* {
         auto& w = ui::load_match_setup_window(f.session);
         w.show();
         return &w;
     },
     {"first_team_list", "second_team_list"}, true},
    {"New Series",
     [](test::tournament_fixture& f) -> QDialog* {
         auto* w = new ui::series_window(f.tournaments);
         w->show();
         return w;
     },
     {"home_team_list", "away_team_list"}, false},
    {"Tri Series",
     [](test::tournament_fixture& f) -> QDialog* {
         auto* w = new ui::tri_series_window(f.tournaments);
         w->show();
         return w;
     },
     {"home_team_list", "first_away_team_list", "second_away_team_list"}, false},
    {"World Cup",
     [](test::tournament_fixture& f) -> QDialog* {
         ui::world_cup_window* w = ui::load_world_cup_window(f.tournaments, nullptr);
         if (w) w->show();
         return w;
     },
     {"group_a_team_1", "group_a_team_2", "group_a_team_3", "group_a_team_4", "group_a_team_5", "group_b_team_1",
      "group_b_team_2", "group_b_team_3", "group_b_team_4", "group_b_team_5"},
     true},
};

const window_driver& driver(const char* name) {
    for (const auto& d : drivers)
        if (d.name == std::string(name)) return d;
    return drivers[0];
}

// The first match is left at its first selection: it is not completed.
void stop_at_first_selection(modal_script& script) {
    script.on_window("conditions_window", [](QDialog& w) { test::press(w, "ok_button"); });
    script.on_window("team_selection", [](QDialog& w) { w.done(QDialog::Rejected); });
}

// What a window shows chosen in its team lists, place by place.
QStringList chosen(QWidget& w, const window_driver& d) {
    QStringList out;
    for (const auto& place : d.places) out << list(w, place)->currentText();
    return out;
}

}  // namespace

class setup_refusals_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;

    // Twelve teams (the fifth, when asked, without a name, as Rosterkit
    // writes a team whose name is cleared), grounds of Bangladesh (the home
    // team by default), of Australia (the world cup's host by default) and
    // a neutral one.
    void twelve_teams(bool fifth_nameless = false) {
        f = std::make_unique<test::tournament_fixture>();
        f->use_empty_database();
        for (const char* name : {"Australia", "Bangladesh", "England", "India", "Kenya", "Namibia", "Nepal", "Oman",
                                 "Pakistan", "Scotland", "Uganda", "Zimbabwe"})
            f->add_team(test::make_team(fifth_nameless && name == std::string("Kenya") ? "" : name));
        f->add_ground("Bangladesh", "Mirpur");
        f->add_ground("Australia", "MCG");
        f->add_ground("Bangladesh", "Chittagong");
        f->add_ground("Neutral", "Sharjah");
    }


    // Opens the window, lets `act` make the person's choices and change
    // the files behind it, presses OK and checks that the message `act`
    // returns was said alone, over the window, which stays open, and that
    // nothing was played.
    void refused(const window_driver& d, const std::function<QString(QDialog&)>& act) {
        modal_script script;
        QPointer<QDialog> w = d.open(*f);
        QVERIFY2(w, d.name);
        const std::unique_ptr<QDialog> owned(d.kept_by_session ? nullptr : w.data());
        const QString message = act(*w);
        test::press(*w, "ok_button");
        QCOMPARE(script.message_texts(), QStringList{message});
        QCOMPARE(script.log[0].owner, w.data());
        QVERIFY2(script.window_names().isEmpty(), d.name);  // nothing was played
        QVERIFY2(w && w->isVisible(), d.name);
        QVERIFY(f->tables.wc.wc_fixtures[1].team_a.empty());
        QVERIFY(f->tables.tri_table[1].team.empty());
    }

private slots:
    void cleanup() { f.reset(); }

    void aTeamWithoutANameIsRefusedByItsPlace() {
        for (const window_driver& d : drivers) {
            const bool failed_before = QTest::currentTestFailed();
            f.reset();
            twelve_teams(true);
            // The nameless team, fifth in the file, chosen in the last place
            // of the window (the world cup's fifth of group A by default).
            refused(d, [&d](QDialog& w) {
                QComboBox* nameless = list(w, d.name == std::string("World Cup") ? "group_a_team_5" : d.places.back());
                nameless->setCurrentIndex(4);
                [&] { QCOMPARE(nameless->currentText(), QString()); }();
                return QString("The team listed 5th has no name. Please choose another team.");
            });
            if (QTest::currentTestFailed() && !failed_before) qWarning("failed at: %s", d.name);
        }
    }

    void aNamelessChoiceStaysShownAndAnotherTeamIsPlayed() {
        twelve_teams(true);
        const window_driver& d = driver("New Match");
        modal_script script;
        stop_at_first_selection(script);
        QDialog* w = d.open(*f);
        list(*w, "second_team_list")->setCurrentIndex(4);
        test::press(*w, "ok_button");
        QCOMPARE(script.message_texts(), QStringList{"The team listed 5th has no name. Please choose another team."});
        // The lists are read again: the entry chosen is still the one shown.
        QCOMPARE(chosen(*w, d), (QStringList{"Bangladesh", ""}));
        QCOMPARE(list(*w, "second_team_list")->currentIndex(), 4);
        script.clear();
        list(*w, "second_team_list")->setCurrentText("Namibia");
        test::press(*w, "ok_button");
        QCOMPARE(script.window_names(), (QStringList{"conditions_window", "team_selection"}));
        QVERIFY(f->session.last_request);
        QCOMPARE(QString::fromStdString(f->session.last_request->second.name), QString("Namibia"));
        QCOMPARE(f->session.last_request->second.team, 5);
    }

    void aSideGoneIsNamedBeforeASideShortWhateverItsPlace() {
        // The first place's team cut to nine players, the last place's team
        // deleted; and the other way round. The deleted team stands later
        // in the file than the other, which keeps its position.
        for (const bool gone_last : {true, false}) {
            for (const window_driver& d : drivers) {
                const bool failed_before = QTest::currentTestFailed();
                f.reset();
                twelve_teams();
                refused(d, [&](QDialog& w) {
                    QComboBox* first = list(w, d.places.front());
                    QComboBox* last = list(w, d.places.back());
                    // The first place takes a team later in the file than the last's.
                    if (!gone_last) first->setCurrentText("Zimbabwe");
                    QComboBox* gone = gone_last ? last : first;
                    QComboBox* cut = gone_last ? first : last;
                    [&] { QVERIFY(cut->currentIndex() < gone->currentIndex()); }();
                    const auto& path = f->game.paths.team_path;
                    const std::string cut_name = cut->currentText().toStdString();
                    [&] {
                        QVERIFY(db::save_team(path, cut->currentIndex() + 1, test::make_team(cut_name, 9)).ok());
                        QVERIFY(db::delete_team(path, gone->currentIndex() + 1).ok());
                    }();
                    return gone->currentText() + " is no longer in the teams file. Please choose the teams again.";
                });
                if (QTest::currentTestFailed() && !failed_before)
                    qWarning("failed at: %s, gone last: %d", d.name, int(gone_last));
            }
        }
    }

    void aHomeTeamWithoutGroundsNowIsRefusedAtOk() {
        struct Case {
            const char* window;
            QString message;
        };
        const Case cases[] = {
            {"New Series", "There are no grounds of Bangladesh in the current database."},
            {"Tri Series", "There are no grounds of Bangladesh in the current database."},
            {"World Cup", "There are no grounds of the host nations in the current database."},
        };
        for (const Case& c : cases) {
            const bool failed_before = QTest::currentTestFailed();
            f.reset();
            twelve_teams();
            // The grounds file rewritten behind the open window without the
            // grounds of Bangladesh (the home team) and Australia (the host).
            refused(driver(c.window), [&](QDialog&) {
                std::filesystem::remove(f->game.paths.ground_path);
                f->add_ground("Neutral", "Sharjah");
                f->add_ground("England", "Lord's");
                return c.message;
            });
            if (QTest::currentTestFailed() && !failed_before) qWarning("failed at: %s", c.window);
        }
    }

    void aGroundAddedWhileTheWindowIsOpenIsPlayedAt() {
        twelve_teams();
        modal_script script;
        stop_at_first_selection(script);
        auto w = std::make_unique<ui::series_window>(f->tournaments);
        w->show();
        std::filesystem::remove(f->game.paths.ground_path);
        f->add_ground("Bangladesh", "Sylhet");
        test::press(*w, "ok_button");
        QVERIFY(script.window_names().contains("conditions_window"));
        QCOMPARE(QString::fromStdString(f->state.match_ground.name), QString("Sylhet"));
    }

    void aSmallDatabaseOpensWithDifferentTeamsThatOkPlays() {
        struct Case {
            const char* window;
            int teams;
            QStringList shown;
        };
        const Case cases[] = {
            {"New Match", 2, {"Albania", "Bhutan"}},
            {"New Match", 3, {"Bhutan", "Chad"}},  // the second and third teams, as on any file
            {"New Series", 2, {"Albania", "Bhutan"}},
            {"New Series", 3, {"Bhutan", "Chad"}},
            {"Tri Series", 3, {"Albania", "Bhutan", "Chad"}},
        };
        for (const Case& c : cases) {
            f.reset();
            f = std::make_unique<test::tournament_fixture>();
            f->use_empty_database();
            const char* names[] = {"Albania", "Bhutan", "Chad"};
            for (int t = 0; t < c.teams; ++t) f->add_team(test::make_team(names[t]));
            for (const char* home : {"Albania", "Bhutan"}) f->add_ground(home, std::string(home) + " Oval");
            const window_driver& d = driver(c.window);
            modal_script script;
            stop_at_first_selection(script);
            QPointer<QDialog> w = d.open(*f);
            QCOMPARE(chosen(*w, d), c.shown);
            test::press(*w, "ok_button");
            QVERIFY2(script.window_names().contains("conditions_window"),
                     qPrintable(script.message_texts().join(" | ")));
            QCOMPARE(QString::fromStdString(f->state.batting_team_name), c.shown.front());
            if (w && !d.kept_by_session) delete w.data();
        }
    }
};

QTEST_MAIN(setup_refusals_test)
#include "setup_refusals_test.moc"
