// The player profiles (player_profiles) through the real window: opened from the
// start-up menu and chosen by hand, and pre-selected as the match screen
// and its dialogs open it, refusals included.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "records_fixture.h"
#include "support/modal_script.h"
#include "ui/frontend/start_menu.h"
#include "ui/play/match_screen.h"
#include "ui/records/player_profiles.h"

using namespace bail::ui;
using bail::test::modal_script;

namespace {

// Lists each entry as text=data, so one comparison checks both the shown order and the number
// stored with each name. In the sample, T.Quill is stored first in India's players, so it shows as
// "T.Quill=1" even though it is listed last.
QStringList entries(QComboBox& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << QString("%1=%2").arg(list.itemText(i)).arg(list.itemData(i).toInt());
    return out;
}

QComboBox* list(QObject& w, const char* name) { return bail::test::child<QComboBox>(w, name); }
QLabel* label(QObject& w, const char* name) { return bail::test::child<QLabel>(w, name); }

// setCurrentIndex does not emit activated, which Qt sends only for user choices. The signal is
// emitted by hand so that the window reacts as it would to a click.
void choose(QComboBox& list, const QString& text) {
    const int i = list.findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    list.setCurrentIndex(i);
    emit list.activated(i);
}

}  // namespace

// Each test starts from a fresh fixture with sample_career written and three photographs. The
// window is driven through modal_script handlers, either from the start menu or through
// show_player_profile and open_player_profile directly.
class records_profile_test : public QObject {
    Q_OBJECT

    std::unique_ptr<bail::test::records_fixture> db_;

private slots:
    // T.Quill has both an _a and a _t photograph, so the test can check which one the window
    // picks. Odhiambo's photograph is larger than the photo area, for the cropping check.
    void init() {
        db_ = std::make_unique<bail::test::records_fixture>();
        db_->write_career(bail::test::sample_career());
        db_->add_photo("Quill_a.bmp", QSize(40, 50), Qt::red);
        db_->add_photo("Quill_t.bmp", QSize(90, 120), Qt::darkGreen);
        db_->add_photo("Odhiambo_x.bmp", QSize(300, 300), Qt::blue);  // larger than the photo area
    }

    void chosen_by_hand_from_the_menu() {
        start_menu menu(db_->game);
        db_->connect_menu(menu);
        modal_script script;
        script.on_window("player_profiles", [](QDialog& d) {
            auto& w = static_cast<player_profiles&>(d);
            QCOMPARE(w.windowTitle(), QString("Player Profiles"));
            QCOMPARE(entries(*list(w, "team_list")), (QStringList{"India=1", "Kenya=2"}));
            // Nothing is chosen at first, so the statistics labels are empty and the no-photo
            // notice stays hidden.
            QCOMPARE(list(w, "team_list")->currentIndex(), -1);
            QCOMPARE(label(w, "batting_average")->text(), QString());
            QVERIFY(!label(w, "no_photo")->isVisible());
            bail::test::grab_to(w, "player_profiles_empty");

            choose(*list(w, "team_list"), "India");
            QCOMPARE(list(w, "player_list")->count(), 4);
            // Players are listed by name, while the number keeps their place in the team: A.Varma
            // is fourth in sample_career's India list.
            QCOMPARE(entries(*list(w, "player_list")), (QStringList{"A.Varma=4", "M.Das=3", "R.Ames=2", "T.Quill=1"}));
            QCOMPARE(list(w, "player_list")->currentIndex(), -1);

            // 3 innings, 1 not out, 100 runs from 150 balls; photo Quill_t, not Quill_a.
            choose(*list(w, "player_list"), "T.Quill");
            // The average is runs over dismissals: 100 / (3 - 1) = 50. The strike rate is 100 *
            // 100 / 150 = 66.67. fifty_plus is one fifty in three innings, 33.33%.
            QCOMPARE(label(w, "batting_average")->text(), QString("50"));
            QCOMPARE(label(w, "matches")->text(), QString("3"));
            QCOMPARE(label(w, "innings")->text(), QString("3"));
            QCOMPARE(label(w, "not_outs")->text(), QString("1"));
            QCOMPARE(label(w, "runs")->text(), QString("100"));
            QCOMPARE(label(w, "batting_strike_rate")->text(), QString("66.67"));
            // A not-out high score carries a star, followed by "  vs  " and the opponent.
            QCOMPARE(label(w, "highest_score")->text(), QString("54*  vs  Kenya"));
            QCOMPARE(label(w, "fifties")->text(), QString("1"));
            QCOMPARE(label(w, "fours")->text(), QString("9"));
            QCOMPARE(label(w, "fifty_plus")->text(), QString("33.33%"));
            QCOMPARE(label(w, "catches")->text(), QString("2"));
            QCOMPARE(w.shown_player_name(), QString("T.Quill"));
            // The picture keeps the file's own size: Quill_t.bmp is 90 by 120, while the unused
            // Quill_a.bmp is 40 by 50.
            QCOMPARE(label(w, "photo")->pixmap().size(), QSize(90, 120));
            QVERIFY(!label(w, "no_photo")->isVisible());
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "player_profiles_quill");

            // 20 balls for 30 runs and 2 wickets; no photograph.
            choose(*list(w, "player_list"), "R.Ames");
            // 20 balls are 3 overs and 2 balls, giving "3.2". The average is 30 / 2 = 15, the
            // strike rate is 20 / 2 = 10, and the economy is 30 runs per 20 balls, times 6, which
            // is 9.
            QCOMPARE(label(w, "overs")->text(), QString("3.2"));
            QCOMPARE(label(w, "bowling_average")->text(), QString("15"));
            QCOMPARE(label(w, "bowling_strike_rate")->text(), QString("10"));
            QCOMPARE(label(w, "economy")->text(), QString("9"));
            QCOMPARE(label(w, "wickets")->text(), QString("2"));
            // Best bowling reads wickets/runs, here best_wkts 2 and best_runs 23.
            QCOMPARE(label(w, "best_bowling")->text(), QString("2/23  vs  Kenya"));
            QVERIFY(label(w, "no_photo")->isVisible());
            QCOMPARE(label(w, "no_photo")->text(), QString("No Pic Available"));
            QVERIFY(label(w, "photo")->pixmap().isNull());
            bail::test::grab_to(w, "player_profiles_ames");

            // Never batted, never bowled.
            choose(*list(w, "player_list"), "M.Das");
            QCOMPARE(w.shown_player_name(), QString("M.Das"));
            // M.Das has no innings, no balls and no wickets. The ratios with a zero divisor show "
            // -  ", while the batting strike rate shows " 0 ".
            QCOMPARE(label(w, "batting_average")->text(), QString(" -  "));
            QCOMPARE(label(w, "batting_strike_rate")->text(), QString(" 0 "));
            QCOMPARE(label(w, "fifty_plus")->text(), QString(" -  "));
            // With an empty stored opponent, the text ends in "  vs  ".
            QCOMPARE(label(w, "highest_score")->text(), QString("0  vs  "));
            QCOMPARE(label(w, "overs")->text(), QString("0.0"));
            QCOMPARE(label(w, "bowling_average")->text(), QString(" -  "));
            QCOMPARE(label(w, "bowling_strike_rate")->text(), QString(" -  "));
            QCOMPARE(label(w, "economy")->text(), QString(" -  "));
            QCOMPARE(label(w, "best_bowling")->text(), QString("0/0  vs  "));
            QCOMPARE(label(w, "stumpings")->text(), QString("1"));

            // Another team: the player list is refilled with nobody chosen;
            // M.Das stays on display until a player is chosen.
            choose(*list(w, "team_list"), "Kenya");
            // T.Obuya is stored first for Kenya and Odhiambo second; the list sorts them by name.
            QCOMPARE(entries(*list(w, "player_list")), (QStringList{"Odhiambo=2", "T.Obuya=1"}));
            QCOMPARE(list(w, "player_list")->currentIndex(), -1);
            QCOMPARE(w.shown_player_name(), QString("M.Das"));

            // A name without a point takes the first file of its surname,
            // shown from the area's top left corner and cut at its edges.
            choose(*list(w, "player_list"), "Odhiambo");
            QCOMPARE(w.shown_player_name(), QString("Odhiambo"));
            // The 300 by 300 picture is not scaled. It sits at the top left of a parent narrower
            // than 300, so the parent's edges cut it.
            QCOMPARE(label(w, "photo")->pixmap().size(), QSize(300, 300));
            QCOMPARE(label(w, "photo")->pos(), QPoint(0, 0));
            QVERIFY(label(w, "photo")->parentWidget()->width() < 300);
            bail::test::grab_to(w, "player_profiles_odhiambo");
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::player_profiles);  // "Player Profiles"
        QCOMPARE(script.window_names(), QStringList{"player_profiles"});
        // The window is owned by the menu it was chosen from.
        QCOMPARE(script.log[0].owner, static_cast<QWidget*>(&menu));
    }

    void pre_selected_as_the_match_screen_opens_it() {
        auto& game = db_->game;
        // Binds the fixture's settings into show_player_profile. open_player_profile then calls it
        // with an owner and the names to pre-select.
        const profile_opener opener = [&game](QWidget* owner, const std::string& team, const std::string& player) {
            return show_player_profile(game, owner, team, player);
        };
        // A plain QWidget is the owner here; the log must record it as the window's owner.
        QWidget match_screen;
        modal_script script;
        script.on_window("player_profiles", [](QDialog& d) {
            auto& w = static_cast<player_profiles&>(d);
            // When pre-selected, both lists are disabled, so the choice cannot be changed in the
            // window.
            QVERIFY(!list(w, "team_list")->isEnabled());
            QVERIFY(!list(w, "player_list")->isEnabled());
            QCOMPARE(list(w, "team_list")->currentText(), QString("India"));
            QCOMPARE(list(w, "player_list")->currentText(), QString("R.Ames"));
            QCOMPARE(w.shown_player_name(), QString("R.Ames"));
            // The refill replaced the caller's list: each player once.
            QCOMPARE(entries(*list(w, "player_list")), (QStringList{"A.Varma=4", "M.Das=3", "R.Ames=2", "T.Quill=1"}));
            QCOMPARE(list(w, "player_list")->currentText(), QString("R.Ames"));
            QCOMPARE(label(w, "bowling_average")->text(), QString("15"));
            // The window holds the whole career file, both teams, not only the pre-selected one.
            QCOMPARE(w.stats().teams.size(), std::size_t{2});
            bail::test::grab_to(w, "player_profiles_preselected");
            bail::test::press(w, "ok_button");
        });
        // Returns true because the window opened for a player the career file has for that team.
        QVERIFY(open_player_profile(opener, &match_screen, "India", "R.Ames"));
        QCOMPARE(script.window_names(), QStringList{"player_profiles"});
        QCOMPARE(script.log[0].owner, &match_screen);
        QCOMPARE(script.message_texts(), QStringList());
    }

    void refused_pre_selections() {
        auto& game = db_->game;
        const profile_opener opener = [&game](QWidget* owner, const std::string& team, const std::string& player) {
            return show_player_profile(game, owner, team, player);
        };
        QWidget dialog;
        modal_script script;
        // A team that has not completed a match, a player who has not for
        // that team, and names that differ only in case.
        QVERIFY(!open_player_profile(opener, &dialog, "Canada", "A.Varma"));
        QVERIFY(!open_player_profile(opener, &dialog, "India", "T.Obuya"));
        QVERIFY(!open_player_profile(opener, &dialog, "india", "A.Varma"));
        QVERIFY(!open_player_profile(opener, &dialog, "India", "a.varma"));
        QCOMPARE(script.window_names(), QStringList());
        // Each refusal shows the same message and opens no window: four attempts give four
        // messages.
        QCOMPARE(script.message_texts(), QStringList(4, profile_refused_text));
        for (const auto& e : script.log) {
            QCOMPARE(e.title, QString(profile_refused_title));
            QCOMPARE(e.icon, message_icon::information);
            QCOMPARE(e.owner, &dialog);
        }
        // A new database: nobody has a profile yet.
        std::filesystem::remove(db_->game.paths.rec_path);
        // clear empties the log, so the next check sees only the new refusal.
        script.clear();
        // With no career file, even a valid pair gets only the refusal message, not a damage
        // report.
        QVERIFY(!open_player_profile(opener, &dialog, "India", "A.Varma"));
        QCOMPARE(script.message_texts(), QStringList{profile_refused_text});
    }

    void a_damaged_career_file_is_reported_before_the_refusal() {
        db_->damage(db_->game.paths.rec_path);
        modal_script script;
        // The damage report is the only message: no refusal follows it, and the call returns
        // false.
        QVERIFY(!show_player_profile(db_->game, nullptr, "India", "A.Varma"));
        QCOMPARE(script.message_texts().size(), 1);
        QVERIFY(script.message_texts()[0].startsWith("The career statistics file test.rec is damaged: "));
        QCOMPARE(script.log[0].title, QString("Error"));

        script.clear();
        // Opening the window directly, as the menu does, reads the file too and reports the damage
        // once.
        player_profiles window(db_->game);
        open_record_window(window, nullptr);  // from the menu: the message, no window
        QCOMPARE(script.window_names(), QStringList());
        QCOMPARE(script.message_texts().size(), 1);
    }

    // A named pipe in place of a photograph or of the career file: the
    // window neither waits on it nor reads it. (The alarm ends the test
    // program, failing it, should anything wait.)
    void named_pipes_are_passed_over_or_named() {
        const auto photos = db_->game.teams_folder / "photos";
        // A named pipe takes the place of Varma_a.bmp in the photo folder.
        QCOMPARE(::mkfifo((photos / "Varma_a.bmp").c_str(), 0600), 0);
        ::alarm(20);
        modal_script script;
        script.on_window("player_profiles", [](QDialog& d) {
            // The pipe is passed over: the notice is shown and no picture is set.
            QVERIFY(label(d, "no_photo")->isVisible());
            QCOMPARE(label(d, "no_photo")->text(), QString("No Pic Available"));
            QVERIFY(label(d, "photo")->pixmap().isNull());
        });
        QVERIFY(show_player_profile(db_->game, nullptr, "India", "A.Varma"));
        QCOMPARE(script.window_names(), QStringList{"player_profiles"});

        script.clear();
        std::filesystem::remove(db_->game.paths.rec_path);
        // The career file itself becomes a named pipe. Opening must report it rather than wait on
        // it.
        QCOMPARE(::mkfifo(db_->game.paths.rec_path.c_str(), 0600), 0);
        player_profiles window(db_->game);
        open_record_window(window, nullptr);
        ::alarm(0);
        // The alarm was cancelled once both openings returned, so the checks below run without the
        // timer.
        QCOMPARE(script.window_names(), QStringList());
        QCOMPARE(script.message_texts().size(), 1);
        // The file by the name the person knows, once, and why.
        QCOMPARE(script.message_texts()[0],
                 QString("The career statistics file test.rec could not be read: it is a named pipe, not a regular "
                         "file."));
    }
};

// Builds the program's main from the test class; the moc include supplies the Q_OBJECT code for a
// class defined in this .cpp.
QTEST_MAIN(records_profile_test)
#include "records_profile_test.moc"
