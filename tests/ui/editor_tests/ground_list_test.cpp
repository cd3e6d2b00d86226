// Ground-editing sessions through the main window, the ground list window
// and the ground window, with the grounds file checked byte by byte: a new
// database's grounds, the two pages, Create, Save Changes and Delete, Enter
// in a field (which writes nothing), and the choices the windows make where
// a ground or a count is unusual.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

#include "../../core/database/unwritable_file.h"
#include "core/util/atomic_file.h"
#include "editor/editor_main_window.h"
#include "editor/ground_details.h"
#include "editor/ground_list.h"
#include "editor_fixture.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/common/modal.h"

using namespace bail::editor;
using namespace bail::test;
using bail::ui::message_icon;
namespace db = bail::db;

namespace {

// Collects the captions of the list's shown ground buttons from the numbered "ground_button" slots
// up to 30, so a test can check a whole page's contents in one comparison.
QStringList visible_buttons(ground_list& list) { return visible_captions(numbered_buttons(list, "ground_button", 30)); }

// Builds "Ground first" to "Ground last", both ends included; for example, ground_names(31, 45)
// gives 15 names. If first is greater than last the list is empty.
QStringList ground_names(int first, int last) {
    QStringList names;
    for (int g = first; g <= last; ++g) names << QString("Ground %1").arg(g);
    return names;
}

}  // namespace

// Each test slot gets a fresh temporary directory holding a teams file with two teams, and a shown
// main window that has already opened that file through New File. The grounds file beside it is
// not made until a test opens the ground list or writes it.
class ground_list_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Path of the teams file that init hands to New File.
    QString teams_;
    // Path of the grounds file the editor uses for world.team. It sits in the same folder, and the
    // tests read it back byte by byte.
    QString grounds_;
    // Answers the modal windows and file requests in turn and logs every message and window, so
    // the tests can check what was shown.
    std::unique_ptr<modal_script> script_;
    std::unique_ptr<editor_main_window> main_;

    // Answers the next file request with `file` and presses New File. It then drops that answer so
    // later requests do not reuse it, and clears the log so init's messages do not count in a
    // test's checks.
    void open_file(const QString& file) {
        script_->on_file = [file](const bail::ui::file_request&) { return std::optional<QString>(file); };
        press(*main_, "new_file_button");
        script_->on_file = nullptr;
        script_->clear();
    }

    // Opens the ground list from the main window and runs `answer` in it.
    void in_ground_list(std::function<void(ground_list&)> answer) {
        // Queues a handler for the next window named ground_list. After `answer` runs, OK is
        // pressed only if the list is still showing, so a test may close the list itself.
        script_->next_window("ground_list", [answer](QDialog& w) {
            auto& list = as<ground_list>(w);
            answer(list);
            if (list.isVisible()) press(list, "ok_button");
        });
        // The queued handler runs when this press opens the ground list.
        press(*main_, "grounds_button");
    }

private slots:
    // Qt Test calls this before every test slot. Replacing dir_ destroys the previous
    // QTemporaryDir, which removes its files, so no grounds file carries over between tests.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        teams_ = dir_->path() + "/world.team";
        grounds_ = dir_->path() + "/world.grd";
        // Two teams, so the home team list offers India and Kenya before Neutral.
        write_teams(teams_, {make_team("India", 1), make_team("Kenya", 1)});
        script_ = std::make_unique<modal_script>();
        main_ = std::make_unique<editor_main_window>();
        main_->show();
        open_file(teams_);
    }
    // The main window is destroyed before the script that answers its windows. dir_ is kept until
    // the next init replaces it.
    void cleanup() {
        main_.reset();
        script_.reset();
    }

    // A first ground on a new database: the file starts empty, a home team must be chosen, and
    // then one record is written after the count.
    void a_new_database_gets_its_grounds_file_and_a_first_ground() {
        QVERIFY(!QFile::exists(grounds_));
        in_ground_list([&](ground_list& list) {
            QCOMPARE(list.windowTitle(), "Ground Editor ( " + grounds_ + " )");
            QCOMPARE(list.parentWidget(), main_.get());
            // Opening the list made the new database's grounds file, empty.
            QVERIFY(QFileInfo(grounds_).isFile());
            // Record 1 holds the ground count, and a new file's count is 0.
            auto count = db::read_ground_count(fs_path(grounds_));
            QVERIFY(count.ok());
            QCOMPARE(*count, 0);
            // These bytes are kept to show that the refused Create below leaves the file exactly
            // as it was.
            const QByteArray empty = file_bytes(grounds_);
            QVERIFY(visible_buttons(list).isEmpty());
            QVERIFY(!control(list, "next_page_button")->isEnabled());
            QVERIFY(!control(list, "previous_page_button")->isEnabled());
            // Pages are counted from 0.
            QCOMPARE(list.list().page, 0);

            script_->next_window("ground_details", [&](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(g.windowTitle(), QString("Ground Details"));
                // A new ground's number is the count plus one, so it is 1 on an empty file.
                QCOMPARE(g.ground_number(), 1);
                QVERIFY(control(g, "create_ground_button")->isVisible());
                QVERIFY(control(g, "save_changes_button")->isHidden());
                QVERIFY(control(g, "delete_button")->isVisible());
                QCOMPARE(items(control<QComboBox>(g, "home_team_list")),
                         (QStringList{"India", "Kenya", "Neutral"}));
                // Index -1 means no home team is chosen yet. This is what makes the first Create
                // below fail.
                QCOMPARE(control<QComboBox>(g, "home_team_list")->currentIndex(), -1);
                // Every rating starts at 1 in a new ground.
                for (const char* rating : {"spin", "medium", "fast", "pitch", "bounce"})
                    QCOMPARE(control<QLineEdit>(g, QString(rating) + "_value")->text(), QString("1"));
                QVERIFY(control<QLineEdit>(g, "fast_value")->isReadOnly());
                QCOMPARE(control<QLabel>(g, "start_time_label")->text(), QString("Start Time (in 24 hr. format)"));

                control<QLineEdit>(g, "name_edit")->setText("Eden");
                control<QLineEdit>(g, "start_time_edit")->setText("930");
                // Moving a bar updates its value field straight away.
                control<QScrollBar>(g, "pitch_bar")->setValue(3);  // pitch
                QCOMPARE(control<QLineEdit>(g, "pitch_value")->text(), QString("3"));
                // Sliding bounce to the maximum shows 4, so 4 is the bar's top value.
                control<QScrollBar>(g, "bounce_bar")->triggerAction(QAbstractSlider::SliderToMaximum);  // bounce
                QCOMPARE(control<QLineEdit>(g, "bounce_value")->text(), QString("4"));

                // Refused with an error message, and the window stays open with its fields kept.
                press(g, "create_ground_button");  // no home team yet
                QVERIFY(g.isVisible());
                QCOMPARE(script_->message_texts(), QStringList{"Please Enter Team Name"});
                QCOMPARE(script_->log.back().title, QString("Error.."));
                QCOMPARE(script_->log.back().icon, message_icon::none);
                QCOMPARE(file_bytes(grounds_), empty);  // a refused ground writes nothing

                // Index 0 is India, the first team in the teams file.
                control<QComboBox>(g, "home_team_list")->setCurrentIndex(0);
                press(g, "create_ground_button");
            });
            press(list, "add_ground_button");
            QCOMPARE(visible_buttons(list), QStringList{"Eden"});
        });

        // The record expected on file, built from what was typed: spin, medium and fast left at 1,
        // pitch 3, bounce 4, and "930" read as 930.
        db::ground_rec eden;
        eden.home_team = "India";
        eden.name = "Eden";
        eden.spin = eden.medium = eden.fast = 1;
        eden.pitch = 3;
        eden.bounce = 4;
        eden.start_time = 930;
        // Records are 1500 bytes each. One ground gives two records, the count and the ground, so
        // the file is 3000 bytes.
        QCOMPARE(file_bytes(grounds_).size(), 2 * 1500);
        QCOMPARE(record_bytes(grounds_, 1), padded(std::int16_t(1)));
        QCOMPARE(record_bytes(grounds_, 2), padded(eden));
        // Only the earlier refusal is logged, so a successful Create adds no message.
        QCOMPARE(script_->message_texts(), QStringList{"Please Enter Team Name"});  // nothing on success
    }

    // Escape closes neither window, so the edit made in the ground window still reaches the file
    // through Save Changes.
    void esc_presses_nothing_in_either_ground_window() {
        write_grounds(grounds_, 1);
        in_ground_list([&](ground_list& list) {
            verify_escape_presses_nothing(list);
            script_->next_window("ground_details", [&](QDialog& g) {
                control<QLineEdit>(g, "name_edit")->setText("Eden Gardens");
                verify_escape_presses_nothing(g);
                press(g, "save_changes_button");
            });
            press(list, "ground_button_1");
        });
        // Ground 1 on file is the one behind ground_button_1.
        QCOMPARE(ground_on_file(grounds_, 1).name, std::string("Eden Gardens"));
    }

    // Names with commas, apostrophes, an ampersand and a CR LF pair. The list must show each one
    // whole, with each control character shown as a blank.
    void long_and_awkward_ground_names_show_whole_on_their_buttons() {
        const std::vector<std::string> names{"Rajiv Gandhi International Stadium", "Sardar Patel Stadium, Motera",
                                             "Queen's Park Oval & Annexe", "Eden\r\nGardens", "Lord's"};
        // create_ground takes a 0-based index, so name g ends up on ground_button_g+1.
        for (std::size_t g = 0; g < names.size(); ++g)
            QVERIFY(db::create_ground(fs_path(grounds_), static_cast<int>(g), make_ground(names[g])).ok());
        const QStringList shown{"Rajiv Gandhi International Stadium", "Sardar Patel Stadium, Motera",
                                "Queen's Park Oval & Annexe", "Eden  Gardens", "Lord's"};
        in_ground_list([&](ground_list& list) {
            for (int slot = 1; slot <= 5; ++slot)
                verify_caption_fits(*control(list, QString("ground_button_%1").arg(slot)), shown[slot - 1]);
            // The short name on button 5 keeps the list's own point size, so fitting does not
            // shrink a caption that already fits.
            QCOMPARE(control(list, "ground_button_5")->font().pointSizeF(), list.font().pointSizeF());
            // The ground window names it with a blank, and its field shows it
            // as stored so that it can be mended.
            script_->next_window("ground_details", [&](QDialog& g) {
                // The title uses the blanked name, which has two blanks where "\r\n" stood.
                QCOMPARE(g.windowTitle(), QString("Eden  Gardens - Ground Details"));
                QCOMPARE(control<QLineEdit>(g, "name_edit")->text(), QString("Eden\r\nGardens"));
                control<QLineEdit>(g, "name_edit")->setText("Eden Gardens");
                press(g, "save_changes_button");
            });
            press(list, "ground_button_4");
            // After saving, the button shows the mended name, with one blank.
            verify_caption_fits(*control(list, "ground_button_4"), "Eden Gardens");
        });
        QCOMPARE(ground_on_file(grounds_, 4).name, std::string("Eden Gardens"));
    }

    // A name too long for its button even in the smallest size is cut with
    // "…" and whole in the tool tip; once mended it shows whole again.
    void a_ground_name_too_long_for_its_button_is_shortened() {
        // Sixty characters, the longest name here, so it cannot fit the button even at its
        // smallest size.
        const std::string long_name = "Dr. Y. S. Rajasekhara Reddy ACA-VDCA International Stadium &";  // 60
        QCOMPARE(long_name.size(), std::size_t{60});
        // The long name is written as ground 1 and a short one as ground 2, so one button is
        // shortened and its neighbour is not.
        QVERIFY(db::create_ground(fs_path(grounds_), 0, make_ground(long_name)).ok());
        QVERIFY(db::create_ground(fs_path(grounds_), 1, make_ground("Lord's")).ok());
        in_ground_list([&](ground_list& list) {
            verify_caption_shortened(*control(list, "ground_button_1"), QString::fromStdString(long_name));
            verify_caption_fits(*control(list, "ground_button_2"), "Lord's");
            script_->next_window("ground_details", [&](QDialog& g) {
                control<QLineEdit>(g, "name_edit")->setText("Visakhapatnam");
                press(g, "save_changes_button");
            });
            press(list, "ground_button_1");
            // The caption is fitted again after the save, so the shortened form does not remain.
            verify_caption_fits(*control(list, "ground_button_1"), "Visakhapatnam");
        });
    }

    // Thirty grounds fill the first page exactly. Next is disabled because no second page exists
    // yet.
    void the_thirty_first_ground_opens_the_second_page() {
        write_grounds(grounds_, 30);
        in_ground_list([&](ground_list& list) {
            QCOMPARE(visible_buttons(list), ground_names(1, 30));
            QVERIFY(!control(list, "next_page_button")->isEnabled());
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                // 30 grounds, plus one, gives 31.
                QCOMPARE(g.ground_number(), 31);
                control<QLineEdit>(g, "name_edit")->setText("Ground 31");
                control<QComboBox>(g, "home_team_list")->setCurrentText("Neutral");
                control<QLineEdit>(g, "start_time_edit")->setText("1430");
                press(g, "create_ground_button");
            });
            press(list, "add_ground_button");
            // After Create, the list turns to page 1 (the second page), where ground 31 sits in
            // slot 1.
            QCOMPARE(list.list().page, 1);
            QCOMPARE(visible_buttons(list), QStringList{"Ground 31"});
            QVERIFY(control(list, "ground_button_1")->isVisible());
            QVERIFY(control(list, "previous_page_button")->isEnabled());
            QVERIFY(!control(list, "next_page_button")->isEnabled());
        });
        // The count record now holds 31.
        QCOMPARE(record_bytes(grounds_, 1), padded(std::int16_t(31)));
        QCOMPARE(ground_on_file(grounds_, 31).start_time, 1430);
    }

    // 45 grounds: 30 on page 0 and 15 on page 1.
    void forty_five_grounds_on_two_pages() {
        write_grounds(grounds_, 45);
        in_ground_list([&](ground_list& list) {
            QVERIFY(control(list, "next_page_button")->isEnabled());
            QVERIFY(!control(list, "previous_page_button")->isEnabled());
            press(list, "next_page_button");
            QCOMPARE(visible_buttons(list), ground_names(31, 45));
            for (int slot = 1; slot <= 30; ++slot)
                QCOMPARE(control(list, QString("ground_button_%1").arg(slot))->isVisible(), slot <= 15);
            QVERIFY(!control(list, "next_page_button")->isEnabled());
            QVERIFY(control(list, "previous_page_button")->isEnabled());

            // Ground 40 from the second page: saved, and the second page again.
            const QByteArray before = file_bytes(grounds_);
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                // Slot 10 on page 1 is ground 30 + 10 = 40.
                QCOMPARE(g.ground_number(), 40);
                QCOMPARE(g.windowTitle(), QString("Ground 40 - Ground Details"));
                control<QLineEdit>(g, "name_edit")->setText("Renamed 40");
                press(g, "save_changes_button");
            });
            press(list, "ground_button_10");
            // Saving keeps the list on the page it was showing.
            QCOMPARE(list.list().page, 1);
            QCOMPARE(control(list, "ground_button_10")->text(), QString("Renamed 40"));
            // Saving an existing ground leaves the count record unchanged.
            QCOMPARE(record_bytes(grounds_, 1), before.left(1500));
            QCOMPARE(ground_on_file(grounds_, 40).name, std::string("Renamed 40"));

            press(list, "previous_page_button");
            QCOMPARE(list.list().page, 0);
            QCOMPARE(visible_buttons(list), ground_names(1, 30));
            QVERIFY(control(list, "next_page_button")->isEnabled());
            QVERIFY(!control(list, "previous_page_button")->isEnabled());
        });
    }

    // 14 grounds make 15 records. Ground 12 is record 13, because record 1 holds the count.
    void saving_a_ground_writes_the_count_and_its_own_record_only() {
        write_grounds(grounds_, 14);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(control<QLineEdit>(g, "name_edit")->text(), QString("Ground 12"));
                QCOMPARE(control<QComboBox>(g, "home_team_list")->currentText(), QString("Neutral"));
                // These values are what write_grounds stored for ground 12. The window shows them
                // unchanged.
                QCOMPARE(control<QLineEdit>(g, "spin_value")->text(), QString("2"));  // spin, as stored
                QCOMPARE(control<QScrollBar>(g, "pitch_bar")->value(), 4);            // pitch
                QCOMPARE(control<QLineEdit>(g, "start_time_edit")->text(), QString("1030"));
                control<QComboBox>(g, "home_team_list")->setCurrentText("Kenya");
                control<QScrollBar>(g, "spin_bar")->setValue(4);
                // The leading zero is dropped when saved: "0945" is stored as 945.
                control<QLineEdit>(g, "start_time_edit")->setText("0945");
                press(g, "save_changes_button");
            });
            press(list, "ground_button_12");
        });
        // A successful save shows no message.
        QCOMPARE(script_->message_texts(), QStringList{});
        db::ground_rec expected = make_ground("Ground 12", "Kenya", 945);
        expected.spin = 4;
        QCOMPARE(file_bytes(grounds_).size(), before.size());
        // Record r starts at byte (r − 1) × 1500. Only record 13 may differ; every other record,
        // the count included, must match the bytes from before.
        for (int r = 1; r <= 15; ++r)
            QCOMPARE(record_bytes(grounds_, r), r == 13 ? padded(expected) : before.mid((r - 1) * 1500, 1500));
    }

    // Enter in a field of either ground window neither saves nor creates, and the window stays
    // open.
    void enter_in_a_text_field_writes_no_ground() {
        write_grounds(grounds_, 3);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            verify_no_default_buttons(list);
            // An existing ground renamed and its Name ended with Enter.
            script_->next_window("ground_details", [&](QDialog& w) {
                auto& g = as<ground_details>(w);
                verify_no_default_buttons(g);
                control<QLineEdit>(g, "name_edit")->setText("Renamed Oval");
                control<QLineEdit>(g, "start_time_edit")->setText("0945");
                // Enter in Name and in Start Time, with the edits already typed.
                press_enter(control<QLineEdit>(g, "name_edit"));
                press_enter(control<QLineEdit>(g, "start_time_edit"));
                QVERIFY(g.isVisible());
                // Nothing is saved on Enter, even though both fields have changed.
                QCOMPARE(file_bytes(grounds_), before);
                press(g, "cancel_button");
            });
            press(list, "ground_button_2");
            // A new ground with every field filled: Enter creates nothing.
            script_->next_window("ground_details", [&](QDialog& w) {
                auto& g = as<ground_details>(w);
                control<QLineEdit>(g, "name_edit")->setText("New Oval");
                control<QComboBox>(g, "home_team_list")->setCurrentText("Kenya");
                control<QLineEdit>(g, "start_time_edit")->setText("1030");
                press_enter(control<QLineEdit>(g, "name_edit"));
                press_enter(control<QLineEdit>(g, "start_time_edit"));
                QVERIFY(g.isVisible());
                press(g, "cancel_button");
            });
            press(list, "add_ground_button");
        });
        QVERIFY(script_->message_texts().isEmpty());
        // Only the list and the two ground windows opened. Enter raised no message window.
        QCOMPARE(script_->window_names(), (QStringList{"ground_list", "ground_details", "ground_details"}));
        QCOMPARE(file_bytes(grounds_), before);
    }

    // Deleting ground 5 of 8 writes a count of 7 and moves grounds 6 to 8 down one record.
    void deleting_ground_five_of_eight_moves_the_later_ones_down() {
        write_grounds(grounds_, 8);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) { press(w, "delete_button"); });
            press(list, "ground_button_5");
            QCOMPARE(visible_buttons(list), (ground_names(1, 4) + ground_names(6, 8)));
            QVERIFY(control(list, "ground_button_8")->isHidden());
        });
        QVERIFY(script_->message_texts().isEmpty());
        QCOMPARE(record_bytes(grounds_, 1), padded(std::int16_t(7)));
        // Records 2 to 5 (grounds 1 to 4) keep their bytes.
        for (int r = 2; r <= 5; ++r) QCOMPARE(record_bytes(grounds_, r), before.mid((r - 1) * 1500, 1500));
        // Record r now holds what was record r + 1, which starts at byte r × 1500. For example,
        // record 6 now holds old record 7, Ground 6.
        for (int r = 6; r <= 8; ++r) QCOMPARE(record_bytes(grounds_, r), before.mid(r * 1500, 1500));
        // The file is not shortened. The old last record remains past the new count of 7.
        QCOMPARE(record_bytes(grounds_, 9), before.mid(8 * 1500, 1500));  // the old last record stays
    }

    // Three Add Ground presses each open a ground window, answered in turn by the three queued
    // handlers.
    void the_new_ground_window_writes_nothing_but_create() {
        write_grounds(grounds_, 3);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            // Delete on a ground not yet created drops it; Cancel and the
            // close box write nothing either.
            script_->next_window("ground_details", [](QDialog& w) {
                // Index 1 is Kenya. The window is filled in, but Delete still writes nothing for a
                // ground not yet created.
                control<QComboBox>(w, "home_team_list")->setCurrentIndex(1);
                press(w, "delete_button");
            });
            script_->next_window("ground_details", [](QDialog& w) { press(w, "cancel_button"); });
            // reject stands for the close box.
            script_->next_window("ground_details", [](QDialog& w) { w.reject(); });
            for (int i = 0; i < 3; ++i) press(list, "add_ground_button");
            QCOMPARE(visible_buttons(list), ground_names(1, 3));
        });
        QCOMPARE(file_bytes(grounds_), before);
        QVERIFY(script_->message_texts().isEmpty());
    }

    // An empty start time, one with a colon and one with a minus sign are each refused with their
    // own message, and the window stays open.
    void a_start_time_that_is_not_a_clock_number_is_refused() {
        write_grounds(grounds_, 2);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                // Four characters fit a 24-hour time such as 1430.
                QCOMPARE(control<QLineEdit>(g, "start_time_edit")->maxLength(), 4);
                for (const char* time : {"", "9:30", "-930"}) {
                    control<QLineEdit>(g, "start_time_edit")->setText(time);
                    press(g, "save_changes_button");
                    QVERIFY(g.isVisible());
                }
                press(g, "cancel_button");
            });
            press(list, "ground_button_1");
        });
        QCOMPARE(script_->message_texts().size(), 3);
        // Only the first message's opening words are checked. The count above shows each attempt
        // was reported.
        QVERIFY(script_->message_texts()[0].startsWith("Please enter the start time"));
        QCOMPARE(script_->log.back().title, QString("Error.."));
        QCOMPARE(file_bytes(grounds_), before);
    }

    // A home team missing from the teams file is added to the list after Neutral and selected, so
    // saving keeps it.
    void a_home_team_no_longer_listed_is_kept_when_saving() {
        QVERIFY(db::create_ground(fs_path(grounds_), 0, make_ground("Old Oval", "Atlantis", 1000)).ok());
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(items(control<QComboBox>(g, "home_team_list")),
                         (QStringList{"India", "Kenya", "Neutral", "Atlantis"}));
                QCOMPARE(control<QComboBox>(g, "home_team_list")->currentText(), QString("Atlantis"));
                control<QLineEdit>(g, "name_edit")->setText("New Oval");
                press(g, "save_changes_button");
            });
            press(list, "ground_button_1");
        });
        QCOMPARE(ground_on_file(grounds_, 1), make_ground("New Oval", "Atlantis", 1000));
    }

    // With 60 grounds, Add Ground is refused with a message and no ground window opens.
    void sixty_grounds_take_no_more() {
        write_grounds(grounds_, 60);
        in_ground_list([&](ground_list& list) {
            press(list, "next_page_button");
            QCOMPARE(visible_buttons(list), ground_names(31, 60));
            press(list, "add_ground_button");
        });
        QCOMPARE(script_->message_texts(), QStringList{"No more grounds can be added: the editor lists 60 grounds."});
        QCOMPARE(script_->window_names(), QStringList{"ground_list"});
    }

    // The grounds file for a teams file named league.dat is leaguegrd, in the same folder. The
    // list's title shows that full path.
    void the_grounds_file_sits_beside_any_teams_file() {
        const QString dat = dir_->path() + "/league.dat";
        open_file(dat);
        in_ground_list([&](ground_list& list) {
            QCOMPARE(list.windowTitle(), "Ground Editor ( " + dir_->path() + "/leaguegrd )");
        });
        // New File made league.dat.
        QVERIFY(QFile::exists(dat));
        // New File, then the ground list: the new database's grounds file,
        // holding no grounds.
        const QString made = dir_->path() + "/leaguegrd";
        // The grounds file was made only when the list opened, and it holds a count of 0.
        QVERIFY(QFileInfo(made).isFile());
        auto count = db::read_ground_count(fs_path(made));
        QVERIFY(count.ok());
        QCOMPARE(*count, 0);
    }

    // A grounds file that cannot be written still lists; a new ground that
    // cannot be written is reported as such, its window stays open with what
    // was typed, and the file keeps its count and length.
    void a_grounds_file_that_cannot_be_written_lists_and_keeps_the_new_ground() {
        write_grounds(grounds_, 3);
        const QByteArray before = file_bytes(grounds_);
        // First pass: a write hook fails writes as a full disk would. Second pass: the file is
        // locked by an unwritable_file, and that pass is skipped if the lock could not be made.
        for (const bool read_only : {false, true}) {
            // The lock lasts for one pass only, since `locked` goes out of scope at the end of
            // each iteration.
            std::optional<bail::testing::unwritable_file> locked;
            if (read_only) {
                locked.emplace(fs_path(grounds_));
                if (!locked->made()) continue;
            } else {
                // full_disk makes writes fail with "No space left on device", as the message
                // checked below shows.
                bail::set_write_fault_hook(full_disk);
            }
            in_ground_list([&](ground_list& list) {
                // Even when the file cannot be written, it is still read and listed.
                QCOMPARE(visible_buttons(list), ground_names(1, 3));
                script_->next_window("ground_details", [&](QDialog& w) {
                    auto& g = as<ground_details>(w);
                    control<QLineEdit>(g, "name_edit")->setText("Eden");
                    control<QLineEdit>(g, "start_time_edit")->setText("930");
                    control<QComboBox>(g, "home_team_list")->setCurrentIndex(0);
                    press(g, "create_ground_button");
                    // After the failed Create, the window stays open with the typed name.
                    QVERIFY(g.isVisible());
                    QCOMPARE(control<QLineEdit>(g, "name_edit")->text(), QString("Eden"));
                    press(g, "cancel_button");
                });
                press(list, "add_ground_button");
                // No button is added for a ground that was not written.
                QCOMPARE(visible_buttons(list), ground_names(1, 3));
            });
            // The hook is cleared after each pass, so it cannot reach later writes.
            bail::set_write_fault_hook(nullptr);
            const QStringList messages = script_->message_texts();
            // One message per pass, since the log is cleared at the end of each pass.
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].startsWith("The grounds file could not be written.\n"), qPrintable(messages[0]));
            // The file named once, by the name the person knows.
            if (!read_only)
                QCOMPARE(messages[0], QString("The grounds file could not be written.\nCannot write world.grd: No space "
                                              "left on device."));
            QCOMPARE(file_bytes(grounds_), before);
            // The session still counts 3 grounds after the failed Create.
            QCOMPARE(main_->session().ground_count, 3);
            script_->clear();
        }
    }

    // Opening the list makes a grounds file only where nothing is: a folder
    // or a named pipe at its path is left as it is, and the list refused.
    void no_grounds_file_is_made_over_what_is_not_a_file() {
        // The list is tried once over a folder and once over a named pipe at the grounds path.
        // Each pass removes what it made, so the next starts with nothing there.
        for (const bool pipe : {false, true}) {
            QVERIFY(!QFile::exists(grounds_));
            // mkfifo returns 0 on success.
            if (pipe) QCOMPARE(::mkfifo(QFile::encodeName(grounds_).constData(), 0600), 0);
            else QVERIFY(QDir().mkdir(grounds_));
            press(*main_, "grounds_button");
            // No window opened, so the list was refused.
            QCOMPARE(script_->window_names(), QStringList{});
            QCOMPARE(script_->message_texts().size(), 1);
            QVERIFY2(script_->message_texts()[0].startsWith("The grounds file could not be read."),
                     qPrintable(script_->message_texts()[0]));
            const QFileInfo still(grounds_);
            // The pipe or the folder is still there, as it was.
            QVERIFY(pipe ? !still.isFile() && !still.isDir() && still.exists() : still.isDir());
            if (pipe) QVERIFY(QFile::remove(grounds_));
            else QVERIFY(QDir().rmdir(grounds_));
            script_->clear();
        }
    }

    // A new database's grounds file that cannot be made: said so, and no
    // list of a file that is not there.
    void a_grounds_file_that_cannot_be_made_is_reported() {
        // The hook is set only around the press, so only the making of the new grounds file fails.
        bail::set_write_fault_hook(full_disk);
        press(*main_, "grounds_button");
        bail::set_write_fault_hook(nullptr);
        QCOMPARE(script_->window_names(), QStringList{});
        QCOMPARE(script_->message_texts().size(), 1);
        QVERIFY2(script_->message_texts()[0].startsWith("The grounds file could not be written.\n"),
                 qPrintable(script_->message_texts()[0]));
        // No partial grounds file is left behind.
        QVERIFY(!QFile::exists(grounds_));
    }

    // A file holding only a two-byte negative count cannot be read, so the list is refused with a
    // message rather than opened.
    void a_grounds_file_that_cannot_be_read_is_reported_and_not_shown() {
        QFile f(grounds_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("ffff"));  // a count of -1
        f.close();
        press(*main_, "grounds_button");
        QCOMPARE(script_->window_names(), QStringList{});
        QCOMPARE(script_->message_texts().size(), 1);
        QVERIFY(script_->message_texts()[0].startsWith("The grounds file could not be read."));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each one. The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ground_list_test)
#include "ground_list_test.moc"
