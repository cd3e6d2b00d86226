// The match set-up window: its lists and defaults, the ground list, the
// match ground, what OK refuses and the faults its messages name, a kept
// window over a teams file changed behind it, a selection left without OK,
// and Cancel.
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <fstream>

#include "play_fixture.h"
#include "support/shown_text.h"
#include "ui/play/match_setup_window.h"

using namespace bail;
using bail::test::modal_script;
using bail::test::items;

namespace {

// Each helper finds the named combo box among the window's children, so each check reads the live
// list rather than a copy taken at load.
QComboBox* first_list(QDialog& w) { return test::child<QComboBox>(w, "first_team_list"); }
QComboBox* second_list(QDialog& w) { return test::child<QComboBox>(w, "second_team_list"); }
QComboBox* ground_list(QDialog& w) { return test::child<QComboBox>(w, "ground_list"); }

// A database file whose count promises more records than it holds.
void damage(const std::filesystem::path& path) {
    // Truncating makes the new bytes the whole file, whatever the fixture wrote there before.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Only 1498 of these zeros are written, so with the two count bytes the file is exactly 1500
    // bytes: the count record and no team or ground record after it. That is why the messages read
    // "counts 5 … but holds only 0".
    const std::string record(1500, '\0');
    // A two-byte count of 5, low byte first.
    out.write("\x05\x00", 2);
    out.write(record.data(), 1498);
}

// A match left at its first selection (nothing is saved).
void stop_at_first_selection(modal_script& script) {
    // These are standing answers: the conditions window is passed with OK, and any team selection
    // is rejected. The set-up therefore stops at its first selection window and writes no match
    // file.
    script.on_window("conditions_window", [](QDialog& w) { test::press(w, "ok_button"); });
    script.on_window("team_selection", [](QDialog& w) { w.done(QDialog::Rejected); });
}

}  // namespace

// Each test starts on a fresh fixture from init() and has the loaded set-up window unloaded in
// cleanup(). Loop tests replace the fixture themselves for each case.
class match_setup_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::play_fixture> f;

    // Teams A to D, grounds of each, a neutral one, and two grounds of the
    // same name (the later one must win).
    void four_teams() {
        // This database is named "test", which is why the fault messages below name test.team and
        // test.grd.
        f->use_empty_database();
        // The teams are stored in alphabetical order, so the first list shows them in that order.
        for (const char* t : {"Australia", "India", "Kenya", "Namibia"}) f->add_team(test::make_team(t));
        // The lower-case "eden" shows that the ground list sorts without regard to case. A
        // case-sensitive sort would put it after "Sharjah".
        f->add_ground("India", "eden Gardens");
        f->add_ground("Kenya", "Nairobi Gymkhana");
        // The first Sharjah has pitch 1, bounce 1 and start 1400.
        f->add_ground("Neutral", "Sharjah", 1, 1, 1400);
        f->add_ground("Australia", "MCG");
        f->add_ground("Kenya", "Mombasa");
        // The second Sharjah has pitch 4, bounce 4 and start 1030.
        // theLastGroundOfTheNameIsTheMatchGround expects these values whichever Sharjah row is
        // picked. As added, the grounds are numbered 1 to 6, and Mombasa is the fifth.
        f->add_ground("Neutral", "Sharjah", 4, 4, 1030);
    }

private slots:
    void init() { f = std::make_unique<test::play_fixture>(); }
    // The window is unloaded from the session before the fixture that owns the session is
    // destroyed.
    void cleanup() {
        ui::unload_match_setup_window(f->session);
        f.reset();
    }

    void freshWindowDefaultsAndGroundList() {
        four_teams();
        ui::match_setup_window& w = ui::load_match_setup_window(f->session);
        QCOMPARE(w.windowTitle(), QString("New Match"));
        QCOMPARE(items(first_list(w)), (QStringList{"Australia", "India", "Kenya", "Namibia"}));
        // The defaults are the second and third listed teams (India at index 1, Kenya at index 2),
        // not the first two.
        QCOMPARE(first_list(w)->currentText(), QString("India"));
        QCOMPARE(second_list(w)->currentText(), QString("Kenya"));
        QVERIFY(test::child<QRadioButton>(w, "first_human_button")->isChecked());
        QVERIFY(test::child<QRadioButton>(w, "second_cpu_button")->isChecked());
        // The ground list: home grounds of both teams and the neutral ones,
        // alphabetical without regard to case, the second one selected.
        QCOMPARE(items(ground_list(w)),
                 (QStringList{"eden Gardens", "Mombasa", "Nairobi Gymkhana", "Sharjah", "Sharjah"}));
        // MCG is left out because Australia plays in neither default team. India and Kenya give
        // eden Gardens, Mombasa and Nairobi Gymkhana, and the two neutral Sharjahs are added.
        // Index 1 is Mombasa.
        QCOMPARE(ground_list(w)->currentIndex(), 1);

        // Another team: the list is rebuilt at once.
        second_list(w)->setCurrentText("Australia");
        // With Australia in, MCG takes Kenya's grounds' place. Kenya's grounds go at once, with no
        // OK needed.
        QCOMPARE(items(ground_list(w)), (QStringList{"eden Gardens", "MCG", "Sharjah", "Sharjah"}));
    }

    void shortListsSelectWhatThereIs() {
        f->use_empty_database();
        f->add_team(test::make_team("India"));
        f->add_ground("India", "Eden Gardens");
        ui::match_setup_window& w = ui::load_match_setup_window(f->session);
        QCOMPARE(first_list(w)->currentText(), QString("India"));
        // With a single team, both lists fall back to it, so a team can face itself.
        QCOMPARE(second_list(w)->currentText(), QString("India"));
        // The only ground is selected even though a default of index 1 would be past the end.
        QCOMPARE(ground_list(w)->currentText(), QString("Eden Gardens"));
    }

    void theLastGroundOfTheNameIsTheMatchGround() {
        four_teams();
        modal_script script;
        // Stop after the first selection: the second is left unanswered.
        script.on_window("conditions_window", [](QDialog& w) { test::press(w, "ok_button"); });
        // This one-off answer handles the first selection window with a legal eleven. The standing
        // rejection below then ends the chain at the second.
        script.next_window("team_selection", [](QDialog& w) {
            test::pick_eleven(w);
            test::press(w, "ok_button");
        });
        script.on_window("team_selection", [](QDialog& w) { w.done(QDialog::Rejected); });
        ui::match_setup_window& w = ui::load_match_setup_window(f->session);
        // The list holds two entries named Sharjah. The test picks the first, whose own record has
        // start 1400.
        ground_list(w)->setCurrentIndex(3);  // the first "Sharjah" of the list
        test::child<QRadioButton>(w, "first_cpu_button")->setChecked(true);
        test::press(w, "ok_button");
        // Start 1030 and pitch 4 belong to the Sharjah added last. The match ground is taken by
        // name, and the later record of that name wins.
        QCOMPARE(f->state.match_ground.start_time, 1030);
        QCOMPARE(f->state.match_ground.pitch, std::int16_t{4});
        // The second side was already the computer by default, so both flags are set.
        QVERIFY(f->state.batting_cpu);
        QVERIFY(f->state.bowling_cpu);
        // The first list's team (India) bats, and the second list's team (Kenya) bowls.
        QCOMPARE(QString::fromStdString(f->state.batting_team_name), QString("India"));
        QCOMPARE(QString::fromStdString(f->state.bowling_team_name), QString("Kenya"));
    }

    void okRefusesWhatCannotMakeAMatch() {
        struct Case {
            const char* what;
            std::function<void(test::play_fixture&)> build;
        };
        // Every case must be refused at OK with one information-icon message titled "Error", and
        // no further window may open.
        const Case cases[] = {
            {"no teams",
             [](test::play_fixture& p) {
                 p.use_empty_database();
                 // An existing but empty teams file, so the refusal is for having no teams rather
                 // than for a missing file.
                 QVERIFY(db::create_empty_file(p.game.paths.team_path).ok());
             }},
            {"a squad of ten",
             [](test::play_fixture& p) {
                 p.use_empty_database();
                 // Ten players is one short of an eleven.
                 p.add_team(test::make_team("India", 10));
                 p.add_ground("Neutral", "Sharjah");
             }},
            {"no ground",
             [](test::play_fixture& p) {
                 p.use_empty_database();
                 p.add_team(test::make_team("India"));
                 p.add_team(test::make_team("Kenya"));
                 // The only ground belongs to Australia, which is neither side nor neutral, so the
                 // ground list is empty.
                 p.add_ground("Australia", "MCG");
             }},
        };
        for (const auto& c : cases) {
            // A fresh fixture and folder for each case, so no file from one case leaks into the
            // next.
            f = std::make_unique<test::play_fixture>();
            c.build(*f);
            modal_script script;
            ui::match_setup_window& w = ui::load_match_setup_window(f->session);
            test::press(w, "ok_button");
            QVERIFY2(script.window_names().isEmpty(), c.what);
            // On failure, every message shown is joined into the failure text.
            QVERIFY2(script.log.size() == 1, qPrintable(script.message_texts().join(" | ")));
            QCOMPARE(script.log[0].title, QString("Error"));
            QCOMPARE(script.log[0].icon, ui::message_icon::information);
            ui::unload_match_setup_window(f->session);
        }
    }

    // Each fault is said in sentences, the file named by its name.
    void messagesNameTheFaultOverTheWindowThatAsked() {
        struct Case {
            const char* what;
            std::function<void(test::play_fixture&)> spoil;
            // Each fault is reported twice: once when the window loads and once when OK is
            // pressed.
            QString said;  // at the loading and again at OK
        };
        const Case cases[] = {
            {"no teams file", [](test::play_fixture& p) { std::filesystem::remove(p.game.paths.team_path); },
             "The teams file test.team cannot be found."},
            {"no grounds file", [](test::play_fixture& p) { std::filesystem::remove(p.game.paths.ground_path); },
             "The grounds file test.grd cannot be found."},
            {"a damaged grounds file", [](test::play_fixture& p) { damage(p.game.paths.ground_path); },
             "The grounds file test.grd is damaged: it counts 5 grounds but holds only 0."},
            {"a damaged teams file", [](test::play_fixture& p) { damage(p.game.paths.team_path); },
             "The teams file test.team is damaged: it counts 5 teams but holds only 0."},
            {"a count reaching into a hole",
             [](test::play_fixture& p) {
                 // The four teams, then a count of 20 over records of zeros.
                 std::filesystem::resize_file(p.game.paths.team_path, 21 * 1500);
                 // Opening with in and out together keeps the resized contents. Opening for output
                 // alone would truncate the file.
                 std::fstream out(p.game.paths.team_path, std::ios::binary | std::ios::in | std::ios::out);
                 // The count is overwritten with 20 (0x14). The header record and four teams fill
                 // records 1 to 5, so team 5 is record 6, the first of the zero-filled ones.
                 out.write("\x14\x00", 2);
             },
             "The teams file test.team is damaged: it counts 20 teams, but team 5 (record 6) is blank, with no "
             "name and no players."},
        };
        for (const auto& c : cases) {
            f = std::make_unique<test::play_fixture>();
            // The files are built whole first, so each spoil changes a working database.
            four_teams();
            c.spoil(*f);
            modal_script script;
            QWidget menu;
            // The menu widget is passed as owner, so the load-time message can be told apart from
            // the OK-time one.
            ui::match_setup_window& w = ui::load_match_setup_window(f->session, &menu);
            test::press(w, "ok_button");
            QCOMPARE(script.message_texts(), (QStringList{c.said, c.said}));
            // The first message appears before the window exists and is owned by the menu. The
            // second is owned by the window itself.
            QCOMPARE(script.log[0].owner, &menu);  // while the window was built
            QCOMPARE(script.log[1].owner, &w);
            QVERIFY2(script.window_names().isEmpty(), c.what);
            ui::unload_match_setup_window(f->session);
        }
    }

    void aKeptWindowPlaysOnlyTheTeamsItShows() {
        struct Case {
            const char* what;
            std::vector<db::team_rec> file_now;
            QString message;
            QStringList listed_after;  // the first list after the refusal
        };
        using test::make_team;
        // Only the reordered case gives this message, and the later steps tell the cases apart by
        // it.
        const QString changed = "The teams file has changed: India is no longer where it was listed. "
                                "Please choose the teams again.";
        const Case cases[] = {
            {"reordered",
             {make_team("Namibia"), make_team("Kenya"), make_team("India"), make_team("Australia")},
             changed,
             {"Namibia", "Kenya", "India", "Australia"}},
            {"India gone", {make_team("Australia"), make_team("Kenya"), make_team("Namibia")},
             "India is no longer in the teams file. Please choose the teams again.",
             {"Australia", "Kenya", "Namibia"}},
            {"India cut to ten players",
             {make_team("Australia"), make_team("India", 10), make_team("Kenya"), make_team("Namibia")},
             "India has fewer than eleven players. Please choose another team.",
             {"Australia", "India", "Kenya", "Namibia"}},
        };
        for (const auto& c : cases) {
            f = std::make_unique<test::play_fixture>();
            four_teams();
            modal_script script;
            stop_at_first_selection(script);
            ui::match_setup_window& w = ui::load_match_setup_window(f->session);
            QCOMPARE(first_list(w)->currentText(), QString("India"));

            // The teams file rewritten behind the window.
            std::filesystem::remove(f->game.paths.team_path);
            // The teams file is rebuilt from nothing in the case's order, while the window still
            // shows the four teams it loaded.
            for (const auto& t : c.file_now) f->add_team(t);
            test::press(w, "ok_button");
            QVERIFY2(script.window_names().isEmpty(), c.what);  // nothing of a match started
            // One message, and the refusal has also reloaded the first list from the file as it is
            // now.
            QCOMPARE(script.message_texts(), QStringList{c.message});
            QCOMPARE(items(first_list(w)), c.listed_after);
            // The team chosen stays chosen where the file still has it; a
            // team gone leaves its list without a choice, and OK asks for
            // one rather than play another team.
            QCOMPARE(second_list(w)->currentText(), QString("Kenya"));
            // The choice survives only if the file still names India. Otherwise the list has no
            // selection.
            QCOMPARE(first_list(w)->currentText(), c.listed_after.contains("India") ? QString("India") : QString());
            if (!c.listed_after.contains("India")) {
                QCOMPARE(first_list(w)->currentIndex(), -1);
                // The earlier messages are cleared, so the next check sees only what this press
                // says.
                script.clear();
                test::press(w, "ok_button");
                QCOMPARE(script.message_texts(), QStringList{"Please choose the first team."});
                QVERIFY2(script.window_names().isEmpty(), c.what);
            }

            // OK again plays what the window shows now.
            script.clear();
            // India is reselected wherever it is still listed. This leaves the reordered case
            // playing India.
            if (c.listed_after.contains("India")) first_list(w)->setCurrentText("India");
            // In the other two cases India is either missing or has ten players, so Namibia is
            // chosen instead.
            if (c.message != changed) first_list(w)->setCurrentText("Namibia");
            const std::string first = first_list(w)->currentText().toStdString();
            test::press(w, "ok_button");
            QCOMPARE(script.window_names(), (QStringList{"conditions_window", "team_selection"}));
            QCOMPARE(QString::fromStdString(f->state.batting_team_name), QString::fromStdString(first));
            // log[0] is the conditions window and log[1] the first selection. That selection's
            // title carries the batting team's name and ends with a space.
            QCOMPARE(script.log[1].title, QString::fromStdString(first) + " - Team Selection ");
            ui::unload_match_setup_window(f->session);
        }
    }

    void aGroundGoneIsNamedAndLeftUnchosen() {
        four_teams();
        modal_script script;
        stop_at_first_selection(script);
        ui::match_setup_window& w = ui::load_match_setup_window(f->session);
        // Mombasa is the default, at index 1 of the India-versus-Kenya list.
        QCOMPARE(ground_list(w)->currentText(), QString("Mombasa"));

        // Mombasa (the fifth of six grounds) deleted behind the window.
        QVERIFY(db::delete_ground(f->game.paths.ground_path, 5, 6).ok());
        test::press(w, "ok_button");
        QCOMPARE(script.message_texts(),
                 QStringList{"Mombasa is no longer in the grounds file. Please choose a ground."});
        QVERIFY(script.window_names().isEmpty());
        QCOMPARE(items(ground_list(w)), (QStringList{"eden Gardens", "Nairobi Gymkhana", "Sharjah", "Sharjah"}));
        // The deleted ground is not replaced by a neighbour. The list is left with no choice, and
        // both teams keep theirs.
        QCOMPARE(ground_list(w)->currentIndex(), -1);
        QCOMPARE(ground_list(w)->currentText(), QString());
        QCOMPARE(first_list(w)->currentText(), QString("India"));
        QCOMPARE(second_list(w)->currentText(), QString("Kenya"));

        // OK again asks for a ground; with one chosen, it plays there.
        script.clear();
        test::press(w, "ok_button");
        // The second message differs from the first, since the window now has no selection rather
        // than a vanished one.
        QCOMPARE(script.message_texts(), QStringList{"There is no ground for this match. Please choose a ground."});
        QVERIFY(script.window_names().isEmpty());
        script.clear();
        // Choosing by text sets the index again, so OK proceeds past the ground check.
        ground_list(w)->setCurrentText("Nairobi Gymkhana");
        test::press(w, "ok_button");
        QCOMPARE(script.window_names(), (QStringList{"conditions_window", "team_selection"}));
        QCOMPARE(QString::fromStdString(f->state.match_ground.name), QString("Nairobi Gymkhana"));
    }

    void aSelectionLeftWithoutOkEndsTheSetUp() {
        four_teams();
        modal_script script;
        stop_at_first_selection(script);
        ui::match_setup_window& w = ui::load_match_setup_window(f->session);
        test::press(w, "ok_button");
        // No second selection, no toss, no match.
        QCOMPARE(script.window_names(), (QStringList{"conditions_window", "team_selection"}));
        // The first selection was rejected before its OK, so no match file exists for the first
        // side.
        QVERIFY(!std::filesystem::exists(f->folder() / "team1r.txt"));
    }

    void cancelUnloads() {
        four_teams();
        modal_script script;
        // Cancel is pressed inside the window that open_new_match shows.
        script.on_window("match_setup_window", [](QDialog& w) { test::press(w, "cancel_button"); });
        ui::open_new_match(f->session, nullptr);
        // After Cancel, the session no longer holds a loaded set-up window.
        QVERIFY(ui::loaded_match_setup_window(f->session) == nullptr);
    }
};

QTEST_MAIN(match_setup_window_test)
#include "match_setup_window_test.moc"
