// The main window through its real controls: the no-file state, Open and
// New File through the file dialog (cancelled, new, existing, unreadable),
// the team buttons, and the windows its buttons open.
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "editor/editor_main_window.h"
#include "editor/ground_details.h"
#include "editor/ground_list.h"
#include "editor/player_details.h"
#include "editor/team_editor.h"
#include "editor_fixture.h"
#include "support/modal_script.h"
#include "ui/common/modal.h"

using namespace bail::editor;
using namespace bail::test;
using bail::ui::message_icon;
namespace db = bail::db;

namespace {

// Reads the captions of team_button_1 to team_button_16 and keeps only the buttons on show, so a
// file of two teams yields exactly two names and the sixteenth button marks the most the window
// lists.
QStringList visible_team_buttons(editor_main_window& main) {
    return visible_captions(numbered_buttons(main, "team_button", 16));
}

// Every control of a shown window goes by a lower-case name for its role,
// not a form designer's code such as "Command1_2" or "Text1"; and every
// field, label, list and scroll bar is on show: none is a hidden store for
// a value. (Buttons are hidden while they do not apply.)
void verify_controls(QWidget& window) {
    // A child reports isVisible() as false while its window is hidden, so the window is shown
    // before the check and hidden again after, leaving it as it was found.
    window.show();
    // Lower-case words joined by single underscores, later words allowed digits: "team_button_16"
    // and "picture" match, "Team_button", "button__1" and "_x" do not.
    const QRegularExpression role_name("^[a-z]+(_[a-z0-9]+)*$");
    // Anchored at the start, so any name beginning with one of these prefixes fails; both patterns
    // must pass for each control.
    const QRegularExpression designer_code("^(Command|Text|Label|Combo|Option|Image|Line|HScroll|Picture|Frame)");
    // Only the window's own children are checked; controls nested inside another child widget are
    // not looked at.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Guards against a window with no controls, which would pass the loop without checking
    // anything.
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        QVERIFY2(role_name.match(name).hasMatch(), qPrintable(window.objectName() + ": " + name));
        QVERIFY2(!designer_code.match(name).hasMatch(), qPrintable(window.objectName() + ": " + name));
        // Buttons are left out of the visibility check; every label, line edit, combo box and
        // scroll bar must be on show.
        if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QScrollBar*>(control))
            QVERIFY2(control->isVisible(), qPrintable(window.objectName() + ": " + name + " is hidden"));
    }
    window.hide();
}

}  // namespace

// Each test slot builds its own windows and modal_script; init gives every slot a fresh temporary
// folder, so files never carry over between slots.
class editor_main_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Valid only after init has made dir_; gives a file name inside the current slot's folder.
    QString path(const QString& name) const { return dir_->path() + "/" + name; }

    // Answers the next file dialog with `file` and presses Open or New File.
    static void choose(editor_main_window& main, modal_script& script, const QString& file, bool new_file = false) {
        // The answer is captured by value so the lambda keeps the name after `file` goes out of
        // scope; clearing on_file afterwards makes later file dialogs in the test behave as
        // cancelled.
        script.on_file = [file](const bail::ui::file_request&) { return std::optional<QString>(file); };
        press(main, new_file ? "new_file_button" : "open_button");
        script.on_file = nullptr;
    }

private slots:
    // Replacing the unique_ptr destroys the previous slot's QTemporaryDir, which removes its
    // folder and contents.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // The no-file state: fixed captions, New Team disabled, no team buttons, and Grounds refused
    // with a warning instead of opening a window.
    void starts_with_no_file_and_refuses_the_grounds() {
        modal_script script;
        editor_main_window main;
        main.show();
        QCOMPARE(main.windowTitle(), QString("Team Editor (No File Open)"));
        QVERIFY(!control(main, "new_team_button")->isEnabled());
        QCOMPARE(control(main, "open_button")->text(), QString("Open"));
        QCOMPARE(control(main, "new_file_button")->text(), QString("New File"));
        QCOMPARE(control(main, "grounds_button")->text(), QString("Grounds"));
        QCOMPARE(control(main, "exit_button")->text(), QString("Exit"));
        QVERIFY(visible_team_buttons(main).isEmpty());
        // The picture label must carry a pixmap of exactly 250 by 49.
        QCOMPARE(control<QLabel>(main, "picture")->pixmap().size(), QSize(250, 49));

        press(main, "grounds_button");
        QCOMPARE(script.message_texts(), QStringList{"Sorry! No files open."});
        QCOMPARE(script.log[0].title, QString("Error!"));
        QCOMPARE(script.log[0].icon, message_icon::warning);
        // No window was opened by the refused Grounds press.
        QVERIFY(script.window_names().isEmpty());
    }

    // Whether a dialog is cancelled with no file open or with one open, the window keeps the state
    // it had.
    void cancelled_dialogs_keep_the_state_and_the_file() {
        modal_script script;
        editor_main_window main;
        main.show();

        // Open cancelled with no file open.
        press(main, "open_button");
        QCOMPARE(script.message_texts(), QStringList{"Error Opening File."});
        QCOMPARE(script.log.back().title, QString("Error.."));
        QCOMPARE(script.log.back().icon, message_icon::information);
        QCOMPARE(main.windowTitle(), QString("Team Editor (No File Open)"));
        QVERIFY(!control(main, "new_team_button")->isEnabled());
        // Clearing the log between steps keeps message_texts() to the messages of the next press
        // only.
        script.clear();
        press(main, "grounds_button");
        QCOMPARE(script.message_texts(), QStringList{"Sorry! No files open."});

        // New File on a new path: the save dialog as the file dialog is set up.
        const QString file = path("world.team");
        // Records every file_request, so the test can check there was exactly one and how it was
        // set up.
        QList<bail::ui::file_request> asked;
        script.on_file = [&](const bail::ui::file_request& r) {
            asked << r;
            return std::optional<QString>(file);
        };
        press(main, "new_file_button");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, bail::ui::file_dialog_kind::save);
        QCOMPARE(asked[0].title, QString("Bailmoor"));
        QCOMPARE(asked[0].filter, QString("Team Files (*.team)"));
        QCOMPARE(asked[0].default_suffix, QString("team"));
        QCOMPARE(asked[0].file_name, QString());  // an empty name under the *.team filter
        QVERIFY(QFile::exists(file));
        QCOMPARE(file_bytes(file).size(), 0);  // a new teams file: count 0 until the first team
        QCOMPARE(main.windowTitle(), "Team Editor ( " + file + " )");
        // The grounds path follows from the teams path by swapping the suffix: world.team gives
        // world.grd in the same folder.
        QCOMPARE(QString::fromStdString(main.session().ground_path.string()), path("world.grd"));
        QVERIFY(control(main, "new_team_button")->isEnabled());

        // Cancelled while a file is open: it stays open, its teams listed again.
        write_numbered_teams(file, 2);
        // With no answer set, the next file dialog counts as cancelled, which yields "Error Saving
        // File." for New File.
        script.on_file = nullptr;
        script.clear();
        press(main, "new_file_button");
        QCOMPARE(script.message_texts(), QStringList{"Error Saving File."});
        QCOMPARE(script.log.back().title, QString("Error.."));
        QCOMPARE(main.windowTitle(), "Team Editor ( " + file + " )");
        QCOMPARE(visible_team_buttons(main), (QStringList{"Team 1", "Team 2"}));
        script.clear();
        press(main, "open_button");
        QCOMPARE(script.message_texts(), QStringList{"Error Opening File."});
        QCOMPARE(visible_team_buttons(main), (QStringList{"Team 1", "Team 2"}));
        QCOMPARE(main.session().team_path, fs_path(file));
    }

    // The open dialog is seeded with the "*.team" pattern as its file name, while the save dialog
    // starts with an empty name.
    void the_open_dialog_starts_on_the_pattern() {
        modal_script script;
        editor_main_window main;
        main.show();
        QList<bail::ui::file_request> asked;
        script.on_file = [&](const bail::ui::file_request& r) {
            asked << r;
            // An empty optional cancels the dialog; only the request itself is of interest here.
            return std::optional<QString>();
        };
        press(main, "open_button");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, bail::ui::file_dialog_kind::open);
        QCOMPARE(asked[0].file_name, QString("*.team"));
        QCOMPARE(asked[0].filter, QString("Team Files (*.team)"));
    }

    // Each bad name is refused with bad_file_name_text before anything is created, and the open
    // file stays open.
    void new_file_refuses_a_name_that_is_no_database_name() {
        modal_script script;
        const QString open = path("world.team");
        write_numbered_teams(open, 2);
        editor_main_window main;
        main.show();
        choose(main, script, open);
        // A snapshot of the folder including hidden files, so even a dot-file created by a refused
        // name would show up as a difference.
        const QStringList before = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        // Save pressed on the dialog's pattern, with no name at all or a blank
        // one, or with a wildcard, a separator or ".." in the name.
        for (const QString& chosen : {path("*.team"), path(".team"), path("a?b.team"), path("*"),
                                      path("we\\ird.team"), dir_->path() + "/", path("x..y"), path("x..y.team"),
                                      path("   .team"), path("   "), path(" \t .team")}) {
            script.clear();
            choose(main, script, chosen, /*new_file=*/true);
            QCOMPARE(script.message_texts(), QStringList{QString::fromLatin1(bad_file_name_text)});
            QCOMPARE(script.log.back().title, QString("Error.."));
            QCOMPARE(script.log.back().icon, message_icon::information);
            // Nothing created; the open file stays open and listed.
            QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
            QCOMPARE(main.windowTitle(), "Team Editor ( " + open + " )");
            QCOMPARE(main.session().team_path, fs_path(open));
            QCOMPARE(visible_team_buttons(main), (QStringList{"Team 1", "Team 2"}));
        }

        // With no file open the window stays in its no-file state.
        editor_main_window fresh;
        script.clear();
        choose(fresh, script, path("*.team"), /*new_file=*/true);
        QCOMPARE(script.message_texts(), QStringList{QString::fromLatin1(bad_file_name_text)});
        QCOMPARE(fresh.windowTitle(), QString("Team Editor (No File Open)"));
        QVERIFY(!control(fresh, "new_team_button")->isEnabled());
        QVERIFY(!QFile::exists(path("*.team")));
    }

    // Choosing an existing file under New File opens it rather than emptying it: its bytes are
    // compared unchanged and its three teams listed.
    void new_file_on_an_existing_file_lists_it_and_leaves_it_alone() {
        modal_script script;
        const QString file = path("league.team");
        write_teams(file, {make_team("Kenya", 3), make_team("Trinidad & Tobago", 2), make_team("Zo\xEB", 1)});
        const QByteArray before = file_bytes(file);
        editor_main_window main;
        main.show();
        choose(main, script, file, /*new_file=*/true);
        QCOMPARE(file_bytes(file), before);
        QCOMPARE(main.session().team_count, 3);
        // An ampersand shows as itself; a Windows-1252 name as its characters.
        QCOMPARE(visible_team_buttons(main), (QStringList{"Kenya", "Trinidad && Tobago", QString::fromUtf8("Zoë")}));
        // Qt treats a single & in a button caption as a mnemonic marker, so the caption holds &&
        // for a literal ampersand; undoing that gives back the stored name.
        QCOMPARE(control(main, "team_button_2")->text().replace("&&", "&"), QString("Trinidad & Tobago"));
    }

    // Each caption fits its button whole, uncut and with no tool tip.
    void long_and_awkward_team_names_show_whole_on_their_buttons() {
        modal_script script;
        const QString file = path("league.team");
        const std::vector<std::string> names{"Papua New Guinea Barramundis", "WWWWWWWWWWWWWWWWWWWW",
                                             "Trinidad & Tobago Red Force", "Ken\r\nya", "Oman"};
        std::vector<db::team_rec> teams;
        for (const std::string& name : names) teams.push_back(make_team(name, 1));
        write_teams(file, teams);
        editor_main_window main;
        main.show();
        choose(main, script, file);
        // Each control character in a name is shown as a space, so "Ken\r\nya" becomes "Ken"
        // followed by two spaces and "ya".
        const QStringList shown{"Papua New Guinea Barramundis", "WWWWWWWWWWWWWWWWWWWW", "Trinidad & Tobago Red Force",
                                "Ken  ya", "Oman"};
        for (int k = 1; k <= 5; ++k) verify_caption_fits(*control(main, QString("team_button_%1").arg(k)), shown[k - 1]);
        // A short name keeps the window's font.
        QCOMPARE(control(main, "team_button_5")->font().pointSizeF(), main.font().pointSizeF());
    }

    void a_team_name_too_long_for_its_button_is_shortened() {
        modal_script script;
        const QString file = path("long.team");
        // The length is checked first so the shortening below is known to be tested with a
        // 60-character name.
        const std::string long_name = "Royal Honourable Company of Cricketers of Trinidad & Tobago.";  // 60
        QCOMPARE(long_name.size(), std::size_t{60});
        write_teams(file, {make_team(long_name, 1), make_team("Oman", 1)});
        editor_main_window main;
        main.show();
        choose(main, script, file);
        // The long name is cut with an ellipsis at 5 points with the whole name as its tool tip,
        // while the short name beside it still fits whole.
        verify_caption_shortened(*control(main, "team_button_1"), QString::fromStdString(long_name));
        verify_caption_fits(*control(main, "team_button_2"), "Oman");
    }

    // The tool tip of a name far wider than the screen, as a hover shows it:
    // wrapped into lines of a bounded width, on the screen, the whole name
    // in it, and a name that looks like markup shown as it stands.
    void a_very_long_name_shows_whole_in_a_wrapped_tool_tip() {
        // As long as a team's record holds: some ten times the screen's width.
        QString words;
        while (words.size() < 880) words += "Royal Honourable Company of Cricketers ";
        // Three kinds of long name: one with blanks to wrap at, one with no break point at all,
        // and one that would be read as rich text if passed through unescaped.
        const std::string names[] = {
            words.left(880).toStdString(),           // blanks to break at
            std::string(880, 'W'),                   // none: the widest letter, 880 times
            "<b>Bold</b> " + std::string(860, 'x'),  // looks like markup
        };
        for (const std::string& name : names) {
            modal_script script;
            const QString file = path("long.team");
            // Each pass starts with no file, so write_teams creates the team as team 1 of a fresh
            // file.
            QFile::remove(file);
            // A team with no players, so its record holds the long name.
            write_teams(file, {make_team(name, 0)});
            editor_main_window main;
            main.show();
            // Waiting until the window is exposed gives the button real screen geometry for
            // mapToGlobal and for placing the tool tip.
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            choose(main, script, file);
            QPushButton& button = *control(main, "team_button_1");
            QCOMPARE(shown_tool_tip(button), QString::fromStdString(name));

            // Hovered: the tool tip the person sees.
            const QPoint at = button.rect().center();
            // A ToolTip help event sent straight to the button takes the place of a real mouse
            // hover.
            QHelpEvent hover(QEvent::ToolTip, at, button.mapToGlobal(at));
            QApplication::sendEvent(&button, &hover);
            QLabel* tip = nullptr;
            // The shown tip is found among the top-level widgets as a visible QLabel named
            // "qtooltip_label".
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "qtooltip_label" && w->isVisible()) tip = qobject_cast<QLabel*>(w);
            QVERIFY(tip);
            // The label shows the button's tool tip text as set, markup included.
            QCOMPARE(tip->text(), button.toolTip());
            const QRect screen = button.screen()->geometry();
            QVERIFY2(screen.contains(tip->geometry()),
                     qPrintable(QString("%1x%2 at %3,%4").arg(tip->width()).arg(tip->height()).arg(tip->x()).arg(
                         tip->y())));
            // Bounded: no wider than the eighty average characters a
            // tool tip gives a paragraph, and so in many lines.
            const QFontMetrics metrics(tip->font());
            // The 20 pixels leave room for the label's margins and frame beyond the eighty average
            // characters.
            QVERIFY2(tip->width() <= metrics.averageCharWidth() * 80 + 20, qPrintable(QString::number(tip->width())));
            // At least ten lines tall, which a name of 880 characters wrapped at about eighty per
            // line must reach.
            QVERIFY2(tip->height() >= 10 * metrics.lineSpacing(), qPrintable(QString::number(tip->height())));
            // Hiding the tip keeps a visible label from this pass from being found in the next
            // one.
            QToolTip::hideText();
        }
    }

    // Twenty teams with no players: only the first sixteen get buttons, and New Team is refused
    // with a message instead of opening the team window.
    void a_file_of_twenty_teams_shows_sixteen_and_takes_no_more() {
        modal_script script;
        const QString file = path("big.team");
        write_numbered_teams(file, 20, 0);
        editor_main_window main;
        main.show();
        choose(main, script, file);
        QStringList expected;
        for (int k = 1; k <= 16; ++k) expected << QString("Team %1").arg(k);
        QCOMPARE(visible_team_buttons(main), expected);
        QCOMPARE(control(main, "team_button_16")->text(), QString("Team 16"));

        press(main, "new_team_button");
        QCOMPARE(script.message_texts(), QStringList{"No more teams can be added: the editor lists 16 teams."});
        QCOMPARE(script.log.back().title, QString("Error.."));
        QVERIFY(script.window_names().isEmpty());
    }

    void a_team_button_opens_its_team_and_new_team_an_empty_one() {
        modal_script script;
        const QString file = path("world.team");
        write_teams(file, {make_team("Kenya", 3), make_team("India", 4), make_team("Nepal", 1)});
        editor_main_window main;
        main.show();
        choose(main, script, file);

        // The handler runs when a modal window of this name opens; it checks the window is the
        // team editor for India, then edits the name and cancels.
        script.next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(team.windowTitle(), QString("Player Editor"));
            QCOMPARE(team.parentWidget(), &main);
            QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString("India"));
            QCOMPARE(team.team_number(), 2);
            QVERIFY(control(team, "create_team_button")->isHidden());
            QVERIFY(control(team, "save_changes_button")->isVisible());
            QVERIFY(control(team, "delete_team_button")->isEnabled());
            // Opening team 2 loads its squad into the session: India has 4 players.
            QCOMPARE(main.session().squad_size, 4);
            // Player buttons are shown for 1 to squad_size only: buttons 5 to 20 stay hidden.
            for (int k = 1; k <= 20; ++k)
                QCOMPARE(control(team, QString("player_button_%1").arg(k))->isVisible(), k <= 4);
            QCOMPARE(control(team, "player_button_4")->text(), QString("India 4"));
            control<QLineEdit>(team, "team_name_edit")->setText("Changed but cancelled");
            press(team, "cancel_button");
        });
        press(main, "team_button_2");
        // After the team window closes, the session's current team is reset to an empty record.
        QCOMPARE(main.session().cur_team, db::team_rec{});

        script.next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString());
            // A new team takes the number after the last: three teams on file, so 4.
            QCOMPARE(team.team_number(), 4);
            QVERIFY(control(team, "create_team_button")->isVisible());
            QVERIFY(control(team, "save_changes_button")->isHidden());
            QVERIFY(!control(team, "delete_team_button")->isEnabled());
            for (QPushButton* b : numbered_buttons(team, "player_button", 20)) QVERIFY(!b->isVisible());
            // Closing by reject() must count as Cancel: no team is added, as the final checks
            // show.
            w.reject();  // the close box: the same as Cancel
        });
        press(main, "new_team_button");
        // Both presses opened the team editor, one after the other.
        QCOMPARE(script.window_names(), (QStringList{"team_editor", "team_editor"}));
        // The cancelled rename never reached the file: team 2 is still "India".
        QCOMPARE(team_on_file(file, 2).name, std::string("India"));
        QCOMPARE(visible_team_buttons(main), (QStringList{"Kenya", "India", "Nepal"}));
    }

    // A damaged file is refused with a message, the file already open stays open, and the damaged
    // file's bytes are left as they were.
    void a_file_that_cannot_be_read_leaves_the_open_one_open() {
        modal_script script;
        const QString good = path("good.team");
        write_numbered_teams(good, 2);
        const QString damaged = path("damaged.team");
        {
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromHex("fbff"));  // a count of -5
        }
        editor_main_window main;
        main.show();
        choose(main, script, good);
        choose(main, script, damaged);
        // Exactly one message, so opening the good file raised none.
        QCOMPARE(script.message_texts().size(), 1);
        QVERIFY(script.message_texts()[0].startsWith("The teams file could not be read."));
        QCOMPARE(script.log.back().title, QString("Error.."));
        QCOMPARE(main.windowTitle(), "Team Editor ( " + good + " )");
        QCOMPARE(visible_team_buttons(main), (QStringList{"Team 1", "Team 2"}));
        QCOMPARE(main.session().team_path, fs_path(good));
        QCOMPARE(file_bytes(damaged), QByteArray::fromHex("fbff"));

        // A count of 3 over one team and then a hole of zeros, as a sparse file has.
        const QString holed = path("holed.team");
        write_numbered_teams(holed, 1);
        {
            QFile f(holed);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The first two bytes become the count 3 while only one team is written; resizing to
            // four 1500-byte records adds zero records 3 and 4, so the file has the count record,
            // team 1, then team 2 in record 3 as all zeros.
            f.write(QByteArray::fromHex("0300"));
            QVERIFY(f.resize(4 * 1500));
        }
        const QByteArray holed_bytes = file_bytes(holed);
        script.clear();
        choose(main, script, holed);
        QCOMPARE(script.message_texts(), QStringList{"The teams file could not be read.\nThe teams file holed.team "
                                                     "is damaged: it counts 3 teams, but team 2 (record 3) is blank, "
                                                     "with no name and no players."});
        QCOMPARE(main.windowTitle(), "Team Editor ( " + good + " )");
        QCOMPARE(visible_team_buttons(main), (QStringList{"Team 1", "Team 2"}));
        // Reading a damaged file must not write to it: its bytes are unchanged.
        QCOMPARE(file_bytes(holed), holed_bytes);

        // With no file open, a file in a missing folder leaves the no-file state.
        editor_main_window fresh;
        script.clear();
        // The folder "missing" does not exist, so the file cannot be read; one message, and the
        // window stays without a file.
        choose(fresh, script, path("missing/x.team"));
        QCOMPARE(script.message_texts().size(), 1);
        QCOMPARE(fresh.windowTitle(), QString("Team Editor (No File Open)"));
        QVERIFY(!control(fresh, "new_team_button")->isEnabled());
    }

    // Every window of the editor is checked both as it is set up for a new entry and for an
    // existing one, since the two setups show and hide different controls.
    void every_window_names_its_controls_for_their_roles_and_hides_no_values() {
        editor_main_window main;
        verify_controls(main);

        // A session holding one listed team of three players gives the team and player windows an
        // entry to prepare from.
        editor_session session;
        session.cur_team = make_team("Kenya", 3);
        session.listed_names = {"Kenya"};
        for (bool existing : {false, true}) {
            team_editor team(session);
            existing ? team.prepare_existing(1) : team.prepare_new(1);
            verify_controls(team);
            player_details player(session);
            existing ? player.prepare_existing(1) : player.prepare_new();
            verify_controls(player);
            // The current ground is set before ground_details is built from the session.
            session.cur_ground = make_ground("Eden");
            ground_details ground(session);
            existing ? ground.prepare_existing(1) : ground.prepare_new(1);
            verify_controls(ground);
        }
        // The ground list is checked once, with the session as the loop left it.
        ground_list grounds(session);
        verify_controls(grounds);
    }

    // Exit hides the main window.
    void exit_closes_the_window() {
        editor_main_window main;
        main.show();
        QVERIFY(main.isVisible());
        press(main, "exit_button");
        QVERIFY(!main.isVisible());
    }
};

// Builds a QApplication and runs every private slot in turn; the widgets need the application
// object.
QTEST_MAIN(editor_main_window_test)
#include "editor_main_window_test.moc"
