// The aggression dialog for a batsman and for a bowler: the figures, the
// settled bar, the innings line, the level and the slot it hands back.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/engine/panels.h"
#include "match_fixture.h"
#include "ui/common/geometry.h"
#include "ui/play/aggression_dialog.h"

using namespace bail;

// Each slot builds its own match_state, so the figures and names in one test do not carry over to
// the next.
class aggression_dialog_test : public QObject {
    Q_OBJECT

    // A match whose bowling side (a person's) has players 9 and 10 on.
    static engine::match_state bowling_nine_and_ten() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        s.bowler = 9;
        s.next_bowler = 10;
        return s;
    }

private slots:
    void before_the_first_ball() {
        engine::match_state s;
        // This match is set up with the batting side the one being asked, in contrast to
        // bowling_nine_and_ten.
        test::set_up_match(s, false, true);
        s.striker = 1;
        s.non_striker = 2;
        s.bat_card[1].name = "N.Opener";
        s.bat_card[2].name = "N.Second";
        ui::aggression_dialog d(s, "NZ");
        QCOMPARE(d.windowTitle(), QString("Aggression"));
        QCOMPARE(test::child<QLabel>(d, "innings_label")->text(),
                 QString("NZ are 0/0 from 0.0 Overs at 0.00 runs per over."));
        QVERIFY(!test::child<QPushButton>(d, "batsman_ok_button")->isHidden());
        QVERIFY(test::child<QPushButton>(d, "bowler_ok_button")->isHidden());
        // The arguments are the slot handed back (1) and the batting card index (2), so the name
        // shown comes from bat_card[2], padded with a space on each side.
        d.prepare_batsman(s, 1, 2);
        QCOMPARE(test::child<QLabel>(d, "name_label")->text(), QString(" N.Second "));
        // A batsman who has faced no balls shows " - " in the third row instead of a figure.
        QCOMPARE(test::child<QLabel>(d, "row_value_3")->text(), QString(" - "));
        QCOMPARE(test::child<QFrame>(d, "settled_bar")->width(), 0);
        // The level starts at 2 when no level is given, and OK keeps it unless the bar is moved.
        QCOMPARE(test::child<QScrollBar>(d, "level_bar")->value(), 2);
        // OK without moving the scroll bar keeps the level.
        test::child<QPushButton>(d, "batsman_ok_button")->click();
        QCOMPARE(d.level(), 2);
        QCOMPARE(d.slot(), 1);
        QVERIFY(!d.for_bowler());
    }

    void a_batsman_on_50_from_40() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        s.striker = 4;
        s.non_striker = 3;
        s.bat_card[3] = {};
        s.bat_card[3].name = "N.Third";
        s.bat_card[3].runs = 50;
        s.bat_card[3].balls = 40;
        s.bat_card[4] = {};
        s.bat_card[4].name = "N.Fourth";
        s.live_runs = 112;
        s.live_wickets = 3;
        // 206 balls make 34 overs and 2 balls, shown as 34.2; the rate is 112 / (206 / 6) = 3.262,
        // shown as 3.26.
        s.inns.balls = 206;
        // Settled values must be updated before the dialog is built, because the settled bar reads
        // them.
        engine::update_settled_values(s);
        ui::aggression_dialog d(s, "Ind");
        QCOMPARE(test::child<QLabel>(d, "innings_label")->text(),
                 QString("Ind are 112/3 from 34.2 Overs at 3.26 runs per over."));
        d.prepare_batsman(s, 0, 3);
        QCOMPARE(test::child<QLabel>(d, "name_label")->text(), QString(" N.Third "));
        QCOMPARE(test::child<QLabel>(d, "row_value_1")->text(), QString("50"));
        QCOMPARE(test::child<QLabel>(d, "row_value_2")->text(), QString("40"));
        // The strike rate is 50 * 100 / 40 = 125.
        QCOMPARE(test::child<QLabel>(d, "row_value_3")->text(), QString("125"));
        QCOMPARE(test::child<QFrame>(d, "settled_bar")->width(), ui::px(600));
        test::grab_picture(d, "aggression_dialog-batsman");
        test::child<QScrollBar>(d, "level_bar")->setValue(5);
        test::child<QPushButton>(d, "batsman_ok_button")->click();
        QCOMPARE(d.level(), 5);
        QCOMPARE(d.slot(), 0);
    }

    void a_bowler_at_the_other_end() {
        engine::match_state s = bowling_nine_and_ten();
        // 27 balls show as 4.3 overs (4 * 6 + 3), followed by 1 maiden, 20 runs and 2 wickets.
        s.bowl_card[10] = {"S.Tenth", 27, 1, 20, 2};
        ui::aggression_dialog d(s, "NZ");
        // Slot 1 picks next_bowler, player 10 (S.Tenth); 4 is the level handed in, which OK keeps
        // below.
        d.prepare_bowler(s, 1, 4);
        QCOMPARE(test::child<QLabel>(d, "name_label")->text(), QString(" S.Tenth "));
        QCOMPARE(test::child<QLabel>(d, "row_value_1")->text(), QString("4.3"));
        QCOMPARE(test::child<QLabel>(d, "row_value_2")->text(), QString("1"));
        QCOMPARE(test::child<QLabel>(d, "row_value_3")->text(), QString("20"));
        QCOMPARE(test::child<QLabel>(d, "row_value_4")->text(), QString("2"));
        const QStringList captions{"Overs", "Mdns", "Runs", "Wkts"};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(test::child<QLabel>(d, qPrintable(QString("row_caption_%1").arg(k + 1)))->text(), captions[k]);
        // A bowler has no settled bar, so it is hidden, while the fourth figure row is shown.
        QVERIFY(test::child<QFrame>(d, "settled_bar")->isHidden());
        test::grab_picture(d, "aggression_dialog-bowler");
        QVERIFY(!test::child<QLabel>(d, "row_value_4")->isHidden());
        QVERIFY(test::child<QPushButton>(d, "batsman_ok_button")->isHidden());
        QVERIFY(!test::child<QPushButton>(d, "bowler_ok_button")->isHidden());
        QCOMPARE(d.slot(), 1);
        test::child<QPushButton>(d, "bowler_ok_button")->click();
        QCOMPARE(d.level(), 4);
        QVERIFY(d.for_bowler());
    }

    // A name reads as stored: its ampersands are no dismissal's mark.
    void a_name_with_ampersands_shows_as_stored() {
        engine::match_state s = bowling_nine_and_ten();
        s.bowl_card[9] = {"Y.R.J&&agtiani", 12, 0, 9, 0};
        ui::aggression_dialog d(s, "NZ");
        // Slot 0 picks the current bowler, player 9.
        d.prepare_bowler(s, 0, 3);
        QCOMPARE(test::child<QLabel>(d, "name_label")->text(), QString(" Y.R.J&&agtiani "));
    }
};

QTEST_MAIN(aggression_dialog_test)
#include "aggression_dialog_test.moc"
