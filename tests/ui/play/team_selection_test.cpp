// The team-selection window: rows and hidden rows, the counter, what OK
// writes for the side it picks and what it refuses, Auto Select and Clear Selection, the
// career buttons, and that only OK closes it.
#include <sys/stat.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/database/match_files.h"
#include "core/engine/selection.h"
#include "play_fixture.h"
#include "ui/play/team_selection.h"

using namespace bail;

namespace {

// Rows follow display_order of the players. The row numbers below index that order, starting from
// 1.
engine::squad squad_of(const db::team_rec& t) { return engine::display_order(t.players); }

QCheckBox* row(ui::team_selection& w, int i) {
    // Rows are found by object name: player_1 to player_20, one per possible squad slot.
    return test::child<QCheckBox>(w, qPrintable(QString("player_%1").arg(i)));
}
QLabel* cell(ui::team_selection& w, const char* column, int i) {
    // Cells are named after the column and the row, as in strike_rate_2.
    return test::child<QLabel>(w, qPrintable(QString("%1_%2").arg(column).arg(i)));
}
QLabel* counter(ui::team_selection& w) { return test::child<QLabel>(w, "counter_label"); }
QPushButton* button(ui::team_selection& w, const char* name) { return test::child<QPushButton>(w, name); }

// Ticking only sets the check boxes. The counter updates through the window's own reaction to the
// change.
void tick(ui::team_selection& w, std::initializer_list<int> rows) {
    for (int i : rows) row(w, i)->setChecked(true);
}

}  // namespace

// Each test starts on an empty "test" database in its own temporary folder.
class team_selection_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::play_fixture> f;

private slots:
    void init() {
        f = std::make_unique<test::play_fixture>();
        f->use_empty_database();
    }

    void rowsCounterAndTheFirstSidesOk() {
        ui::team_selection w(f->session, engine::listed_side::first);
        QCOMPARE(w.windowTitle(), QString("Team Selection"));
        QCOMPARE(counter(w)->text(), QString(" 0 /11 players selected so far."));
        QCOMPARE(button(w, "ok_button")->text(), QString("OK"));

        const auto team = test::make_team("Kenya", 15);
        w.prepare_side("Kenya", squad_of(team));
        QCOMPARE(w.windowTitle(), QString("Kenya - Team Selection "));
        QCOMPARE(test::child<QLabel>(w, "team_name_label")->text(), QString("Kenya"));
        QCOMPARE(row(w, 1)->text(), QString("Ken Player1"));
        // Row 1 is player index 0: the keeper, with an even index and so a fast bowler, hence
        // "/Wk".
        QCOMPARE(cell(w, "bowler_type", 1)->text(), QString("Fast Bowler/Wk"));
        // Row 2 is index 1: strike rate 20 + 1 = 21 and economy 6.5 − 0.2 = 6.3.
        QCOMPARE(cell(w, "strike_rate", 2)->text(), QString("21"));
        QCOMPARE(cell(w, "economy", 2)->text(), QString("6.3"));
        QVERIFY(!row(w, 15)->isHidden());
        // With 15 players, rows 16 to 20 and their cells are hidden.
        QVERIFY(row(w, 16)->isHidden());
        QVERIFY(cell(w, "bat_skill", 16)->isHidden());

        tick(w, {1, 2, 3, 4, 5, 6, 7});
        QCOMPARE(counter(w)->text(), QString("7/11 players selected so far."));
        tick(w, {8, 9, 10});
        test::press(w, "ok_button");  // ten: nothing happens
        // Ten ticks: result stays 0 (not accepted) and no file is written. Only exactly eleven is
        // accepted.
        QCOMPARE(w.result(), 0);
        QVERIFY(!std::filesystem::exists(f->folder() / "team1r.txt"));
        tick(w, {11, 12});
        QCOMPARE(counter(w)->text(), QString("12/11 players selected so far."));
        test::press(w, "ok_button");  // twelve: nothing either
        QCOMPARE(w.result(), 0);
        QVERIFY(!std::filesystem::exists(f->folder() / "team1r.txt"));
        row(w, 2)->setChecked(false);
        QCOMPARE(counter(w)->text(), QString("11/11 players selected so far."));
        test::press(w, "ok_button");
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The first side's window writes only team1r.txt.
        QVERIFY(!std::filesystem::exists(f->folder() / "team2r.txt"));

        // The eleven in row order, with the fields of the match file.
        auto xi = db::read_match_file(f->folder() / "team1r.txt");
        QVERIFY(xi.ok());
        QCOMPARE(QString::fromStdString((*xi)[0].name), QString("Ken Player1"));
        // Row 2 was unticked, so the second entry of the eleven is Player3, and the last is
        // Player12.
        QCOMPARE(QString::fromStdString((*xi)[1].name), QString("Ken Player3"));
        QCOMPARE(QString::fromStdString((*xi)[10].name), QString("Ken Player12"));
        QVERIFY((*xi)[0].keeper);
        // The team had "Okay" as morale for every player, but the match file read back has none.
        QVERIFY((*xi)[0].morale.empty());

        // The second side's window, told so, writes the second side's file
        // whatever the first side's window did before it.
        ui::team_selection second(f->session, engine::listed_side::second);
        // A squad of exactly eleven, so Auto Select has only one eleven to choose.
        second.prepare_side("India", squad_of(test::make_team("India", 11)));
        test::press(second, "auto_select_button");
        test::press(second, "ok_button");
        QCOMPARE(second.result(), int(QDialog::Accepted));
        auto second_xi = db::read_match_file(f->folder() / "team2r.txt");
        QVERIFY(second_xi.ok());
        QCOMPARE(QString::fromStdString((*second_xi)[0].name), QString("Ind Player1"));
        // Writing team2r.txt left the first side's file as it was.
        QCOMPARE(QString::fromStdString(db::read_match_file(f->folder() / "team1r.txt")->at(0).name),
                 QString("Ken Player1"));
    }

    void autoSelectAndClearSelection() {
        ui::team_selection w(f->session, engine::listed_side::first);
        const auto team = test::make_team("Kenya", 14);
        w.prepare_side("Kenya", squad_of(team));
        test::press(w, "auto_select_button");
        // The expected ticks come from the same engine functions over the same rows, so the window
        // is checked against the engine rather than against fixed rows.
        const engine::ticks want = engine::auto_select(engine::rows_for(squad_of(team)));
        QCOMPARE(w.ticked(), want);
        QCOMPARE(counter(w)->text(),
                 QString::fromStdString(engine::selected_counter_text(engine::ticked_count(want))));
        // Fourteen players leave rows 15 to 20 empty, and none of them may be ticked.
        for (int i = 15; i <= 20; ++i) QVERIFY(!row(w, i)->isChecked());
        test::press(w, "clear_selection_button");
        QCOMPARE(engine::ticked_count(w.ticked()), 0);
        QCOMPARE(counter(w)->text(), QString("0/11 players selected so far."));
    }

    // team1r.txt a link to a named pipe, or a folder: OK says in a sentence
    // that the file cannot be saved and why, the window stays open, and what
    // stands there stays as it was.
    void okWhereTheMatchFileCannotBeSavedSaysWhyAndKeepsIt() {
        namespace fs = std::filesystem;
        const struct {
            bool folder;
            QString said;
        } cases[] = {
            {false, "Cannot save team1r.txt: it is a named pipe, not a regular file."},
            {true, "Cannot save team1r.txt: it is a folder."},
        };
        for (const auto& c : cases) {
            // init() is called by hand to give each case a fresh fixture and folder.
            init();
            test::modal_script script;
            const auto elsewhere = f->folder() / "elsewhere";
            fs::create_directories(elsewhere);
            if (c.folder) {
                fs::create_directory(f->folder() / "team1r.txt");
            } else {
                // The pipe sits in a separate folder, so writing through the link would touch that
                // folder.
                QCOMPARE(::mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
                fs::create_symlink(elsewhere / "pipe", f->folder() / "team1r.txt");
            }
            ui::team_selection w(f->session, engine::listed_side::first);
            w.prepare_side("Kenya", squad_of(test::make_team("Kenya", 15)));
            test::press(w, "auto_select_button");
            test::press(w, "ok_button");
            QCOMPARE(script.message_texts(), QStringList{c.said});
            QCOMPARE(script.log.back().title, QString("Error"));
            QCOMPARE(w.result(), 0);
            if (c.folder) {
                // symlink_status checks the entry itself, which must still be a plain folder.
                QVERIFY(fs::is_directory(fs::symlink_status(f->folder() / "team1r.txt")));
                QVERIFY(fs::is_empty(f->folder() / "team1r.txt"));
            } else {
                QVERIFY(fs::is_symlink(f->folder() / "team1r.txt"));
                QCOMPARE(fs::status(elsewhere / "pipe").type(), fs::file_type::fifo);
            }
            // The separate folder must hold exactly what the case put there: the pipe, or nothing.
            // Nothing new may be written beside the link's target.
            QCOMPARE(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()),
                     std::ptrdiff_t(c.folder ? 0 : 1));
        }
    }

    void careerButtonsSetTheListAndOnlyOkCloses() {
        test::modal_script script;
        ui::team_selection w(f->session, engine::listed_side::second);
        w.prepare_side("Kenya", squad_of(test::make_team("Kenya", 15)));
        test::press(w, "career_batting_button");
        test::press(w, "career_bowling_button");
        // Each button opens the career window once and returns, leaving the selection window open.
        QCOMPARE(script.window_names(), (QStringList{"career_lists", "career_lists"}));
        QCOMPARE(script.log.front().owner, &w);
        // Each list is titled by the side being chosen.
        QCOMPARE(script.log[0].title, QString("Kenya - Career Batting Records"));
        QCOMPARE(script.log[1].title, QString("Kenya - Career Bowling Records"));

        w.show();
        // close() returns false, so a close request is refused while the window stays visible.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        // The window is hidden so it does not outlive the test on screen.
        w.hide();
    }
};

QTEST_MAIN(team_selection_test)
#include "team_selection_test.moc"
