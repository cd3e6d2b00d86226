// Whole team-editing sessions through the main window, the team window and
// the player window, with the teams file checked byte by byte: creating a
// team with players and an empty one, Cancel, Save Changes, Delete Team,
// a team too long for its record, Enter in the text fields, and long player
// names on the team window's buttons.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <optional>

#include "../../core/database/unwritable_file.h"
#include "core/util/atomic_file.h"
#include "editor/editor_main_window.h"
#include "editor/player_details.h"
#include "editor/team_editor.h"
#include "editor_fixture.h"
#include "support/modal_script.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"

using namespace bail::editor;
using namespace bail::test;
using bail::ui::message_icon;
namespace db = bail::db;

namespace {

// Looks at 16 team buttons on the main window and 20 player buttons on the team window, and
// returns the captions of those that are visible.
QStringList visible_team_buttons(QObject& main) { return visible_captions(numbered_buttons(main, "team_button", 16)); }
QStringList visible_player_buttons(QObject& team) {
    return visible_captions(numbered_buttons(team, "player_button", 20));
}

// Fills the player window's fields as a person would.
void fill_player(player_details& w, const QString& name, const QString& avg, const QString& sr, const QString& rpo,
                 const QString& bat_type = "RH Opener", const QString& keeper = "False") {
    // The list texts are set with setCurrentText, as if typed, so a value need not be one of the
    // list's entries. The defaults give an RH Opener who is not the keeper.
    control<QLineEdit>(w, "name_edit")->setText(name);
    control<QLineEdit>(w, "bat_avg_edit")->setText(avg);
    control<QLineEdit>(w, "bowl_sr_edit")->setText(sr);
    control<QLineEdit>(w, "bowl_rpo_edit")->setText(rpo);
    control<QComboBox>(w, "bat_type_list")->setCurrentText(bat_type);
    control<QComboBox>(w, "keeper_list")->setCurrentText(keeper);
}

}  // namespace

// Qt Test calls init before and cleanup after every private slot, so each case starts with a new
// temporary folder, script and main window.
class team_editor_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // The file world.team inside the temporary folder. It does not exist until a test writes it,
    // and the first test opens it while it is still absent.
    QString file_;
    std::unique_ptr<modal_script> script_;
    std::unique_ptr<editor_main_window> main_;

    // The file dialog raised by the Open button is answered with file_. on_file is then reset so
    // that no later file request is answered silently, and the log is cleared so only the messages
    // from the session itself are checked.
    void open_file() {
        script_->on_file = [this](const bail::ui::file_request&) { return std::optional<QString>(file_); };
        press(*main_, "open_button");
        script_->on_file = nullptr;
        script_->clear();
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        file_ = dir_->path() + "/world.team";
        script_ = std::make_unique<modal_script>();
        main_ = std::make_unique<editor_main_window>();
        main_->show();
    }
    // The main window is released first, while the script still exists. dir_ is replaced at the
    // next init, and the previous QTemporaryDir then removes its folder.
    void cleanup() {
        main_.reset();
        script_.reset();
    }

    // Both players are entered through the team window, and then Create Team writes the file.
    // Record 1 holds the team count and record 2 holds the team, each 1500 bytes long.
    void a_new_team_with_two_players_is_written_whole() {
        open_file();  // a new, empty teams file
        script_->on_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(control<QLabel>(team, "team_name_label")->text(), QString("Enter Team Name:"));
            control<QLineEdit>(team, "team_name_edit")->setText("Kowloon");
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                QCOMPARE(player.windowTitle(), QString("Player Details"));
                // The player window is a child of the team window, not of the main window.
                QCOMPARE(player.parentWidget(), &team);
                QCOMPARE(control<QLineEdit>(player, "player_number_edit")->text(), QString("1"));
                QCOMPARE(control(player, "close_button")->text(), QString("Cancel"));
                QVERIFY(control(player, "create_player_button")->isVisible());
                QVERIFY(control(player, "save_changes_button")->isHidden());
                QVERIFY(!control(player, "delete_player_button")->isEnabled());
                QVERIFY(!control(player, "next_player_button")->isEnabled());
                QVERIFY(!control(player, "previous_player_button")->isEnabled());
                // The lists start on their first entries; the number fields empty.
                QCOMPARE(control<QComboBox>(player, "bat_type_list")->currentText(), QString("RH Opener"));
                QCOMPARE(control<QComboBox>(player, "bowl_type_list")->currentText(), QString("Fast Bowler"));
                QCOMPARE(control<QComboBox>(player, "morale_list")->currentText(), QString("V.Good"));
                QCOMPARE(control<QComboBox>(player, "keeper_list")->currentText(), QString("True"));
                QCOMPARE(control<QLineEdit>(player, "bat_avg_edit")->text(), QString());
                fill_player(player, "R.T.Kowal", "44.5", "33.3", "4.5", "RH Slogger", "False");
                press(player, "create_player_button");
            });
            press(team, "new_player_button");
            QCOMPARE(visible_player_buttons(team), QStringList{"R.T.Kowal"});
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                QCOMPARE(control<QLineEdit>(player, "player_number_edit")->text(), QString("2"));
                fill_player(player, "B.N.Okafor", "12", "28", "4.25", "LH Lower Order", "True");
                control<QComboBox>(player, "bowl_type_list")->setCurrentText("Spinner");
                control<QComboBox>(player, "morale_list")->setCurrentText("Bad");
                press(player, "create_player_button");
            });
            press(team, "new_player_button");
            QCOMPARE(visible_player_buttons(team), (QStringList{"R.T.Kowal", "B.N.Okafor"}));
            press(team, "create_team_button");
        });
        press(*main_, "new_team_button");

        QCOMPARE(script_->message_texts(), QStringList{"Team created successfully."});
        QCOMPARE(script_->log.back().title, QString("Creating.."));
        QCOMPARE(script_->log.back().icon, message_icon::information);

        db::team_rec expected;
        expected.name = "Kowloon";
        expected.player_count = 2;
        // The typed average 44.5 is expected back as 44, the value stored in the std::int16_t.
        expected.players[0] = make_player("R.T.Kowal", 44, 33.3f, 4.5f, false, "RH Slogger", "Fast Bowler", "V.Good");
        expected.players[1] = make_player("B.N.Okafor", 12, 28, 4.25f, true, "LH Lower Order", "Spinner", "Bad");
        // The file is exactly two 1500-byte records: the count 1 and then the team. Both are
        // checked byte for byte, and the team is checked again by reading it back.
        QCOMPARE(file_bytes(file_).size(), 2 * 1500);
        QCOMPARE(record_bytes(file_, 1), padded(std::int16_t(1)));
        QCOMPARE(record_bytes(file_, 2), padded(expected));
        QCOMPARE(team_on_file(file_, 1), expected);

        // After creation the session no longer holds the team it edited, and the main window lists
        // it.
        QCOMPARE(main_->session().team_count, 1);
        QCOMPARE(main_->session().cur_team, db::team_rec{});
        QCOMPARE(visible_team_buttons(*main_), QStringList{"Kowloon"});
    }

    // A team created with no players still fills its whole record: after its name and a zero
    // count, every byte up to the 1500th is zero.
    void a_team_without_players_has_twenty_empty_slots() {
        write_teams(file_, {make_team("Kenya", 2)});
        open_file();
        script_->on_window("team_editor", [&](QDialog& w) {
            control<QLineEdit>(w, "team_name_edit")->setText("Nepal");
            press(w, "create_team_button");
        });
        press(*main_, "new_team_button");
        // Record 3 (team 2) written before the count in record 1.
        QCOMPARE(record_bytes(file_, 1), padded(std::int16_t(2)));
        const QByteArray record = record_bytes(file_, 3);
        QCOMPARE(record.left(9), QByteArray("\x05\x00Nepal\x00\x00", 9));  // name, player_count 0
        QCOMPARE(record.mid(9), QByteArray(1500 - 9, '\0'));                  // 20 slots of 30 zero bytes, then padding
        QCOMPARE(visible_team_buttons(*main_), (QStringList{"Kenya", "Nepal"}));
    }

    // Deleting a player and renaming the team change only the session. Cancel throws both away, so
    // the file keeps every byte and no message appears.
    void cancel_after_deleting_a_player_leaves_the_file_as_it_was() {
        write_teams(file_, {make_team("Kenya", 3)});
        const QByteArray before = file_bytes(file_);
        open_file();
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            script_->next_window("player_details", [](QDialog& d) { press(d, "delete_player_button"); });
            press(team, "player_button_1");
            // The deletion shows at once, in the session and on the buttons, before anything is
            // saved.
            QCOMPARE(main_->session().squad_size, 2);
            QCOMPARE(visible_player_buttons(team), (QStringList{"Kenya 2", "Kenya 3"}));
            control<QLineEdit>(team, "team_name_edit")->setText("Renamed");
            press(team, "cancel_button");
        });
        press(*main_, "team_button_1");
        QCOMPARE(file_bytes(file_), before);
        QVERIFY(script_->message_texts().isEmpty());
    }

    // Five teams of three players, then team 3 overwritten with a longer name. Saving team 3 as
    // Oman must change only its own record, number 4 because record 1 holds the count, and leave
    // records 1 to 3, 5 and 6 byte for byte as they were.
    void save_changes_rewrites_only_its_own_record() {
        write_numbered_teams(file_, 5, 3);
        // Team 3 with a long name, so that its old record's tail stays behind.
        db::team_rec long_name = make_team("A Very Long Team Name Indeed", 3);
        QVERIFY(db::save_team(fs_path(file_), 3, long_name).ok());
        const QByteArray before = file_bytes(file_);
        open_file();
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(team.team_number(), 3);
            control<QLineEdit>(team, "team_name_edit")->setText("Oman");
            press(team, "save_changes_button");
        });
        press(*main_, "team_button_3");
        QCOMPARE(script_->message_texts(), QStringList{"Changes saved successfully."});
        QCOMPARE(script_->log.back().title, QString("Saving.."));

        const QByteArray after = file_bytes(file_);
        QCOMPARE(after.size(), before.size());
        for (int r = 1; r <= 6; ++r)
            if (r != 4) QCOMPARE(record_bytes(file_, r), before.mid((r - 1) * 1500, 1500));
        long_name.name = "Oman";
        // Read back, the team is Oman with the same players, so whatever bytes the longer name
        // left behind do not show in the team that is read.
        QCOMPARE(team_on_file(file_, 3), long_name);
        QCOMPARE(control(*main_, "team_button_3")->text(), QString("Oman"));

        // New Team right after: an empty name and no player buttons.
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString());
            QVERIFY(visible_player_buttons(team).isEmpty());
            press(team, "cancel_button");
        });
        press(*main_, "new_team_button");
        // Both windows opened were team windows; the second, for New Team, carried over none of
        // team 3's name or buttons.
        QCOMPARE(script_->window_names(), (QStringList{"team_editor", "team_editor"}));
    }

    // Team 2, in record 3, is deleted. The count drops from 5 to 4, records 4 to 6 each move up
    // one place, and record 6 keeps its old bytes, so a copy of team 5 stays beyond the count.
    void delete_team_moves_the_later_teams_up() {
        write_numbered_teams(file_, 5, 1);
        const QByteArray before = file_bytes(file_);
        open_file();
        script_->next_window("team_editor", [](QDialog& w) { press(w, "delete_team_button"); });
        press(*main_, "team_button_2");  // team 2
        QVERIFY(script_->message_texts().isEmpty());  // no confirmation, no message

        QCOMPARE(record_bytes(file_, 1), padded(std::int16_t(4)));
        QCOMPARE(record_bytes(file_, 2), before.mid(1 * 1500, 1500));
        // For r from 3 to 5, record r now holds what record r + 1 held. For example, record 3 gets
        // the old bytes 4500 to 5999, which were team 3.
        for (int r = 3; r <= 5; ++r) QCOMPARE(record_bytes(file_, r), before.mid(r * 1500, 1500));
        QCOMPARE(record_bytes(file_, 6), before.mid(5 * 1500, 1500));  // the old last record stays
        QCOMPARE(visible_team_buttons(*main_), (QStringList{"Team 1", "Team 3", "Team 4", "Team 5"}));
        // There were five buttons before and four now, so button 5 is hidden.
        QVERIFY(control(*main_, "team_button_5")->isHidden());

        // The last team: nothing moves, the count drops, its button goes.
        script_->next_window("team_editor", [](QDialog& w) { press(w, "delete_team_button"); });
        // Button 4 is now the old team 5, the last team. Deleting it only lowers the count to 3,
        // and record 5 still holds the same bytes it held after the move.
        press(*main_, "team_button_4");
        QCOMPARE(record_bytes(file_, 1), padded(std::int16_t(3)));
        QCOMPARE(record_bytes(file_, 5), before.mid(5 * 1500, 1500));
        QCOMPARE(visible_team_buttons(*main_), (QStringList{"Team 1", "Team 3", "Team 4"}));
    }

    void a_team_too_long_for_its_record_is_refused_and_nothing_written() {
        // Sixteen players with 20-character names and the longest list texts:
        // 604 + 1 + 16 x 53 = 1453 bytes, so a seventeenth such player, or a
        // longer team name, no longer fits in 1500.
        db::team_rec team;
        team.name = "X";
        team.player_count = 16;
        for (int k = 0; k < 16; ++k)
            team.players[k] = make_player(std::string(19, char('a' + k)) + "!", 30, 30, 4, false, "RH Middle Order",
                                          "Medium Pacer", "V.Good");
        write_teams(file_, {team});
        const QByteArray before = file_bytes(file_);
        open_file();

        script_->next_window("team_editor", [&](QDialog& w) {
            auto& t = as<team_editor>(w);
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                // A 20-character name with the same list texts, so this seventeenth player is as
                // long as the others and the team no longer fits.
                fill_player(player, "ABCDEFGHIJKLMNOPQRST", "30", "30", "4", "RH Middle Order");
                control<QComboBox>(player, "bowl_type_list")->setCurrentText("Medium Pacer");
                press(player, "create_player_button");
                QVERIFY(player.isVisible());  // open, so that the person can shorten it
                QCOMPARE(main_->session().squad_size, 16);
                press(player, "close_button");
            });
            press(t, "new_player_button");
            // The refusal is the only message so far, and the squad stays at 16.
            QCOMPARE(script_->message_texts().size(), 1);
            QVERIFY(script_->message_texts()[0].startsWith("The team is too long for the teams file"));
            QCOMPARE(script_->log.back().title, QString("Error.."));

            // Sixty characters of team name push the record past 1500 with no new player. Save
            // Changes is refused in the same way and the window stays open.
            control<QLineEdit>(t, "team_name_edit")->setText(QString(60, 'N'));
            press(t, "save_changes_button");
            QVERIFY(t.isVisible());
            QCOMPARE(script_->message_texts().size(), 2);
            QVERIFY(script_->message_texts()[1].startsWith("The team is too long for the teams file"));
            press(t, "cancel_button");
        });
        press(*main_, "team_button_1");
        // After Cancel the file is exactly as written, so neither refusal left a partial record.
        QCOMPARE(file_bytes(file_), before);
    }

    // A squad of 20 offers a window numbered 21, but Create Player closes it with a refusal and
    // the team stays exactly as loaded. The message is checked after the team window closes, and
    // by then the log holds only that one.
    void a_full_squad_takes_no_twenty_first_player() {
        write_teams(file_, {make_team("Kenya", 20)});
        open_file();
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(visible_player_buttons(team).size(), 20);
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                QCOMPARE(control<QLineEdit>(player, "player_number_edit")->text(), QString("21"));
                fill_player(player, "One Too Many", "30", "30", "4");
                press(player, "create_player_button");
                QVERIFY(!player.isVisible());  // closed by the refusal
            });
            press(team, "new_player_button");
            QCOMPARE(main_->session().squad_size, 20);
            QCOMPARE(main_->session().cur_team, make_team("Kenya", 20));
            press(team, "cancel_button");
        });
        press(*main_, "team_button_1");
        QCOMPARE(script_->message_texts(), QStringList{"No more players allowed in the squad."});
        QCOMPARE(script_->log.back().title, QString("Error.."));
        QCOMPARE(script_->log.back().icon, message_icon::information);
    }

    // Enter in a text field must not act as a press of a default button. In the team window it
    // opens no player window; in the player window it neither saves an existing player nor creates
    // a new one.
    void enter_in_a_text_field_presses_no_button() {
        write_teams(file_, {make_team("Kenya", 3)});
        const QByteArray before = file_bytes(file_);
        open_file();
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            verify_no_default_buttons(team);
            // A name ended with Enter opens no player's window.
            control<QLineEdit>(team, "team_name_edit")->setText("Kenya XI");
            press_enter(control<QLineEdit>(team, "team_name_edit"));
            // Only the team window itself has been opened so far.
            QCOMPARE(script_->window_names(), QStringList{"team_editor"});
            QVERIFY(team.isVisible());

            // In an existing player's fields Enter saves nothing.
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                verify_no_default_buttons(player);
                control<QLineEdit>(player, "name_edit")->setText("Renamed");
                for (const char* field : {"name_edit", "bat_avg_edit", "bowl_sr_edit", "bowl_rpo_edit"})
                    press_enter(control<QLineEdit>(player, field));
                QVERIFY(player.isVisible());
                QVERIFY(script_->message_texts().isEmpty());
                press(player, "close_button");
            });
            press(team, "player_button_1");
            // Renamed was never saved, so the session's team still equals the one loaded.
            QCOMPARE(main_->session().cur_team, make_team("Kenya", 3));

            // In a new player's fields Enter creates nobody.
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                fill_player(player, "New Man", "30", "30", "4");
                for (const char* field : {"name_edit", "bat_avg_edit", "bowl_sr_edit", "bowl_rpo_edit"})
                    press_enter(control<QLineEdit>(player, field));
                QVERIFY(player.isVisible());
                press(player, "close_button");
            });
            press(team, "new_player_button");
            QCOMPARE(main_->session().squad_size, 3);
            // Exactly two player windows opened, one for each button press; Enter opened no
            // others.
            QCOMPARE(script_->window_names(), (QStringList{"team_editor", "player_details", "player_details"}));
            press(team, "cancel_button");
        });
        press(*main_, "team_button_1");
        QVERIFY(script_->message_texts().isEmpty());
        QCOMPARE(file_bytes(file_), before);
    }

    // Esc must close neither window. The new player is created after a stray Esc, and after
    // another Esc on the team window the four-player squad is still there to save.
    void esc_presses_nothing_and_only_cancel_discards() {
        write_teams(file_, {make_team("Kenya", 3)});
        open_file();
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            script_->next_window("player_details", [&](QDialog& d) {
                fill_player(as<player_details>(d), "New Man", "30", "30", "4");
                verify_escape_presses_nothing(d);
                press(d, "create_player_button");
            });
            press(team, "new_player_button");
            // A stray Esc keeps the squad of unsaved players.
            verify_escape_presses_nothing(team);
            QCOMPARE(main_->session().squad_size, 4);
            QCOMPARE(visible_player_buttons(team).size(), 4);
            press(team, "save_changes_button");
        });
        press(*main_, "team_button_1");
        // The unsaved fourth player reached the file through Save Changes.
        QCOMPARE(team_on_file(file_, 1).player_count, 4);
        QCOMPARE(team_on_file(file_, 1).players[3].name, std::string("New Man"));
    }

    // Control characters already sit in the file. Buttons and the player title show each one as a
    // space, while the edit fields show the stored text so that it can be corrected, and the team
    // save is refused until its name holds none.
    void a_stored_control_character_shows_as_a_blank_and_can_be_mended() {
        db::team_rec kenya = make_team("Ken\r\nya", 2);
        kenya.players[0].name = "S.O.\nTikolo";
        write_teams(file_, {kenya});
        open_file();
        // Ken\r\nya is shown as Ken  ya, because \r and \n each become one space.
        QCOMPARE(shown_caption(*control(*main_, "team_button_1")), QString("Ken  ya"));
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            QCOMPARE(shown_caption(*control(team, "player_button_1")), QString("S.O. Tikolo"));
            // The fields that edit the names show them as stored.
            QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString("Ken\r\nya"));
            script_->next_window("player_details", [&](QDialog& d) {
                QCOMPARE(d.windowTitle(), QString("Statistics of S.O. Tikolo"));
                QCOMPARE(control<QLineEdit>(d, "name_edit")->text(), QString("S.O.\nTikolo"));
                control<QLineEdit>(d, "name_edit")->setText("S.O.Tikolo");
                // The player save succeeds because the new name has no control character; the team
                // name is still checked at the team save below.
                press(d, "save_changes_button");
                press(d, "close_button");
            });
            press(team, "player_button_1");
            press(team, "save_changes_button");  // refused: the team name still holds them
            QVERIFY(team.isVisible());
            control<QLineEdit>(team, "team_name_edit")->setText("Kenya");
            press(team, "save_changes_button");
        });
        press(*main_, "team_button_1");
        QCOMPARE(team_on_file(file_, 1).name, std::string("Kenya"));
        QCOMPARE(team_on_file(file_, 1).players[0].name, std::string("S.O.Tikolo"));
    }

    // Twenty-character names, including all capitals and twenty W, must show whole on their
    // buttons. The sixth player, left with the make_team name, is then lengthened to twenty W in
    // the player window.
    void a_twenty_character_name_is_shown_whole_on_its_button() {
        const QStringList names{"Muttiah Muralitharan", "MUTTIAH MURALITHARAN", "WWWWWWWWWWWWWWWWWWWW",
                                "Tillakaratne Dilshan", "S.T.Jayasuriya"};
        db::team_rec lanka = make_team("Sri Lanka", 6);
        for (int k = 0; k < names.size(); ++k) lanka.players[static_cast<std::size_t>(k)].name = names[k].toStdString();
        write_teams(file_, {lanka});
        open_file();

        // The caption's width in the button's font against the room the
        // style leaves for it, and the button where the window puts it.
        const auto verify_fits = [](team_editor& team, int k, const QString& name) {
            QPushButton* b = control(team, QString("player_button_%1").arg(k));
            QCOMPARE(b->text(), name);
            verify_caption_fits(*b, name);
            // Buttons fill five rows per column. For k = 6 that is column 1, row 0, so the button
            // sits 150 + 2190 = 2340 twips across and 1050 down, and measures 2100 by 390.
            const int column = (k - 1) / 5, row = (k - 1) % 5;
            QCOMPARE(b->geometry(), bail::ui::twips_rect(150 + column * 2190, 1050 + row * 450, 2100, 390));
        };
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            // Checks buttons 1 to 5 against the five names, in order.
            for (int k = 1; k <= names.size(); ++k) verify_fits(team, k, names[k - 1]);
            // A name with room to spare keeps the window's font.
            QCOMPARE(control(team, "player_button_5")->font().pointSizeF(), team.font().pointSizeF());

            // A name lengthened in the player window fits when the button shows it again.
            script_->next_window("player_details", [&](QDialog& d) {
                auto& player = as<player_details>(d);
                control<QLineEdit>(player, "name_edit")->setText("WWWWWWWWWWWWWWWWWWWW");
                press(player, "save_changes_button");
                press(player, "close_button");
            });
            // After the save, button 6 shows the new name, and it must fit just as the others did.
            press(team, "player_button_6");
            verify_fits(team, 6, "WWWWWWWWWWWWWWWWWWWW");
            press(team, "cancel_button");
        });
        press(*main_, "team_button_1");
    }

    // A teams file that cannot be written still opens and lists; an edit
    // that must write says that the file could not be written, and the team
    // window stays open with its edits. Once through a failing write, once
    // on a read-only file where the file system lets the test make one.
    void a_teams_file_that_cannot_be_written_lists_and_keeps_the_edits() {
        // Two teams of two players each. The first pass makes writes fail through the write fault
        // hook with full_disk. The second pass makes the file read-only, and is skipped when
        // unwritable_file could not do that.
        write_numbered_teams(file_, 2, 2);
        const QByteArray before = file_bytes(file_);
        for (const bool read_only : {false, true}) {
            std::optional<bail::testing::unwritable_file> locked;
            if (read_only) {
                locked.emplace(fs_path(file_));
                // continue skips this pass's checks when the file system refuses to make the file
                // read-only.
                if (!locked->made()) continue;
            } else {
                bail::set_write_fault_hook(full_disk);
            }
            open_file();
            // Reading and listing still work while writes fail, and opening the file gives no
            // message.
            QCOMPARE(visible_team_buttons(*main_), (QStringList{"Team 1", "Team 2"}));
            QVERIFY(script_->message_texts().isEmpty());

            script_->next_window("team_editor", [&](QDialog& w) {
                auto& team = as<team_editor>(w);
                control<QLineEdit>(team, "team_name_edit")->setText("Renamed");
                press(team, "save_changes_button");  // Save Changes
                QVERIFY(team.isVisible());
                QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString("Renamed"));
                // The team window keeps its player buttons too, so the failed write lost none of
                // the edits.
                QCOMPARE(visible_player_buttons(team), (QStringList{"Team 2 1", "Team 2 2"}));
                press(team, "delete_team_button");  // Delete Team
                QVERIFY(team.isVisible());
                QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString("Renamed"));
                press(team, "cancel_button");
            });
            press(*main_, "team_button_2");
            script_->next_window("team_editor", [&](QDialog& w) {
                auto& team = as<team_editor>(w);
                control<QLineEdit>(team, "team_name_edit")->setText("Oman");
                press(team, "create_team_button");  // Create Team
                QVERIFY(team.isVisible());
                QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString("Oman"));
                press(team, "cancel_button");
            });
            press(*main_, "new_team_button");
            // Clears the hook before the checks; on the read-only pass it was never set.
            bail::set_write_fault_hook(nullptr);

            const QStringList messages = script_->message_texts();
            // Three messages, one for each failed write: Save Changes, Delete Team and Create
            // Team.
            QCOMPARE(messages.size(), 3);
            for (const QString& m : messages) QVERIFY2(m.startsWith("The teams file could not be written.\n"), qPrintable(m));
            QCOMPARE(file_bytes(file_), before);
            // Neither the session's count nor the buttons took the failed delete or create.
            QCOMPARE(main_->session().team_count, 2);
            QCOMPARE(visible_team_buttons(*main_), (QStringList{"Team 1", "Team 2"}));
            // Cleared so that the second pass counts only its own three messages.
            script_->clear();
        }
    }

    // Another program holds the folder's lock (a second open of the folder,
    // as it would): Save Changes waits a short while, then says that another
    // program is saving the database; the team window stays open with its
    // edits and the file is unchanged. Once the lock is let go, the same
    // Save Changes goes through.
    void save_changes_while_another_program_saves_says_so_and_keeps_the_edits() {
        write_numbered_teams(file_, 2, 2);
        const QByteArray before = file_bytes(file_);
        open_file();
        // Opens the temporary folder itself on a second descriptor and takes an exclusive flock on
        // it. LOCK_NB makes the test fail at once, instead of waiting, if the lock cannot be had.
        const int other = ::open(QFile::encodeName(dir_->path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        // Shortens the wait for the folder's lock to 100 ms so the refused save returns quickly;
        // it is set back to the default after the session.
        bail::set_folder_lock_wait(std::chrono::milliseconds(100));
        script_->next_window("team_editor", [&](QDialog& w) {
            auto& team = as<team_editor>(w);
            control<QLineEdit>(team, "team_name_edit")->setText("Renamed");
            press(team, "save_changes_button");
            QVERIFY(team.isVisible());
            QCOMPARE(control<QLineEdit>(team, "team_name_edit")->text(), QString("Renamed"));
            // Nothing was written while the lock was held.
            QCOMPARE(file_bytes(file_), before);
            ::close(other);
            // Closing the only descriptor on that open folder releases its flock, so this second
            // Save Changes can take the lock and write.
            press(team, "save_changes_button");
        });
        press(*main_, "team_button_2");
        bail::set_folder_lock_wait(bail::default_folder_lock_wait);
        // canonical resolves any symbolic links in the temporary path, so the expected folder text
        // matches the folder named in the message.
        const QString folder = QString::fromStdString(std::filesystem::canonical(fs_path(dir_->path())).string());
        QCOMPARE(script_->message_texts(),
                 (QStringList{"The teams file could not be written.\nCannot save world.team: another program is saving the database in " + folder + ".",
                             "Changes saved successfully."}));
        // The second save went through: both the button and the file read Renamed.
        QCOMPARE(visible_team_buttons(*main_), (QStringList{"Team 1", "Renamed"}));
        QCOMPARE(QString::fromStdString(db::read_team(fs_path(file_), 2)->name), QString("Renamed"));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs each private slot
// between init and cleanup.
QTEST_MAIN(team_editor_test)
#include "team_editor_test.moc"
