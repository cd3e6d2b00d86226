// The start-up menu through its real window: panels, highlighting, the
// windows its items open (recorded through the modal hook) with the lists
// they hand to the record windows, the settings read at load, and Exit.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "tests/support/odd_node.h"
#include "core/settings/settings.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/common/modal.h"
#include "ui/frontend/start_menu.h"

using namespace bail::ui;
using bail::test::modal_script;
namespace settings = bail::settings;
namespace records = bail::records;

namespace {

// The file is created or truncated, so an empty byte array leaves an empty file.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// These names are indexed by the menu_window value in connect_stand_ins, so their order must
// follow that enum from 0 up to menu_window_count.
const char* const window_names[] = {"match_setup_window", "series_window",  "tri_series_window",
                                     "world_cup_window",   "player_profiles", "team_records",
                                     "world_rankings",     "century_makers",  "record_partnerships"};
// These three record windows are the ones that receive a list when they are opened.
const char* const list_window_names[] = {"total_records", "individual_records", "career_lists"};

// Only highest is checked by name; every other totals_list value maps to "lowest".
QString list_name(records::totals_list list) { return list == records::totals_list::highest ? "highest" : "lowest"; }
QString list_name(records::individual_list list) {
    return list == records::individual_list::highest_scores ? "highest_scores" : "best_bowling";
}
// The strings match the names expected in the test tables; a value outside the switch falls
// through to an empty string.
QString list_name(records::career_list list) {
    using enum records::career_list;
    switch (list) {
        case highest_averages: return "highest_averages";
        case most_runs: return "most_runs";
        case highest_strike_rates: return "highest_strike_rates";
        case fifty_plus_innings: return "fifty_plus_innings";
        case most_wickets: return "most_wickets";
        case best_economy: return "best_economy";
        case best_bowling_average: return "best_bowling_average";
        case team_batting: return "team_batting";
        case team_bowling: return "team_bowling";
    }
    return {};
}

}  // namespace

class start_menu_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // One settings object is passed to every menu; tests read it after load_settings to see which
    // paths the menu stored.
    settings::game_settings game_;
    QStringList lists_;  // the list each record window was handed, in order

    // The temporary directory itself serves as the teams folder.
    QString teams() const { return dir_->path(); }

    // A stand-in for each window the menu opens (each is tested on its own):
    // a dialog named after it, opened modally with the menu as owner, as the
    // real window is.
    static bool open_stand_in(const QString& name, QWidget& owner) {
        QDialog window;
        window.setObjectName(name);
        run_modal(window, &owner);
        return true;
    }
    void connect_stand_ins(start_menu& menu) {
        // The cast assumes that the menu_window values run from 0 to menu_window_count - 1, in the
        // same order as window_names.
        for (int i = 0; i < menu_window_count; ++i) {
            const QString name = window_names[i];
            menu.set_opener(static_cast<menu_window>(i), [name](QWidget& owner) { return open_stand_in(name, owner); });
        }
        // Each record opener appends its list before the window opens, so lists_ follows the order
        // in which windows were opened.
        menu.set_totals_opener([this](QWidget& owner, records::totals_list list) {
            lists_ << list_name(list);
            return open_stand_in("total_records", owner);
        });
        menu.set_individual_opener([this](QWidget& owner, records::individual_list list) {
            lists_ << list_name(list);
            return open_stand_in("individual_records", owner);
        });
        menu.set_career_opener([this](QWidget& owner, records::career_list list) {
            lists_ << list_name(list);
            return open_stand_in("career_lists", owner);
        });
    }

private slots:
    void init() {
        // init runs before every test, and replacing the pointer deletes the previous temporary
        // directory along with its files.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // An empty .team and .grd pair is enough for the database "world" to be listed and found.
        write_file(teams() + "/world.team", "");
        write_file(teams() + "/world.grd", "");
        // The file holds five CRLF-separated lines: an empty first line, the database name, two
        // colour strings and a font name.
        write_file(teams() + "/options.mc", "\r\nworld\r\n00FF00\r\n000000\r\nArial\r\n");
        // The settings are reset, because one test's load_settings would otherwise leave paths
        // behind for the next test.
        game_ = settings::game_settings{};
        game_.teams_folder = teams().toStdString();
        lists_.clear();
    }

    void panels_and_items_stand_where_the_tables_put_them() {
        start_menu menu(game_);
        QCOMPARE(menu.size(), QSize(800, 600));
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(menu.windowTitle(), QString("Bailmoor"));
        // Every panel starts at x 64 with width 185 and ends at y 537 (424 + 113, 456 + 81 and so
        // on), so the panels grow upward from a shared bottom edge.
        QCOMPARE(menu.panel(menu_panel::main)->geometry(), QRect(64, 424, 185, 113));
        QCOMPARE(menu.panel(menu_panel::start_game)->geometry(), QRect(64, 456, 185, 81));
        QCOMPARE(menu.panel(menu_panel::other_records)->geometry(), QRect(64, 472, 185, 65));
        QCOMPARE(menu.panel(menu_panel::batting_stats)->geometry(), QRect(64, 360, 185, 177));
        QCOMPARE(menu.panel(menu_panel::bowling_stats)->geometry(), QRect(64, 440, 185, 97));
        QCOMPARE(menu.item(menu_entry::exit)->text(), QString("Exit"));
        // Item geometry is relative to its panel: Exit covers rows 96 to 112, the last row of the
        // 113-high main panel.
        QCOMPARE(menu.item(menu_entry::exit)->geometry(), QRect(0, 96, 185, 17));
        QCOMPARE(menu.item(menu_entry::batting_stats_back)->parentWidget(), menu.panel(menu_panel::batting_stats));
        QCOMPARE(menu.item(menu_entry::batting_stats_back)->geometry(), QRect(0, 160, 185, 17));
        QCOMPARE(menu.item(menu_entry::fifty_plus_innings)->text(), QString("% Innings 50 or More"));
        QCOMPARE(menu.item(menu_entry::fifty_plus_innings)->parentWidget(), menu.panel(menu_panel::batting_stats));
        QCOMPARE(menu.banner()->pixmap().size(), QSize(152, 49));
        // The banner is built but starts hidden.
        QVERIFY(!menu.banner()->isVisibleTo(&menu));
        QCOMPARE(menu.visible_panel(), menu.panel(menu_panel::main));
        // Each panel is covered by its items: the last item's bottom border
        // is the panel's bottom edge.
        for (QWidget* panel : {menu.panel(menu_panel::main), menu.panel(menu_panel::start_game), menu.panel(menu_panel::other_records), menu.panel(menu_panel::batting_stats), menu.panel(menu_panel::bowling_stats)}) {
            int bottom = 0;
            // QRect::bottom is top + height - 1; for Exit that gives 96 + 17 - 1 = 112, which is
            // the main panel's height minus one.
            for (auto* item : panel->findChildren<menu_item*>()) bottom = std::max(bottom, item->geometry().bottom());
            QCOMPARE(bottom, panel->height() - 1);
        }
    }

    void highlight_follows_the_mouse_within_a_panel() {
        start_menu menu(game_);
        menu.show();
        QTest::mouseMove(menu.item(menu_entry::start_game));  // "Start Game"
        QVERIFY(menu.item(menu_entry::start_game)->highlighted());
        // A highlighted item fills its background, and clearing the highlight turns this fill off
        // again (checked below).
        QVERIFY(menu.item(menu_entry::start_game)->autoFillBackground());
        QTest::mouseMove(menu.item(menu_entry::credits));  // "Credits"
        QVERIFY(!menu.item(menu_entry::start_game)->highlighted());
        QVERIFY(menu.item(menu_entry::credits)->highlighted());
        // The point (600, 60) lies on the background picture, away from every panel, and moving
        // there clears the highlight.
        QTest::mouseMove(&menu, QPoint(600, 60));  // the background picture
        QVERIFY(!menu.item(menu_entry::credits)->highlighted());
        QVERIFY(!menu.item(menu_entry::credits)->autoFillBackground());
    }

    void highlight_stays_while_its_panel_is_hidden() {
        start_menu menu(game_);
        menu.show();
        QTest::mouseMove(menu.item(menu_entry::batting_stats));  // "Batting Stats"
        // The click swaps the main panel for the batting panel, yet the clicked item stays lit on
        // its now hidden panel.
        QTest::mouseClick(menu.item(menu_entry::batting_stats), Qt::LeftButton);
        QCOMPARE(menu.visible_panel(), menu.panel(menu_panel::batting_stats));
        QVERIFY(menu.item(menu_entry::batting_stats)->highlighted());
        // Items of other panels are not touched by moves on this one.
        QTest::mouseMove(menu.item(menu_entry::highest_totals));
        QTest::mouseMove(menu.item(menu_entry::batting_stats_back));
        QVERIFY(!menu.item(menu_entry::highest_totals)->highlighted());
        QVERIFY(menu.item(menu_entry::batting_stats)->highlighted());
        QTest::mouseClick(menu.item(menu_entry::batting_stats_back), Qt::LeftButton);
        QCOMPARE(menu.visible_panel(), menu.panel(menu_panel::main));
        QVERIFY(menu.item(menu_entry::batting_stats)->highlighted());
        QVERIFY(menu.item(menu_entry::batting_stats_back)->highlighted());  // still lit on the hidden sub-panel
        // A move over the main panel clears only that panel's items; the back item on the hidden
        // panel stays lit.
        QTest::mouseMove(menu.item(menu_entry::bowling_stats));
        QVERIFY(!menu.item(menu_entry::batting_stats)->highlighted());
        QVERIFY(menu.item(menu_entry::batting_stats_back)->highlighted());
        // Moving onto the background clears lit items on both the visible panel and the hidden
        // one.
        QTest::mouseMove(&menu, QPoint(700, 300));
        QVERIFY(!menu.item(menu_entry::batting_stats_back)->highlighted());
        QVERIFY(!menu.item(menu_entry::bowling_stats)->highlighted());
    }

    void panel_switching() {
        start_menu menu(game_);
        menu.show();
        // Each case holds a top-level item, the sub-panel it shows and the back item that returns
        // to the main panel.
        struct Case {
            menu_entry item;
            menu_panel sub_panel;
            menu_entry back_item;
        };
        for (const Case& c : {Case{menu_entry::start_game, menu_panel::start_game, menu_entry::start_game_back},
                              Case{menu_entry::other_records, menu_panel::other_records, menu_entry::other_records_back},
                              Case{menu_entry::batting_stats, menu_panel::batting_stats, menu_entry::batting_stats_back},
                              Case{menu_entry::bowling_stats, menu_panel::bowling_stats, menu_entry::bowling_stats_back}}) {
            QTest::mouseClick(menu.item(c.item), Qt::LeftButton);
            QCOMPARE(menu.visible_panel(), menu.panel(c.sub_panel));
            // Only one panel is visible at a time: showing a sub-panel hides the main one, and
            // Back does the reverse.
            QVERIFY(!menu.panel(menu_panel::main)->isVisible());
            QTest::mouseClick(menu.item(c.back_item), Qt::LeftButton);
            QCOMPARE(menu.visible_panel(), menu.panel(menu_panel::main));
            QVERIFY(!menu.panel(c.sub_panel)->isVisible());
        }
    }

    void leaves_open_their_windows_with_their_lists() {
        modal_script script;
        start_menu menu(game_);
        connect_stand_ins(menu);
        // Loading the valid options.mc from init gives the menu its database paths; without them
        // the items open the configuration window instead.
        menu.load_settings();
        menu.show();
        for (const char* name : window_names)
            script.on_window(name, [&](QDialog& w) {
                // Each window must be opened with the menu as its parent, as a modal child.
                QCOMPARE(w.parentWidget(), &menu);
                w.accept();
            });
        for (const char* name : list_window_names)
            script.on_window(name, [&](QDialog& w) {
                QCOMPARE(w.parentWidget(), &menu);
                w.accept();
            });
        struct Case {
            menu_entry item;
            const char* window;
            const char* list;  // empty for a window without lists
        };
        const Case cases[] = {
            {menu_entry::new_match, "match_setup_window", ""},
            {menu_entry::new_series, "series_window", ""},
            {menu_entry::tri_series, "tri_series_window", ""},
            {menu_entry::world_cup, "world_cup_window", ""},
            {menu_entry::player_profiles, "player_profiles", ""},
            {menu_entry::team_records, "team_records", ""},
            {menu_entry::world_rankings, "world_rankings", ""},
            {menu_entry::highest_totals, "total_records", "highest"},
            {menu_entry::lowest_totals, "total_records", "lowest"},
            {menu_entry::highest_individual_scores, "individual_records", "highest_scores"},
            {menu_entry::most_runs_scored, "career_lists", "most_runs"},
            {menu_entry::highest_averages, "career_lists", "highest_averages"},
            {menu_entry::fifty_plus_innings, "career_lists", "fifty_plus_innings"},
            {menu_entry::top_century_makers, "century_makers", ""},
            {menu_entry::highest_strike_rates, "career_lists", "highest_strike_rates"},
            {menu_entry::record_partnerships, "record_partnerships", ""},
            {menu_entry::most_wickets, "career_lists", "most_wickets"},
            {menu_entry::best_bowling_averages, "career_lists", "best_bowling_average"},
            {menu_entry::best_economy_rates, "career_lists", "best_economy"},
            {menu_entry::best_bowling_analysis, "individual_records", "best_bowling"},
        };
        for (const Case& c : cases) {
            script.clear();
            lists_.clear();
            // choose triggers an item directly, without mouse clicks or switching panels.
            menu.choose(c.item);
            // Each item opens exactly one window.
            QCOMPARE(script.window_names(), QStringList{c.window});
            // An empty list string is tested by its first character and means that no list was
            // handed over.
            QCOMPARE(lists_, *c.list ? QStringList{c.list} : QStringList());
        }
    }

    void batting_chain_opens_nine_windows_in_order() {
        modal_script script;
        start_menu menu(game_);
        connect_stand_ins(menu);
        menu.load_settings();
        menu.show();
        for (const char* name : window_names) script.on_window(name, [](QDialog& w) { w.accept(); });
        for (const char* name : list_window_names) script.on_window(name, [](QDialog& w) { w.accept(); });
        QTest::mouseClick(menu.item(menu_entry::batting_stats), Qt::LeftButton);
        QTest::mouseClick(menu.item(menu_entry::all_batting_stats), Qt::LeftButton);  // "All Batting Stats"
        // All Batting Stats opens nine windows in this fixed order; century_makers and
        // record_partnerships take no list, so seven lists are recorded.
        QCOMPARE(script.window_names(),
                 (QStringList{"total_records", "total_records", "individual_records", "career_lists", "career_lists", "career_lists", "career_lists",
                              "century_makers", "record_partnerships"}));
        QCOMPARE(lists_, (QStringList{"highest", "lowest", "highest_scores", "most_runs", "highest_averages",
                                      "highest_strike_rates", "fifty_plus_innings"}));

        script.clear();
        lists_.clear();
        // choose reaches a bowling item even while the batting panel is the one shown.
        menu.choose(menu_entry::all_bowling_stats);  // "All Bowling Stats"
        QCOMPARE(script.window_names(), (QStringList{"career_lists", "career_lists", "career_lists", "individual_records"}));
        QCOMPARE(lists_, (QStringList{"most_wickets", "best_bowling_average", "best_economy", "best_bowling"}));
    }

    void readable_settings_open_nothing_at_load() {
        modal_script script;
        start_menu menu(game_);
        menu.load_settings();
        // With readable settings, load opens no modal window and shows no message.
        QVERIFY(script.log.empty());
        QVERIFY(game_.has_paths());
        // The team path is the teams folder joined with the database name and ".team".
        QCOMPARE(QString::fromStdString(game_.paths.team_path.string()), teams() + "/world.team");
    }

    void four_line_settings_open_the_configuration_window_with_what_was_read() {
        // This file has only four lines, with no font line, and its first line is "/tmp".
        write_file(teams() + "/options.mc", "/tmp\r\nworld\r\nFF8000\r\n0000FF\r\n");
        modal_script script;
        start_menu menu(game_);
        QString shown_database;
        script.on_window("configuration_window", [&](QDialog& w) {
            shown_database = bail::test::child<QComboBox>(w, "database_list")->currentText();
            w.reject();  // closed without OK
        });
        menu.load_settings();
        QCOMPARE(script.window_names(), QStringList{"configuration_window"});
        // The configuration window is opened with the menu as its owner.
        QCOMPARE(script.log[0].owner, &menu);
        QCOMPARE(shown_database, QString("world"));
        // The fourth line read from the file is kept as html_back_colour even though the window
        // was closed without OK.
        QCOMPARE(game_.values.html_back_colour, std::string("0000FF"));
        // Closing without OK leaves the menu with no database paths.
        QVERIFY(!game_.has_paths());
    }

    // Nothing read without end and nothing waited on: a link to a device,
    // a named pipe or an endless first line is an unreadable settings file.
    // (The alarm ends the test program, failing it, should the load wait.)
    void settings_that_cannot_end_open_the_configuration_window() {
        // The path is kept as a std::string for std::filesystem and mkfifo.
        const std::string options = (teams() + "/options.mc").toStdString();
        const std::vector<std::function<void()>> spoil = {
            [&] {  // a link to a device (or a named pipe) made beside it
                // Any node left by an earlier iteration is removed first; create_symlink and the
                // node maker fail if the path is taken.
                std::filesystem::remove(options + ".node");
                // The test fails here if no device or pipe node could be made.
                QVERIFY(bail::testing::make_odd_node(options + ".node") != bail::testing::odd_node::none);
                std::filesystem::create_symlink(options + ".node", options);
            },
            [&] { QCOMPARE(::mkfifo(options.c_str(), 0600), 0); },
            [&] { write_file(teams() + "/options.mc", QByteArray(1 << 20, 'x') + "\r\nworld\r\nFF8000\r\n0000FF\r\nArial\r\n"); },
        };
        // Each spoiler builds a different unreadable options.mc, and every iteration gets its own
        // script and menu.
        for (const auto& make : spoil) {
            // The previous iteration's link, pipe or file is removed, because mkfifo fails on an
            // existing path.
            std::filesystem::remove(options);
            make();
            // Paths are cleared so the has_paths check reflects only this iteration's load.
            game_.paths = {};
            modal_script script;
            script.on_window("configuration_window", [](QDialog& w) { w.reject(); });
            start_menu menu(game_);
            ::alarm(20);
            menu.load_settings();
            ::alarm(0);
            // The 20-second alarm was already cancelled above, so no signal is left pending for
            // the next iteration.
            QCOMPARE(script.window_names(), QStringList{"configuration_window"});
            QVERIFY(!game_.has_paths());
        }
    }

    void no_settings_file_then_ok_lets_new_match_find_the_database() {
        QFile::remove(teams() + "/options.mc");
        modal_script script;
        start_menu menu(game_);
        connect_stand_ins(menu);
        script.on_window("configuration_window", [](QDialog& w) {
            bail::test::child<QComboBox>(w, "database_list")->setCurrentText("world");
            // Pressing OK with "world" chosen writes a new options.mc and gives the menu its
            // paths, as checked below.
            bail::test::press(w, "ok_button");
        });
        script.on_window("match_setup_window", [](QDialog& w) { w.accept(); });
        menu.load_settings();
        QVERIFY(QFile::exists(teams() + "/options.mc"));
        QVERIFY(game_.has_paths());
        menu.show();
        // Now that paths exist, New Match opens its window instead of the configuration window.
        menu.choose(menu_entry::new_match);
        QCOMPARE(script.window_names(), (QStringList{"configuration_window", "match_setup_window"}));
    }

    void settings_naming_a_missing_database_ask_for_another_after_saying_so() {
        // The file names "gone", which has no .team or .grd in the folder.
        write_file(teams() + "/options.mc", "\r\ngone\r\n00FF00\r\n000000\r\nArial\r\n");
        modal_script script;
        start_menu menu(game_);
        connect_stand_ins(menu);
        QStringList listed;
        script.on_window("configuration_window", [&](QDialog& w) {
            // The database list is read before the window is rejected, to see which databases are
            // offered.
            listed = bail::test::items(bail::test::child<QComboBox>(w, "database_list"));
            w.reject();  // closed without OK
        });
        menu.load_settings();
        // First the message naming the database, then the configuration window.
        QCOMPARE(script.log.size(), std::size_t{2});
        QCOMPARE(script.log[0].what, modal_script::kind::message);
        // The message text names the missing database in double quotes.
        QVERIFY2(script.log[0].name.contains("\"gone\""), qPrintable(script.log[0].name));
        QCOMPARE(script.log[0].owner, &menu);
        QCOMPARE(script.log[1].name, QString("configuration_window"));
        // Only databases that have files in the folder are offered, so "gone" is not listed.
        QCOMPARE(listed, QStringList{"world"});
        QVERIFY(!game_.has_paths());
        // Nothing reads the missing database, so nothing creates it: the
        // items ask for a database instead.
        script.clear();
        menu.choose(menu_entry::new_match);
        QCOMPARE(script.window_names(), QStringList{"configuration_window"});
        // Neither the .team nor the .grd file for "gone" may appear after the item is chosen.
        QVERIFY(!QFile::exists(teams() + "/gone.team"));
        QVERIFY(!QFile::exists(teams() + "/gone.grd"));
    }

    void first_start_configuration_window_is_centred_on_the_screen() {
        QFile::remove(teams() + "/options.mc");
        modal_script script;
        start_menu menu(game_);
        // The window system may put a window that is not shown yet anywhere.
        menu.move(200, 150);
        QRect shown;
        script.on_window("configuration_window", [&](QDialog& w) {
            shown = w.frameGeometry();
            w.reject();
        });
        menu.load_settings();
        // The menu is still hidden while the configuration window is up on first start.
        QVERIFY(!menu.isVisible());
        const QRect screen = menu.screen()->availableGeometry();
        // A tolerance of two pixels allows for rounding when the centres of odd-sized rectangles
        // are compared.
        QVERIFY2((shown.center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QString("at %1,%2").arg(shown.x()).arg(shown.y())));
    }

    void without_database_paths_the_items_open_the_configuration_window() {
        QFile::remove(teams() + "/options.mc");
        modal_script script;
        start_menu menu(game_);
        connect_stand_ins(menu);
        menu.load_settings();  // closed without OK: no answer for configuration_window
        QVERIFY(!game_.has_paths());
        script.clear();
        menu.choose(menu_entry::new_match);
        // A record item also opens the configuration window, and its list opener is never reached
        // (lists_ stays empty).
        menu.choose(menu_entry::highest_totals);
        menu.choose(menu_entry::all_batting_stats);
        QCOMPARE(script.window_names(), (QStringList{"configuration_window", "configuration_window", "configuration_window"}));
        QVERIFY(lists_.isEmpty());
        // Configurations and Credits need no database.
        script.clear();
        menu.choose(menu_entry::credits);
        // Credits opens with no database paths, and the script still records its window name.
        QCOMPARE(script.window_names(), QStringList{"credits_window"});
    }

    void exit_right_after_start_ends_the_program_quietly() {
        modal_script script;
        start_menu menu(game_);
        menu.load_settings();
        menu.show();
        QStringList calls;
        // Exit calls the closers in the order they were added, and then the end-program callback.
        menu.add_exit_closer([&] { calls << "match_setup_window"; });
        menu.add_exit_closer([&] { calls << "team_selection"; });
        menu.set_end_program([&] { calls << "end"; });
        QTest::mouseClick(menu.item(menu_entry::exit), Qt::LeftButton);
        QCOMPARE(calls, (QStringList{"match_setup_window", "team_selection", "end"}));
        // Exit asks for no confirmation: no modal window or message is logged.
        QVERIFY(script.log.empty());
    }

    void items_without_a_window_yet_open_nothing() {
        modal_script script;
        start_menu menu(game_);
        menu.load_settings();
        menu.choose(menu_entry::new_match);
        menu.choose(menu_entry::all_batting_stats);
        QVERIFY(script.log.empty());
    }

    void picture_of_the_menu() {
        start_menu menu(game_);
        menu.show();
        QTest::mouseMove(menu.item(menu_entry::start_game));
        // The shot is taken while Start Game is lit on the main panel, before any switch to a
        // sub-panel.
        const QPixmap shot = menu.grab();
        QCOMPARE(shot.size(), QSize(800, 600));
        const QByteArray folder = qgetenv("BAIL_SNAPSHOT_DIR");
        if (!folder.isEmpty()) {
            shot.save(QString(folder) + "/start_menu.png");
            // The batting panel is shown only when pictures are being saved.
            menu.choose(menu_entry::batting_stats);
            QTest::mouseMove(menu.item(menu_entry::highest_individual_scores));
            menu.grab().save(QString(folder) + "/opening_batting.png");
        }
    }
};

QTEST_MAIN(start_menu_test)
#include "start_menu_test.moc"
