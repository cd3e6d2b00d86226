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
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(field, &release);
    }
}

}  // namespace

class player_details_test : public QObject {
    Q_OBJECT

    editor_session state_;

    // The team window's state as it stands while it is open on `team`.
    void edit(const db::team_rec& team) {
        state_ = editor_session{};
        state_.cur_team = team;
        load_squad(state_);
    }

private slots:
    void number_fields_that_are_not_numbers_store_nothing() {
        const struct {
            const char *avg, *sr, *rpo;
        } cases[] = {{"", "30", "4"}, {"4x", "30", "4"}, {"30", "1e3", "4"}, {"30", "30", "4,5"}, {"99999", "30", "4"}};
        for (const auto& c : cases) {
            modal_script script;
            edit(make_team("Kenya", 2));
            player_details w(state_);
            w.prepare_new();
            script.on_window("player_details", [&](QDialog& d) {
                auto& p = as<player_details>(d);
                p.Text1->setText("New Man");
                p.Text2->setText(c.avg);
                p.Text3->setText(c.sr);
                p.Text4->setText(c.rpo);
                press(p, "Command1");
                QVERIFY(p.isVisible());
                press(p, "Command2");
            });
            bail::ui::run_modal(w, nullptr);
            QCOMPARE(script.message_texts(), QStringList{"Data Incorrect!Please try again"});
            QCOMPARE(script.log.back().title, QString("Error.."));
            QCOMPARE(script.log.back().icon, bail::ui::message_icon::information);
            QCOMPARE(state_.squad_size, 2);
            QVERIFY(state_.cur_team.players[2].empty());
        }
    }

    void existing_player_shows_stored_values_and_saves_in_place() {
        modal_script script;
        db::team_rec team = make_team("Kenya", 3);
        team.players[1] = make_player("C.D.Mwangi", 31, 33.3f, 4.5f, true, "LH Opener", "Spinner", "Bad");
        edit(team);
        player_details w(state_);
        w.prepare_existing(2);
        QCOMPARE(w.windowTitle(), QString("Statistics of C.D.Mwangi"));
        QCOMPARE(w.Command2->text(), QString("OK"));
        QVERIFY(w.Command1->isHidden());
        QVERIFY(!w.Command4->isHidden());
        QVERIFY(w.Command3->isEnabled() && w.Command5->isEnabled() && w.Command6->isEnabled());
        QCOMPARE(w.Text5->text(), QString("2"));
        QCOMPARE(w.Text2->text(), QString("31"));
        QCOMPARE(w.Text3->text(), QString("33.3"));
        QCOMPARE(w.Text4->text(), QString("4.5"));
        QCOMPARE(w.Combo1->currentText(), QString("LH Opener"));
        QCOMPARE(w.Combo2->currentText(), QString("Spinner"));
        QCOMPARE(w.Combo3->currentText(), QString("Bad"));
        QCOMPARE(w.Combo4->currentText(), QString("True"));

        w.Text2->setText("45.5");
        w.Text3->setText("30");
        w.Combo1->setCurrentText("Switch Hitter");  // typed, not from the list
        w.Combo4->setCurrentText("False");
        press(w, "Command4");
        QCOMPARE(script.message_texts(), QStringList{"Changes saved successfully"});
        QCOMPARE(script.log.back().title, QString("Saving.."));
        const db::player_rec& saved = state_.cur_team.players[1];
        QCOMPARE(saved.bat_avg, std::int16_t(46));
        QCOMPARE(saved.bowl_sr, 30.0f);
        QCOMPARE(saved.bat_type, std::string("Switch Hitter"));
        QVERIFY(!saved.keeper);
        QCOMPARE(state_.squad_size, 3);

        // A refused save stores nothing and keeps the window as it was.
        script.clear();
        w.Text4->setText("");
        press(w, "Command4");
        QCOMPARE(script.message_texts(), QStringList{"Data Incorrect!Please try again"});
        QCOMPARE(state_.cur_team.players[1].bowl_rpo, 4.5f);
        w.Combo4->setCurrentText("Maybe");
        w.Text4->setText("4");
        press(w, "Command4");
        QCOMPARE(script.message_texts().last(), QString("Please choose True or False for Wicket Keeper."));
        QCOMPARE(state_.cur_team.players[1].bowl_rpo, 4.5f);
    }

    void stored_values_longer_than_the_typing_limits_are_shown_and_saved_whole() {
        modal_script script;
        db::team_rec team = make_team("Kenya", 2);
        team.players[0] = make_player("A Name Of Twenty-Five Ch", 123, 33.33333f, 4.123457f);
        edit(team);
        player_details w(state_);
        w.prepare_existing(1);
        QCOMPARE(w.Text1->text(), QString("A Name Of Twenty-Five Ch"));
        QCOMPARE(w.Text3->text(), QString("33.33333"));
        QCOMPARE(w.Text4->text(), QString("4.123457"));
        press(w, "Command4");
        QCOMPARE(state_.cur_team.players[0].name, team.players[0].name);
        QCOMPARE(state_.cur_team.players[0].bowl_rpo, 4.123457f);
        // The next player's fields take the usual limits again.
        press(w, "Command5");
        QCOMPARE(w.Text1->maxLength(), 20);
        QCOMPARE(w.Text3->maxLength(), 5);
    }

    void arrows_step_within_the_squad_and_drop_unsaved_edits() {
        edit(make_team("Kenya", 5));
        const db::team_rec before = state_.cur_team;
        player_details w(state_);
        w.prepare_existing(4);
        w.Text1->setText("Edited, never saved");
        press(w, "Command5");  // ------>
        QCOMPARE(w.player_number(), 5);
        QCOMPARE(w.Text5->text(), QString("5"));
        QCOMPARE(w.windowTitle(), QString("Statistics of Kenya 5"));
        press(w, "Command5");  // on the last player: nothing
        QCOMPARE(w.player_number(), 5);
        press(w, "Command6");
        QCOMPARE(w.Text1->text(), QString("Kenya 4"));  // the edit is gone
        for (int i = 0; i < 5; ++i) press(w, "Command6");
        QCOMPARE(w.player_number(), 1);
        press(w, "Command2");
        QCOMPARE(state_.cur_team, before);
    }

    void deleting_player_one_of_three_moves_the_others_up() {
        modal_script script;
        db::team_rec team = make_team("Kenya", 3);
        edit(team);
        team_editor window(state_);
        script.next_window("player_details", [](QDialog& d) { press(d, "Command3"); });
        window.Command1_Click(1);
        QCOMPARE(state_.squad_size, 2);
        QCOMPARE(state_.cur_team.players[0], team.players[1]);
        QCOMPARE(state_.cur_team.players[1], team.players[2]);
        QVERIFY(state_.cur_team.players[2] == db::player_rec{});
        QVERIFY(window.Command1[2]->isHidden());
        QCOMPARE(window.Command1[0]->text(), QString("Kenya 2"));
    }

    void characters_outside_the_code_page_are_refused_as_they_are_typed() {
        modal_script script;
        edit(make_team("Kenya", 0));
        player_details w(state_);
        w.prepare_new();
        w.show();
        type_text(w.Text1, QString::fromUtf8("Zoë €"));
        type_text(w.Text1, QString::fromUtf8("Ж"));
        type_text(w.Combo3->lineEdit(), QString::fromUtf8("→"));
        QCoreApplication::processEvents();
        QCOMPARE(w.Text1->text(), QString::fromUtf8("Zoë €"));
        QCOMPARE(script.message_texts(),
                 (QStringList{refusal_text("Player Name", QString::fromUtf8("Ж")),
                              refusal_text("Morale", QString::fromUtf8("→"))}));
        QCOMPARE(script.log[0].title, QString("Error.."));
        QVERIFY(script.message_texts()[0].contains("Windows-1252"));

        w.Text2->setText("20");
        w.Text3->setText("40");
        w.Text4->setText("5");
        script.clear();
        press(w, "Command1");
        QVERIFY(script.message_texts().isEmpty());
        QCOMPARE(state_.cur_team.players[0].name, std::string("Zo\xEB \x80"));
        QCOMPARE(state_.cur_team.players[0].morale, std::string("V.Good"));
    }

    void a_control_character_is_refused_when_the_player_is_stored() {
        modal_script script;
        edit(make_team("Kenya", 0));
        player_details w(state_);
        w.prepare_new();
        w.show();
        w.Text1->setText("CR\r\nLF");  // as a paste, or a name from another program, brings it
        w.Text2->setText("20");
        w.Text3->setText("40");
        w.Text4->setText("5");
        QCoreApplication::processEvents();
        QVERIFY(script.message_texts().isEmpty());  // shown without a word
        press(w, "Command1");
        QCOMPARE(script.message_texts(), QStringList{refusal_text("Player Name", "\r")});
        QVERIFY(script.message_texts()[0].startsWith("Player Name cannot hold a control character (code 13)"));
        QCOMPARE(state_.squad_size, 0);
        QVERIFY(state_.cur_team.players[0].name.empty());

        for (const char* bad : {"Tab\there", "Del\x7F", "Nul\x01"}) {
            script.clear();
            w.Text1->setText(bad);
            press(w, "Command1");
            QCOMPARE(script.message_texts().size(), 1);
            QCOMPARE(state_.squad_size, 0);
        }
        script.clear();
        w.Text1->setText("CR LF");
        press(w, "Command1");
        QVERIFY(script.message_texts().isEmpty());
        QCOMPARE(state_.cur_team.players[0].name, std::string("CR LF"));
    }
};

QTEST_MAIN(player_details_test)
#include "player_details_test.moc"
