// A tournament fixture goes into the match the way the set-up window's OK
// does: its sides and captains shown in the set-up window, the match played
// over the hidden tournament window; and a fixture whose teams the current
// database does not have plays nothing.
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

#include "core/tournaments/tournament_tables.h"
#include "play_fixture.h"
#include "ui/play/match_setup_window.h"
#include "ui/tournaments/tournament_session.h"

using namespace bail;
using bail::test::modal_script;

class tournament_fixture_test : public QObject {
    Q_OBJECT

    static tournaments::fixture fixture_of(const std::string& a, const std::string& b) {
        tournaments::fixture f;
        f.team1 = a;
        f.team2 = b;
        f.venue = "Lord's";
        f.side1 = tournaments::captaincy::computer();
        f.side2 = tournaments::captaincy::computer();
        return f;
    }

private slots:

    void aFixtureIsPlayedOverTheHiddenTournamentWindow() {
        test::play_fixture f;
        f.use_default_database();
        tournaments::tournament_tables tables;
        ui::tournament_session session{f.session, tables};
        auto teams = db::read_game_teams(f.game.paths.team_path);
        QVERIFY(teams.ok() && teams->size() >= 2);
        const std::string first = (*teams)[0].name, second = teams->back().name;
        modal_script script;
        test::answer_computer_match(script);
        QDialog tournament_window;
        tournament_window.show();
        ui::play_fixture_window(session, fixture_of(first, second), tournament_window);

        QCOMPARE(script.window_names(),
                 (QStringList{"conditions_window", "team_selection", "team_selection", "scorecard", "scorecard"}));
        for (const auto& e : script.log)
            if (e.what == modal_script::kind::window && e.name != "scorecard") QCOMPARE(e.owner, &tournament_window);
        QCOMPARE(QString::fromStdString(f.state.last_venue), QString("Lord's"));
        QVERIFY(!tournament_window.isVisible());
        // New Match opens on the fixture's sides and captains.
        ui::match_setup_window* set_up = ui::loaded_match_setup_window(f.session);
        QVERIFY(set_up && !set_up->isVisible());
        QCOMPARE(test::child<QComboBox>(*set_up, "first_team_list")->currentText(), QString::fromStdString(first));
        QCOMPARE(test::child<QComboBox>(*set_up, "second_team_list")->currentText(), QString::fromStdString(second));
        QVERIFY(test::child<QRadioButton>(*set_up, "first_cpu_button")->isChecked());
        QVERIFY(test::child<QRadioButton>(*set_up, "second_cpu_button")->isChecked());
    }

    void aTeamTheDatabaseDoesNotHavePlaysNothing() {
        test::play_fixture f;
        f.use_default_database();
        tournaments::tournament_tables tables;
        ui::tournament_session session{f.session, tables};
        auto teams = db::read_game_teams(f.game.paths.team_path);
        QVERIFY(teams.ok() && !teams->empty());
        modal_script script;
        QDialog tournament_window;
        tournament_window.show();
        ui::play_fixture_window(session, fixture_of((*teams)[0].name, "Atlantis"), tournament_window);

        QVERIFY(script.window_names().isEmpty());
        QCOMPARE(script.message_texts(), QStringList{QString::fromStdString((*teams)[0].name) +
                                                     " or Atlantis is not a team of the current database."});
        QCOMPARE(script.log[0].title, QString("Error"));
        QCOMPARE(script.log[0].owner, &tournament_window);
        QVERIFY(f.state.last_venue.empty());
    }
};

QTEST_MAIN(tournament_fixture_test)
#include "tournament_fixture_test.moc"
