// The next-batsman dialog: rows, greyed-out batsmen, the level scroll bar,
// the pick it hands back, and the profile on a double-click.
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/engine/over.h"
#include "match_fixture.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/play/batsman_choice.h"
#include "ui/play/match_screen.h"

using namespace bail;

namespace {

// Finds the choice row for a batting position by its object name, so position 1 is the child named
// "batsman_1"; test::child is relied on to fail the test when no such child exists.
QRadioButton* row(ui::batsman_choice& d, int position) {
    return test::child<QRadioButton>(d, qPrintable(QString("batsman_%1").arg(position)));
}

}  // namespace

// Each slot builds its own match_state with New Zealand batting, so no slot depends on another's
// dialog or state.
class batsman_choice_test : public QObject {
    Q_OBJECT


private slots:
    void rows_and_design_state() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        // The dialog asks this predicate about each position to decide which rows it enables; the
        // state is captured by reference, so the predicate sees any changes made to it before
        // construction.
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        QCOMPARE(d.windowTitle(), QString("Select Next Batsman"));
        QCOMPARE(row(d, 1)->text(), QString("N.Opener"));
        QCOMPARE(row(d, 11)->text(), QString("N.Last"));
        QCOMPARE(test::child<QLabel>(d, qPrintable(QString("skill_%1").arg(3)))->text(), QString("42"));
        // The level bar starts at 3 within a range of 1 to 5, and that starting value is what a
        // pick carries when the bar is never moved.
        QCOMPARE(test::child<QScrollBar>(d, "level_bar")->value(), 3);
        QCOMPARE(test::child<QScrollBar>(d, "level_bar")->minimum(), 1);
        QCOMPARE(test::child<QScrollBar>(d, "level_bar")->maximum(), 5);
        // The leading blanks in three of these headings are part of the expected text and must be
        // kept.
        const QStringList fixed{"Defensive", "Aggressive", " Individual Agg.", " Batsmen", " Skill"};
        const char* headings[] = {"defensive_label", "aggressive_label", "level_heading", "batsmen_heading",
                                  "skill_heading"};
        for (int i = 0; i < 5; ++i) QCOMPARE(test::child<QLabel>(d, headings[i])->text(), fixed[i]);
        // Openers still to come: every row may be chosen.
        for (int i = 1; i <= 11; ++i) QVERIFY(row(d, i)->isEnabled());
        // It can only be left through OK.
        QCOMPARE(d.policy(), ui::close_policy::must_choose);
    }

    void names_show_as_they_stand() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        // The awkward names go to players 2 to 5, which is why the loop below reads rows from 2
        // upward.
        test::give_awkward_names(s.batting_side);
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        for (std::size_t i = 0; i < std::size(test::awkward_names); ++i) {
            QRadioButton* r = row(d, static_cast<int>(i) + 2);
            QCOMPARE(test::shown_caption(*r), QString(test::awkward_names[i].shown));
            // An empty mnemonic shows that no "&" in a stored name has become an access key.
            QVERIFY(QKeySequence::mnemonic(r->text()).isEmpty());
        }
    }

    void batsmen_in_are_greyed_out_and_the_pick_comes_back() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        // After the fourth wicket positions 1 to 5 have been used.
        s.striker = 5;
        s.non_striker = 3;
        s.last_batsman_in = 5;
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        for (int i = 1; i <= 11; ++i) QCOMPARE(row(d, i)->isEnabled(), i > 5);
        row(d, 9)->setChecked(true);
        test::child<QScrollBar>(d, "level_bar")->setValue(5);
        test::child<QPushButton>(d, "ok_button")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.pick().position, 9);
        // Saves a picture only when BAIL_GRAB_DIR is set, and it sits between the two checks of
        // the pick without changing it.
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
        test::child<QPushButton>(d, "ok_button")->click();
        // A position of 0 means no row was checked when OK was pressed.
        QCOMPARE(d.pick().position, 0);
        // The level is still returned and is 3, the bar's starting value.
        QCOMPARE(d.pick().level, 3);
    }

    void double_click_opens_the_profile_or_says_why_not() {
        engine::match_state s;
        test::set_up_match(s, false, true);
        // The script logs the message boxes the dialog raises and answers them, so a double-click
        // does not block the test.
        test::modal_script script;
        ui::batsman_choice d(s, [&s](int p) { return engine::batsman_selectable(s, p); });
        d.show();
        // No profile opener has been set yet, so the double-click raises the error message checked
        // below instead of opening a profile.
        QTest::mouseDClick(row(d, 4), Qt::LeftButton);
        QCOMPARE(script.message_texts(), QStringList{"Player records not available"});
        QCOMPARE(script.log[0].title, QString("Error - Player Details"));
        // The message is owned by the choice dialog itself.
        QCOMPARE(script.log[0].owner, &d);
        QVERIFY(d.isVisible());  // the dialog stays open
        std::string team, player;
        // The replacement opener records the team and player it is given, and returns true so that
        // no error message follows.
        d.set_profile_opener([&](QWidget*, const std::string& t, const std::string& p) {
            team = t;
            player = p;
            return true;
        });
        QTest::mouseDClick(row(d, 4), Qt::LeftButton);
        // The team is the batting side named by set_up_match, and the player is the name in row 4.
        QCOMPARE(team, std::string("New Zealand"));
        QCOMPARE(player, std::string("N.Fourth"));
    }
};

QTEST_MAIN(batsman_choice_test)
#include "batsman_choice_test.moc"
