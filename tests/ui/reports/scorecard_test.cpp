// The two scorecard windows on a match state made for the test: the rows and
// their marks, the totals, the "1st Innings" button and the first innings'
// card, and the batsman details a name opens.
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
    s.innings = 2;
    s.batting_team_name = "Kenya";
    s.bowling_team_name = "India";
    s.match_ground.name = "Nairobi Gymkhana";
    s.bat_card[1] = bat("K Otieno", 45, 60, " c && b Kumble");
    s.bat_card[2] = bat("R Shah", 30, 41);
    s.bat_card[3] = bat("S Tikolo", 12, 20, " b Srinath", " c Dravid");
    s.striker = 3;
    s.non_striker = 2;
    s.live_runs = 101;
    s.live_wickets = 2;
    s.inns.balls = 154;
    s.inns.wides = 3;
    s.bat_card_1st[1] = bat("S Ganguly", 102, 110, "not out");
    s.first_inns = {251, 300, 4, 2, 5, 1, 4};
    return s;
}

}  // namespace

class scorecard_test : public QObject {
    Q_OBJECT

private slots:
    void theInningsInPlay() {
        const engine::match_state s = chase();
        ui::scorecard w(s);
        QCOMPARE(w.windowTitle(), QString("Scorecard"));
        QCOMPARE(w.Label10->text(), QString("Kenya"));
        QCOMPARE(w.Label12->text(), QString("Nairobi Gymkhana"));
        QCOMPARE(w.Command4[1]->text(), QString("K Otieno"));
        QCOMPARE(w.Label9[1]->text(), QString(" c & b Kumble"));  // one ampersand shown
        QCOMPARE(w.Label8[3]->text(), QString(" c Dravid"));
        QCOMPARE(w.Label9[2]->text(), QString("  Not Out   "));
        QCOMPARE(w.Label9[3]->text(), QString(" b Srinath"));
        QCOMPARE(w.Label2[1]->text(), QString("45"));
        QCOMPARE(w.Label3[1]->text(), QString("(60)"));
        QVERIFY(w.Command4[4]->isHidden());
        QCOMPARE(w.Label2[4]->text(), QString());
        QCOMPARE(w.Label1[1]->text(), QString("K Otieno"));
        QCOMPARE(w.Label4->text(), QString("101"));
        QCOMPARE(w.Label5->text(), QString("(2 wickets , 25.4  Overs)"));
        QCOMPARE(w.Label7->text(), QString("3.94"));
        QCOMPARE(w.Label14->text(), QString("Extras ( No Balls 0 Wides 3 Leg Byes 0 Byes 0 ) "));
        QCOMPARE(w.Label13->text(), QString("3"));
        QVERIFY(w.Command3->isEnabled());
    }

    void firstInningsButtonAndTheFirstCard() {
        const engine::match_state s = chase();
        ui::scorecard w(s);
        modal_script script;
        QString heading, mark, summary, extras;
        script.on_window("scorecard2", [&](QDialog& d) {
            auto& c = static_cast<ui::scorecard2&>(d);
            heading = c.Label1->text();
            mark = c.Label9[1]->text();
            summary = c.Label5->text();
            extras = c.Label14->text();
            test::press(d, "Command1");
        });
        w.Command3_Click();
        QCOMPARE(script.window_names(), QStringList{"scorecard2"});
        QCOMPARE(script.log[0].owner, &w);
        QCOMPARE(heading, QString("India"));
        QCOMPARE(mark, QString("not out"));
        QCOMPARE(summary, QString(" (4 wickets , 50.0  Overs)"));
        QCOMPARE(extras, QString("Extras ( No Balls 2,Wides 5 Leg Byes 4,Byes 1 ) "));

        // At the end of the first innings the button stays disabled.
        engine::match_state first = chase();
        first.innings = 1;
        ui::scorecard at_first_end(first);
        QVERIFY(!at_first_end.Command3->isEnabled());
    }

    void aNameOpensTheBatsmanDetails() {
        const engine::match_state s = chase();
        ui::scorecard w(s);
        engine::batsman_details_texts got;
        QWidget* owner = nullptr;
        const ui::batsman_details_opener opener = [&](const engine::batsman_details_texts& d, QWidget* o) {
            got = d;
            owner = o;
        };
        w.set_batsman_details_opener(opener);
        w.Command4[2]->click();
        QCOMPARE(QString::fromStdString(got.line), QString("R Shah  Not Out         30 (41)."));
        QCOMPARE(QString::fromStdString(got.strike_rate), QString("73.17"));
        QCOMPARE(owner, &w);
        ui::scorecard2 second(s);
        second.set_batsman_details_opener(opener);
        second.Command4[1]->click();
        QCOMPARE(QString::fromStdString(got.line), QString("S Ganguly  Not Out         102 (110)."));
        QCOMPARE(owner, &second);
    }
};

QTEST_MAIN(scorecard_test)
#include "scorecard_test.moc"
