// The statistics windows that the scorecards open (bowling cards,
// partnerships, the runs-per-over graph, the worm graph) and the three ways
// of saving a report, on the small matches of the report tests.
#include <sys/stat.h>

#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/reports/writers.h"
#include "report_fixtures.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/common/geometry.h"
#include "ui/reports/bowling_cards.h"
#include "ui/reports/runs_per_over_graph.h"
#include "ui/reports/partnerships.h"
#include "ui/reports/report_saving.h"
#include "ui/reports/worm_graph.h"

using namespace bail;
using bail::test::modal_script;
using bail::test::press;

namespace {

std::string file_bytes(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QRect twips(int left, int top, int width, int height) { return ui::twips_rect(left, top, width, height); }

QString label_text(QDialog& w, const char* name) { return bail::test::child<QLabel>(w, name)->text(); }

// Line 0 (red, the side batting first) or 1 (blue) of the worm graph.
QLineSeries* worm_line(QDialog& w, int side) {
    return static_cast<QLineSeries*>(bail::test::child<QChartView>(w, "worm_chart")->chart()->series().at(side));
}

}  // namespace

class reports_windows_test : public QObject {
    Q_OBJECT

private slots:
    void bowlingCardsListTheSideInItsOrder() {
        const engine::match_state s = reports::testing::second_innings_in_play();
        modal_script script;
        script.on_window("bowling_cards", [](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Bowling Card"));
            QCOMPARE(label_text(w, "title"), QString("Bowling Figures"));
            QCOMPARE(label_text(w, "runs_per_over_heading"), QString("R.P.O"));
            // Line 9 (J Srinath): 36 balls, 30 runs.
            QCOMPARE(label_text(w, "name_9"), QString("J Srinath"));
            QCOMPARE(label_text(w, "overs_9"), QString("6.0"));
            QCOMPARE(label_text(w, "runs_9"), QString("30"));
            QCOMPARE(label_text(w, "runs_per_over_9"), QString("5"));
            // Line 1 has not bowled: only his name.
            QCOMPARE(label_text(w, "name_1"), QString("S Ganguly"));
            QCOMPARE(label_text(w, "overs_1"), QString());
            QCOMPARE(label_text(w, "runs_per_over_1"), QString());
            press(w, "ok_button");
        });
        script.on_window("first_innings_bowling_cards", [](QDialog& w) {
            QCOMPARE(label_text(w, "name_6"), QString("H Modi"));
            QCOMPARE(label_text(w, "overs_6"), QString("9.4"));
            QCOMPARE(label_text(w, "runs_per_over_6"), QString("4.86"));  // 47 / 58 * 6 = 4.862...
            QCOMPARE(label_text(w, "overs_2"), QString());  // a wide and no legal ball
            press(w, "ok_button");
        });
        QWidget owner;
        ui::show_bowling_card(&owner, s);
        ui::show_first_innings_bowling_card(&owner, s);
        QCOMPARE(script.window_names(), (QStringList{"bowling_cards", "first_innings_bowling_cards"}));
        QCOMPARE(script.log[0].owner, &owner);
        QVERIFY(script.log[0].answered && script.log[1].answered);
    }

    void partnershipsShowTheStandsAndWriteTheOvers() {
        engine::match_state s = reports::testing::second_innings_in_play();
        modal_script script;
        script.on_window("partnerships", [](QDialog& w) {
            auto cell = [&w](const char* name) { return bail::test::child<QLabel>(w, name); };
            QCOMPARE(w.windowTitle(), QString("Partnerships"));
            QCOMPARE(cell("batting_side")->text(), QString("Trinidad & Tobago"));
            QCOMPARE(cell("batsmen_1")->text(), QString("B <Lara>  &  D Ganga"));
            QCOMPARE(cell("stand_1")->text(), QString("51 (55)"));
            QCOMPARE(cell("overs_1")->text(), QString("9.1"));
            QVERIFY(!cell("batsmen_1")->isHidden() && !cell("score_1")->isHidden());
            // The stand still going: 64 - 51 from 72 - 55 balls.
            QCOMPARE(cell("batsmen_2")->text(), QString("B <Lara>  &  D Ramdin & Son"));
            QCOMPARE(cell("stand_2")->text(), QString("13*  (17)"));
            QVERIFY(!cell("batsmen_2")->isHidden());
            QVERIFY(cell("score_2")->isHidden() && cell("overs_2")->isHidden());
            // Wickets to come show only their numbers.
            QCOMPARE(cell("wicket_3")->text(), QString("3"));
            QVERIFY(cell("batsmen_3")->isHidden() && cell("stand_3")->isHidden());
            press(w, "ok_button");
        });
        script.on_window("first_innings_partnerships", [](QDialog& w) {
            QCOMPARE(label_text(w, "batting_side"), QString("India"));
            QCOMPARE(label_text(w, "score_10"), QString("201"));
            QCOMPARE(label_text(w, "overs_10"), QString("45.2"));
            press(w, "ok_button");
        });

        // Read-only: the window shows the same, the state keeps its texts.
        const engine::match_state& read_only = s;
        ui::show_partnerships(nullptr, read_only);
        QCOMPARE(s.fow[1].overs_text, std::string());

        ui::show_partnerships(nullptr, s);
        QCOMPARE(s.fow[1].overs_text, std::string("9.1"));
        QCOMPARE(s.fow[2].overs_text, std::string("0.0"));
        ui::show_first_innings_partnerships(nullptr, s);
        QCOMPARE(s.fow_1st[7].overs_text, std::string("40.0"));
        QCOMPARE(script.window_names(), (QStringList{"partnerships", "partnerships", "first_innings_partnerships"}));
    }

    void lineBreaksInStoredNamesShowAsBlanksOnCardsAndStands() {
        engine::match_state s = reports::testing::second_innings_in_play();
        s.batting_team_name = "Trinidad\r\n& Tobago";
        s.fow[1].batsman1 = "B\r\nLara";
        s.bowl_card[9].name = "J\nSrinath";
        modal_script script;
        QStringList seen;
        const auto look = [&seen](QDialog& w, std::initializer_list<const char*> names) {
            for (const char* name : names) {
                auto* label = bail::test::child<QLabel>(w, name);
                seen << label->text();
                QCOMPARE(bail::test::shown_lines(*label), 1);
            }
            press(w, "ok_button");
        };
        script.on_window("partnerships", [&](QDialog& w) { look(w, {"batting_side", "batsmen_1"}); });
        script.on_window("bowling_cards", [&](QDialog& w) { look(w, {"name_9"}); });
        ui::show_partnerships(nullptr, s);
        ui::show_bowling_card(nullptr, s);
        QCOMPARE(seen, (QStringList{"Trinidad  & Tobago", "B  Lara  &  D Ganga", "J Srinath"}));
    }

    void runsPerOverBarsMarkersAndRates() {
        engine::match_state s = reports::testing::first_innings_in_play();
        s.live_runs = 120;
        s.inns.balls = 120;
        ui::runs_per_over_graph g(s);
        auto shape = [](QWidget& w, const QString& name) {
            return bail::test::child<ui::graph_shape>(w, qPrintable(name));
        };
        auto rate_line = [](QWidget& w, const char* name) { return bail::test::child<ui::graph_line>(w, name); };
        QCOMPARE(g.windowTitle(), QString("Manhattan Graph"));
        QCOMPARE(bail::test::child<QLabel>(g, "upper_caption")->text(), QString("India   ( 120/2 )"));
        QCOMPARE(bail::test::child<QLabel>(g, "lower_caption")->text(), QString("Kenya   ( 0/0 )"));
        // Over 2 ("2", "0", "W", "0", "0", "1"): 3 runs and a marker.
        QVERIFY(!shape(g, "upper_bar_2")->isHidden());
        QCOMPARE(shape(g, "upper_bar_2")->geometry(), twips(1050, 3300 - 495, 195, 495));
        QVERIFY(!shape(g, "upper_wicket_2")->isHidden());
        QCOMPARE(shape(g, "upper_wicket_2")->geometry(), twips(1050, 3120, 195, 195));
        // Over 1: 5 runs and no wicket; over 4 was not bowled.
        QVERIFY(!shape(g, "upper_bar_1")->isHidden());
        QVERIFY(shape(g, "upper_wicket_1")->isHidden());
        QVERIFY(shape(g, "upper_bar_4")->isHidden() && shape(g, "upper_wicket_4")->isHidden());
        // 120 from 20 overs: the rate line at 3300 - 6 * 165.
        QCOMPARE(rate_line(g, "upper_rate_line")->y_twips(), 2310);
        QCOMPARE(rate_line(g, "lower_rate_line")->y_twips(), 6840);
        for (int k = 1; k <= 50; ++k) QVERIFY(shape(g, "lower_bar_" + QString::number(k))->isHidden());

        // In the chase the first innings is drawn below.
        const engine::match_state t = reports::testing::second_innings_in_play();
        ui::runs_per_over_graph h(t);
        QCOMPARE(bail::test::child<QLabel>(h, "lower_caption")->text(), QString("India   ( 201/10 )"));
        QVERIFY(!shape(h, "lower_bar_1")->isHidden());  // over 1: 5 runs
        QCOMPARE(shape(h, "lower_bar_1")->geometry(), twips(855, 6840 - 825, 195, 825));
        QVERIFY(!shape(h, "lower_wicket_2")->isHidden());  // over 2 had a wicket
        QCOMPARE(shape(h, "lower_wicket_2")->geometry(), twips(1050, 6660, 195, 195));
        QCOMPARE(rate_line(h, "lower_rate_line")->y_twips(), 6840 - 731);  // 4.43 an over

        modal_script script;
        script.on_window("runs_per_over_graph", [](QDialog& w) { press(w, "ok_button"); });
        ui::show_runs_per_over(nullptr, t);
        QCOMPARE(script.window_names(), QStringList{"runs_per_over_graph"});
    }

    void wormGraphCollectsThePointsOfTheMatch() {
        engine::match_state s = reports::testing::first_innings_in_play();
        QWidget match_screen;
        match_screen.setObjectName("match_screen");
        s.worm = engine::new_worm(s);  // as the match's load starts it
        engine::record_worm_point(s);
        modal_script script;
        script.next_window("worm_graph", [&](QDialog& w) {
            QCOMPARE(w.windowTitle(), QString("Worm Graph"));
            QCOMPARE(label_text(w, "first_side_name"), QString("India"));
            QCOMPARE(label_text(w, "second_side_name"), QString("Kenya"));
            QCOMPARE(label_text(w, "first_side_score"), QString("87/2"));
            QCOMPARE(label_text(w, "second_side_score"), QString("0/0"));
            QCOMPARE(worm_line(w, 0)->count(), 1);
            QCOMPARE(worm_line(w, 0)->at(0), QPointF(20, 87));  // 123 balls: row 21, over 20 on the chart
            press(w, "ok_button");
        });
        ui::show_worm_graph(s, &match_screen);

        // Later points of the same match; the chase goes to the blue line.
        s.inns.balls = 126;
        s.live_runs = 90;
        engine::record_worm_point(s);
        engine::match_state t = reports::testing::second_innings_in_play();
        t.batting_team_name = "Kenya";  // India batted first
        t.worm = s.worm;
        engine::record_worm_point(t);

        // Shown twice: "OK" only hides it, and the points stay.
        int shown = 0;
        script.on_window("worm_graph", [&](QDialog& d) {
            ++shown;
            QCOMPARE(worm_line(d, 0)->count(), 2);
            QCOMPARE(worm_line(d, 1)->count(), 1);
            QCOMPARE(worm_line(d, 1)->at(0), QPointF(12, 64));
            QCOMPARE(label_text(d, "second_side_score"), QString("64/1"));
            QCOMPARE(worm_line(d, 0)->pen().color(), QColor(220, 0, 0));
            press(d, "ok_button");
            QVERIFY(d.isHidden());
        });
        ui::show_worm_graph(t, nullptr);
        ui::show_worm_graph(t, nullptr);
        QCOMPARE(shown, 2);
        QCOMPARE(script.log[1].owner, &match_screen);
        QCOMPARE(script.log[2].owner, &match_screen);
    }

    // A side with one point, such as a chase won on its first ball, shows
    // that point as a whole dot in its colour, also where it stands on the
    // plot's upright axis or in its corner (no run off the first ball); a
    // line of many points shows no dots.
    void aWormOfOnePointShowsItsWholeDot() {
        const QColor colours[2] = {QColor(220, 0, 0), QColor(0, 0, 220)};
        const auto near = [](QColor c, QColor colour) {
            return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                       std::abs(c.blue() - colour.blue()) < 60;
        };
        // The pixels near `colour` in each quarter around `centre` (left
        // above, right above, left below, right below), within 6 pixels.
        const auto quarters = [&near](const QImage& picture, QPointF centre, QColor colour) {
            std::array<int, 4> found{};
            const QPoint middle = centre.toPoint();
            for (int y = middle.y() - 6; y <= middle.y() + 6; ++y)
                for (int x = middle.x() - 6; x <= middle.x() + 6; ++x) {
                    if (!picture.rect().contains(x, y)) continue;
                    if (!near(picture.pixelColor(x, y), colour)) continue;
                    // The side of the centre the pixel's own centre lies on.
                    const bool right = x + 0.5 > centre.x(), below = y + 0.5 > centre.y();
                    ++found[static_cast<std::size_t>((right ? 1 : 0) + (below ? 2 : 0))];
                }
            return found;
        };
        const struct {
            int side;
            int runs;  // off the side's first ball
        } cases[] = {{0, 0}, {0, 4}, {1, 0}, {1, 4}};
        for (const auto& c : cases) {
            const QString what = QString("side %1, %2 runs").arg(c.side).arg(c.runs);
            engine::worm_data worm = engine::new_worm("India", "Kenya");
            if (c.side == 1) {  // India made 3 in its whole innings
                for (int balls = 1; balls <= 300; ++balls) QVERIFY(engine::add_worm_point(worm, 0, balls, 3, 2));
            }
            QVERIFY(engine::add_worm_point(worm, c.side, 1, c.runs, 0));
            ui::worm_graph w(worm);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(worm_line(w, c.side)->count(), 1);
            auto* view = bail::test::child<QChartView>(w, "worm_chart");
            const QImage picture = view->grab().toImage();
            // Where the chart puts point i of a side, in the grabbed picture.
            const auto centre_of = [&](int side, int i) {
                const QPointF at = view->chart()->mapToPosition(worm_line(w, side)->at(i), worm_line(w, side));
                return view->viewportTransform().map(view->chart()->mapToScene(at)) +
                       QPointF(view->viewport()->mapTo(view, QPoint(0, 0)));
            };
            const std::array<int, 4> found = quarters(picture, centre_of(c.side, 0), colours[c.side]);
            for (std::size_t q = 0; q < 4; ++q)
                QVERIFY2(found[q] >= 6, qPrintable(what + QString(": quarter %1 has %2 pixels").arg(q).arg(found[q])));
            if (c.side != 1) continue;
            // India's flat line of many points is a line 2 pixels wide, whose
            // pixels of its full colour lie within a pixel of its middle: none
            // stands 1.5 pixels or more above or below any of its points,
            // where a dot or a marker (6 pixels across at the least) would.
            QVERIFY(worm_line(w, 0)->count() > 10);
            for (int i = 0; i < worm_line(w, 0)->count(); ++i) {
                const QPointF point = centre_of(0, i);
                const QPoint middle = point.toPoint();
                int beside = 0;
                for (int y = middle.y() - 6; y <= middle.y() + 6; ++y)
                    for (int x = middle.x() - 6; x <= middle.x() + 6; ++x) {
                        if (!picture.rect().contains(x, y) || std::abs(y + 0.5 - point.y()) < 1.5) continue;
                        if (near(picture.pixelColor(x, y), colours[0])) ++beside;
                    }
                QVERIFY2(beside == 0, qPrintable(QString("point %1 of the long line has %2 pixels beside it")
                                                     .arg(i)
                                                     .arg(beside)));
            }
        }
    }

    void eachMatchHasAFreshWormGraph() {
        engine::match_state s = reports::testing::first_innings_in_play();
        s.worm = engine::new_worm(s);
        engine::record_worm_point(s);
        QCOMPARE(s.worm.sides[0].team, std::string("India"));

        // A match between two other sides does not draw on an old graph.
        engine::match_state other = s;
        other.batting_team_name = "Zimbabwe";
        other.bowling_team_name = "Namibia";
        modal_script script;
        script.on_window("worm_graph", [](QDialog& w) {
            QCOMPARE(label_text(w, "first_side_name"), QString("Zimbabwe"));
            QCOMPARE(label_text(w, "first_side_score"), QString("0/0"));
            QCOMPARE(worm_line(w, 0)->count(), 0);
            press(w, "ok_button");
        });
        ui::show_worm_graph(other, nullptr);  // opened before its load started its worm
        QCOMPARE(script.window_names(), QStringList{"worm_graph"});
        QCOMPARE(script.log[0].owner, nullptr);  // no match screen in play
    }

    void savingTheThreeReports() {
        QTemporaryDir dir;
        const engine::match_state s = reports::testing::second_innings_in_play();
        modal_script script;
        QString answer;
        std::vector<ui::file_request> asked;
        script.on_file = [&](const ui::file_request& r) -> std::optional<QString> {
            asked.push_back(r);
            if (answer.isEmpty()) return std::nullopt;
            return answer;
        };
        QWidget owner;

        // Cancel writes nothing.
        reports::html_style style{"FF8000", "000000", "https://example.invalid/"};
        QVERIFY(!ui::save_html_scorecard(&owner, s, style));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});

        answer = dir.filePath("card");  // typed without an extension
        QVERIFY(ui::save_html_scorecard(&owner, s, style));
        QCOMPARE(file_bytes(dir.filePath("card.htm")), reports::html_report(s, style));
        answer = dir.filePath("card.txt");
        QVERIFY(ui::save_text_scorecard(&owner, s));
        QCOMPARE(file_bytes(answer), reports::text_report(s));
        answer = dir.filePath("byb");
        QVERIFY(ui::save_ball_by_ball(&owner, s));
        QCOMPARE(file_bytes(dir.filePath("byb.txt")), reports::ball_by_ball_report(s));

        QCOMPARE(asked.size(), std::size_t{4});
        QCOMPARE(asked[1].title, QString("Bailmoor"));
        QCOMPARE(asked[1].kind, ui::file_dialog_kind::save);
        QCOMPARE(asked[1].filter, QString("HTML Files (*.htm)"));
        QCOMPARE(asked[1].default_suffix, QString("htm"));
        QCOMPARE(asked[2].filter, QString("Text Files (*.txt)"));
        QCOMPARE(asked[3].default_suffix, QString("txt"));
        QCOMPARE(asked[3].owner, &owner);
        QVERIFY(script.message_texts().isEmpty());

        // A path that cannot be written: a message in sentences that names
        // the file and says why, and nothing written.
        QVERIFY(QDir(dir.path()).mkdir("pipes"));
        const QString pipe = dir.filePath("pipes/rep.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const struct {
            QString path;
            QString said;  // whole, or (the system's words) how it starts
        } refused[] = {
            {dir.filePath("missing/card.txt"), "Error Saving File.\nCannot "},
            {pipe, "Error Saving File.\nCannot save rep.txt: it is a named pipe, not a regular file."},
        };
        for (const auto& r : refused) {
            script.clear();
            answer = r.path;
            QVERIFY(!ui::save_text_scorecard(&owner, s));
            QCOMPARE(script.message_texts().size(), 1);
            const QString said = script.message_texts()[0];
            QVERIFY2(r.said.endsWith(".") ? said == r.said : said.startsWith(r.said) && said.endsWith("."),
                     qPrintable(said));
            QCOMPARE(script.log.back().title, QString("Error"));
        }
        QVERIFY(!QFile::exists(dir.filePath("missing/card.txt")));
        QCOMPARE(std::filesystem::status(QFile::encodeName(pipe).toStdString()).type(),
                 std::filesystem::file_type::fifo);
        QCOMPARE(QDir(dir.filePath("pipes")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"rep.txt"});
    }

    void htmlColoursComeFromTheSettings() {
        settings::settings values = settings::default_settings("World");
        values.html_font_colour = "FFFFFF";
        values.html_back_colour = "004000";
        const reports::html_style style = ui::html_style_of(values);
        QCOMPARE(style.font_colour, std::string("FFFFFF"));
        QCOMPARE(style.back_colour, std::string("004000"));
        QCOMPARE(style.home_page, std::string(reports::default_home_page));
    }
};

QTEST_MAIN(reports_windows_test)
#include "reports_windows_test.moc"
