// What the match screen shows at the moment a window opens over it: the
// person decides and reads from the screen behind the window, so it must
// already show the ball that brought the window (a fall of wicket, the end
// of the first innings, a milestone). A whole match is played through the
// real screen and dialogs.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/engine/panels.h"
#include "core/engine/random_source.h"
#include "match_fixture.h"
#include "support/modal_script.h"
#include "ui/play/match_screen.h"

using namespace bail;
using bail::test::captain;
using bail::test::modal_script;
using bail::test::press;

namespace {

QString q(const std::string& s) { return ui::label_text(s); }

// A batsman's button without the strike mark.
QString batsman_on(QPushButton* b) { return b->text().remove(" *"); }

// The screen behind the "Fall Of Wicket" window and the next-batsman
// dialog: the striker is the batsman just out.
void check_wicket_screen(ui::match_screen& m, const engine::match_state& s) {
    const engine::batting_entry& out = s.bat_card[s.striker];
    QVERIFY(!out.how_out.empty());
    // The ball box of the wicket ball, and the rest of the over's boxes.
    int wickets_shown = 0;
    for (int b = 1; b <= engine::balls_per_over; ++b) {
        QCOMPARE(test::label(m, "ball_box", b - 1)->text(), QString::fromStdString(s.ball_boxes[b].text()));
        wickets_shown += test::label(m, "ball_box", b - 1)->text() == "W";
    }
    QVERIFY(wickets_shown >= 1);
    QCOMPARE(test::label(m, "score_label")->text(), QString::fromStdString(engine::score_text(s)));
    // The five wicket lines end the commentary.
    const int n = test::child<QListWidget>(m, "commentary_list")->count();
    QCOMPARE(n, static_cast<int>(engine::commentary_lines(s).size()));
    QVERIFY(n >= 5);
    QVERIFY(test::child<QListWidget>(m, "commentary_list")->item(n - 5)->text().endsWith("Wicket!"));
    QCOMPARE(test::child<QListWidget>(m, "commentary_list")->item(n - 4)->text(), QString("--------------------"));
    QVERIFY(test::child<QListWidget>(m, "commentary_list")->item(n - 3)->text().startsWith(q(out.name) + "  "));
    QCOMPARE(test::child<QListWidget>(m, "commentary_list")->item(n - 1)->text(), QString("--------------------"));
    // The last-wicket line names him.
    QCOMPARE(test::label(m, "last_wicket_label")->text(), q(engine::last_wicket_text(s)));
    QVERIFY(test::label(m, "last_wicket_label")->text().startsWith(q(out.name) + " "));
    // He has left the crease; his partner is still there.
    const QStringList at_crease{batsman_on(test::button(m, "lower_batsman_button")),
                                batsman_on(test::button(m, "higher_batsman_button"))};
    QVERIFY2(!at_crease.contains(q(out.name)), qPrintable(q(out.name)));
    QVERIFY(at_crease.contains(q(s.bat_card[s.non_striker].name)));
}

// The screen behind the chase's opening-bowler and opener dialogs: South
// Africa chase New Zealand's total on a cleared screen.
void check_chase_screen(ui::match_screen& m, const engine::match_state& s) {
    QCOMPARE(test::label(m, "batting_team_label")->text(), QString("South Africa"));
    QCOMPARE(test::label(m, "bowling_team_label")->text(), QString("New Zealand"));
    QCOMPARE(test::label(m, "team_abbreviation_label")->text(), QString("SA"));
    QCOMPARE(test::label(m, "score_label")->text(), QString("0/0"));
    QCOMPARE(test::child<QListWidget>(m, "commentary_list")->count(), 0);
    for (int b = 0; b < 6; ++b) QCOMPARE(test::label(m, "ball_box", b)->text(), QString());
    QCOMPARE(test::label(m, "strip_bowler_label")->text(), QString());
    QCOMPARE(test::label(m, "last_wicket_label")->text(), QString());
    for (int i = 0; i < 11; ++i) QVERIFY(test::label(m, "figure_name", i)->isHidden());
    // No batsman or bowler of the first innings is left on the screen.
    for (auto* b : {test::button(m, "lower_batsman_button"), test::button(m, "higher_batsman_button")})
        QVERIFY2(!b->text().startsWith("N."), qPrintable(b->text()));
    for (auto* b : {test::button(m, "bowler_button"), test::button(m, "other_end_button")})
        QVERIFY2(!b->text().startsWith("S."), qPrintable(b->text()));
    // The chase frames with the first innings' summary and the comparison;
    // the target's figures follow at the chase's first over end.
    for (QWidget* w :
         std::initializer_list<QWidget*>{test::frame(m, "first_innings_frame"), test::frame(m, "target_frame"),
                                         test::label(m, "target_caption"), test::label(m, "target_label"),
                                         test::label(m, "first_innings_summary", 1), test::label(m, "chase_now_label")})
        QVERIFY(!w->isHidden());
    QCOMPARE(test::label(m, "target_caption")->text(), QString("Target"));
    QCOMPARE(test::label(m, "chase_now_label")->text(), QString("SA are 0/0"));
    QCOMPARE(test::label(m, "chase_then_label")->text(), QString("NZ were 0/0"));
    QCOMPARE(test::label(m, "first_innings_summary", 0)->text(), QString("NZ"));
    QCOMPARE(test::label(m, "first_innings_summary", 1)->text(),
             QString("%1/%2").arg(s.first_inns.runs).arg(s.first_inns.wickets));
}

bool opening_title(const QString& title) {
    return title == "Select 1st Opener" || title == "Select 2nd Opener" ||
           (title.startsWith("Select ") && title.endsWith(" Opening Bowler"));
}

}  // namespace

class screen_under_dialogs_test : public QObject {
    Q_OBJECT

private slots:
    // One match between two people (New Zealand bat first) holds every
    // case: the answers look at the screen before they answer.
    void each_window_opens_over_the_screen_of_the_ball_that_brought_it() {
        engine::match_state s;
        test::set_up_match(s, false, false);
        modal_script script;
        captain cap(script, s);
        ui::match_screen* screen = nullptr;  // set once the screen is shown (after the first openers)
        script.on_window("match_screen", [&screen](QDialog& w) {
            screen = static_cast<ui::match_screen*>(&w);
            for (int press_no = 1; w.isVisible() && press_no <= 120; ++press_no)
                test::button(*screen, "next_over_button")->click();
        });

        // A fall of wicket: the "Fall Of Wicket" window and the next batsman.
        int details = 0, next_batsman = 0;
        script.on_window("batsman_details", [&](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Fall Of Wicket"));
            ++details;
            check_wicket_screen(*screen, s);
            press(w, "ok_button");
        });
        // The chase's opening choices.
        QStringList chase_openings;
        script.on_window("bowler_choice", [&](QDialog& w) {
            if (screen && opening_title(w.windowTitle())) {
                chase_openings << w.windowTitle();
                check_chase_screen(*screen, s);
            }
            cap.answer_bowler(static_cast<ui::bowler_choice&>(w));
        });
        script.on_window("batsman_choice", [&](QDialog& w) {
            if (screen && w.windowTitle() == "Select Next Batsman") {
                ++next_batsman;
                check_wicket_screen(*screen, s);
            }
            if (screen && opening_title(w.windowTitle())) {
                chase_openings << w.windowTitle();
                check_chase_screen(*screen, s);
            }
            cap.answer_batsman(static_cast<ui::batsman_choice&>(w));
        });
        // A milestone: the ball strip names the bowler of the ball just
        // bowled, also on the first ball of an over.
        int milestones = 0, on_first_ball = 0;
        script.on_message = [&](const ui::message_request& m) {
            const bool milestone = m.title.endsWith(" - Batting achievement") ||
                                   m.title.endsWith(" - Bowling achievement") || m.title == " Partnership";
            if (screen && milestone) {
                ++milestones;
                if (s.inns.balls % engine::balls_per_over == 1) ++on_first_ball;
                [&] { QCOMPARE(test::label(*screen, "strip_bowler_label")->text(), q(s.bowl_card[s.bowler].name)); }();
            }
            return ui::message_answer::ok;
        };

        engine::random_source random(21);
        test::recording_saver saver;
        ui::play_match_screen(s, random, &saver, {}, nullptr);

        QCOMPARE(saver.calls, 1);
        QVERIFY(details >= 10);
        QVERIFY(next_batsman >= 5);
        QCOMPARE(chase_openings, (QStringList{"Select 1st Opening Bowler", "Select 2nd Opening Bowler",
                                              "Select 1st Opener", "Select 2nd Opener"}));
        QVERIFY(milestones >= 3);
        QVERIFY(on_first_ball >= 1);
    }
};

QTEST_MAIN(screen_under_dialogs_test)
#include "screen_under_dialogs_test.moc"
