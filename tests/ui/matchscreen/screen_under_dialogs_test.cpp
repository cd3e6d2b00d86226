// What the match screen shows at the moment a window opens over it: the
// person decides and reads from the screen behind the window, so it must
// already show the ball that brought the window (a fall of wicket, the end
// of the first innings, a milestone) or the over that brought it (the
// computer's change of bowler). Whole matches are played through the real
// screen and dialogs.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTime>

#include <cmath>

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

QString text_of(QObject& m, const char* name, int index) { return test::label(m, name, index)->text(); }

// Legal balls as overs: 13 is "2.1".
QString overs(int balls) { return QString("%1.%2").arg(balls / 6).arg(balls % 6); }

// A rate as the screen shows it: two decimals at most, halves to even.
QString rate(double x) { return QString::number(std::nearbyint(x * 100) / 100, 'g', 12); }

// The projection panel as it stands after the last completed over, worked
// out from the ball-by-ball grid of the overs completed so far.
QStringList expected_projections(const engine::match_state& s) {
    const int done = s.over_no - 1;
    int runs = 0, wickets = 0;
    for (int o = 1; o <= done; ++o) {
        runs += s.over_balls[o].runs();
        for (int b = 1; b <= engine::balls_per_over; ++b) wickets += s.over_balls[o].text(b) == "W";
    }
    const int b = done * 6, left = 300 - b;
    if (!engine::second_innings(s)) {
        if (done == 0) return {"-", "-", "-", "-", "-"};
        auto at = [&](double per_ball) { return QString::number(runs + std::nearbyint(per_ball * left)); };
        return {at(static_cast<double>(runs) / b), at(4 / 6.0), QString::number(runs + left), at(8 / 6.0),
                at(10 / 6.0)};
    }
    if (done == 0) return {"", "", "", "", ""};
    const int need = s.first_inns.runs + 1 - runs;
    return {QString::number(need), QString("%1 (%2b)").arg(overs(left)).arg(left), rate(need * 6.0 / left),
            rate(runs * 6.0 / b), QString::number(10 - wickets)};
}

void check_projections(QObject& m, const engine::match_state& s) {
    const QStringList expected = expected_projections(s);
    for (int k = 0; k < 5; ++k) QCOMPARE(text_of(m, "projection_value", k), expected[k]);
}

// The figures of the bowler of the over, after `legal_balls` legal balls of
// the innings: his panel, his row of the bowling-figures list and the ball
// strip all name him and count the same balls and wickets.
void check_bowler_of_the_over(QObject& m, const engine::match_state& s, int legal_balls) {
    const std::string& name = s.bowl_card[s.bowler].name;
    int balls = legal_balls - 6 * (s.over_no - 1);  // of the over in play
    for (int o = 1; o < s.over_no; ++o) balls += s.over_balls[o].bowler == name ? 6 : 0;
    int wickets = 0;  // every dismissal in his name but a run out
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const std::string& how = s.bat_card[i].how_out;
        wickets += how.ends_with(" " + name) && !how.starts_with(" run out");
    }
    QCOMPARE(test::button(m, "bowler_button")->text(), q(name));
    QCOMPARE(test::label(m, "strip_bowler_label")->text(), q(name));
    QCOMPARE(text_of(m, "bowler_figure", 0), overs(balls));
    QCOMPARE(text_of(m, "bowler_figure", 3), QString::number(wickets));
    const QString figures = QString("%1-%2-%3-%4")
                                .arg(overs(balls), text_of(m, "bowler_figure", 1), text_of(m, "bowler_figure", 2))
                                .arg(wickets);
    int rows = 0;
    for (int i = 0; i < 11; ++i)
        if (!test::label(m, "figure_name", i)->isHidden() && text_of(m, "figure_name", i) == q(name)) {
            ++rows;
            QCOMPARE(text_of(m, "figure_value", i), figures);
        }
    QCOMPARE(rows, 1);
}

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
    // The wicket ball is counted everywhere: overs, rate, the bowler, the
    // figures list; the new pair has nothing yet. The projections stay as
    // the last completed over left them.
    const int balls = s.fow[static_cast<std::size_t>(s.live_wickets)].balls_at_fall;
    QCOMPARE(test::label(m, "overs_label")->text(), overs(balls) + " Overs");
    QCOMPARE(test::label(m, "run_rate_label")->text(), rate(s.live_runs * 6.0 / balls));
    QCOMPARE(test::label(m, "partnership_label")->text(), QString("0 (0)"));
    check_bowler_of_the_over(m, s, balls);
    check_projections(m, s);
}

// The screen behind the computer's "Bowler Change" message, which comes at
// the end of an over: the over has been closed on the screen (its summary,
// the clock four minutes on from `clock_before`, the strip on the completed
// over, the bowlers changed ends, the projections), and the bowler the
// message brings on is the bowler of the coming over.
void check_bowling_change_screen(ui::match_screen& m, const engine::match_state& s, const QString& message,
                                 const QString& clock_before) {
    const int done = s.over_no - 1;
    QVERIFY(done >= 1);
    QVERIFY(message.endsWith(" ."));
    const QString incoming = message.section(" has been replaced by ", 1).chopped(2);
    QCOMPARE(test::button(m, "bowler_button")->text(), incoming);
    QCOMPARE(incoming, q(s.bowl_card[s.bowler].name));
    QCOMPARE(test::label(m, "bowler_of_over_label")->text(), incoming);

    auto* list = test::child<QListWidget>(m, "commentary_list");
    const int n = list->count();
    QVERIFY(n >= 12);
    QVERIFY2(list->item(n - 11)->text().startsWith(QString("End of Over No.%1     (").arg(done)),
             qPrintable(list->item(n - 11)->text()));
    QCOMPARE(list->item(n - 2)->text(), QString("================="));
    QCOMPARE(list->item(n - 1)->text(), QString());

    const QTime before = QTime::fromString(clock_before, "hh:mm");
    QVERIFY(before.isValid());
    QCOMPARE(test::label(m, "clock_label")->text(), before.addSecs(4 * 60).toString("hh:mm"));

    // The strip on the over just completed; its bowler at the other end.
    const std::string& finished = s.over_balls[done].bowler;
    QCOMPARE(test::child<QScrollBar>(m, "over_review_bar")->maximum(), done);
    QCOMPARE(test::label(m, "strip_bowler_label")->text(), q(finished));
    for (int b = 1; b <= engine::balls_per_over; ++b)
        QCOMPARE(text_of(m, "ball_box", b - 1), QString::fromStdString(s.over_balls[done].text(b)));
    QCOMPARE(test::button(m, "other_end_button")->text(), q(finished));
    int his_overs = 0;
    for (int o = 1; o <= done; ++o) his_overs += s.over_balls[o].bowler == finished;
    QVERIFY2(test::label(m, "other_end_figures_label")->text().startsWith(QString("%1.0 - ").arg(his_overs)),
             qPrintable(test::label(m, "other_end_figures_label")->text()));
    check_projections(m, s);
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

// A whole match between New Zealand and South Africa through the real
// screen and dialogs: a person's captaincy answers the dialogs, and "Next
// Over" is pressed until the screen closes at the end of the match.
struct whole_match {
    engine::match_state s;
    modal_script script;
    captain cap{script, s};
    ui::match_screen* screen = nullptr;  // set once the screen is shown (after the first openers)
    QString clock_before;                // the clock as the last press of "Next Over" found it
    test::recording_saver saver;

    whole_match(bool first_cpu, bool second_cpu) {
        test::set_up_match(s, first_cpu, second_cpu);
        script.on_window("match_screen", [this](QDialog& w) {
            screen = static_cast<ui::match_screen*>(&w);
            for (int press_no = 1; w.isVisible() && press_no <= 120; ++press_no) {
                clock_before = test::label(*screen, "clock_label")->text();
                test::button(*screen, "next_over_button")->click();
            }
        });
    }

    void play(engine::random_source& random) { ui::play_match_screen(s, random, &saver, {}, nullptr); }
};

}  // namespace

class screen_under_dialogs_test : public QObject {
    Q_OBJECT

private slots:
    // A match between two people (New Zealand bat first): the answers look
    // at the screen before they answer.
    void each_window_opens_over_the_screen_of_the_ball_that_brought_it() {
        whole_match match(false, false);
        engine::match_state& s = match.s;
        modal_script& script = match.script;
        captain& cap = match.cap;
        ui::match_screen*& screen = match.screen;

        // A fall of wicket: the "Fall Of Wicket" window and the next batsman.
        int details = 0, next_batsman = 0, first_ball = 0;
        script.on_window("batsman_details", [&](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Fall Of Wicket"));
            ++details;
            first_ball += s.fow[static_cast<std::size_t>(s.live_wickets)].balls_at_fall % 6 == 1;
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
        match.play(random);

        QCOMPARE(match.saver.calls, 1);
        QVERIFY(details >= 10);
        QVERIFY(next_batsman >= 5);
        QVERIFY(first_ball >= 1);
        QCOMPARE(chase_openings, (QStringList{"Select 1st Opening Bowler", "Select 2nd Opening Bowler",
                                              "Select 1st Opener", "Select 2nd Opener"}));
        QVERIFY(milestones >= 3);
        QVERIFY(on_first_ball >= 1);
    }

    // A person bats first against the computer, whose changes of bowler are
    // announced at the over's end; the person bowls in the chase.
    void the_computer_s_change_of_bowler_opens_over_the_completed_over() {
        whole_match match(false, true);
        engine::match_state& s = match.s;
        ui::match_screen*& screen = match.screen;
        int details = 0, changes = 0, all_out = 0;
        match.script.on_window("batsman_details", [&](QDialog& w) {
            ++details;
            all_out += s.live_wickets == 10;
            check_wicket_screen(*screen, s);
            press(w, "ok_button");
        });
        match.script.on_message = [&](const ui::message_request& m) {
            if (m.title == "Bowler Change") {
                ++changes;
                check_bowling_change_screen(*screen, s, m.text, match.clock_before);
            }
            return ui::message_answer::ok;
        };

        engine::random_source random(8);
        match.play(random);

        QCOMPARE(match.saver.calls, 1);
        QVERIFY(details >= 10);
        QVERIFY(all_out >= 1);
        QVERIFY(changes >= 2);
    }

    // Ten wickets in the first thirteen balls (all bowled, with a dot and
    // two singles among them): the wicket on the fourth ball of the first
    // over, on the first ball of the second, and the last one on the first
    // ball of the third. Each is counted and shown under its bowler.
    void wickets_on_the_first_ball_of_an_over_and_the_last_wicket() {
        whole_match match(false, false);
        engine::match_state& s = match.s;
        modal_script& script = match.script;
        ui::match_screen*& screen = match.screen;
        struct expected {
            int wicket;
            QString score, overs, rate, bowler, bowler_overs, figures_row;
            QStringList projections;
        };
        const QStringList none{"-", "-", "-", "-", "-"};
        const std::vector<expected> table{
            {2, "1/2", "0.4 Overs", "1.5", "S.Opener", "0.4", "0.4-0-1-2", none},
            {5, "1/5", "1.1 Overs", "0.86", "S.Second", "0.1", "0.1-0-0-1", {"50", "197", "295", "393", "491"}},
            {10, "2/10", "2.1 Overs", "0.92", "S.Opener", "1.1", "1.1-0-1-5", {"50", "194", "290", "386", "482"}},
        };
        int details = 0, rows_checked = 0;
        auto check_table = [&](ui::match_screen& m) {
            for (const expected& e : table) {
                if (e.wicket != s.live_wickets || s.innings != 1) continue;
                ++rows_checked;
                QCOMPARE(test::label(m, "score_label")->text(), e.score);
                QCOMPARE(test::label(m, "overs_label")->text(), e.overs);
                QCOMPARE(test::label(m, "run_rate_label")->text(), e.rate);
                QCOMPARE(test::label(m, "strip_bowler_label")->text(), e.bowler);
                QCOMPARE(text_of(m, "bowler_figure", 0), e.bowler_overs);
                bool row = false;
                for (int i = 0; i < 11; ++i)
                    row = row || (text_of(m, "figure_name", i) == e.bowler &&
                                  text_of(m, "figure_value", i) == e.figures_row);
                QVERIFY2(row, qPrintable(e.figures_row));
                for (int k = 0; k < 5; ++k) QCOMPARE(text_of(m, "projection_value", k), e.projections[k]);
            }
        };
        script.on_window("batsman_details", [&](QDialog& w) {
            ++details;
            check_wicket_screen(*screen, s);
            check_table(*screen);
            press(w, "ok_button");
        });
        script.on_window("batsman_choice", [&](QDialog& w) {
            if (screen && w.windowTitle() == "Select Next Batsman") {
                check_wicket_screen(*screen, s);
                check_table(*screen);
            }
            match.cap.answer_batsman(static_cast<ui::batsman_choice&>(w));
        });
        // Behind the end of the innings the strip still shows the last ball
        // under its bowler.
        int innings_end = 0;
        auto check_innings_end = [&] {
            if (!screen || s.innings != 1) return;
            ++innings_end;
            QCOMPARE(test::label(*screen, "strip_bowler_label")->text(), QString("S.Opener"));
            QCOMPARE(text_of(*screen, "ball_box", 0), QString("W"));
            QCOMPARE(test::label(*screen, "overs_label")->text(), QString("2.1 Overs"));
        };
        script.on_message = [&](const ui::message_request& m) {
            if (m.title == "End of Innings") check_innings_end();
            return ui::message_answer::ok;
        };
        script.on_window("scorecard", [&](QDialog& w) {
            check_innings_end();
            press(w, "ok_button");
        });

        // The draws of each ball: a wicket takes a second one (bowled), a dot
        // and a single one each.
        std::vector<double> draws;
        for (const char ball : std::string(".W1WWW" "WWWW1W" "W")) {
            if (ball == 'W')
                draws.insert(draws.end(), {0.0, 0.0});
            else
                draws.push_back(ball == '.' ? 0.999 : 0.15);
        }
        auto random = engine::random_source::scripted(draws);
        match.play(random);

        QCOMPARE(match.saver.calls, 1);
        QCOMPARE(match.saver.runs[0], 2);
        QCOMPARE(rows_checked, 3 + 2);  // wickets 2 and 5 also behind the next-batsman dialog
        QVERIFY(details >= 10);
        QCOMPARE(innings_end, 2);
    }
};

QTEST_MAIN(screen_under_dialogs_test)
#include "screen_under_dialogs_test.moc"
