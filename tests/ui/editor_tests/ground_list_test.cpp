// Ground-editing sessions through the main window, the ground list window
// and the ground window, with the grounds file checked byte by byte: a new
// database's grounds, the two pages, Create, Save Changes and Delete, Enter
// in a field (which writes nothing), and the choices the windows make where
// a ground or a count is unusual.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "../../core/database/unwritable_file.h"
#include "core/util/atomic_file.h"
#include "editor/editor_main_window.h"
#include "editor/ground_details.h"
#include "editor/ground_list.h"
#include "editor_fixture.h"
#include "support/modal_script.h"
#include "ui/common/modal.h"

using namespace bail::editor;
using namespace bail::test;
using bail::ui::message_icon;
namespace db = bail::db;

namespace {

bail::status full_disk(bail::save_step, const std::filesystem::path&) { return bail::error{"No space left on device"}; }

QStringList visible_buttons(const ground_list& list) {
    QStringList names;
    for (QPushButton* b : list.Command1)
        if (b->isVisible()) names << b->text();
    return names;
}

QStringList ground_names(int first, int last) {
    QStringList names;
    for (int g = first; g <= last; ++g) names << QString("Ground %1").arg(g);
    return names;
}

QStringList list_entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
    return entries;
}

}  // namespace

class ground_list_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString teams_;
    QString grounds_;
    std::unique_ptr<modal_script> script_;
    std::unique_ptr<editor_main_window> main_;

    void open_file(const QString& file) {
        script_->on_file = [file](const bail::ui::file_request&) { return std::optional<QString>(file); };
        main_->Command5_Click();
        script_->on_file = nullptr;
        script_->clear();
    }

    // Opens the ground list from the main window and runs `answer` in it.
    void in_ground_list(std::function<void(ground_list&)> answer) {
        script_->next_window("ground_list", [answer](QDialog& w) {
            auto& list = as<ground_list>(w);
            answer(list);
            if (list.isVisible()) press(list, "Command4");
        });
        press(*main_, "Command6");
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        teams_ = dir_->path() + "/world.team";
        grounds_ = dir_->path() + "/world.grd";
        write_teams(teams_, {make_team("India", 1), make_team("Kenya", 1)});
        script_ = std::make_unique<modal_script>();
        main_ = std::make_unique<editor_main_window>();
        main_->show();
        open_file(teams_);
    }
    void cleanup() {
        main_.reset();
        script_.reset();
    }

    void a_new_database_gets_its_grounds_file_and_a_first_ground() {
        QVERIFY(!QFile::exists(grounds_));
        in_ground_list([&](ground_list& list) {
            QCOMPARE(list.windowTitle(), "Ground Editor ( " + grounds_ + " )");
            QCOMPARE(list.parentWidget(), main_.get());
            QVERIFY(!QFile::exists(grounds_));  // listing reads; the first ground makes the file
            QVERIFY(visible_buttons(list).isEmpty());
            QVERIFY(!list.Command3->isEnabled());
            QVERIFY(!list.Command5->isEnabled());
            QCOMPARE(list.Text1->text(), QString("0"));

            script_->next_window("ground_details", [&](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(g.windowTitle(), QString("Ground Details"));
                QCOMPARE(g.Text2->text(), QString("1"));
                QVERIFY(g.Command3->isVisible());
                QVERIFY(g.Command1->isHidden());
                QVERIFY(g.Command4->isVisible());
                QCOMPARE(list_entries(*g.Combo1), (QStringList{"India", "Kenya", "Neutral"}));
                QCOMPARE(g.Combo1->currentIndex(), -1);
                for (int i = 1; i <= 5; ++i) QCOMPARE(g.Text1[i]->text(), QString("1"));
                QVERIFY(g.Text1[3]->isReadOnly());
                QCOMPARE(g.Label1[6]->text(), QString("Start Time (in 24 hr. format)"));

                g.Text1[0]->setText("Eden");
                g.Text1[6]->setText("930");
                g.HScroll[3]->setValue(3);  // pitch
                QCOMPARE(g.Text1[4]->text(), QString("3"));
                g.HScroll[4]->triggerAction(QAbstractSlider::SliderToMaximum);  // bounce
                QCOMPARE(g.Text1[5]->text(), QString("4"));

                press(g, "Command3");  // no home team yet
                QVERIFY(g.isVisible());
                QCOMPARE(script_->message_texts(), QStringList{"Please Enter Team Name"});
                QCOMPARE(script_->log.back().title, QString("Error.."));
                QCOMPARE(script_->log.back().icon, message_icon::none);
                QVERIFY(!QFile::exists(grounds_));  // a refused ground makes no file

                g.Combo1->setCurrentIndex(0);
                press(g, "Command3");
            });
            press(list, "Command2");
            QCOMPARE(visible_buttons(list), QStringList{"Eden"});
        });

        db::ground_rec eden;
        eden.home_team = "India";
        eden.name = "Eden";
        eden.spin = eden.medium = eden.fast = 1;
        eden.pitch = 3;
        eden.bounce = 4;
        eden.start_time = 930;
        QCOMPARE(file_bytes(grounds_).size(), 2 * 1500);
        QCOMPARE(record_bytes(grounds_, 1), padded(std::int16_t(1)));
        QCOMPARE(record_bytes(grounds_, 2), padded(eden));
        QCOMPARE(script_->message_texts(), QStringList{"Please Enter Team Name"});  // nothing on success
    }

    void the_thirty_first_ground_opens_the_second_page() {
        write_grounds(grounds_, 30);
        in_ground_list([&](ground_list& list) {
            QCOMPARE(visible_buttons(list), ground_names(1, 30));
            QVERIFY(!list.Command3->isEnabled());
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(g.Text2->text(), QString("31"));
                g.Text1[0]->setText("Ground 31");
                g.Combo1->setCurrentText("Neutral");
                g.Text1[6]->setText("1430");
                press(g, "Command3");
            });
            press(list, "Command2");
            QCOMPARE(list.Text1->text(), QString("1"));
            QCOMPARE(visible_buttons(list), QStringList{"Ground 31"});
            QVERIFY(list.ground_button(2)->isVisible());
            QVERIFY(list.Command5->isEnabled());
            QVERIFY(!list.Command3->isEnabled());
        });
        QCOMPARE(record_bytes(grounds_, 1), padded(std::int16_t(31)));
        QCOMPARE(ground_on_file(grounds_, 31).start_time, 1430);
    }

    void forty_five_grounds_on_two_pages() {
        write_grounds(grounds_, 45);
        in_ground_list([&](ground_list& list) {
            QVERIFY(list.Command3->isEnabled());
            QVERIFY(!list.Command5->isEnabled());
            press(list, "Command3");
            QCOMPARE(visible_buttons(list), ground_names(31, 45));
            for (int j = 2; j <= 31; ++j) QCOMPARE(list.ground_button(j)->isVisible(), j <= 16);
            QVERIFY(!list.Command3->isEnabled());
            QVERIFY(list.Command5->isEnabled());

            // Ground 40 from the second page: saved, and the second page again.
            const QByteArray before = file_bytes(grounds_);
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(g.Text2->text(), QString("40"));
                QCOMPARE(g.windowTitle(), QString("Ground 40 - Ground Details"));
                g.Text1[0]->setText("Renamed 40");
                press(g, "Command1");
            });
            press(list, "Command1_11");
            QCOMPARE(list.Text1->text(), QString("1"));
            QCOMPARE(list.ground_button(11)->text(), QString("Renamed 40"));
            QCOMPARE(record_bytes(grounds_, 1), before.left(1500));
            QCOMPARE(ground_on_file(grounds_, 40).name, std::string("Renamed 40"));

            press(list, "Command5");
            QCOMPARE(list.Text1->text(), QString("0"));
            QCOMPARE(visible_buttons(list), ground_names(1, 30));
            QVERIFY(list.Command3->isEnabled());
            QVERIFY(!list.Command5->isEnabled());
        });
    }

    void saving_a_ground_writes_the_count_and_its_own_record_only() {
        write_grounds(grounds_, 14);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(g.Text1[0]->text(), QString("Ground 12"));
                QCOMPARE(g.Combo1->currentText(), QString("Neutral"));
                QCOMPARE(g.Text1[1]->text(), QString("2"));  // spin, as stored
                QCOMPARE(g.HScroll[3]->value(), 4);            // pitch
                QCOMPARE(g.Text1[6]->text(), QString("1030"));
                g.Combo1->setCurrentText("Kenya");
                g.HScroll[0]->setValue(4);
                g.Text1[6]->setText("0945");
                press(g, "Command1");
            });
            press(list, "Command1_13");
        });
        QCOMPARE(script_->message_texts(), QStringList{});
        db::ground_rec expected = make_ground("Ground 12", "Kenya", 945);
        expected.spin = 4;
        QCOMPARE(file_bytes(grounds_).size(), before.size());
        for (int r = 1; r <= 15; ++r)
            QCOMPARE(record_bytes(grounds_, r), r == 13 ? padded(expected) : before.mid((r - 1) * 1500, 1500));
    }

    void enter_in_a_text_field_writes_no_ground() {
        write_grounds(grounds_, 3);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            verify_no_default_buttons(list);
            // An existing ground renamed and its Name ended with Enter.
            script_->next_window("ground_details", [&](QDialog& w) {
                auto& g = as<ground_details>(w);
                verify_no_default_buttons(g);
                g.Text1[0]->setText("Renamed Oval");
                g.Text1[6]->setText("0945");
                press_enter(g.Text1[0]);
                press_enter(g.Text1[6]);
                QVERIFY(g.isVisible());
                QCOMPARE(file_bytes(grounds_), before);
                press(g, "Command2");
            });
            press(list, "Command1_3");
            // A new ground with every field filled: Enter creates nothing.
            script_->next_window("ground_details", [&](QDialog& w) {
                auto& g = as<ground_details>(w);
                g.Text1[0]->setText("New Oval");
                g.Combo1->setCurrentText("Kenya");
                g.Text1[6]->setText("1030");
                press_enter(g.Text1[0]);
                press_enter(g.Text1[6]);
                QVERIFY(g.isVisible());
                press(g, "Command2");
            });
            press(list, "Command2");
        });
        QVERIFY(script_->message_texts().isEmpty());
        QCOMPARE(script_->window_names(), (QStringList{"ground_list", "ground_details", "ground_details"}));
        QCOMPARE(file_bytes(grounds_), before);
    }

    void deleting_ground_five_of_eight_moves_the_later_ones_down() {
        write_grounds(grounds_, 8);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) { press(w, "Command4"); });
            press(list, "Command1_6");
            QCOMPARE(visible_buttons(list), (ground_names(1, 4) + ground_names(6, 8)));
            QVERIFY(list.ground_button(9)->isHidden());
        });
        QVERIFY(script_->message_texts().isEmpty());
        QCOMPARE(record_bytes(grounds_, 1), padded(std::int16_t(7)));
        for (int r = 2; r <= 5; ++r) QCOMPARE(record_bytes(grounds_, r), before.mid((r - 1) * 1500, 1500));
        for (int r = 6; r <= 8; ++r) QCOMPARE(record_bytes(grounds_, r), before.mid(r * 1500, 1500));
        QCOMPARE(record_bytes(grounds_, 9), before.mid(8 * 1500, 1500));  // the old last record stays
    }

    void the_new_ground_window_writes_nothing_but_create() {
        write_grounds(grounds_, 3);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            // Delete on a ground not yet created drops it; Cancel and the
            // close box write nothing either.
            script_->next_window("ground_details", [](QDialog& w) {
                as<ground_details>(w).Combo1->setCurrentIndex(1);
                press(w, "Command4");
            });
            script_->next_window("ground_details", [](QDialog& w) { press(w, "Command2"); });
            script_->next_window("ground_details", [](QDialog& w) { w.reject(); });
            for (int i = 0; i < 3; ++i) press(list, "Command2");
            QCOMPARE(visible_buttons(list), ground_names(1, 3));
        });
        QCOMPARE(file_bytes(grounds_), before);
        QVERIFY(script_->message_texts().isEmpty());
    }

    void a_start_time_that_is_not_a_clock_number_is_refused() {
        write_grounds(grounds_, 2);
        const QByteArray before = file_bytes(grounds_);
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(g.Text1[6]->maxLength(), 4);
                for (const char* time : {"", "9:30", "-930"}) {
                    g.Text1[6]->setText(time);
                    press(g, "Command1");
                    QVERIFY(g.isVisible());
                }
                press(g, "Command2");
            });
            press(list, "Command1_2");
        });
        QCOMPARE(script_->message_texts().size(), 3);
        QVERIFY(script_->message_texts()[0].startsWith("Please enter the start time"));
        QCOMPARE(script_->log.back().title, QString("Error.."));
        QCOMPARE(file_bytes(grounds_), before);
    }

    void a_home_team_no_longer_listed_is_kept_when_saving() {
        QVERIFY(db::create_ground(fs_path(grounds_), 0, make_ground("Old Oval", "Atlantis", 1000)).ok());
        in_ground_list([&](ground_list& list) {
            script_->next_window("ground_details", [](QDialog& w) {
                auto& g = as<ground_details>(w);
                QCOMPARE(list_entries(*g.Combo1), (QStringList{"India", "Kenya", "Neutral", "Atlantis"}));
                QCOMPARE(g.Combo1->currentText(), QString("Atlantis"));
                g.Text1[0]->setText("New Oval");
                press(g, "Command1");
            });
            press(list, "Command1_2");
        });
        QCOMPARE(ground_on_file(grounds_, 1), make_ground("New Oval", "Atlantis", 1000));
    }

    void sixty_grounds_take_no_more() {
        write_grounds(grounds_, 60);
        in_ground_list([&](ground_list& list) {
            press(list, "Command3");
            QCOMPARE(visible_buttons(list), ground_names(31, 60));
            press(list, "Command2");
        });
        QCOMPARE(script_->message_texts(), QStringList{"No more grounds can be added: the editor lists 60 grounds."});
        QCOMPARE(script_->window_names(), QStringList{"ground_list"});
    }

    void the_grounds_file_sits_beside_any_teams_file() {
        const QString dat = dir_->path() + "/league.dat";
        open_file(dat);
        in_ground_list([&](ground_list& list) {
            QCOMPARE(list.windowTitle(), "Ground Editor ( " + dir_->path() + "/leaguegrd )");
        });
        QVERIFY(!QFile::exists(dir_->path() + "/leaguegrd"));  // not made by listing
        QVERIFY(QFile::exists(dat));
    }

    // A grounds file that cannot be written still lists; a new ground that
    // cannot be written is reported as such, its window stays open with what
    // was typed, and the file keeps its count and length.
    void a_grounds_file_that_cannot_be_written_lists_and_keeps_the_new_ground() {
        write_grounds(grounds_, 3);
        const QByteArray before = file_bytes(grounds_);
        for (const bool read_only : {false, true}) {
            std::optional<bail::testing::unwritable_file> locked;
            if (read_only) {
                locked.emplace(fs_path(grounds_));
                if (!locked->made()) continue;
            } else {
                bail::set_write_fault_hook(full_disk);
            }
            in_ground_list([&](ground_list& list) {
                QCOMPARE(visible_buttons(list), ground_names(1, 3));
                script_->next_window("ground_details", [&](QDialog& w) {
                    auto& g = as<ground_details>(w);
                    g.Text1[0]->setText("Eden");
                    g.Text1[6]->setText("930");
                    g.Combo1->setCurrentIndex(0);
                    press(g, "Command3");
                    QVERIFY(g.isVisible());
                    QCOMPARE(g.Text1[0]->text(), QString("Eden"));
                    press(g, "Command2");
                });
                press(list, "Command2");
                QCOMPARE(visible_buttons(list), ground_names(1, 3));
            });
            bail::set_write_fault_hook(nullptr);
            const QStringList messages = script_->message_texts();
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].startsWith("The grounds file could not be written.\n"), qPrintable(messages[0]));
            QCOMPARE(file_bytes(grounds_), before);
            QCOMPARE(main_->state().ground_count, 3);
            script_->clear();
        }
    }

    void a_grounds_file_that_cannot_be_read_is_reported_and_not_shown() {
        QFile f(grounds_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("ffff"));  // a count of -1
        f.close();
        press(*main_, "Command6");
        QCOMPARE(script_->window_names(), QStringList{});
        QCOMPARE(script_->message_texts().size(), 1);
        QVERIFY(script_->message_texts()[0].startsWith("The grounds file could not be read."));
    }
};

QTEST_MAIN(ground_list_test)
#include "ground_list_test.moc"
