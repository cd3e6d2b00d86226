// Whole matches through the real match screen and its dialogs: a person
// captains one side or both with scripted choices, two computer sides play
// behind the progress window, and Exit ends the program saving nothing.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/engine/random_source.h"
#include "core/records/match_end_save.h"
#include "match_fixture.h"
#include "support/modal_script.h"
#include "ui/play/simulation_progress.h"
#include "ui/play/aggression_dialog.h"
#include "ui/play/match_screen.h"

using namespace bail;
using bail::test::captain;
using bail::test::modal_script;
using bail::test::press;
using bail::test::recording_saver;

// Each slot plays a match, or the start of one, through play_match_screen, and answers every
// window with modal_script handlers set up beforehand.
class match_flow_test : public QObject {
    Q_OBJECT

    // Presses "Next Over" until the screen closes at the end of the match;
    // `each_over` runs before every press.
    static void play_to_the_end(modal_script& script,
                                const std::function<void(ui::match_screen&, int)>& each_over = {}) {
        // The handler runs when the match screen opens; it presses Next Over until the screen
        // closes, stopping after 120 presses so that a match that never ends cannot hang the test.
        script.on_window("match_screen", [each_over](QDialog& w) {
            auto& screen = static_cast<ui::match_screen&>(w);
            for (int press_no = 1; screen.isVisible() && press_no <= 120; ++press_no) {
                // press_no starts at 1, so each_over is called with 1 before the first ball.
                if (each_over) each_over(screen, press_no);
                test::button(screen, "next_over_button")->click();
            }
        });
    }

private slots:
    void human_batting_first_against_the_computer() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        // A fixed seed makes the match, and so the overs and dialogs the checks depend on, the
        // same on every run.
        engine::random_source random(11);
        recording_saver saver;
        modal_script script;
        // The captain answers the batsman, bowler, details and scorecard windows the way
        // match_fixture.h describes.
        captain cap(script, s);
        // The first batsman dialog takes level 4 and the second takes level 2; later dialogs fall
        // back to level 3.
        cap.levels = {4, 2};  // the two openers

        bool level_set = false;
        std::vector<QString> first_over_boxes;
        play_to_the_end(script, [&](ui::match_screen& screen, int over) {
            if (over == 1) {
                // Before the first ball: the computer bowls, the person bats.
                QVERIFY(!test::button(screen, "change_bowler_button")->isEnabled());
                QVERIFY(!test::button(screen, "bowler_level_button", 0)->isEnabled());
                QVERIFY(test::button(screen, "batsman_level_button", 0)->isEnabled());
                QCOMPARE(test::button(screen, "batsman_level_button", 0)->text(), QString("4"));
                QCOMPARE(test::button(screen, "batsman_level_button", 1)->text(), QString("2"));
                QCOMPARE(test::label(screen, "team_abbreviation_label")->text(), QString("NZ"));
                QCOMPARE(test::label(screen, "clock_label")->text(), QString("09:30"));
                QCOMPARE(test::label(screen, "run_rate_label")->text(), QString(" - "));
                // Before any ball has been bowled, the rate, projection and last-five labels show
                // dashes.
                QCOMPARE(test::label(screen, "projection_value", 0)->text(), QString("-"));
                QCOMPARE(test::label(screen, "last_five_label")->text(), QString(" - "));
            }
            if (over == 2) {
                // After one over the clock has moved from 09:30 to 09:34, and the review bar can
                // reach over 1.
                QCOMPARE(test::label(screen, "clock_label")->text(), QString("09:34"));
                QCOMPARE(test::child<QScrollBar>(screen, "over_review_bar")->maximum(), 1);
                for (int b = 0; b < 6; ++b) first_over_boxes.push_back(test::label(screen, "ball_box", b)->text());
            }
            // Runs at most once, and only while the person's side is batting in the first innings.
            if (over == 3 && !level_set && s.innings == 1) {
                // The aggression dialog for the batsman in slot 1.
                script.next_window("aggression_dialog", [](QDialog& w) {
                    QVERIFY(test::child<QLabel>(w, "innings_label")->text().startsWith("NZ are "));
                    QVERIFY(test::child<QLabel>(w, "innings_label")->text().endsWith(" runs per over."));
                    test::child<QScrollBar>(w, "level_bar")->setValue(5);
                    press(w, "batsman_ok_button");
                });
                test::button(screen, "batsman_level_button", 1)->click();
                // The level chosen in the dialog is written to the match state as well as shown on
                // the button.
                QCOMPARE(s.bat_aggression[1], std::int16_t(5));
                QCOMPARE(test::button(screen, "batsman_level_button", 1)->text(), QString("5"));
                level_set = true;
            }
        });

        ui::play_match_screen(s, random, &saver, {}, nullptr);

        QCOMPARE(saver.calls, 1);
        QVERIFY(level_set);
        QCOMPARE(first_over_boxes.size(), std::size_t(6));
        // The match has been reset and its result kept.
        QVERIFY(s.batting_cpu && s.bowling_cpu);
        QVERIFY(!s.last_result.empty());
        const QStringList windows = script.window_names();
        QCOMPARE(windows.count("match_screen"), 1);
        // Openers chosen through the dialog, the fall of each wicket shown.
        QCOMPARE(script.log[0].title, QString("Opening Bowlers"));
        QCOMPARE(script.log[0].name, QString("S.Ninth and S.Tenth are the opening bowlers for South Africa"));
        QCOMPARE(script.log[1].name, QString("batsman_choice"));
        QCOMPARE(script.log[1].title, QString("Select 1st Opener"));
        QCOMPARE(script.log[2].title, QString("Select 2nd Opener"));
        QVERIFY(windows.contains("batsman_details"));
        for (const auto& e : script.log)
            if (e.name == "batsman_details") QCOMPARE(e.title, QString("Fall Of Wicket"));
        // The person bowls in the chase: two opening-bowler dialogs with no owner.
        int opening = 0;
        for (const auto& e : script.log)
            if (e.name == "bowler_choice" && e.title.startsWith("Select ") && e.title.endsWith("Opening Bowler")) {
                ++opening;
                QCOMPARE(e.owner, nullptr);
            }
        QCOMPARE(opening, 2);
        QVERIFY(script.message_texts().contains("End of Innings"));
        QCOMPARE(windows.count("scorecard"), 2);
        for (const auto& e : script.log)
            if (e.name == "scorecard") QCOMPARE(e.owner, nullptr);
        // Counts only message entries titled "End of Match", so the result is announced exactly
        // once.
        int ends = 0;
        for (const auto& e : script.log)
            if (e.what == modal_script::kind::message && e.title == "End of Match") ++ends;
        QCOMPARE(ends, 1);
        // Every logged window or message must have been answered by a handler; the entry's name is
        // shown if one was not.
        for (const auto& e : script.log) QVERIFY2(e.answered, qPrintable(e.name));
    }

    void human_against_human_with_a_change_of_bowler() {
        engine::match_state s;
        test::set_up_match(s, false, false);
        engine::random_source random(5);
        recording_saver saver;
        modal_script script;
        captain cap(script, s);
        // The first batsman dialog takes row 3; once the queue is empty, each later dialog takes
        // its first enabled row.
        cap.batsman_rows = {3};  // the first opener is the player listed third

        int changes = 0;
        play_to_the_end(script, [&](ui::match_screen& screen, int over) {
            // With a person bowling, the change of bowler is offered before every over.
            QVERIFY(test::button(screen, "change_bowler_button")->isEnabled());
            if (over == 1) {
                // The person's choice of opener went to the top of the order.
                QCOMPARE(s.batting_side[1].name, std::string("N.Third"));
                // Any " *" is removed from the button text before it is compared with the name.
                QCOMPARE(test::button(screen, "lower_batsman_button")->text().remove(" *"), QString("N.Third"));
                QCOMPARE(test::label(screen, "bowler_of_over_label")->text(),
                         QString::fromStdString(s.bowl_card[s.bowler].name));
            }
            if (over == 4) {
                // Clicking Change Bowler opens exactly one bowler dialog, which the captain
                // answers.
                const int before = cap.bowler_dialogs;
                test::button(screen, "change_bowler_button")->click();
                QCOMPARE(cap.bowler_dialogs, before + 1);
                QCOMPARE(test::button(screen, "bowler_button")->text(),
                         QString::fromStdString(s.bowl_card[s.bowler].name));
                ++changes;
            }
        });

        ui::play_match_screen(s, random, &saver, {}, nullptr);

        QCOMPARE(changes, 1);
        QCOMPARE(saver.calls, 1);
        // Both sides' opening bowlers and openers through the dialogs.
        QVERIFY(cap.batsman_dialogs >= 4);
        QVERIFY(cap.bowler_dialogs >= 5);
        for (const auto& e : script.log) QVERIFY2(e.answered, qPrintable(e.name));
    }

    void two_computer_sides_play_behind_the_progress_window() {
        engine::match_state s;
        test::set_up_match(s, true, true);
        engine::random_source random(3);
        recording_saver saver;
        modal_script script;
        // Only scorecards need answering, because no side is captained by a person.
        script.on_window("scorecard", [](QDialog& w) { press(w, "ok_button"); });
        QStringList captions;
        // Each message records the caption of any visible progress window, showing what was on
        // screen when the result appeared.
        script.on_message = [&](const ui::message_request&) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "simulation_progress" && w->isVisible()) captions << w->windowTitle();
            return ui::message_answer::ok;
        };

        ui::play_match_screen(s, random, &saver, {}, nullptr);

        QCOMPARE(saver.calls, 1);
        // Only the scorecards and the result appear; the screen is never shown.
        QCOMPARE(script.window_names(), (QStringList{"scorecard", "scorecard"}));
        QCOMPARE(script.message_texts().size(), 1);
        // The second log entry is the result message, "End of Match".
        QCOMPARE(script.log[1].title, QString("End of Match"));
        // A single message means that exactly one caption was recorded.
        QCOMPARE(captions.size(), 1);
        QVERIFY(captions[0].startsWith("Simming Match... ("));
        QVERIFY(captions[0].endsWith("% finished )"));
        // The progress window has gone with the screen.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(w->objectName() != "simulation_progress");
    }

    void a_choice_closed_unanswered_falls_to_the_computer() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        engine::random_source random(4);
        recording_saver saver;
        modal_script script;
        captain cap(script, s);
        // The person's bowler dialogs are closed without a choice.
        script.on_window("bowler_choice", {});
        play_to_the_end(script);
        ui::play_match_screen(s, random, &saver, {}, nullptr);
        QCOMPARE(saver.calls, 1);
        // The person's side opens the bowling, so at least two bowler dialogs open.
        QVERIFY(script.window_names().count("bowler_choice") >= 2);
    }

    void progress_window_caption_and_bar() {
        ui::simulation_progress bar;
        // The caption shows the percentage passed to show_call.
        bar.show_call(37);
        QCOMPARE(bar.windowTitle(), QString("Simming Match... (37% finished )"));
        // The window keeps a fixed size.
        QCOMPARE(bar.size(), QSize(341, 29));
        bar.show_call(100);
        // At 100 the bar's right edge meets the frame's.
        QCOMPARE(test::frame(bar, "bar")->geometry().right(), test::frame(bar, "frame")->geometry().right());
    }

    // The saving's failure and notice name the sides and players of the
    // match: a control character in a name shows as a blank, and only the
    // lines the message is written in begin new lines.
    void the_saving_messages_show_control_characters_in_names_as_blanks() {
        // This saver always reports a failure naming the bowling team, together with a notice that
        // leaves out one player whose name contains a line break.
        struct naming_saver : engine::match_saver {
            engine::save_outcome save_match(const engine::match_state& finished) override {
                records::left_out_player p;
                p.team = finished.batting_team_name;
                p.player = "S.Line\nBreak";
                return {error{"The career statistics have no room for another team (" + finished.bowling_team_name +
                              ")."},
                        records::left_out_notice({p})};
            }
        };
        engine::match_state s;
        test::set_up_match(s, true, true);
        // Control characters are put into both team names to test how messages show them.
        s.batting_team_name = "New\aZealand";
        s.bowling_team_name = "South\tAfrica";
        engine::random_source random(3);
        naming_saver saver;
        modal_script script;
        script.on_window("scorecard", [](QDialog& w) { press(w, "ok_button"); });

        ui::play_match_screen(s, random, &saver, {}, nullptr);

        QString failure, notice;
        for (const auto& e : script.log) {
            if (e.what != modal_script::kind::message) continue;
            if (e.title == "Error") failure = e.name;
            if (e.title == "Match saved") notice = e.name;
        }
        // By the time of the save the sides have swapped, so the bowling team is "New\aZealand",
        // and its control character shows as a blank.
        QCOMPARE(failure, QString("The career statistics have no room for another team (New Zealand)."));
        // The line break inside the player's name shows as a blank, while the message's own blank
        // line before it stays.
        QVERIFY2(notice.endsWith("\n\nSouth Africa: S.Line Break"), qPrintable(notice));
        // Apart from its own line breaks, the notice contains no character below a space.
        for (const QChar c : notice) QVERIFY(c == '\n' || c >= ' ');
    }

    void exit_ends_the_program_and_saves_nothing() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        engine::random_source random(2);
        recording_saver saver;
        modal_script script;
        captain cap(script, s);
        int exits = 0;
        // After one over the handler presses Exit, then closes the screen itself so that
        // play_match_screen can return.
        script.on_window("match_screen", [](QDialog& w) {
            auto& screen = static_cast<ui::match_screen&>(w);
            test::button(screen, "next_over_button")->click();
            test::button(screen, "exit_button")->click();
            w.done(QDialog::Rejected);  // the test's stand-in for the end of the program
        });
        // The last argument's second member is called when Exit is pressed, and the count shows it
        // was called exactly once.
        ui::play_match_screen(s, random, &saver, {}, nullptr, {{}, [&] { ++exits; }});
        QCOMPARE(exits, 1);
        // Exit ends the match before it finishes, so nothing is saved and no result is recorded.
        QCOMPARE(saver.calls, 0);
        QVERIFY(s.last_result.empty());
    }
};

QTEST_MAIN(match_flow_test)
#include "match_flow_test.moc"
