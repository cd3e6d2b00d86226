// A tournament fixture goes into the match the way the set-up window's OK
// does: the match played over the hidden tournament window, and New Match
// then opening on its sides, captains and venue; a fixture whose teams the
// current database does not have, or not with eleven players, plays nothing.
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

    // The default database, a tournament session over it and its teams as
    // the file holds them.
    struct on_default_database {
        test::play_fixture f;
        tournaments::tournament_tables tables;
        ui::tournament_session session{f.session, tables};
        result<std::vector<db::team_rec>> teams = teams_of_default_database(f);

        static result<std::vector<db::team_rec>> teams_of_default_database(test::play_fixture& f) {
            f.use_default_database();
            return db::read_game_teams(f.game.paths.team_path);
        }
    };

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

    void aFixtureIsPlayedOverTheHiddenTournamentWindowAndNewMatchShowsIt() {
        on_default_database d;
        auto& [f, tables, session, teams] = d;
        QVERIFY(teams.ok() && teams->size() >= 2);
        const QString first = QString::fromStdString((*teams)[0].name);
        const QString second = QString::fromStdString(teams->back().name);
        QVERIFY(first != "England" && second != "England");  // Lord's is no home ground of theirs
        modal_script script;
        test::answer_computer_match(script);
        QDialog tournament_window;
        tournament_window.show();
        QWidget menu;  // the set-up window, kept between uses, is shown over it

        // What New Match shows, each time after a tournament's last fixture.
        struct shown {
            QString first, second, ground;
            bool first_cpu = false, second_cpu = false;
            qsizetype lords = 0;
        };
        auto new_match = [&] {
            shown s;
            script.next_window("match_setup_window", [&s](QDialog& w) {
                s.first = test::child<QComboBox>(w, "first_team_list")->currentText();
                s.second = test::child<QComboBox>(w, "second_team_list")->currentText();
                auto* grounds = test::child<QComboBox>(w, "ground_list");
                s.ground = grounds->currentText();
                for (int i = 0; i < grounds->count(); ++i) s.lords += grounds->itemText(i) == "Lord's" ? 1 : 0;
                s.first_cpu = test::child<QRadioButton>(w, "first_cpu_button")->isChecked();
                s.second_cpu = test::child<QRadioButton>(w, "second_cpu_button")->isChecked();
                w.done(QDialog::Accepted);  // closed as after a match: the window stays loaded
            });
            ui::open_new_match(f.session, &menu);
            return s;
        };
        for (int tournament = 1; tournament <= 2; ++tournament) {
            script.clear();
            QCOMPARE(ui::play_fixture_window(session, fixture_of((*teams)[0].name, teams->back().name),
                                             tournament_window),
                     engine::match_outcome::finished);
            QCOMPARE(script.window_names(),
                     (QStringList{"conditions_window", "team_selection", "team_selection", "scorecard", "scorecard"}));
            for (const auto& e : script.log)
                if (e.what == modal_script::kind::window && e.name != "scorecard")
                    QCOMPARE(e.owner, &tournament_window);
            QCOMPARE(QString::fromStdString(f.state.last_venue), QString("Lord's"));
            QVERIFY(!tournament_window.isVisible());
            // The fixture does not go through the set-up window's lists.
            QCOMPARE(ui::loaded_match_setup_window(f.session) == nullptr, tournament == 1);

            const shown s = new_match();
            QCOMPARE(s.first, first);
            QCOMPARE(s.second, second);
            QVERIFY(s.first_cpu);  // a fresh window has the first side human
            QVERIFY(s.second_cpu);
            QCOMPARE(s.ground, QString("Lord's"));
            QCOMPARE(s.lords, qsizetype{1});
        }
        // Once shown, the window keeps what the person leaves in it.
        QVERIFY(ui::loaded_match_setup_window(f.session));
        QCOMPARE(new_match().lords, qsizetype{1});
    }

    void aFixtureWhoseTeamCannotTakeTheFieldPlaysNothingAndSaysWhy() {
        struct Case {
            const char* what;
            std::string second;  // the fixture's second team
            bool cut_to_ten;     // the second team loses players in the file first
            std::string why;
            std::string venue = "Lord's";
        };
        const Case cases[] = {
            {"a team the database does not have", "Atlantis", false, "Atlantis is no longer in the teams file."},
            {"a team cut to ten", "", true, " has fewer than eleven players."},
            {"a venue the database does not have", "", false, "Atlantis Oval is no longer in the grounds file.",
             "Atlantis Oval"},
        };
        for (const auto& c : cases) {
            on_default_database d;
            auto& [f, tables, session, teams] = d;
            QVERIFY(teams.ok() && teams->size() >= 2);
            const std::string first = (*teams)[0].name;
            std::string second = c.second, why = c.why;
            if (second.empty()) second = (*teams)[1].name;
            if (c.cut_to_ten) {
                db::team_rec cut = (*teams)[1];
                for (std::size_t k = 10; k < cut.players.size(); ++k) cut.players[k] = {};
                QVERIFY(db::save_team(f.game.paths.team_path, 2, cut).ok());
                second = cut.name;
                why = second + why;
            }
            modal_script script;
            QDialog tournament_window;
            tournament_window.show();
            tournaments::fixture fixture = fixture_of(first, second);
            fixture.venue = c.venue;
            QCOMPARE(ui::play_fixture_window(session, fixture, tournament_window),
                     engine::match_outcome::refused);

            QVERIFY2(script.window_names().isEmpty(), c.what);
            const std::string message = "The match " + first + " v " + second + " cannot be played: " + why;
            QCOMPARE(script.message_texts(), QStringList{QString::fromStdString(message)});
            QCOMPARE(script.log[0].title, QString("Error"));
            QCOMPARE(script.log[0].owner, &tournament_window);
            QVERIFY(f.state.last_venue.empty());
        }
    }
};

QTEST_MAIN(tournament_fixture_test)
#include "tournament_fixture_test.moc"
