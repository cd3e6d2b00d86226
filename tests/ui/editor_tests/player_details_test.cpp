// The player window on its own, over a team held in memory: refused number
// fields, Save Changes in place, Delete Player, the arrows, the shown forms
// of stored values, and characters the files cannot store.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/player_details.h"
#include "editor/team_editor.h"
#include "editor/text_fields.h"
#include "editor_fixture.h"
#include "support/modal_script.h"
#include "ui/common/modal.h"

using namespace bail::editor;
using namespace bail::test;
namespace db = bail::db;

namespace {

// Types `text` into a field one character at a time, as a keyboard would
// (QTest's own key clicks take Latin-1 only).
void type_text(QWidget* field, const QString& text) {
    // toUcs4 yields whole code points, so a character beyond the 16-bit range goes out as one
    // event carrying both its halves rather than as two separate events. Each event has
    // Qt::Key_unknown and holds the character only as its text. sendEvent delivers the press and
    // then the release at once, before the next character is sent.
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(field, &release);
    }
}

}  // namespace

// Each slot drives player_details directly over state_, with no teams file behind it. edit() gives
// every case a fresh session, so no case's squad reaches the next.
class player_details_test : public QObject {
    Q_OBJECT

    editor_session state_;

    // The team window's state as it stands while it is open on `team`.
    void edit(const db::team_rec& team) {
        // The session is replaced whole before cur_team is set, and load_squad(state_) runs last,
        // once cur_team already holds the team. The checks below expect squad_size to equal the
        // team's player count afterwards, for example 2 for make_team("Kenya", 2).
        state_ = editor_session{};
        state_.cur_team = team;
        load_squad(state_);
    }

private slots:
    // Each case spoils exactly one field: an empty average, trailing letters, exponent notation, a
    // comma as the decimal mark, and 99999, which is beyond the 32767 that the std::int16_t
    // bat_avg can hold. Every case must raise the same single refusal and leave the squad of two
    // untouched.
    void number_fields_that_are_not_numbers_store_nothing() {
        const struct {
            const char *avg, *sr, *rpo;
        } cases[] = {{"", "30", "4"}, {"4x", "30", "4"}, {"30", "1e3", "4"}, {"30", "30", "4,5"}, {"99999", "30", "4"}};
        for (const auto& c : cases) {
            // A new script and a new team for each case, so message_texts() and the log hold only
            // this case's refusal.
            modal_script script;
            edit(make_team("Kenya", 2));
            player_details w(state_);
            w.prepare_new();
            // The callback runs once run_modal below has the window up. The create press must
            // leave the window visible, and Close ends the modal run so that the checks after it
            // can proceed.
            script.on_window("player_details", [&](QDialog& d) {
                auto& p = as<player_details>(d);
                control<QLineEdit>(p, "name_edit")->setText("New Man");
                control<QLineEdit>(p, "bat_avg_edit")->setText(c.avg);
                control<QLineEdit>(p, "bowl_sr_edit")->setText(c.sr);
                control<QLineEdit>(p, "bowl_rpo_edit")->setText(c.rpo);
                press(p, "create_player_button");
                QVERIFY(p.isVisible());
                press(p, "close_button");
            });
            bail::ui::run_modal(w, nullptr);
            // Exactly one message is allowed, and its text, title and icon are all checked, so a
            // second refusal or a different kind of box would fail the case.
            QCOMPARE(script.message_texts(), QStringList{"Data Incorrect!Please try again"});
            QCOMPARE(script.log.back().title, QString("Error.."));
            QCOMPARE(script.log.back().icon, bail::ui::message_icon::information);
            // The squad of two stays at two, and index 2, the slot a third player would take, is
            // still empty.
            QCOMPARE(state_.squad_size, 2);
            QVERIFY(state_.cur_team.players[2].empty());
        }
    }

    // Player numbers in the window are 1-based, so prepare_existing(2) opens players[1]. The
    // window first shows each stored value, then Save Changes writes the edits back into that same
    // slot without changing the squad size.
    void existing_player_shows_stored_values_and_saves_in_place() {
        modal_script script;
        db::team_rec team = make_team("Kenya", 3);
        team.players[1] = make_player("C.D.Mwangi", 31, 33.3f, 4.5f, true, "LH Opener", "Spinner", "Bad");
        edit(team);
        player_details w(state_);
        w.prepare_existing(2);
        QCOMPARE(w.windowTitle(), QString("Statistics of C.D.Mwangi"));
        // For an existing player Close reads OK, Create Player is hidden and Save Changes is
        // shown, and Delete and both arrows are enabled.
        QCOMPARE(control(w, "close_button")->text(), QString("OK"));
        QVERIFY(control(w, "create_player_button")->isHidden());
        QVERIFY(!control(w, "save_changes_button")->isHidden());
        QVERIFY(control(w, "delete_player_button")->isEnabled() && control(w, "next_player_button")->isEnabled() &&
                control(w, "previous_player_button")->isEnabled());
        QCOMPARE(control<QLineEdit>(w, "player_number_edit")->text(), QString("2"));
        QCOMPARE(control<QLineEdit>(w, "bat_avg_edit")->text(), QString("31"));
        QCOMPARE(control<QLineEdit>(w, "bowl_sr_edit")->text(), QString("33.3"));
        QCOMPARE(control<QLineEdit>(w, "bowl_rpo_edit")->text(), QString("4.5"));
        QCOMPARE(control<QComboBox>(w, "bat_type_list")->currentText(), QString("LH Opener"));
        QCOMPARE(control<QComboBox>(w, "bowl_type_list")->currentText(), QString("Spinner"));
        QCOMPARE(control<QComboBox>(w, "morale_list")->currentText(), QString("Bad"));
        // The stored keeper flag true is shown as the list text True.
        QCOMPARE(control<QComboBox>(w, "keeper_list")->currentText(), QString("True"));

        control<QLineEdit>(w, "bat_avg_edit")->setText("45.5");
        control<QLineEdit>(w, "bowl_sr_edit")->setText("30");
        control<QComboBox>(w, "bat_type_list")->setCurrentText("Switch Hitter");  // typed, not from the list
        control<QComboBox>(w, "keeper_list")->setCurrentText("False");
        press(w, "save_changes_button");
        QCOMPARE(script.message_texts(), QStringList{"Changes saved successfully"});
        QCOMPARE(script.log.back().title, QString("Saving.."));
        const db::player_rec& saved = state_.cur_team.players[1];
        // The typed 45.5 comes back as 46 in the std::int16_t average, so the average is rounded
        // rather than cut to 45.
        QCOMPARE(saved.bat_avg, std::int16_t(46));
        QCOMPARE(saved.bowl_sr, 30.0f);
        QCOMPARE(saved.bat_type, std::string("Switch Hitter"));
        QVERIFY(!saved.keeper);
        QCOMPARE(state_.squad_size, 3);

        // A refused save stores nothing and keeps the window as it was.
        script.clear();
        // An empty rate fails the number check with the same text a new player gets, and the rate
        // still stored as 4.5 shows that the save wrote nothing.
        control<QLineEdit>(w, "bowl_rpo_edit")->setText("");
        press(w, "save_changes_button");
        QCOMPARE(script.message_texts(), QStringList{"Data Incorrect!Please try again"});
        QCOMPARE(state_.cur_team.players[1].bowl_rpo, 4.5f);
        // With every number valid again, a keeper text other than True or False gets a refusal of
        // its own. The stored rate stays 4.5 even though 4 was typed.
        control<QComboBox>(w, "keeper_list")->setCurrentText("Maybe");
        control<QLineEdit>(w, "bowl_rpo_edit")->setText("4");
        press(w, "save_changes_button");
        QCOMPARE(script.message_texts().last(), QString("Please choose True or False for Wicket Keeper."));
        QCOMPARE(state_.cur_team.players[1].bowl_rpo, 4.5f);
    }

    // The name has 24 characters and each rate 8, against the limits of 20 and 5 checked at the
    // end. The fields must show these values in full, and a save with no edit must store the name
    // and rate unchanged rather than cut short.
    void stored_values_longer_than_the_typing_limits_are_shown_and_saved_whole() {
        modal_script script;
        db::team_rec team = make_team("Kenya", 2);
        team.players[0] = make_player("A Name Of Twenty-Five Ch", 123, 33.33333f, 4.123457f);
        edit(team);
        player_details w(state_);
        w.prepare_existing(1);
        QCOMPARE(control<QLineEdit>(w, "name_edit")->text(), QString("A Name Of Twenty-Five Ch"));
        QCOMPARE(control<QLineEdit>(w, "bowl_sr_edit")->text(), QString("33.33333"));
        QCOMPARE(control<QLineEdit>(w, "bowl_rpo_edit")->text(), QString("4.123457"));
        press(w, "save_changes_button");
        QCOMPARE(state_.cur_team.players[0].name, team.players[0].name);
        QCOMPARE(state_.cur_team.players[0].bowl_rpo, 4.123457f);
        // The next player's fields take the usual limits again.
        press(w, "next_player_button");
        // Player 2 is a plain make_team player, so the limits are back to 20 for the name and 5
        // for the strike rate.
        QCOMPARE(control<QLineEdit>(w, "name_edit")->maxLength(), 20);
        QCOMPARE(control<QLineEdit>(w, "bowl_sr_edit")->maxLength(), 5);
    }

    // The arrows only move the window between players 1 and 5. An unsaved edit is dropped on
    // moving, and comparing the team with before shows that nothing was written.
    void arrows_step_within_the_squad_and_drop_unsaved_edits() {
        edit(make_team("Kenya", 5));
        const db::team_rec before = state_.cur_team;
        player_details w(state_);
        // Starting on player 4, one step forward reaches the last player.
        w.prepare_existing(4);
        control<QLineEdit>(w, "name_edit")->setText("Edited, never saved");
        press(w, "next_player_button");  // ------>
        QCOMPARE(w.player_number(), 5);
        QCOMPARE(control<QLineEdit>(w, "player_number_edit")->text(), QString("5"));
        // The title is built from the player's stored name, which for a make_team player is the
        // team name followed by the number.
        QCOMPARE(w.windowTitle(), QString("Statistics of Kenya 5"));
        press(w, "next_player_button");  // on the last player: nothing
        QCOMPARE(w.player_number(), 5);
        press(w, "previous_player_button");
        QCOMPARE(control<QLineEdit>(w, "name_edit")->text(), QString("Kenya 4"));  // the edit is gone
        // Five steps back from player 4 would pass 0, but the window stops on player 1.
        for (int i = 0; i < 5; ++i) press(w, "previous_player_button");
        QCOMPARE(w.player_number(), 1);
        press(w, "close_button");
        QCOMPARE(state_.cur_team, before);
    }

    // Goes through the team window: pressing player_button_1 opens player_details on player 1, and
    // the script presses Delete Player inside it.
    void deleting_player_one_of_three_moves_the_others_up() {
        modal_script script;
        db::team_rec team = make_team("Kenya", 3);
        edit(team);
        team_editor window(state_);
        script.next_window("player_details", [](QDialog& d) { press(d, "delete_player_button"); });
        press(window, "player_button_1");
        QCOMPARE(state_.squad_size, 2);
        // The remaining players each move up one slot, and the freed third slot compares equal to
        // a default player_rec, so no stale copy of player 3 remains.
        QCOMPARE(state_.cur_team.players[0], team.players[1]);
        QCOMPARE(state_.cur_team.players[1], team.players[2]);
        QVERIFY(state_.cur_team.players[2] == db::player_rec{});
        // The team window follows the deletion: the third button hides, and the first now shows
        // player 2's name.
        QVERIFY(control(window, "player_button_3")->isHidden());
        QCOMPARE(control(window, "player_button_1")->text(), QString("Kenya 2"));
    }

    // Characters are checked as they are typed. ë and € exist in Windows-1252 and are kept, while
    // Ж and → do not and are each refused with a message naming the field; the field keeps what it
    // already had.
    void characters_outside_the_code_page_are_refused_as_they_are_typed() {
        modal_script script;
        edit(make_team("Kenya", 0));
        player_details w(state_);
        w.prepare_new();
        w.show();
        type_text(control<QLineEdit>(w, "name_edit"), QString::fromUtf8("Zoë €"));
        type_text(control<QLineEdit>(w, "name_edit"), QString::fromUtf8("Ж"));
        // The morale list's text is typed through its line edit. Because the arrow is refused, the
        // list stays on V.Good, which is what gets stored at the end.
        type_text(control<QComboBox>(w, "morale_list")->lineEdit(), QString::fromUtf8("→"));
        // Handles any events still queued from the typing before the field and the messages are
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(control<QLineEdit>(w, "name_edit")->text(), QString::fromUtf8("Zoë €"));
        QCOMPARE(script.message_texts(),
                 (QStringList{refusal_text("Player Name", QString::fromUtf8("Ж")),
                              refusal_text("Morale", QString::fromUtf8("→"))}));
        QCOMPARE(script.log[0].title, QString("Error.."));
        QVERIFY(script.message_texts()[0].contains("Windows-1252"));

        control<QLineEdit>(w, "bat_avg_edit")->setText("20");
        control<QLineEdit>(w, "bowl_sr_edit")->setText("40");
        control<QLineEdit>(w, "bowl_rpo_edit")->setText("5");
        script.clear();
        press(w, "create_player_button");
        QVERIFY(script.message_texts().isEmpty());
        // ë and € are stored as their single Windows-1252 bytes, 0xEB and 0x80.
        QCOMPARE(state_.cur_team.players[0].name, std::string("Zo\xEB \x80"));
        QCOMPARE(state_.cur_team.players[0].morale, std::string("V.Good"));
    }

    // setText does not go through the per-keystroke check, so a control character enters the field
    // silently. It is refused only when Create Player tries to store it, and nothing is written.
    void a_control_character_is_refused_when_the_player_is_stored() {
        modal_script script;
        edit(make_team("Kenya", 0));
        player_details w(state_);
        w.prepare_new();
        w.show();
        // As a paste, or a name from another program, brings it.
        control<QLineEdit>(w, "name_edit")->setText("CR\r\nLF");
        control<QLineEdit>(w, "bat_avg_edit")->setText("20");
        control<QLineEdit>(w, "bowl_sr_edit")->setText("40");
        control<QLineEdit>(w, "bowl_rpo_edit")->setText("5");
        QCoreApplication::processEvents();
        QVERIFY(script.message_texts().isEmpty());  // shown without a word
        press(w, "create_player_button");
        // Only the first control character is reported: for CR LF the message names \r, code 13,
        // and not the \n that follows it.
        QCOMPARE(script.message_texts(), QStringList{refusal_text("Player Name", "\r")});
        QVERIFY(script.message_texts()[0].startsWith("Player Name cannot hold a control character (code 13)"));
        QCOMPARE(state_.squad_size, 0);
        QVERIFY(state_.cur_team.players[0].name.empty());

        // A tab, DEL at 0x7F and 0x01 each produce exactly one refusal and no new player.
        for (const char* bad : {"Tab\there", "Del\x7F", "Nul\x01"}) {
            script.clear();
            control<QLineEdit>(w, "name_edit")->setText(bad);
            press(w, "create_player_button");
            QCOMPARE(script.message_texts().size(), 1);
            QCOMPARE(state_.squad_size, 0);
        }
        script.clear();
        // The same name with an ordinary space is accepted with no message and stored exactly as
        // typed.
        control<QLineEdit>(w, "name_edit")->setText("CR LF");
        press(w, "create_player_button");
        QVERIFY(script.message_texts().isEmpty());
        QCOMPARE(state_.cur_team.players[0].name, std::string("CR LF"));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs each private slot in
// turn.
QTEST_MAIN(player_details_test)
#include "player_details_test.moc"
