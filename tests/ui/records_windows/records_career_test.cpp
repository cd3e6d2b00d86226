// The career lists (career_lists, century_makers) through their real windows: from
// the start-up menu's items and chains, and the one-team lists as the team
// selection opens them.
#include <QLabel>
#include <QTest>

#include "records_fixture.h"
#include "support/modal_script.h"
#include "ui/frontend/start_menu.h"
#include "ui/records/career_lists.h"
#include "ui/records/century_makers.h"

using namespace bail::ui;
using bail::test::modal_script;

namespace {

// A missing label turns into a visible placeholder such as "<no column3_1>" in the compared
// strings, instead of a null pointer dereference.
QString text_of(QDialog& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

// A label counts as shown only if it exists and is visible. Inside a window handler the dialog
// itself is already shown.
bool shown(QDialog& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label && label->isVisible();
}

// Row i of career_lists, left to right, or "hidden".
QString row(QDialog& w, int i) {
    // A row is judged by its first column alone. When that cell is hidden, the other nine cells
    // are not read.
    if (!shown(w, QString("column0_%1").arg(i))) return "hidden";
    QStringList cells;
    // Ten columns, 0 to 9, are named column<c>_<i>. Rows start at 1.
    for (int c = 0; c < 10; ++c) cells << text_of(w, QString("column%1_%2").arg(c).arg(i));
    return cells.join("|");
}

// Headings use the same column naming, with "heading" in place of the row number.
QString headings(QDialog& w) {
    QStringList cells;
    for (int c = 0; c < 10; ++c) cells << text_of(w, QString("column%1_heading").arg(c));
    return cells.join("|");
}

}  // namespace

class records_career_test : public QObject {
    Q_OBJECT

    std::unique_ptr<bail::test::records_fixture> db_;

    // QtTest runs every slot on one test object, and init() does not reset this count, so picture
    // names stay distinct across the whole run.
    int pictures_ = 0;  // the lists pictured so far

    void connect_lists(start_menu& menu) { db_->connect_menu(menu); }

private slots:
    // Runs before each test function. The fresh fixture and sample career keep one test's damage
    // or removed file from reaching the next.
    void init() {
        db_ = std::make_unique<bail::test::records_fixture>();
        db_->write_career(bail::test::sample_career());
    }

    // Each of the four menu entries opens career_lists once, and the handler records its title,
    // headings and first four rows.
    void the_batting_lists_of_the_menu() {
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        QStringList seen;
        script.on_window("career_lists", [&](QDialog& w) {
            seen << w.windowTitle() << headings(w) << row(w, 1) << row(w, 2) << row(w, 3) << row(w, 4);
            // The sample career holds only the four players seen below, so row 7 has nothing to
            // show.
            QVERIFY(!shown(w, "column0_7"));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "career_lists_" + QString::number(++pictures_));
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::most_runs_scored);  // "Most Runs Scored"
        menu.choose(menu_entry::highest_averages);  // "Highest Averages"
        menu.choose(menu_entry::highest_strike_rates);  // "Highest Strike Rates"
        menu.choose(menu_entry::fifty_plus_innings);  // "% Innings 50 or More"
        // The figures come from the sample. Varma scores 241 in 3 innings with no not-outs, so his
        // average is 241/3 = 80.33. Quill scores 100 in 3 innings with 1 not out, so 100/2 = 50.
        // Only Varma has more than one fifty-plus score: two of three innings is 66.67%.
        const QStringList expected = {
            "Records - Most Runs",
            "Player|Runs|M|I|NO|Avge|SR|HS|100s|50s",
            "A.Varma|241|3|3|0|80.33|104.78|112*|1|1",
            "T.Quill|100|3|3|1|50|66.67|54*|0|1",
            "T.Obuya|75|2|2|0|37.5|83.33|60|0|1",
            "R.Ames|12|3|2|0|6|60|8|0|0",
            "Records - Highest Averages",
            "Player|Avg|M|I|NO|Runs|SR|HS|100s|50s",
            "A.Varma|80.33|3|3|0|241|104.78|112*|1|1",
            "T.Quill|50|3|3|1|100|66.67|54*|0|1",
            "T.Obuya|37.5|2|2|0|75|83.33|60|0|1",
            "R.Ames|6|3|2|0|12|60|8|0|0",
            "Records - Highest Strike Rate",
            "Player|SR|M|I|NO|Runs|Avg|HS|100s|50s",
            "A.Varma|104.78|3|3|0|241|80.33|112*|1|1",
            "T.Obuya|83.33|2|2|0|75|37.5|60|0|1",
            "T.Quill|66.67|3|3|1|100|50|54*|0|1",
            "R.Ames|60|3|2|0|12|6|8|0|0",
            "Records - Innings% (50 or more)",
            "Player|% Inns|M|I|NO|Runs|Avg|HS|100s|50s",
            "A.Varma|66.67|3|3|0|241|80.33|112*|1|1",
            "T.Obuya|50|2|2|0|75|37.5|60|0|1",
            "T.Quill|33.33|3|3|1|100|50|54*|0|1",
            "hidden",  // R.Ames: no fifty
        };
        QCOMPARE(seen, expected);
    }

    // A single menu choice opens a chain of three career_lists windows, each closed with OK.
    void the_bowling_chain_of_the_menu() {
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        QStringList seen;
        script.on_window("career_lists", [&](QDialog& w) {
            seen << w.windowTitle() << headings(w) << row(w, 1) << row(w, 2) << row(w, 3);
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "career_lists_" + QString::number(++pictures_));
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::all_bowling_stats);  // "All Bowling Stats": 5, 7, 6, then the best bowling
        // Obuya takes 6 wickets for 80 runs, an average of 13.33, and his 20 overs give an economy
        // of 80/20 = 4. Ames bowls 3.2 overs, which is 3 and 2/6 overs, for 30 runs, so his
        // economy is 30/3.33 = 9.
        const QStringList expected = {
            "Bowling Records - Most Wickets",
            "Player|Wkts|M|Ovr|Mdn|Runs|Avg|Econ.|5 wkt|Best",
            "T.Obuya|6|2|20.0|0|80|13.33|4|1|6/23",
            "R.Ames|2|3|3.2|0|30|15|9|0|2/23",
            "hidden",
            "Bowling Records - Best Average",
            "Player|Avg|M|Ovr|Mdn|Runs|Econ.|Wkts|5 wkt|Best",
            "T.Obuya|13.33|2|20.0|0|80|4|6|1|6/23",
            "R.Ames|15|3|3.2|0|30|9|2|0|2/23",
            "hidden",
            "Bowling Records - Best Economy Rate",
            "Player|Econ.|M|Ovr|Mdn|Runs|Avg|Wkts|5 wkt|Best",
            "T.Obuya|4|2|20.0|0|80|13.33|6|1|6/23",
            "R.Ames|9|3|3.2|0|30|15|2|0|2/23",
            "hidden",  // never bowled: ranks as 100 and is hidden
        };
        QCOMPARE(seen, expected);
    }

    // Builds career_lists with a team name, as the team selection does, and opens it without the
    // menu.
    void one_teams_lists_as_the_team_selection_opens_them() {
        modal_script script;
        QStringList seen;
        script.on_window("career_lists", [&](QDialog& w) {
            seen << w.windowTitle() << row(w, 1) << row(w, 4) << row(w, 5);
            bail::test::press(w, "ok_button");
        });
        for (auto list : {bail::records::career_list::team_batting, bail::records::career_list::team_bowling}) {
            career_lists window(db_->game, list, "India");
            open_record_window(window, nullptr);
        }
        // A team absent from the career file opens a window with all its rows hidden, rather than
        // an error.
        career_lists unknown(db_->game, bail::records::career_list::team_batting, "Canada");
        open_record_window(unknown, nullptr);
        // The team batting columns follow the highest-averages layout, with the average second.
        const QStringList expected = {
            "India - Career Batting Records",
            "A.Varma|80.33|3|3|0|241|104.78|112*|1|1",
            "hidden",  // M.Das never batted
            "hidden",  // past the team's four
            "India - Career Bowling Records",
            "R.Ames|2|3|3.2|0|30|15|9|0|2/23",
            "hidden",
            "hidden",
            "Canada - Career Batting Records",
            "hidden",
            "hidden",
            "hidden",
        };
        QCOMPARE(seen, expected);
    }

    // Only Varma has a hundred, so rows 2 to 15 of the century list stay hidden.
    void top_century_makers() {
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        script.on_window("century_makers", [](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Top Century Makers"));
            QStringList heads, first;
            for (const char* column : {"player", "hundreds", "matches", "innings", "runs"}) {
                heads << text_of(w, QString("%1_heading").arg(column));
                first << text_of(w, QString("%1_1").arg(column));
            }
            QCOMPARE(heads, (QStringList{"Player", "100s", "M", "I", "Runs"}));
            QCOMPARE(first, (QStringList{"A.Varma", "1", "3", "3", "241"}));
            for (int i = 2; i <= 15; ++i) QVERIFY(!shown(w, QString("player_%1").arg(i)));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "century_makers");
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::top_century_makers);  // "Top Century Makers"
        QCOMPARE(script.window_names(), QStringList{"century_makers"});
    }

    void an_empty_career_file_shows_the_headings_only() {
        // A career file that is missing opens as empty. The next test shows that a damaged file is
        // refused instead.
        std::filesystem::remove(db_->game.paths.rec_path);
        modal_script script;
        int rows_shown = 0;
        script.on_window("career_lists", [&](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Bowling Records - Most Wickets"));
            QCOMPARE(headings(w), QString("Player|Wkts|M|Ovr|Mdn|Runs|Avg|Econ.|5 wkt|Best"));
            for (int i = 1; i <= 15; ++i) rows_shown += shown(w, QString("column0_%1").arg(i)) ? 1 : 0;
            bail::test::press(w, "ok_button");
        });
        career_lists window(db_->game, bail::records::career_list::most_wickets);
        open_record_window(window, nullptr);
        QCOMPARE(rows_shown, 0);
        QCOMPARE(script.window_names(), QStringList{"career_lists"});
    }

    void a_damaged_career_file_is_reported() {
        db_->damage(db_->game.paths.rec_path);
        modal_script script;
        century_makers window(db_->game);
        // A file that cannot be read stops the window from opening: open_record_window returns
        // false after a single error message.
        QVERIFY(!open_record_window(window, nullptr));
        QCOMPARE(script.window_names(), QStringList());
        QCOMPARE(script.message_texts().size(), 1);
        QVERIFY(script.message_texts()[0].startsWith("The career statistics file test.rec is damaged: "));
        QCOMPARE(script.log[0].title, QString("Error"));
    }

    // A chain of record windows stops at the first that cannot read its
    // file, after its one message: the batting chain shows the lists of the
    // records book, then says once that the career file is damaged; the
    // bowling chain, all career lists, says it once and shows nothing.
    void a_chain_stops_at_the_first_file_it_cannot_read() {
        // Written so that the batting chain has the record book's windows to show before it
        // reaches the damaged career file.
        db_->write_book(bail::test::sample_book());
        db_->damage(db_->game.paths.rec_path);
        start_menu menu(db_->game);
        connect_lists(menu);
        modal_script script;
        for (const char* name : {"total_records", "individual_records", "career_lists", "century_makers",
                                 "record_partnerships"})
            script.on_window(name, [](QDialog& w) { bail::test::press(w, "ok_button"); });
        menu.choose(menu_entry::all_batting_stats);  // "All Batting Stats"
        // total_records opens twice, then individual_records, and the chain stops at career_lists
        // without showing it.
        QCOMPARE(script.window_names(), (QStringList{"total_records", "total_records", "individual_records"}));
        QCOMPARE(script.message_texts().size(), 1);
        QVERIFY2(script.message_texts()[0].startsWith("The career statistics file test.rec is damaged: "),
                 qPrintable(script.message_texts()[0]));

        // Clears the log so the bowling chain's count of one message stands alone.
        script.clear();
        menu.choose(menu_entry::all_bowling_stats);  // "All Bowling Stats"
        QCOMPARE(script.window_names(), QStringList());
        QCOMPARE(script.message_texts().size(), 1);
    }
};

QTEST_MAIN(records_career_test)
#include "records_career_test.moc"
