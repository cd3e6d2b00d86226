// The two scorecard windows on a match state made for the test: the rows and
// their marks, the totals, the "1st Innings" button and the first innings'
// card, and the batsman details a name opens.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/engine/match_state.h"
#include "support/modal_script.h"
#include "ui/reports/batsman_details_link.h"
#include "ui/reports/scorecard.h"

using namespace bail;
using bail::test::modal_script;

namespace {

// Narrows runs and balls to int16 with static_cast; every value used in these tests fits.
engine::batting_entry bat(std::string name, int runs, int balls, std::string how_out = "",
                          std::string fielder = "") {
    engine::batting_entry e;
    e.name = std::move(name);
    e.runs = static_cast<std::int16_t>(runs);
    e.balls = static_cast<std::int16_t>(balls);
    e.how_out = std::move(how_out);
    e.fielder = std::move(fielder);
    return e;
}

// The second innings under way: Kenya chasing India's 251.
engine::match_state chase() {
    engine::match_state s;
    // A second innings, so the scorecard's first-innings button has an earlier innings to show.
    s.innings = 2;
    s.batting_team_name = "Kenya";
    s.bowling_team_name = "India";
    s.match_ground.name = "Nairobi Gymkhana";
    // The doubled ampersand is stored as it is; the window shows it as a single "&".
    s.bat_card[1] = bat("K Otieno", 45, 60, " c && b Kumble");
    s.bat_card[2] = bat("R Shah", 30, 41);
    s.bat_card[3] = bat("S Tikolo", 12, 20, " b Srinath", " c Dravid");
    // Batsmen 2 and 3 are at the crease; batsman 2 has no dismissal text and so shows as not out.
    s.striker = 3;
    s.non_striker = 2;
    s.live_runs = 101;
    s.live_wickets = 2;
    // 154 balls is 25 overs and 4 balls, shown as "25.4"; 101 / (154 / 6) is 3.935..., shown as
    // "3.94".
    s.inns.balls = 154;
    s.inns.wides = 3;
    s.bat_card_1st[1] = bat("S Ganguly", 102, 110, "not out");
    s.first_inns = {251, 300, 4, 2, 5, 1, 4};
    return s;
}

QString text(QWidget& w, const char* name) { return test::child<QLabel>(w, name)->text(); }
QPushButton* button(QWidget& w, const char* name) { return test::child<QPushButton>(w, name); }

}  // namespace

class scorecard_test : public QObject {
    Q_OBJECT

private slots:
    void theInningsInPlay() {
        const engine::match_state s = chase();
        ui::scorecard w(s);
        QCOMPARE(w.windowTitle(), QString("Scorecard"));
        QCOMPARE(text(w, "batting_side"), QString("Kenya"));
        QCOMPARE(text(w, "venue"), QString("Nairobi Gymkhana"));
        QCOMPARE(button(w, "batsman_1")->text(), QString("K Otieno"));
        QCOMPARE(text(w, "dismissal_1"), QString(" c & b Kumble"));  // one ampersand shown
        QCOMPARE(text(w, "fielder_3"), QString(" c Dravid"));
        // An entry with no dismissal text shows the padded "  Not Out   ".
        QCOMPARE(text(w, "dismissal_2"), QString("  Not Out   "));
        QCOMPARE(text(w, "dismissal_3"), QString(" b Srinath"));
        QCOMPARE(text(w, "runs_1"), QString("45"));
        QCOMPARE(text(w, "balls_1"), QString("(60)"));
        // Slot 4 has no entry, so its name button is hidden and its runs are blank.
        QVERIFY(button(w, "batsman_4")->isHidden());
        QCOMPARE(text(w, "runs_4"), QString());
        QCOMPARE(text(w, "innings_total"), QString("101"));
        QCOMPARE(text(w, "innings_summary"), QString("(2 wickets , 25.4  Overs)"));
        QCOMPARE(text(w, "run_rate"), QString("3.94"));
        // Only wides were conceded, so the extras total equals the 3 wides.
        QCOMPARE(text(w, "extras"), QString("Extras ( No Balls 0 Wides 3 Leg Byes 0 Byes 0 ) "));
        QCOMPARE(text(w, "extras_total"), QString("3"));
        QVERIFY(button(w, "first_innings_button")->isEnabled());
    }

    void firstInningsButtonAndTheFirstCard() {
        const engine::match_state s = chase();
        ui::scorecard w(s);
        modal_script script;
        QString heading, mark, summary, extras;
        script.on_window("first_innings_scorecard", [&](QDialog& d) {
            heading = text(d, "batting_side");
            mark = text(d, "dismissal_1");
            summary = text(d, "innings_summary");
            extras = text(d, "extras");
            test::press(d, "ok_button");
        });
        test::press(w, "first_innings_button");
        QCOMPARE(script.window_names(), QStringList{"first_innings_scorecard"});
        // The first-innings card is owned by the scorecard that opened it.
        QCOMPARE(script.log[0].owner, &w);
        QCOMPARE(heading, QString("India"));
        // The first card shows the stored "not out" as written, not the padded "  Not Out   "
        // form.
        QCOMPARE(mark, QString("not out"));
        QCOMPARE(summary, QString(" (4 wickets , 50.0  Overs)"));
        // The expected first-innings extras line uses commas where the live line uses spaces.
        QCOMPARE(extras, QString("Extras ( No Balls 2,Wides 5 Leg Byes 4,Byes 1 ) "));

        // At the end of the first innings the button stays disabled.
        engine::match_state first = chase();
        // In innings 1 there is no earlier card, so the button is disabled.
        first.innings = 1;
        ui::scorecard at_first_end(first);
        QVERIFY(!button(at_first_end, "first_innings_button")->isEnabled());
    }

    void theScoreComparisonGraphBelongsToTheMatchScreen() {
        engine::match_state s = chase();
        s.worm = engine::new_worm("India", "Kenya");
        engine::record_worm_point(s);
        QDialog screen;
        screen.setObjectName("match_screen");
        // Built with no owner, yet the worm graph below is expected to be owned by the dialog
        // named "match_screen".
        ui::scorecard w(s);  // at the end of an innings: no owner
        modal_script script;
        QString chase_score;
        script.on_window("worm_graph", [&](QDialog& d) {
            chase_score = text(d, "second_side_score");
            test::press(d, "ok_button");
        });
        test::press(w, "score_comparison_button");
        QCOMPARE(script.window_names(), QStringList{"worm_graph"});
        QCOMPARE(script.log[0].owner, &screen);
        // The chase score comes from the live 101 runs for 2 wickets.
        QCOMPARE(chase_score, QString("101/2"));
    }

    void aNameOpensTheBatsmanDetails() {
        const engine::match_state s = chase();
        ui::scorecard w(s);
        engine::batsman_details_texts got;
        QWidget* owner = nullptr;
        // Stands in for the details window and records the texts and the owner passed to it.
        const ui::batsman_details_opener opener = [&](const engine::batsman_details_texts& d, QWidget* o) {
            got = d;
            owner = o;
        };
        w.set_batsman_details_opener(opener);
        test::press(w, "batsman_2");
        QCOMPARE(QString::fromStdString(got.line), QString("R Shah  Not Out         30 (41)."));
        // The strike rate is 30 / 41 * 100 = 73.17.
        QCOMPARE(QString::fromStdString(got.strike_rate), QString("73.17"));
        QCOMPARE(owner, &w);
        // This window reads bat_card_1st, so its batsman_1 is S Ganguly.
        ui::first_innings_scorecard second(s);
        second.set_batsman_details_opener(opener);
        test::press(second, "batsman_1");
        QCOMPARE(QString::fromStdString(got.line), QString("S Ganguly  Not Out         102 (110)."));
        QCOMPARE(owner, &second);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(scorecard_test)
#include "scorecard_test.moc"
