// The aggression dialog for a batsman and for a bowler: the figures, the
// settled bar, the innings line, the level and the slot it hands back.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/engine/panels.h"
#include "match_fixture.h"
#include "ui/common/geometry.h"
#include "ui/play/aggression_dialog.h"

using namespace bail;

class aggression_dialog_test : public QObject {
    Q_OBJECT

private slots:
    void before_the_first_ball() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        s.striker = 1;
        s.non_striker = 2;
        s.bat_card[1].name = "N.Opener";
        s.bat_card[2].name = "N.Second";
        ui::aggression_dialog d(s, "NZ");
        QCOMPARE(d.windowTitle(), QString("Aggression"));
        QCOMPARE(d.Label1[4]->text(), QString("NZ are 0/0 from 0.0 Overs at 0.00 runs per over."));
        QVERIFY(!d.Command1->isHidden());
        QVERIFY(d.Command2->isHidden());
        d.prepare_batsman(s, 1, 2);
        QCOMPARE(d.Label1[0]->text(), QString(" N.Second "));
        QCOMPARE(d.Label1[8]->text(), QString(" - "));
        QCOMPARE(d.Picture1_0->width(), 0);
        QCOMPARE(d.VScroll1->value(), 2);
        QCOMPARE(d.Text1->text(), QString("1"));
        QVERIFY(d.Text1->isHidden());
        // OK without moving the scroll bar keeps the level.
        d.Command1->click();
        QCOMPARE(d.level(), 2);
        QCOMPARE(d.slot(), 1);
        QVERIFY(!d.for_bowler());
    }

    void a_batsman_on_50_from_40() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        s.striker = 4;
        s.non_striker = 3;
        s.bat_card[3] = {"N.Third", 50, 40};
        s.bat_card[4] = {"N.Fourth", 0, 0};
        s.live_runs = 112;
        s.live_wickets = 3;
        s.inns.balls = 206;
        engine::update_settled_values(s);
        ui::aggression_dialog d(s, "Ind");
        QCOMPARE(d.Label1[4]->text(), QString("Ind are 112/3 from 34.2 Overs at 3.26 runs per over."));
        d.prepare_batsman(s, 0, 3);
        QCOMPARE(d.Label1[0]->text(), QString(" N.Third "));
        QCOMPARE(d.Label1[6]->text(), QString("50"));
        QCOMPARE(d.Label1[7]->text(), QString("40"));
        QCOMPARE(d.Label1[8]->text(), QString("125"));
        QCOMPARE(d.Picture1_0->width(), ui::px(600));
        test::grab_picture(d, "aggression_dialog-batsman");
        d.VScroll1->setValue(5);
        d.Command1->click();
        QCOMPARE(d.level(), 5);
        QCOMPARE(d.slot(), 0);
    }

    void a_bowler_at_the_other_end() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        s.bowler = 9;
        s.next_bowler = 10;
        s.bowl_card[10] = {"S.Tenth", 27, 1, 20, 2};
        ui::aggression_dialog d(s, "NZ");
        d.prepare_bowler(s, 1, 4);
        QCOMPARE(d.Label1[0]->text(), QString(" S.Tenth "));
        QCOMPARE(d.Label1[6]->text(), QString("4.3"));
        QCOMPARE(d.Label1[7]->text(), QString("1"));
        QCOMPARE(d.Label1[8]->text(), QString("20"));
        QCOMPARE(d.Label1[9]->text(), QString("2"));
        const QStringList captions{"Overs", "Mdns", "Runs", "Wkts"};
        const std::array<int, 4> rows{1, 2, 5, 3};
        for (int k = 0; k < 4; ++k) QCOMPARE(d.Label1[rows[k]]->text(), captions[k]);
        QVERIFY(d.Picture1_0->isHidden());
        test::grab_picture(d, "aggression_dialog-bowler");
        QVERIFY(!d.Label1[9]->isHidden());
        QVERIFY(d.Command1->isHidden());
        QVERIFY(!d.Command2->isHidden());
        QCOMPARE(d.Text1->text(), QString("1"));
        d.Command2->click();
        QCOMPARE(d.level(), 4);
        QVERIFY(d.for_bowler());
    }
};

QTEST_MAIN(aggression_dialog_test)
#include "aggression_dialog_test.moc"
