// The next-batsman dialog: rows, greyed-out batsmen, the level scroll bar,
// the pick it hands back, and the profile on a double-click.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/engine/over.h"
#include "match_fixture.h"
#include "support/modal_script.h"
#include "ui/play/batsman_choice.h"
#include "ui/play/match_screen.h"

using namespace bail;

class batsman_choice_test : public QObject {
    Q_OBJECT


private slots:
    void rows_and_design_state() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        QCOMPARE(d.windowTitle(), QString("Select Next Batsman"));
        QCOMPARE(d.Option1[1]->text(), QString("N.Opener"));
        QCOMPARE(d.Option1[11]->text(), QString("N.Last"));
        QCOMPARE(d.Label1[3]->text(), QString("42"));
        QCOMPARE(d.VScroll1->value(), 3);
        QCOMPARE(d.VScroll1->minimum(), 1);
        QCOMPARE(d.VScroll1->maximum(), 5);
        const QStringList fixed{"Defensive", "Aggressive", " Individual Agg.", " Batsmen", " Skill"};
        for (int i = 0; i < 5; ++i) QCOMPARE(d.Label2[i]->text(), fixed[i]);
        // Openers still to come: every row may be chosen.
        for (int i = 1; i <= 11; ++i) QVERIFY(d.Option1[i]->isEnabled());
        // It can only be left through OK.
        QCOMPARE(d.policy(), ui::close_policy::must_choose);
    }

    void batsmen_in_are_greyed_out_and_the_pick_comes_back() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        // After the fourth wicket positions 1 to 5 have been used.
        s.striker = 5;
        s.non_striker = 3;
        s.last_batsman_in = 5;
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        for (int i = 1; i <= 11; ++i) QCOMPARE(d.Option1[i]->isEnabled(), i > 5);
        d.Option1[9]->setChecked(true);
        d.VScroll1->setValue(5);
        d.Command1->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.pick().position, 9);
        test::grab_picture(d, "batsman_choice");
        QCOMPARE(d.pick().level, 5);
    }

    void ok_without_a_row_brings_the_next_in_order() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        s.striker = 1;
        s.non_striker = 2;
        s.last_batsman_in = 2;
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        d.Command1->click();
        QCOMPARE(d.pick().position, 0);
        QCOMPARE(d.pick().level, 3);
    }

    void double_click_opens_the_profile_or_says_why_not() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        test::modal_script script;
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        d.show();
        QTest::mouseDClick(d.Option1[4], Qt::LeftButton);
        QCOMPARE(script.message_texts(), QStringList{"Player records not available"});
        QCOMPARE(script.log[0].title, QString("Error - Player Details"));
        QCOMPARE(script.log[0].owner, &d);
        QVERIFY(d.isVisible());  // the dialog stays open
        std::string team, player;
        d.set_profile_opener([&](QWidget*, const std::string& t, const std::string& p) {
            team = t;
            player = p;
            return true;
        });
        QTest::mouseDClick(d.Option1[4], Qt::LeftButton);
        QCOMPARE(team, std::string("New Zealand"));
        QCOMPARE(player, std::string("N.Fourth"));
    }
};

QTEST_MAIN(batsman_choice_test)
#include "batsman_choice_test.moc"
