// The conditions window: the heading and the four texts, the gradient of the
// weather, the ground's ratings kept (and taken as 1 to 4), and OK, the only
// way out, storing the values the match is then played under.
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "core/engine/conditions.h"
#include "play_fixture.h"
#include "ui/play/conditions_window.h"
#include "ui/play/play_match.h"

using namespace bail;

class conditions_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::play_fixture> f;

    void ground(int pitch, int bounce, std::vector<double> draws) {
        f = std::make_unique<test::play_fixture>();
        f->use_empty_database();
        f->state.match_ground.name = "Eden Gardens";
        f->state.match_ground.pitch = static_cast<std::int16_t>(pitch);
        f->state.match_ground.bounce = static_cast<std::int16_t>(bounce);
        f->random = engine::random_source::scripted(std::move(draws));
    }

private slots:
    void textsAndStoredValues() {
        // Weather 3 (0.7), outfield 4 (0.9), temperature and humidity at both ends.
        ground(2, 3, {0.7, 0.9, 0.0, 0.99999});
        ui::conditions_window w(f->session);
        QCOMPARE(w.windowTitle(), QString("Weather Conditions"));
        QCOMPARE(test::child<QLabel>(w, "heading_label")->text(), QString("Conditions in Eden Gardens:"));
        QCOMPARE(test::child<QLabel>(w, "weather_label")->text(), QString("Fine and Sunny, perfect for the batsmen."));
        QCOMPARE(test::child<QLabel>(w, "climate_label")->text(),
                 QString("The temperature is 20 C with a humidity of 70%"));
        QCOMPARE(test::child<QLabel>(w, "pitch_label")->text(), QString("Lots of cracks favouring spinners."));
        QCOMPARE(test::child<QLabel>(w, "bounce_label")->text(),
                 QString("Fairly even bounce with the odd one keeping low, should favour batsmen "
                         "and bowlers equally."));
        QCOMPARE(test::child<QLabel>(w, "outfield_label")->text(), QString("Very fast outfield"));
        QCOMPARE(f->random.reseeds(), std::size_t{2});
        test::press(w, "ok_button");
        QCOMPARE(f->state.weather, std::int16_t{3});
        QCOMPARE(f->state.outfield, std::int16_t{4});
        QCOMPARE(f->state.match_ground.pitch, std::int16_t{2});
        QCOMPARE(f->state.match_ground.bounce, std::int16_t{3});
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void ratingsOutsideOneToFourAreTakenAsOneToFour() {
        ground(0, 9, {0.1, 0.5, 0.5, 0.5});
        ui::conditions_window w(f->session);
        QCOMPARE(test::child<QLabel>(w, "pitch_label")->text(), QString::fromStdString(engine::pitch_text(1)));
        QCOMPARE(test::child<QLabel>(w, "bounce_label")->text(), QString::fromStdString(engine::bounce_text(4)));
        test::press(w, "ok_button");
        QCOMPARE(f->state.weather, std::int16_t{1});
        QCOMPARE(f->state.outfield, std::int16_t{2});
        QCOMPARE(f->state.match_ground.pitch, std::int16_t{1});
        QCOMPARE(f->state.match_ground.bounce, std::int16_t{4});
    }

    // Esc and the window system's close request leave the window open with
    // nothing stored; its OK then stores what it shows, and that is what the
    // match is played under. Every match, a tournament's fixtures included,
    // comes through play_match and so through this window.
    void onlyOkClosesTheWindowAndTheMatchTakesWhatItShowed() {
        f = std::make_unique<test::play_fixture>();
        f->use_default_database();
        auto teams = db::read_game_teams(f->game.paths.team_path);
        QVERIFY(teams.ok() && teams->size() >= 2);
        test::modal_script script;
        test::answer_computer_match(script);
        QString shown_weather, shown_outfield;
        bool stayed_open = false;
        script.on_window("conditions_window", [&](QDialog& w) {
            shown_weather = test::child<QLabel>(w, "weather_label")->text();
            shown_outfield = test::child<QLabel>(w, "outfield_label")->text();
            QTest::keyClick(&w, Qt::Key_Escape);
            const bool after_esc = w.isVisible();
            const bool closed = w.close();
            stayed_open = after_esc && !closed && w.isVisible() && f->state.weather == 0 && f->state.outfield == 0;
            test::press(w, "ok_button");
        });
        bool checked = false;
        script.next_window("team_selection", [&](QDialog& w) {
            // The conditions the match now holds are the ones shown.
            QCOMPARE(QString::fromStdString(engine::weather_text(f->state.weather)), shown_weather);
            QCOMPARE(QString::fromStdString(engine::outfield_text(f->state.outfield)), shown_outfield);
            checked = true;
            test::pick_eleven(w);
            test::press(w, "ok_button");
        });
        const ui::match_request request{
            {0, (*teams)[0].name, true}, {1, (*teams)[1].name, true}, "Sharjah Cricket Stadium"};
        QCOMPARE(ui::play_match(f->session, request, nullptr), ui::match_outcome::finished);
        QVERIFY(stayed_open);
        QVERIFY(checked);
        QCOMPARE(script.window_names().count("conditions_window"), 1);
    }

    void theGradientRunsFromTopToBottomColour() {
        struct Case {
            double draw;
            QColor top, bottom;
        } cases[] = {{0.1, QColor(0, 0, 0), QColor(0xC5, 0xC5, 0xC5)},
                     {0.5, QColor(0x8A, 0x8A, 0x8A), QColor(255, 255, 255)},
                     {0.7, QColor(0, 0x83, 0xFF), QColor(0, 0xFF, 0xFF)},
                     {0.9, QColor(0xFF, 0x8A, 0), QColor(0xFF, 0xFE, 0)}};
        for (const auto& c : cases) {
            ground(3, 3, {c.draw, 0.5, 0.5, 0.5});
            ui::conditions_window w(f->session);
            const QImage shot = test::child<QWidget>(w, "gradient_area")->grab().toImage();
            // Inside the outlines, clear of the texts: the left column's foot
            // and the top of the text column's gap between the lines.
            const QColor near_top = shot.pixelColor(shot.width() - 4, 2);
            const QColor near_bottom = shot.pixelColor(shot.width() - 4, shot.height() - 3);
            auto close_to = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
                       std::abs(a.blue() - b.blue()) < 12;
            };
            QVERIFY2(close_to(near_top, c.top), qPrintable(near_top.name()));
            QVERIFY2(close_to(near_bottom, c.bottom), qPrintable(near_bottom.name()));
            // Painting again gives the same picture.
            QCOMPARE(test::child<QWidget>(w, "gradient_area")->grab().toImage(), shot);
        }
    }
};

QTEST_MAIN(conditions_window_test)
#include "conditions_window_test.moc"
