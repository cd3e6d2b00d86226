// The world rankings (world_rankings) and the team records (team_records) through their
// real windows, opened from the start-up menu's items.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "records_fixture.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/frontend/start_menu.h"
#include "ui/records/team_records.h"
#include "ui/records/world_rankings.h"

using namespace bail::ui;
using bail::test::modal_script;

namespace {

// Returns the label's text, or a readable "<no name>" placeholder when no QLabel has that object
// name, so a missing label fails a comparison with a visible value instead of dereferencing null.
QString text_of(QDialog& w, const QString& name) {
    auto* label = w.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

// Builds each label name by putting one number into the format's %1 and joins the texts with "|";
// for example "home_results_%1" with {0, 1, 2, 3, 4} reads home_results_0 to home_results_4 and
// gives "4|3|1|0|75%".
QString cells(QDialog& w, const QString& format, std::initializer_list<int> parts) {
    QStringList out;
    for (int part : parts) out << text_of(w, format.arg(part));
    return out.join("|");
}

// The results row ("home", "away" or "total") of team_records.
QString results(QDialog& w, const QString& row) { return cells(w, row + "_results_%1", {0, 1, 2, 3, 4}); }

}  // namespace

// Each test works on a fresh fixture holding the sample records book and career file, and either
// opens windows through a start_menu or opens a record window directly; a modal_script answers
// each window as it appears.
class records_teams_test : public QObject {
    Q_OBJECT

    std::unique_ptr<bail::test::records_fixture> db_;

    // The fixture wires the menu's entries to the real record windows; each test that goes through
    // the menu calls this before menu.choose.
    void connect_windows(start_menu& menu) { db_->connect_menu(menu); }

private slots:
    // Qt Test runs init before every test slot, so files a test removes, rewrites or damages are
    // written afresh for the next one.
    void init() {
        db_ = std::make_unique<bail::test::records_fixture>();
        db_->write_book(bail::test::sample_book());
        db_->write_career(bail::test::sample_career());
    }

    void world_rankings_window() {
        start_menu menu(db_->game);
        connect_windows(menu);
        modal_script script;
        script.on_window("world_rankings", [](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("World Rankings"));
            QCOMPARE(text_of(w, "title"), QString("Top Ten Teams"));
            QStringList rows;
            // Row 0 reads the "_heading" labels and rows 1 to 4 read "column_p"; the sample book
            // has three teams, so row 4 is seven empty cells joined by six bars.
            for (int p = 0; p <= 4; ++p) {
                QStringList r;
                for (const char* column : {"rank", "team", "played", "won", "lost", "tied", "success"})
                    r << text_of(w, p == 0 ? QString("%1_heading").arg(column) : QString("%1_%2").arg(column).arg(p));
                rows << r.join("|");
            }
            // Teams are ordered by success: Kenya 3 of 4 is 75, Canada 2 of 3 is 66.67 (the tie is
            // not a win), and India 1 of 4 is 25.
            QCOMPARE(rows, (QStringList{"Rank|Team|Played|Won|Lost|Tied|Success %", "1|Kenya|4|3|1|0|75",
                                        "2|Canada|3|2|0|1|66.67", "3|India|4|1|3|0|25", "||||||"}));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "world_rankings");
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::world_rankings);  // "World Rankings"
        // Checks that the menu entry opened exactly this one window and no other.
        QCOMPARE(script.window_names(), QStringList{"world_rankings"});
    }

    void a_team_name_with_a_line_break_ranks_on_one_line() {
        auto book = bail::test::sample_book();
        book.teams[0][bail::records::team_result_values::team] = std::string("Ken\r\nya");
        db_->write_book(book);
        start_menu menu(db_->game);
        connect_windows(menu);
        modal_script script;
        script.on_window("world_rankings", [](QDialog& w) {
            auto* top = bail::test::child<QLabel>(w, "team_1");
            // Each of the two line-break characters becomes one space, so "Ken\r\nya" shows as
            // "Ken  ya" on a single line.
            QCOMPARE(top->text(), QString("Ken  ya"));
            QCOMPARE(bail::test::shown_lines(*top), 1);
            // The rewritten name leaves the order unchanged, so Canada still ranks second.
            QCOMPARE(text_of(w, "team_2"), QString("Canada"));
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::world_rankings);
        QCOMPARE(script.window_names(), QStringList{"world_rankings"});
    }

    void team_records_follow_the_choice() {
        start_menu menu(db_->game);
        connect_windows(menu);
        modal_script script;
        script.on_window("team_records", [](QDialog& w) {
            auto* list = bail::test::child<QComboBox>(w, "team_list");
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->itemText(0), QString("Kenya"));  // records-book order
            // Nothing is chosen at first, so the title has no team and the ranking text ends after
            // its colon.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(w.windowTitle(), QString("Team Records"));
            QCOMPARE(text_of(w, "world_ranking"), QString("World Ranking : "));
            QCOMPARE(text_of(w, "total_records_caption"), QString("Total Records"));
            // The double space is part of the expected caption.
            QCOMPARE(text_of(w, "individual_records_caption"), QString("Individual  Records"));

            // Choosing an index fills the window at once, so the title and figures can be checked
            // straight after.
            list->setCurrentIndex(0);
            QCOMPARE(w.windowTitle(), QString("Team Records - Kenya"));
            // Kenya played no home match, so home shows zero counts and "  -  " in place of a
            // percentage.
            QCOMPARE(results(w, "home"), QString("0|0|0|0|  -  "));  // away matches only
            QCOMPARE(results(w, "away"), QString("4|3|1|0|75%"));
            QCOMPARE(results(w, "total"), QString("4|3|1|0|75%"));
            QCOMPARE(text_of(w, "highest_for"), QString("301 vs India at Galle International Stadium"));
            QCOMPARE(text_of(w, "lowest_for"), QString("201 vs India at Galle International Stadium"));
            QCOMPARE(text_of(w, "highest_against"), QString("350 by India at Galle International Stadium"));
            // A figure with no match behind it reads "Not available" rather than being left empty.
            QCOMPARE(text_of(w, "lowest_against"), QString("Not available"));
            QCOMPARE(text_of(w, "world_ranking"), QString("World Ranking : 1"));
            QCOMPARE(text_of(w, "highest_score"), QString("T.Obuya  60 vs India"));
            QCOMPARE(text_of(w, "most_runs"), QString("T.Obuya  75 runs from 2 matches"));
            QCOMPARE(text_of(w, "best_bowling"), QString("T.Obuya  6/23 vs India"));
            QCOMPARE(text_of(w, "most_wickets"), QString("T.Obuya  6 wickets from 2 matches"));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "team_records_kenya");

            list->setCurrentIndex(1);
            QCOMPARE(w.windowTitle(), QString("Team Records - India"));
            // Home and away add up to the total: 3 + 1 = 4 played, 1 + 0 = 1 won, and 1 of 4 is
            // 25%.
            QCOMPARE(results(w, "home"), QString("3|1|2|0|33.33%"));
            QCOMPARE(results(w, "away"), QString("1|0|1|0|0%"));
            QCOMPARE(results(w, "total"), QString("4|1|3|0|25%"));
            QCOMPARE(text_of(w, "lowest_for"), QString("Not available"));
            QCOMPARE(text_of(w, "world_ranking"), QString("World Ranking : 3"));
            QCOMPARE(text_of(w, "highest_score"), QString("A.Varma  112* vs Sri Lanka"));
            QCOMPARE(text_of(w, "most_runs"), QString("A.Varma  241 runs from 3 matches"));
            QCOMPARE(text_of(w, "best_bowling"), QString("R.Ames  2/23 vs Kenya"));
            QCOMPARE(text_of(w, "most_wickets"), QString("R.Ames  2 wickets from 3 matches"));
            BAIL_VERIFY_UNCROWDED(w);
            bail::test::grab_to(w, "team_records_india");

            // A team without career figures: the rest is shown, the best players are empty.
            list->setCurrentIndex(2);
            QCOMPARE(w.windowTitle(), QString("Team Records - Canada"));
            QCOMPARE(text_of(w, "world_ranking"), QString("World Ranking : 2"));
            QCOMPARE(results(w, "total"), QString("3|2|0|1|66.67%"));
            // For a team with no career figures, the best-player labels are empty strings, not
            // "Not available".
            for (const char* best : {"highest_score", "best_bowling", "most_runs", "most_wickets"}) QCOMPARE(text_of(w, best), QString());
            bail::test::press(w, "ok_button");
        });
        menu.choose(menu_entry::team_records);  // "Team Records"
        QCOMPARE(script.window_names(), QStringList{"team_records"});
        // A successful run puts up no message box.
        QCOMPARE(script.message_texts(), QStringList());
    }

    // Opens the window directly, with no owner, rather than through the start menu.
    void choosing_the_shown_team_again_reads_the_career_figures_again() {
        modal_script script;
        script.on_window("team_records", [this](QDialog& w) {
            bail::test::child<QComboBox>(w, "team_list")->setCurrentIndex(0);
            QCOMPARE(text_of(w, "most_runs"), QString("T.Obuya  75 runs from 2 matches"));
            // A match saved meanwhile (by another program) shows on the next choice.
            auto career = bail::test::sample_career();
            // The shown total follows this stored field, so raising it from 75 to 175 changes the
            // text below.
            career.teams[1].players[0].runs = 175;
            db_->write_career(career);
            // Calling setCurrentIndex(0) again would not change the index, so the test emits
            // activated, the signal a person's pick sends even for the item already shown.
            emit bail::test::child<QComboBox>(w, "team_list")->activated(0);  // the person picks Kenya again
            QCOMPARE(text_of(w, "most_runs"), QString("T.Obuya  175 runs from 2 matches"));
            bail::test::press(w, "ok_button");
        });
        team_records window(db_->game);
        open_record_window(window, nullptr);
        QCOMPARE(script.window_names(), QStringList{"team_records"});
    }

    void a_missing_records_book_leaves_nothing_to_choose() {
        // Removes the records book the team list and rankings are read from.
        std::filesystem::remove(db_->game.paths.ptr_path);
        modal_script script;
        script.on_window("team_records", [](QDialog& w) {
            QCOMPARE(bail::test::child<QComboBox>(w, "team_list")->count(), 0);
            bail::test::press(w, "ok_button");
        });
        script.on_window("world_rankings", [](QDialog& w) {
            // All ten ranking rows stay blank while the headings are still shown.
            for (int p = 1; p <= 10; ++p) QCOMPARE(text_of(w, QString("team_%1").arg(p)), QString());
            QCOMPARE(text_of(w, "success_heading"), QString("Success %"));
            bail::test::press(w, "ok_button");
        });
        team_records records(db_->game);
        open_record_window(records, nullptr);
        world_rankings rankings(db_->game);
        open_record_window(rankings, nullptr);
        // Both windows open, in call order, even though the book is missing.
        QCOMPARE(script.window_names(), (QStringList{"team_records", "world_rankings"}));
    }

    void a_damaged_career_file_is_reported_once_and_the_team_still_shown() {
        db_->damage(db_->game.paths.rec_path);
        modal_script script;
        script.on_window("team_records", [](QDialog& w) {
            bail::test::child<QComboBox>(w, "team_list")->setCurrentIndex(0);
            QCOMPARE(w.windowTitle(), QString("Team Records - Kenya"));
            QCOMPARE(text_of(w, "world_ranking"), QString("World Ranking : 1"));
            // The unreadable career file empties the best-player labels, while the ranking from
            // the book is still shown.
            QCOMPARE(text_of(w, "highest_score"), QString());
            // Choosing a second team must not report the damage again; the count below allows only
            // one message.
            bail::test::child<QComboBox>(w, "team_list")->setCurrentIndex(1);
            QCOMPARE(w.windowTitle(), QString("Team Records - India"));
            bail::test::press(w, "ok_button");
        });
        team_records window(db_->game);
        open_record_window(window, nullptr);
        QCOMPARE(script.message_texts().size(), 1);
        // The message names the file and then gives the reason after the colon.
        QVERIFY(script.message_texts()[0].startsWith("The career statistics file test.rec is damaged: "));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(records_teams_test)
#include "records_teams_test.moc"
