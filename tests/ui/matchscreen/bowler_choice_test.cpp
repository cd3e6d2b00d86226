// The bowler dialog: rows with skill and runs per over, the greyed-out
// bowler at the other end and wicket-keepers, and its one OK, which takes
// only a selected row that may bowl.
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/engine/over.h"
#include "match_fixture.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/play/bowler_choice.h"

using namespace bail;
using engine::bowler_dialog;

namespace {

// Finds the bowler row for a player number by its object name, so number 9 is "bowler_9".
QRadioButton* row(ui::bowler_choice& d, int number) {
    return test::child<QRadioButton>(d, qPrintable(QString("bowler_%1").arg(number)));
}
// Finds the dialog's OK button, the only push button it has.
QPushButton* ok(ui::bowler_choice& d) { return test::child<QPushButton>(d, "ok_button"); }

}  // namespace

// Each slot sets up South Africa bowling under the person's control and checks one way the dialog
// is opened.
class bowler_choice_test : public QObject {
    Q_OBJECT

private slots:
    void rows_skill_and_runs_per_over() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        // Figures whose skill halves to even or falls below 0, and a rate
        // with two decimals.
        s.bowling_side[9].bowl_sr = 27.5f;
        s.bowling_side[10].bowl_rpo = 4.75f;
        // A bowl_sr of 120 gives 100 - 120 = -20, and the negative value is shown unchanged.
        s.bowling_side[11].bowl_sr = 120;
        // The predicate is told which kind of bowler dialog this is, and that changes which rows
        // it allows.
        ui::bowler_choice d(s, [&s](int n) { return engine::bowler_selectable(s, bowler_dialog::first_opening, n); });
        QCOMPARE(d.windowTitle(), QString("Change Bowler"));
        QCOMPARE(row(d, 9)->text(), QString("S.Ninth"));
        QCOMPARE(test::child<QLabel>(d, qPrintable(QString("skill_%1").arg(9)))->text(),
                 QString("72"));  // 100 - 27.5, halves to even
        QCOMPARE(test::child<QLabel>(d, qPrintable(QString("skill_%1").arg(11)))->text(), QString("-20"));  // 100 - 120
        QCOMPARE(test::child<QLabel>(d, qPrintable(QString("runs_per_over_%1").arg(10)))->text(), QString("4.75"));
        QCOMPARE(test::child<QLabel>(d, qPrintable(QString("runs_per_over_%1").arg(1)))->text(), QString("7"));
        // The first opening bowler: nobody selected, only the keeper greyed out.
        for (int i = 1; i <= 11; ++i) {
            QVERIFY(!row(d, i)->isChecked());
            // When choosing the first opening bowler, only row 6 is greyed out.
            QCOMPARE(row(d, i)->isEnabled(), i != 6);
        }
        QCOMPARE(d.findChildren<QPushButton*>().size(), qsizetype{1});
        QCOMPARE(ok(d)->text(), QString("OK"));
        // OK with nothing selected is ignored: the choice is required.
        d.show();
        // With no row checked, OK leaves the dialog open because a choice is required.
        ok(d)->click();
        QVERIFY(d.isVisible());
        row(d, 9)->setChecked(true);
        ok(d)->click();
        QVERIFY(!d.isVisible());
        // choice() returns the number of the row that was checked when OK was accepted.
        QCOMPARE(d.choice(), 9);
    }

    void names_show_as_they_stand() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        test::give_awkward_names(s.bowling_side);
        ui::bowler_choice d(s, [&s](int n) { return engine::bowler_selectable(s, bowler_dialog::first_opening, n); });
        for (std::size_t i = 0; i < std::size(test::awkward_names); ++i) {
            QRadioButton* r = row(d, static_cast<int>(i) + 2);
            QCOMPARE(test::shown_caption(*r), QString(test::awkward_names[i].shown));
            QVERIFY(QKeySequence::mnemonic(r->text()).isEmpty());
        }
    }

    void a_change_greys_out_the_other_end_and_selects_the_bowler_due() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        // The row of s.bowler is checked when the dialog loads, and the row of s.next_bowler is
        // greyed out.
        s.bowler = 9;
        s.next_bowler = 10;
        ui::bowler_choice d(s, [&s](int n) { return engine::bowler_selectable(s, bowler_dialog::change, n); });
        QVERIFY(row(d, 9)->isChecked());
        QVERIFY(row(d, 9)->isEnabled());
        QVERIFY(!row(d, 10)->isEnabled());
        test::grab_picture(d, "bowler_choice");
        // Row 6 is still greyed out when the bowler is being changed.
        QVERIFY(!row(d, 6)->isEnabled());
        // OK with the bowler due keeps him.
        d.show();
        ok(d)->click();
        QCOMPARE(d.choice(), 9);
    }

    void the_second_opening_bowler_cannot_be_the_first() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        s.bowler = 9;
        // In the second_opening mode the row of s.bowler is checked on load but greyed out, so OK
        // refuses it until another row is chosen.
        ui::bowler_choice d(s, [&s](int n) { return engine::bowler_selectable(s, bowler_dialog::second_opening, n); });
        // Selected by the load, then greyed out: it does not count.
        QVERIFY(row(d, 9)->isChecked());
        QVERIFY(!row(d, 9)->isEnabled());
        d.show();
        ok(d)->click();
        QVERIFY(d.isVisible());
        row(d, 7)->setChecked(true);
        ok(d)->click();
        QCOMPARE(d.choice(), 7);
    }

    void an_eleven_of_keepers_may_bowl() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        // When every player is marked as a keeper, none of them is greyed out for that reason, and
        // only next_bowler 4 is disabled.
        for (auto& p : s.bowling_side) p.keeper = true;
        s.bowler = 3;
        s.next_bowler = 4;
        ui::bowler_choice d(s, [&s](int n) { return engine::bowler_selectable(s, bowler_dialog::change, n); });
        for (int i = 1; i <= 11; ++i) QCOMPARE(row(d, i)->isEnabled(), i != 4);
    }

    void double_click_is_refused_without_records() {
        engine::match_state s;
        test::set_up_match(s, true, false);
        test::modal_script script;
        ui::bowler_choice d(s, [&s](int n) { return engine::bowler_selectable(s, bowler_dialog::first_opening, n); });
        d.show();
        QTest::mouseDClick(row(d, 2), Qt::LeftButton);
        QCOMPARE(script.message_texts(), QStringList{"Player records not available"});
        // The bowler dialog shows this refusal with an information icon.
        QVERIFY(script.log[0].icon == ui::message_icon::information);
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(bowler_choice_test)
#include "bowler_choice_test.moc"
