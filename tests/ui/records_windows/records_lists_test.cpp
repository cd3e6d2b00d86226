// The record lists (individual_records, total_records, record_partnerships) through their real
// windows, opened from the start-up menu's items on a small records book.
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "records_fixture.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/frontend/start_menu.h"
#include "ui/records/individual_records.h"
#include "ui/records/record_partnerships.h"
#include "ui/records/total_records.h"

using namespace bail::ui;
using bail::test::child;
using bail::test::modal_script;

namespace {

// Returns a marker naming the missing label instead of dereferencing null, so a QCOMPARE on an
// absent or misspelt name fails with a readable value.
QString text_of(QDialog& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

// A label that does not exist counts as not shown, so checks on empty slots also pass when a row's
// labels are never created.
bool shown(QDialog& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label && label->isVisible();
}

}  // namespace

// Each test registers a modal_script handler under a window's object name and then chooses a start
// menu item. The handler runs while that dialog is open, checks its labels and presses ok_button
// to close it. The script's log is checked after choose returns.
class records_lists_test : public QObject {
    Q_OBJECT

    std::unique_ptr<bail::test::records_fixture> db_;

    // The menu with the record lists' openers, as the game connects them.
    void connect_lists(start_menu& menu) { db_->connect_menu(menu); }

private slots:
    // QtTest calls init before every test function, so each test gets a fresh fixture and an empty
    // temporary teams folder.
    void init() {
        db_ = std::make_unique<bail::test::records_fixture>();
    }

    void highest_individual_scores() {
        db_->write_book(bail::test::sample_book());
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        script.on_window("individual_records", [](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Highest Individual Scores"));
            QCOMPARE(text_of(w, "figures_heading"), QString("Score"));
            QCOMPARE(text_of(w, "figures_1"), QString("152 (140)"));  // not out, unmarked
            QCOMPARE(text_of(w, "player_1"), QString("A.Varma"));
            QCOMPARE(text_of(w, "team_1"), QString("India"));
            QCOMPARE(text_of(w, "opponent_1"), QString("Kenya"));
            QCOMPARE(text_of(w, "venue_1"), QString("Galle International Stadium"));
            // Row 2 holds T.Obuya's 60, and every later slot is empty. Every column of row 3 must
            // be hidden, not merely blank.
            QVERIFY(shown(w, "venue_2"));
            for (const char* column : {"figures_", "player_", "team_", "opponent_", "venue_"})
                QVERIFY(!shown(w, QString(column) + "3"));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "individual_records_scores");
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::highest_individual_scores);  // "Highest Individual Scores"
        QCOMPARE(script.window_names(), QStringList{"individual_records"});
        // The window is owned by the menu it was chosen from.
        QCOMPARE(script.log[0].owner, static_cast<QWidget*>(&menu));
    }

    void best_bowling_figures() {
        db_->write_book(bail::test::sample_book());
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        script.on_window("individual_records", [](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Best Bowling Figures"));
            QCOMPARE(text_of(w, "figures_heading"), QString("Analysis"));
            // Bowling figures read wickets, then runs: T.Obuya's 6 for 23 gives "6 - 23", and
            // R.Ames's 2 for 23 gives "2 - 23".
            QCOMPARE(text_of(w, "figures_1"), QString("6 - 23"));
            QCOMPARE(text_of(w, "player_1"), QString("T.Obuya"));
            QCOMPARE(text_of(w, "figures_2"), QString("2 - 23"));
            QVERIFY(!shown(w, "player_3"));
            bail::test::grab_to(w, "individual_records_bowling");
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::best_bowling_analysis);  // "Best Bowling Analysis"
        QCOMPARE(script.window_names(), QStringList{"individual_records"});
    }

    // One total_records window serves both menu items, so the handler runs twice and appends a
    // title and a first row each time. The second opening must show the lowest list, not keep the
    // first.
    void highest_then_lowest_totals_get_their_list_at_each_opening() {
        db_->write_book(bail::test::sample_book());
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        QStringList titles, first_rows;
        script.on_window("total_records", [&](QDialog& w) {
            titles << w.windowTitle();
            // A total shows runs, then wickets: highest_totals[0] is {350, 300, 4, "India",
            // "Kenya", ...}, giving "350 - 4 India Kenya".
            first_rows << text_of(w, "total_1") + " " + text_of(w, "team_1") + " " + text_of(w, "opponent_1");
            QCOMPARE(text_of(w, "team_heading"), QString("For"));
            QCOMPARE(text_of(w, "opponent_heading"), QString("Against"));
            QVERIFY(shown(w, "total_2"));
            // In the lowest list, slots 3 to 15 carry no_lowest_total. Like the unset slots of the
            // highest list, they must stay hidden.
            for (int i = 3; i <= 15; ++i) QVERIFY(!shown(w, QString("team_%1").arg(i)));  // empty slots
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "total_records_" + QString::number(titles.size()));
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::highest_totals);  // "Highest Totals"
        menu.choose(menu_entry::lowest_totals);  // "Lowest Totals"
        QCOMPARE(titles, (QStringList{"Highest Totals in ODI's", "Lowest Totals in ODI's"}));
        QCOMPARE(first_rows, (QStringList{"350 - 4 India Kenya", "201 - 10 Kenya India"}));
    }

    void record_partnerships_unbroken_and_missing() {
        db_->write_book(bail::test::sample_book());
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        script.on_window("record_partnerships", [](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Record Partnerships"));
            QCOMPARE(text_of(w, "wicket_heading"), QString("Wkt."));
            // The score is runs with balls in brackets: record_partnerships[0] stores 60 and 61,
            // giving "60 (61)".
            QCOMPARE(text_of(w, "score_1"), QString("60 (61)"));
            QCOMPARE(text_of(w, "players_1"), QString("A.Varma & D.J.Wickremarachchi"));
            // The 2nd wicket has no record: an empty line, its number still there.
            for (const char* column : {"score_2", "players_2", "team_2", "opponent_2"}) QVERIFY(!shown(w, column));
            QVERIFY(shown(w, "wicket_2"));
            QCOMPARE(text_of(w, "wicket_2"), QString("2"));
            // Unbroken: the star moves from the name to the score.
            QCOMPARE(text_of(w, "score_3"), QString("112* (97)"));
            // The trailing " * " on the stored second name does not reach the players column.
            QCOMPARE(text_of(w, "players_3"), QString("T.Obuya & L.W.Dissanthilake"));
            QCOMPARE(text_of(w, "team_3"), QString("Kenya"));
            QCOMPARE(text_of(w, "opponent_3"), QString("India"));
            QCOMPARE(text_of(w, "wicket_1"), QString("1"));
            // Wicket numbers run from 1 to 10, one row per wicket, whether or not the row has a
            // record.
            QCOMPARE(text_of(w, "wicket_10"), QString("10"));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "record_partnerships");
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::record_partnerships);  // "Record Partnerships"
        QCOMPARE(script.window_names(), QStringList{"record_partnerships"});
    }

    void control_characters_in_stored_names_show_as_blanks_on_one_line() {
        auto book = bail::test::sample_book();
        // Each of \r and \n becomes one blank, so "A.\r\nVarma" shows with two blanks and
        // "In\ndia" shows with one.
        book.top_scores[0].player = "A.\r\nVarma";
        book.top_scores[0].team = "In\ndia";
        book.record_partnerships[0].batsman1 = "A.\r\nVarma";
        db_->write_book(book);
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        QStringList seen;
        const auto look = [&](QDialog& w, const QStringList& names) {
            for (const QString& name : names) {
                auto* label = child<QLabel>(w, qPrintable(name));
                seen << label->text();
                // Each label must also display on a single line, not merely have its characters
                // replaced.
                QCOMPARE(bail::test::shown_lines(*label), 1);
            }
            bail::test::press(w, "ok_button");
        };
        script.on_window("individual_records", [&](QDialog& w) { look(w, {"player_1", "team_1"}); });
        script.on_window("record_partnerships", [&](QDialog& w) { look(w, {"players_1"}); });
        menu.choose(menu_entry::highest_individual_scores);
        menu.choose(menu_entry::record_partnerships);
        // The order follows the choices: the scores window's player and team, then the partnership
        // line, where the first batsman gets the same treatment.
        QCOMPARE(seen, (QStringList{"A.  Varma", "In dia", "A.  Varma & D.J.Wickremarachchi"}));
    }

    void a_new_database_shows_the_headings_only() {
        // Nothing is written, so no records book exists and each window must open with its
        // headings only.
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        int rows_shown = 0;
        const auto count_rows = [&](QDialog& w) {
            for (QLabel* label : w.findChildren<QLabel*>())
                if (label->isVisible() && QRegularExpression("^(figures|player|team|opponent|venue|total)_([1-9]|1[0-5])$").match(label->objectName()).hasMatch())
                    ++rows_shown;
            bail::test::press(w, "ok_button");
        };
        script.on_window("individual_records", count_rows);
        script.on_window("total_records", count_rows);
        script.on_window("record_partnerships", [&](QDialog& w) {
            // Even with no records, each partnership row keeps its wicket number, shown and
            // numbered 1 to 10.
            for (int k = 1; k <= 10; ++k) {
                QVERIFY(!shown(w, QString("players_%1").arg(k)));
                QCOMPARE(text_of(w, QString("wicket_%1").arg(k)), QString::number(k));
                QVERIFY(shown(w, QString("wicket_%1").arg(k)));
            }
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::highest_totals);
        menu.choose(menu_entry::lowest_totals);
        menu.choose(menu_entry::highest_individual_scores);
        menu.choose(menu_entry::record_partnerships);
        QCOMPARE(rows_shown, 0);
        QCOMPARE(script.window_names(), (QStringList{"total_records", "total_records", "individual_records", "record_partnerships"}));
        // log[1] is the second opening, so even with an empty book it must carry the lowest list's
        // title.
        QCOMPARE(script.log[1].title, QString("Lowest Totals in ODI's"));
        QVERIFY(!std::filesystem::exists(db_->game.paths.ptr_path));  // reading writes nothing
    }

    void a_damaged_records_book_is_reported_and_no_window_opens() {
        // Both choices read the cut file. Each must report it on its own, giving two messages and
        // no window.
        db_->damage(db_->game.paths.ptr_path);
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        menu.choose(menu_entry::highest_totals);
        menu.choose(menu_entry::record_partnerships);
        QCOMPARE(script.window_names(), QStringList());
        QCOMPARE(script.message_texts().size(), 2);
        // Only the start of the message is fixed here; whatever follows the colon is not checked.
        QVERIFY2(script.message_texts()[0].startsWith("The records book test.ptr is damaged: "),
                 qPrintable(script.message_texts()[0]));
        QCOMPARE(script.log[0].title, QString("Error"));
        // The message is titled Error but carries the information icon, and the menu owns it.
        QCOMPARE(script.log[0].icon, message_icon::information);
        QCOMPARE(script.log[0].owner, static_cast<QWidget*>(&menu));
    }
};

// Builds the program's main from the test class; the moc include supplies the Q_OBJECT code for a
// class defined in this .cpp.
QTEST_MAIN(records_lists_test)
#include "records_lists_test.moc"
