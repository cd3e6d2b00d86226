// The start-up menu through its real window: panels, highlighting, the
// windows its items open (recorded through the modal hook) and the
// record-list mode they leave, the settings read at load, and Exit.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/settings/settings.h"
#include "support/modal_script.h"
#include "ui/common/modal.h"
#include "ui/frontend/start_menu.h"

using namespace bail::ui;
using bail::test::modal_script;
namespace settings = bail::settings;

namespace {

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const char* const window_names[] = {"match_setup_window", "series_window", "tri_series_window",   "world_cup_window",    "player_profiles",   "team_records",
                                     "world_rankings", "total_records", "individual_records", "career_lists", "century_makers", "record_partnerships"};

}  // namespace

class start_menu_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    settings::game_settings game_;
    std::int16_t record_mode_ = 0;

    QString teams() const { return dir_->path(); }

    // A stand-in for each window that later parts of the game build: a
    // dialog named after it, opened the way those windows will be.
    void connect_stand_ins(start_menu& menu) {
        for (int i = 0; i < menu_window_count; ++i) {
            const QString name = window_names[i];
            menu.set_opener(static_cast<menu_window>(i), [name](QWidget& owner) {
                QDialog window;
                window.setObjectName(name);
                run_modal(window, &owner);
            });
        }
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        write_file(teams() + "/world.team", "");
        write_file(teams() + "/world.grd", "");
        write_file(teams() + "/options.mc", "\r\nworld\r\n00FF00\r\n000000\r\nArial\r\n");
        game_ = settings::game_settings{};
        game_.teams_folder = teams().toStdString();
        record_mode_ = 0;
    }

    void panels_and_items_stand_where_the_tables_put_them() {
        start_menu menu(game_, record_mode_);
        QCOMPARE(menu.size(), QSize(800, 600));
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(menu.windowTitle(), QString("Bailmoor"));
        QCOMPARE(menu.Picture2->geometry(), QRect(64, 424, 185, 113));
        QCOMPARE(menu.Picture1[0]->geometry(), QRect(64, 456, 185, 81));
        QCOMPARE(menu.Picture1[1]->geometry(), QRect(64, 472, 185, 65));
        QCOMPARE(menu.Picture1[2]->geometry(), QRect(64, 360, 185, 177));
        QCOMPARE(menu.Picture1[3]->geometry(), QRect(64, 440, 185, 97));
        QCOMPARE(menu.Label[6]->text(), QString("Exit"));
        QCOMPARE(menu.Label[6]->geometry(), QRect(0, 96, 185, 17));
        QCOMPARE(menu.back[2]->parentWidget(), menu.Picture1[2]);
        QCOMPARE(menu.back[2]->geometry(), QRect(0, 160, 185, 17));
        QCOMPARE(menu.Label[17]->text(), QString("% Innings 50 or More"));
        QCOMPARE(menu.Label[17]->parentWidget(), menu.Picture1[2]);
        QCOMPARE(menu.Image1->pixmap().size(), QSize(152, 49));
        QVERIFY(!menu.Image1->isVisibleTo(&menu));
        QCOMPARE(menu.visible_panel(), menu.Picture2);
        // Each panel is covered by its items: the last item's bottom border
        // is the panel's bottom edge.
        for (QWidget* panel : {menu.Picture2, menu.Picture1[0], menu.Picture1[1], menu.Picture1[2], menu.Picture1[3]}) {
            int bottom = 0;
            for (auto* item : panel->findChildren<menu_item*>()) bottom = std::max(bottom, item->geometry().bottom());
            QCOMPARE(bottom, panel->height() - 1);
        }
    }

    void highlight_follows_the_mouse_within_a_panel() {
        start_menu menu(game_, record_mode_);
        menu.show();
        QTest::mouseMove(menu.Label[0]);  // "Start Game"
        QVERIFY(menu.Label[0]->highlighted());
        QVERIFY(menu.Label[0]->autoFillBackground());
        QTest::mouseMove(menu.Label[5]);  // "Credits"
        QVERIFY(!menu.Label[0]->highlighted());
        QVERIFY(menu.Label[5]->highlighted());
        QTest::mouseMove(&menu, QPoint(600, 60));  // the background picture
        QVERIFY(!menu.Label[5]->highlighted());
        QVERIFY(!menu.Label[5]->autoFillBackground());
    }

    void highlight_stays_while_its_panel_is_hidden() {
        start_menu menu(game_, record_mode_);
        menu.show();
        QTest::mouseMove(menu.Label[1]);  // "Batting Stats"
        QTest::mouseClick(menu.Label[1], Qt::LeftButton);
        QCOMPARE(menu.visible_panel(), menu.Picture1[2]);
        QVERIFY(menu.Label[1]->highlighted());
        // Items of other panels are not touched by moves on this one.
        QTest::mouseMove(menu.Label[12]);
        QTest::mouseMove(menu.back[2]);
        QVERIFY(!menu.Label[12]->highlighted());
        QVERIFY(menu.Label[1]->highlighted());
        QTest::mouseClick(menu.back[2], Qt::LeftButton);
        QCOMPARE(menu.visible_panel(), menu.Picture2);
        QVERIFY(menu.Label[1]->highlighted());
        QVERIFY(menu.back[2]->highlighted());  // still lit on the hidden sub-panel
        QTest::mouseMove(menu.Label[2]);
        QVERIFY(!menu.Label[1]->highlighted());
        QVERIFY(menu.back[2]->highlighted());
        QTest::mouseMove(&menu, QPoint(700, 300));
        QVERIFY(!menu.back[2]->highlighted());
        QVERIFY(!menu.Label[2]->highlighted());
    }

    void panel_switching() {
        start_menu menu(game_, record_mode_);
        menu.show();
        struct Case {
            int item;       // index into Label
            int sub_panel;  // index into Picture1
            int back_item;  // index into back
        };
        for (const Case& c : {Case{0, 0, 0}, Case{3, 1, 1}, Case{1, 2, 2}, Case{2, 3, 3}}) {
            QTest::mouseClick(menu.Label[c.item], Qt::LeftButton);
            QCOMPARE(menu.visible_panel(), menu.Picture1[c.sub_panel]);
            QVERIFY(!menu.Picture2->isVisible());
            QTest::mouseClick(menu.back[c.back_item], Qt::LeftButton);
            QCOMPARE(menu.visible_panel(), menu.Picture2);
            QVERIFY(!menu.Picture1[c.sub_panel]->isVisible());
        }
    }

    void leaves_open_their_windows_with_their_record_mode() {
        modal_script script;
        start_menu menu(game_, record_mode_);
        connect_stand_ins(menu);
        menu.Form_Load();
        menu.show();
        QVector<int> modes;
        for (const char* name : window_names)
            script.on_window(name, [&](QDialog& w) {
                modes << record_mode_;
                QCOMPARE(w.parentWidget(), &menu);
                w.accept();
            });
        struct Case {
            void (start_menu::*click)();
            const char* window;
            int mode_after;
        };
        record_mode_ = 9;  // a value no item stores, to see "unchanged"
        const Case cases[] = {
            {&start_menu::Label8_Click, "match_setup_window", 9},     {&start_menu::Label9_Click, "series_window", 9},
            {&start_menu::Label10_Click, "tri_series_window", 9},    {&start_menu::Label11_Click, "world_cup_window", 9},
            {&start_menu::Label27_Click, "player_profiles", 9},      {&start_menu::Label28_Click, "team_records", 9},
            {&start_menu::Label29_Click, "world_rankings", 9},    {&start_menu::Label13_Click, "total_records", 1},
            {&start_menu::Label14_Click, "total_records", 0}, {&start_menu::Label15_Click, "individual_records", 1},
            {&start_menu::Label16_Click, "career_lists", 2},    {&start_menu::Label17_Click, "career_lists", 1},
            {&start_menu::Label18_Click, "career_lists", 4},    {&start_menu::Label19_Click, "century_makers", 4},
            {&start_menu::Label20_Click, "career_lists", 3},    {&start_menu::Label21_Click, "record_partnerships", 3},
            {&start_menu::Label23_Click, "career_lists", 5},    {&start_menu::Label24_Click, "career_lists", 7},
            {&start_menu::Label25_Click, "career_lists", 6},    {&start_menu::Label26_Click, "individual_records", 0},
        };
        for (const Case& c : cases) {
            script.clear();
            modes.clear();
            (menu.*c.click)();
            QCOMPARE(script.window_names(), QStringList{c.window});
            QCOMPARE(int(record_mode_), c.mode_after);
            QCOMPARE(modes, QVector<int>{c.mode_after});
        }
    }

    void batting_chain_opens_nine_windows_in_order() {
        modal_script script;
        start_menu menu(game_, record_mode_);
        connect_stand_ins(menu);
        menu.Form_Load();
        menu.show();
        QVector<int> modes;
        for (const char* name : window_names)
            script.on_window(name, [&](QDialog& w) {
                modes << record_mode_;
                w.accept();
            });
        QTest::mouseClick(menu.Label[1], Qt::LeftButton);
        QTest::mouseClick(menu.Label[11], Qt::LeftButton);  // "All Batting Stats"
        QCOMPARE(script.window_names(),
                 (QStringList{"total_records", "total_records", "individual_records", "career_lists", "career_lists", "career_lists", "career_lists",
                              "century_makers", "record_partnerships"}));
        QCOMPARE(modes, (QVector<int>{1, 0, 1, 2, 1, 3, 4, 4, 4}));
        QCOMPARE(int(record_mode_), 4);

        script.clear();
        modes.clear();
        menu.Label22_Click();  // "All Bowling Stats"
        QCOMPARE(script.window_names(), (QStringList{"career_lists", "career_lists", "career_lists", "individual_records"}));
        QCOMPARE(modes, (QVector<int>{5, 7, 6, 0}));
        QCOMPARE(int(record_mode_), 0);
    }

    void readable_settings_open_nothing_at_load() {
        modal_script script;
        start_menu menu(game_, record_mode_);
        menu.Form_Load();
        QVERIFY(script.log.empty());
        QVERIFY(game_.has_paths());
        QCOMPARE(QString::fromStdString(game_.paths.team_path.string()), teams() + "/world.team");
    }

    void four_line_settings_open_the_configuration_window_with_what_was_read() {
        write_file(teams() + "/options.mc", "/tmp\r\nworld\r\nFF8000\r\n0000FF\r\n");
        modal_script script;
        start_menu menu(game_, record_mode_);
        QString shown_database;
        script.on_window("configuration_window", [&](QDialog& w) {
            shown_database = bail::test::child<QComboBox>(w, "Combo1")->currentText();
            w.reject();  // closed without OK
        });
        menu.Form_Load();
        QCOMPARE(script.window_names(), QStringList{"configuration_window"});
        QCOMPARE(script.log[0].owner, &menu);
        QCOMPARE(shown_database, QString("world"));
        QCOMPARE(game_.values.html_back_colour, std::string("0000FF"));
        QVERIFY(!game_.has_paths());
    }

    void no_settings_file_then_ok_lets_new_match_find_the_database() {
        QFile::remove(teams() + "/options.mc");
        modal_script script;
        start_menu menu(game_, record_mode_);
        connect_stand_ins(menu);
        script.on_window("configuration_window", [](QDialog& w) {
            bail::test::child<QComboBox>(w, "Combo1")->setCurrentText("world");
            bail::test::press(w, "Command1");
        });
        script.on_window("match_setup_window", [](QDialog& w) { w.accept(); });
        menu.Form_Load();
        QVERIFY(QFile::exists(teams() + "/options.mc"));
        QVERIFY(game_.has_paths());
        menu.show();
        menu.Label8_Click();
        QCOMPARE(script.window_names(), (QStringList{"configuration_window", "match_setup_window"}));
    }

    void settings_naming_a_missing_database_ask_for_another_after_saying_so() {
        write_file(teams() + "/options.mc", "\r\ngone\r\n00FF00\r\n000000\r\nArial\r\n");
        modal_script script;
        start_menu menu(game_, record_mode_);
        connect_stand_ins(menu);
        QStringList listed;
        script.on_window("configuration_window", [&](QDialog& w) {
            auto* list = bail::test::child<QComboBox>(w, "Combo1");
            for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
            w.reject();  // closed without OK
        });
        menu.Form_Load();
        // First the message naming the database, then the configuration window.
        QCOMPARE(script.log.size(), std::size_t{2});
        QCOMPARE(script.log[0].what, modal_script::kind::message);
        QVERIFY2(script.log[0].name.contains("\"gone\""), qPrintable(script.log[0].name));
        QCOMPARE(script.log[0].owner, &menu);
        QCOMPARE(script.log[1].name, QString("configuration_window"));
        QCOMPARE(listed, QStringList{"world"});
        QVERIFY(!game_.has_paths());
        // Nothing reads the missing database, so nothing creates it: the
        // items ask for a database instead.
        script.clear();
        menu.Label8_Click();
        QCOMPARE(script.window_names(), QStringList{"configuration_window"});
        QVERIFY(!QFile::exists(teams() + "/gone.team"));
        QVERIFY(!QFile::exists(teams() + "/gone.grd"));
    }

    void first_start_configuration_window_is_centred_on_the_screen() {
        QFile::remove(teams() + "/options.mc");
        modal_script script;
        start_menu menu(game_, record_mode_);
        // The window system may put a window that is not shown yet anywhere.
        menu.move(200, 150);
        QRect shown;
        script.on_window("configuration_window", [&](QDialog& w) {
            shown = w.frameGeometry();
            w.reject();
        });
        menu.Form_Load();
        QVERIFY(!menu.isVisible());
        const QRect screen = menu.screen()->availableGeometry();
        QVERIFY2((shown.center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QString("at %1,%2").arg(shown.x()).arg(shown.y())));
    }

    void without_database_paths_the_items_open_the_configuration_window() {
        QFile::remove(teams() + "/options.mc");
        modal_script script;
        start_menu menu(game_, record_mode_);
        connect_stand_ins(menu);
        menu.Form_Load();  // closed without OK: no answer for configuration_window
        QVERIFY(!game_.has_paths());
        record_mode_ = 9;
        script.clear();
        menu.Label8_Click();
        menu.Label13_Click();
        menu.Label12_Click();
        QCOMPARE(script.window_names(), (QStringList{"configuration_window", "configuration_window", "configuration_window"}));
        QCOMPARE(int(record_mode_), 9);
        // Configurations and Credits need no database.
        script.clear();
        menu.Label6_Click();
        QCOMPARE(script.window_names(), QStringList{"credits_window"});
    }

    void exit_right_after_start_ends_the_program_quietly() {
        modal_script script;
        start_menu menu(game_, record_mode_);
        menu.Form_Load();
        menu.show();
        QStringList calls;
        menu.add_exit_closer([&] { calls << "match_setup_window"; });
        menu.add_exit_closer([&] { calls << "team_selection"; });
        menu.end_program = [&] { calls << "end"; };
        QTest::mouseClick(menu.Label[6], Qt::LeftButton);
        QCOMPARE(calls, (QStringList{"match_setup_window", "team_selection", "end"}));
        QVERIFY(script.log.empty());
    }

    void items_without_a_window_yet_open_nothing() {
        modal_script script;
        start_menu menu(game_, record_mode_);
        menu.Form_Load();
        menu.Label8_Click();
        menu.Label12_Click();
        QVERIFY(script.log.empty());
        QCOMPARE(int(record_mode_), 4);  // the chain still stores its modes
    }

    void picture_of_the_menu() {
        start_menu menu(game_, record_mode_);
        menu.show();
        QTest::mouseMove(menu.Label[0]);
        const QPixmap shot = menu.grab();
        QCOMPARE(shot.size(), QSize(800, 600));
        const QByteArray folder = qgetenv("BAIL_SNAPSHOT_DIR");
        if (!folder.isEmpty()) {
            shot.save(QString(folder) + "/start_menu.png");
            menu.Label2_Click();
            QTest::mouseMove(menu.Label[14]);
            menu.grab().save(QString(folder) + "/opening_batting.png");
        }
    }
};

QTEST_MAIN(start_menu_test)
#include "start_menu_test.moc"
