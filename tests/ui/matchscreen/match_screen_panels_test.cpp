// The match screen's panels drawn from the engine's state: the batsmen and
// bowlers, the score box, the bowling-figures list, the projections and the
// chase, the clock, the photographs, the over review and the last wicket.
// With BAIL_GRAB_DIR set, the screen is also saved as PNG pictures.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/engine/panels.h"
#include "core/engine/random_source.h"
#include "match_fixture.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/common/geometry.h"
#include "ui/play/match_screen.h"

using namespace bail;
using bail::test::captain;
using bail::test::modal_script;

namespace {

// A small portrait, saved as a BMP.
void save_portrait(const QString& path, QColor shirt) {
    QImage img(72, 86, QImage::Format_RGB32);
    img.fill(QColor(170, 200, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(shirt);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(8, 56, 56, 50));
    p.setBrush(QColor(224, 184, 150));
    p.drawEllipse(QRectF(22, 16, 28, 34));
    p.end();
    // QVERIFY returns from this helper only when it fails; initTestCase records the failure and
    // still goes on to write the remaining files.
    QVERIFY(img.save(path, "BMP"));
}

// A short wrapper, so each test can name its picture, such as 1-loaded or 3-chase, in one call.
void grab(QWidget& w, const char* name) { bail::test::grab_picture(w, name); }

}  // namespace

// Each slot builds a fresh screen with load(), writes the situation it needs straight into s_,
// calls draw() and then reads the panels back by object name; cleanup() removes the screen and its
// helpers before the next slot.
class match_screen_panels_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> photos_;
    // Held by value and reset in place by load(), so the captain and the screen built afterwards
    // are handed this same object, which each test then edits.
    engine::match_state s_;
    std::unique_ptr<engine::random_source> random_;
    // Records the windows and message boxes the screen opens, and runs the handlers registered
    // with next_window when those windows appear.
    std::unique_ptr<modal_script> script_;
    // Built from the script and the state, so it is created after both of them and released before
    // the script in cleanup().
    std::unique_ptr<captain> captain_;
    std::unique_ptr<ui::match_screen> screen_;

    // A loaded screen: a person bats first (New Zealand), the computer bowls.
    ui::match_screen& load(bool first_cpu = false, bool second_cpu = true) {
        // Reassigned to a default state and then filled by set_up_match; first_cpu and second_cpu
        // choose the computer's sides, and by default only the second side is the computer's.
        s_ = engine::match_state{};
        test::set_up_match(s_, first_cpu, second_cpu);
        // Every test gets a new source with the same seed instead of one left over from an earlier
        // slot.
        random_ = std::make_unique<engine::random_source>(9);
        script_ = std::make_unique<modal_script>();
        captain_ = std::make_unique<captain>(*script_, s_);
        // The screen looks up photographs in the folder that initTestCase filled, which lasts for
        // the whole run.
        screen_ = std::make_unique<ui::match_screen>(s_, *random_, nullptr, photos_->path().toStdString());
        // load() fills the panels once; a test that changes s_ afterwards must call draw() again,
        // as each of these tests does.
        screen_->load();
        return *screen_;
    }

    static QString text(QLabel* l) { return l->text(); }

private slots:
    // Runs once before every slot: OpenerN.bmp and NinthS.bmp serve as the portraits of N.Opener
    // and S.Ninth, while SecondN.bmp, the file N.Second would use, is written as plain text.
    void initTestCase() {
        photos_ = std::make_unique<QTemporaryDir>();
        save_portrait(photos_->path() + "/OpenerN.bmp", QColor(20, 30, 40));
        save_portrait(photos_->path() + "/NinthS.bmp", QColor(0, 110, 60));
        // Not a picture at all: counts as no photograph.
        QFile broken(photos_->path() + "/SecondN.bmp");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    // Releases the screen first and then its helpers, in the reverse order of creation; s_ and
    // random_ stay until the next load() replaces them.
    void cleanup() {
        screen_.reset();
        captain_.reset();
        script_.reset();
    }

    void the_load_draws_the_first_panels() {
        ui::match_screen& m = load();
        QCOMPARE(m.windowTitle(), QString("Bailmoor - Match"));
        QCOMPARE(m.size(), QSize(639, 464));
        QCOMPARE(text(test::label(m, "batting_team_label")), QString("New Zealand"));
        QCOMPARE(text(test::label(m, "bowling_team_label")), QString("South Africa"));
        QCOMPARE(text(test::label(m, "team_abbreviation_label")), QString("NZ"));
        QCOMPARE(text(test::label(m, "score_label")), QString("0/0"));
        // Before any ball the overs show two decimals, 0.00, whereas later they read as 9.5.
        QCOMPARE(text(test::label(m, "overs_label")), QString("0.00 Overs"));
        QCOMPARE(text(test::label(m, "run_rate_label")), QString(" - "));
        QCOMPARE(text(test::label(m, "last_five_label")), QString(" - "));
        QCOMPARE(text(test::label(m, "projection_heading")), QString("Projected Scores @"));
        // All five projections are a dash when no over has been completed.
        for (int k = 0; k < 5; ++k) QCOMPARE(text(test::label(m, "projection_value", k)), QString("-"));
        QCOMPARE(text(test::label(m, "clock_label")), QString("09:30"));
        QCOMPARE(text(test::label(m, "clock_caption")), QString("Time"));
        // The trailing asterisk marks the batsman on strike.
        QCOMPARE(test::button(m, "lower_batsman_button")->text(), QString("N.Opener *"));
        QCOMPARE(test::button(m, "higher_batsman_button")->text(), QString("N.Second"));
        QCOMPARE(text(test::label(m, "partnership_label")), QString("0 (0)"));
        QCOMPARE(text(test::label(m, "strip_bowler_label")), QString());
        QCOMPARE(text(test::label(m, "other_end_figures_label")), QString("0.0 - 0 - 0 - 0"));
        // The bowling-figures list stays empty until the first ball.
        for (int i = 0; i < 11; ++i) QVERIFY(test::label(m, "figure_name", i)->isHidden());
        // Photographs: found, unreadable, and a bowler with his own.
        QVERIFY(!test::label(m, "lower_batsman_photo")->pixmap().isNull());
        QVERIFY(test::label(m, "lower_batsman_no_photo")->isHidden());
        // N.Second's file exists but cannot be read as an image, so his pixmap stays null and the
        // no-photo label is shown in its place.
        QVERIFY(test::label(m, "higher_batsman_photo")->pixmap().isNull());
        QVERIFY(!test::label(m, "higher_batsman_no_photo")->isHidden());
        QCOMPARE(text(test::label(m, "higher_batsman_no_photo")), QString("No Pic Available"));
        QCOMPARE(test::button(m, "bowler_button")->text(), QString("S.Ninth"));
        QVERIFY(!test::label(m, "bowler_photo")->pixmap().isNull());
        // The chase panel is hidden in the first innings.
        QVERIFY(test::label(m, "first_innings_summary", 0)->isHidden());
        QVERIFY(test::label(m, "chase_after_label")->isHidden());
        QVERIFY(test::label(m, "target_label")->isHidden());
        grab(m, "1-loaded");
    }

    void batsmen_bowlers_and_score_box() {
        ui::match_screen& m = load();
        // Striker 4 sits in the higher slot and non-striker 3 in the lower one, so the asterisk
        // moves to the higher button.
        s_.striker = 4;
        s_.non_striker = 3;
        s_.bat_card[3].name = "N.Third";
        s_.bat_card[4].name = "N.Fourth";
        s_.bat_card[3].runs = 10;
        s_.bat_card[3].balls = 16;
        s_.bat_card[4].runs = 100;
        s_.bat_card[4].balls = 90;
        s_.live_runs = 47;
        s_.live_wickets = 2;
        s_.inns.balls = 59;
        s_.deliveries = 60;
        // The fall of the second wicket, which matches live_wickets of 2: 30 runs after 40 legal
        // balls. The current partnership is counted from here.
        s_.fow[2] = {};
        s_.fow[2].score = 30;
        s_.fow[2].balls_at_fall = 40;
        s_.bowl_card[s_.bowler].balls = 59;
        // The test updates the derived values itself before drawing, because the bars below depend
        // on them.
        engine::update_settled_values(s_);
        m.draw();
        // Slot 0 is the lower batting position, whoever is on strike.
        QCOMPARE(test::button(m, "lower_batsman_button")->text(), QString("N.Third"));
        QCOMPARE(test::button(m, "higher_batsman_button")->text(), QString("N.Fourth *"));
        QCOMPARE(text(test::label(m, "batsman_figure_0_0")), QString("10"));
        QCOMPARE(text(test::label(m, "batsman_figure_0_1")), QString("16"));
        QCOMPARE(text(test::label(m, "batsman_figure_1_0")), QString("100"));
        // Settled bars: 140 and the cap of 915 twips.
        QCOMPARE(test::frame(m, "settled_bar", 0)->width(), ui::px(140));
        QCOMPARE(test::frame(m, "settled_bar", 1)->width(), ui::px(915));
        QCOMPARE(text(test::label(m, "score_label")), QString("47/2"));
        // 59 legal balls make 9 full overs and 5 balls, shown as 9.5.
        QCOMPARE(text(test::label(m, "overs_label")), QString("9.5 Overs"));
        // 47 runs over 59 balls is 47 × 6 / 59 = 4.7797 an over, shown as 4.78.
        QCOMPARE(text(test::label(m, "run_rate_label")), QString("4.78"));
        // 47 − 30 = 17 runs in 59 − 40 = 19 balls since the second wicket fell.
        QCOMPARE(text(test::label(m, "partnership_label")), QString("17 (19)"));
        // The bowler's overs come from the 59 balls on his card.
        QCOMPARE(text(test::label(m, "bowler_figure", 0)), QString("9.5"));
    }

    void projections_after_100_runs_in_20_overs() {
        ui::match_screen& m = load();
        s_.live_runs = 100;
        s_.inns.balls = 120;
        s_.deliveries = 121;
        engine::exchange_bowling_levels(s_); engine::update_projections(s_);
        m.draw();
        // 120 of 300 balls are bowled, so 180 remain; the current rate of 100/120 a ball adds 150
        // for 250, and 4, 6, 8 and 10 an over add 120, 180, 240 and 300.
        const QStringList expected{"250", "220", "280", "340", "400"};
        const QStringList captions{"Current RR", "4 per over", "6 per over", "8 per over", "10 per over"};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(text(test::label(m, "projection_value", k)), expected[k]);
            QCOMPARE(text(test::label(m, "projection_caption", k)), captions[k]);
            // The rows read top to bottom.
            if (k) QVERIFY(test::label(m, "projection_value", k)->y() > test::label(m, "projection_value", k - 1)->y());
        }
    }

    void the_chase_after_20_overs() {
        ui::match_screen& m = load();
        // South Africa made 250 all out; New Zealand are 87/3 after 20 overs.
        s_.innings = 2;
        s_.first_inns.runs = 250;
        s_.first_inns.wickets = 10;
        s_.first_inns.balls = 290;
        s_.live_runs = 87;
        s_.live_wickets = 3;
        s_.inns.balls = 120;
        s_.deliveries = 125;
        s_.bowling_team_name = "South Africa";
        engine::exchange_bowling_levels(s_); engine::update_projections(s_);
        m.draw();
        QCOMPARE(text(test::label(m, "projection_heading")), QString("To win NZ need..."));
        // The target is the first innings' 250 plus one, and the initial rate is 251 runs over 50
        // overs: 251 × 6 / 300 = 5.02.
        QCOMPARE(text(test::label(m, "target_label")), QString("251"));
        QCOMPARE(text(test::label(m, "initial_rate_label")), QString("5.02"));
        // Runs needed 251 − 87 = 164; 300 − 120 = 180 balls is 30.0 overs; the required rate 164 ×
        // 6 / 180 = 5.467 shows as 5.47; the current rate is 87 × 6 / 120 = 4.35; wickets in hand
        // 10 − 3 = 7.
        const QStringList rows{"164", "30.0 (180b)", "5.47", "4.35", "7"};
        const QStringList captions{"Runs Reqd.", "Overs rem.", "RR Reqd.", "Current RR", "Wkts in hand"};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(text(test::label(m, "projection_value", k)), rows[k]);
            QCOMPARE(text(test::label(m, "projection_caption", k)), captions[k]);
        }
        // 120 legal balls make 20 overs.
        QCOMPARE(text(test::label(m, "chase_after_label")), QString("After 20 Overs"));
        QCOMPARE(text(test::label(m, "chase_now_label")), QString("NZ are 87/3"));
        QCOMPARE(text(test::label(m, "chase_then_label")), QString("SA were 0/0"));
        QCOMPARE(text(test::label(m, "first_innings_summary", 0)), QString("SA"));
        QCOMPARE(text(test::label(m, "first_innings_summary", 1)), QString("250/10"));
        // The first innings' 290 balls are 48 overs and 2 balls.
        QCOMPARE(text(test::label(m, "first_innings_summary", 2)), QString("48.2 Overs"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 test::label(m, "first_innings_summary", 0), test::label(m, "target_caption"),
                 test::label(m, "initial_rate_caption"), test::label(m, "target_label"),
                 test::label(m, "initial_rate_label"), test::label(m, "chase_after_label"),
                 test::label(m, "chase_now_label"), test::label(m, "chase_then_label")})
            QVERIFY(!w->isHidden());
        grab(m, "3-chase");
    }

    void bowling_figures_list_with_an_eleventh_bowler() {
        ui::match_screen& m = load();
        const std::array<const char*, 11> names{"ABCDEFGHIJKLM", "TUVWXYZABCDE", "Elevenchars", "B", "C", "D",
                                                "E",             "F",            "G",           "H", "I"};
        s_.bowling_order.clear();
        // Each entry is the name followed by 59, 2, 30 and 4, and the figures read 9.5-2-30-4
        // because 59 balls are 9.5 overs.
        for (int i = 0; i < 11; ++i) s_.bowling_order.push_back({names[i], 59, 2, 30, 4});
        m.draw();
        // A name longer than eleven characters keeps its first eight and its last two, joined by
        // an apostrophe; thirteen-letter ABCDEFGHIJKLM becomes ABCDEFGH'LM, while Elevenchars, at
        // eleven, is left whole.
        QCOMPARE(text(test::label(m, "figure_name", 0)), QString("ABCDEFGH'LM"));
        QCOMPARE(text(test::label(m, "figure_name", 1)), QString("TUVWXYZA'DE"));
        QCOMPARE(text(test::label(m, "figure_name", 2)), QString("Elevenchars"));
        QCOMPARE(text(test::label(m, "figure_value", 0)), QString("9.5-2-30-4"));
        // The eleventh row is shown like the others.
        QVERIFY(!test::label(m, "figure_name", 10)->isHidden());
        QCOMPARE(text(test::label(m, "figure_name", 10)), QString("I"));
        // The eleventh row has to end above the clock's caption, so a full list never overlaps it.
        QVERIFY(test::label(m, "figure_name", 10)->geometry().bottom() <
                test::label(m, "clock_caption")->geometry().top());
    }

    void the_clock_shows_the_time_of_day() {
        ui::match_screen& m = load();
        struct Case {
            int minutes;
            const char* shown;
        };
        // Minutes count from midnight: 570 = 9 × 60 + 30 shows 09:30, and 1500 runs past a day and
        // wraps to 60, shown as 01:00.
        for (const Case& c : {Case{570, "09:30"}, Case{605, "10:05"}, Case{910, "15:10"}, Case{0, "00:00"},
                              Case{1500, "01:00"}, Case{1439, "23:59"}}) {
            s_.clock_minutes = static_cast<std::int16_t>(c.minutes);
            m.draw();
            QCOMPARE(text(test::label(m, "clock_label")), QString(c.shown));
        }
        // Drawing leaves the stored minutes as the last case set them.
        QCOMPARE(s_.clock_minutes, std::int16_t(1439));
    }

    void last_wicket_shows_one_ampersand() {
        ui::match_screen& m = load();
        // The dismissal is stored with a doubled ampersand; 23 and 31 are the figures that appear
        // as 23(31).
        s_.bat_card[1] = {"N.Opener", 23, 31, 2, 0, 1, 0, 15, 13, " c && b S.Ninth", ""};
        s_.last_wicket_batsman = 1;
        s_.last_wicket_score = 40;
        m.draw();
        // The name, two spaces, then the dismissal with its own leading space, the figures and the
        // team score at the fall.
        QCOMPARE(text(test::label(m, "last_wicket_label")), QString("N.Opener   c & b S.Ninth 23(31) at 40."));
        QCOMPARE(text(test::label(m, "last_wicket_heading")), QString("Last Wicket"));
    }

    // Names read as stored on every button and label of the screen and in
    // the aggression dialog; only the caught-and-bowled mark of a dismissal
    // shows one ampersand.
    void names_show_as_stored() {
        ui::match_screen& m = load();
        // Doubled, single and leading ampersands must each reach the screen exactly as stored.
        const std::string batsman = "Y.R.J&&agtiani", partner = "Amp & Co", bowler = "B&&W", other = "&Lead";
        s_.batting_team_name = "T&&T Side";
        s_.bowling_team_name = "A&B";
        s_.striker = 1;
        s_.non_striker = 2;
        s_.bat_card[1].name = batsman;
        s_.bat_card[2].name = partner;
        s_.bowl_card[s_.bowler].name = bowler;
        s_.bowl_card[s_.next_bowler].name = other;
        s_.bat_card[3] = {"N.Third", 23, 31, 2, 0, 1, 0, 15, 13, " c && b " + bowler, ""};
        s_.last_wicket_batsman = 3;
        s_.last_wicket_score = 40;
        s_.bowling_order.clear();
        s_.bowling_order.push_back({bowler, 6, 0, 4, 1});
        m.draw();
        QCOMPARE(test::shown_caption(*test::button(m, "lower_batsman_button")), QString("Y.R.J&&agtiani *"));
        QCOMPARE(test::shown_caption(*test::button(m, "higher_batsman_button")), QString("Amp & Co"));
        QCOMPARE(test::shown_caption(*test::button(m, "bowler_button")), QString("B&&W"));
        QCOMPARE(test::shown_caption(*test::button(m, "other_end_button")), QString("&Lead"));
        QCOMPARE(text(test::label(m, "bowler_of_over_label")), QString("B&&W"));
        QCOMPARE(text(test::label(m, "batting_team_label")), QString("T&&T Side"));
        QCOMPARE(text(test::label(m, "bowling_team_label")), QString("A&B"));
        // TS is made from the first letters of T&&T and Side, just as NZ comes from New Zealand.
        QCOMPARE(text(test::label(m, "team_abbreviation_label")), QString("TS"));
        QCOMPARE(text(test::label(m, "figure_name", 0)), QString("B&&W"));
        // Only the c && b of the dismissal becomes c & b; the bowler's B&&W inside it stays
        // doubled.
        QCOMPARE(text(test::label(m, "last_wicket_label")), QString("N.Third   c & b B&&W 23(31) at 40."));

        QString in_dialog;
        script_->next_window("aggression_dialog", [&](QDialog& w) {
            in_dialog = test::child<QLabel>(w, "name_label")->text();
            test::press(w, "batsman_ok_button");
        });
        // Button 0 opens the aggression dialog for the lower slot's batsman; the handler reads the
        // name and presses OK while the dialog is open, before click() returns.
        test::button(m, "batsman_level_button", 0)->click();
        // The dialog pads the name with one space on each side.
        QCOMPARE(in_dialog, QString(" Y.R.J&&agtiani "));
    }

    void over_review_of_a_completed_over() {
        ui::match_screen& m = load();
        // Each press plays one over, so three presses leave three overs to review with the bar on
        // the last of them.
        for (int over = 1; over <= 3; ++over) test::button(m, "next_over_button")->click();
        QCOMPARE(test::child<QScrollBar>(m, "over_review_bar")->maximum(), 3);
        QCOMPARE(test::child<QScrollBar>(m, "over_review_bar")->value(), 3);
        grab(m, "2-three-overs");
        // Over 3 just completed is on the strip.
        for (int b = 1; b <= 6; ++b)
            QCOMPARE(text(test::label(m, "ball_box", b - 1)), QString::fromStdString(s_.over_balls[3].text(b)));
        QCOMPARE(text(test::label(m, "strip_bowler_label")), QString::fromStdString(s_.over_balls[3].bowler));
        // Back to over 1: its six entries and its bowler.
        test::child<QScrollBar>(m, "over_review_bar")->setValue(1);
        // Box b − 1 holds ball b, because over_balls counts balls from 1; after the bar moves
        // back, the strip shows the stored over 1 instead of the live one.
        for (int b = 1; b <= 6; ++b)
            QCOMPARE(text(test::label(m, "ball_box", b - 1)), QString::fromStdString(s_.over_balls[1].text(b)));
        QCOMPARE(text(test::label(m, "strip_bowler_label")), QString::fromStdString(s_.over_balls[1].bowler));
        // Requiring a name keeps the comparison above from passing on two blanks.
        QVERIFY(!text(test::label(m, "strip_bowler_label")).isEmpty());
        // The next over clears the strip and fills it with itself.
        test::button(m, "next_over_button")->click();
        // The next press moves the bar from the reviewed over 1 to the new over 4.
        QCOMPARE(test::child<QScrollBar>(m, "over_review_bar")->value(), 4);
        for (int b = 1; b <= 6; ++b)
            QCOMPARE(text(test::label(m, "ball_box", b - 1)), QString::fromStdString(s_.over_balls[4].text(b)));
        // The commentary holds the deliveries and ends with the over summary.
        QVERIFY(test::child<QListWidget>(m, "commentary_list")->count() > 4 * 6);
        // The last line of the list is blank and is the current row.
        QCOMPARE(test::child<QListWidget>(m, "commentary_list")
                     ->item(test::child<QListWidget>(m, "commentary_list")->count() - 1)
                     ->text(),
                 QString());
        QCOMPARE(test::child<QListWidget>(m, "commentary_list")->currentRow(),
                 test::child<QListWidget>(m, "commentary_list")->count() - 1);
        // The summary is looked for anywhere in the list, since further lines follow it.
        bool summary = false;
        for (int i = 0; i < test::child<QListWidget>(m, "commentary_list")->count(); ++i)
            if (test::child<QListWidget>(m, "commentary_list")->item(i)->text().startsWith("End of Over No.4     ("))
                summary = true;
        QVERIFY(summary);
    }

    void scorecard_button_and_the_batsman_details_it_opens() {
        ui::match_screen& m = load();
        test::button(m, "next_over_button")->click();
        // Drops the windows from the over just played, so the log begins with the scorecard.
        script_->clear();
        // Pressing batsman_1 opens batsman_details over the scorecard before OK closes it.
        script_->next_window("scorecard", [](QDialog& w) {
            bail::test::press(w, "batsman_1");
            bail::test::press(w, "ok_button");
        });
        test::button(m, "scorecard_button")->click();
        QCOMPARE(script_->window_names(), (QStringList{"scorecard", "batsman_details"}));
        // Opened from the button, the scorecard's owner is the match screen.
        QCOMPARE(script_->log[0].owner, &m);
        QCOMPARE(script_->log[1].title, QString("Batsman Details"));

        // The scorecard at an innings end opens them too, with no match
        // screen of its own in between.
        script_->clear();
        script_->next_window("scorecard", [](QDialog& w) {
            bail::test::press(w, "batsman_1");
            bail::test::press(w, "ok_button");
        });
        m.show_scorecard(s_, engine::scorecard_moment::first_innings_end);
        QCOMPARE(script_->window_names(), (QStringList{"scorecard", "batsman_details"}));
        // Opened through show_scorecard, the scorecard has no owner.
        QCOMPARE(script_->log[0].owner, nullptr);
    }

    void profile_buttons_without_career_records() {
        ui::match_screen& m = load();
        script_->clear();
        // With no links set, both profile buttons answer with an information box instead of a
        // window.
        test::button(m, "lower_batsman_button")->click();
        test::button(m, "bowler_button")->click();
        QCOMPARE(script_->message_texts(),
                 (QStringList{"Player records not available", "Player records not available"}));
        QCOMPARE(script_->log.back().title, QString("Error - Player Details"));
        QVERIFY(script_->log.back().icon == ui::message_icon::information);
        // A registered profile window gets the team and the player.
        std::string team, player;
        // The first link receives the parent widget, the team and the player name, and returns
        // true.
        m.set_links({[&](QWidget*, const std::string& t, const std::string& p) {
            team = t;
            player = p;
            return true;
        }, {}});
        // The other-end bowler belongs to the bowling side, South Africa; the higher batsman
        // belongs to the batting side, New Zealand.
        test::button(m, "other_end_button")->click();
        QCOMPARE(team, std::string("South Africa"));
        QCOMPARE(player, s_.bowl_card[s_.next_bowler].name);
        test::button(m, "higher_batsman_button")->click();
        QCOMPARE(team, std::string("New Zealand"));
        QCOMPARE(player, std::string("N.Second"));
    }
};

QTEST_MAIN(match_screen_panels_test)
#include "match_screen_panels_test.moc"
