// The bilateral series and the tri-series through their real windows: each
// match goes through the match set-up window and the whole match chain
// between two computer sides, the result or table window after each.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "tournament_fixture.h"
#include "ui/common/geometry.h"
#include "ui/tournaments/series_window.h"
#include "ui/tournaments/tri_series_window.h"

using namespace bail;
using bail::test::modal_script;

namespace {

const QStringList match_windows{"conditions_window", "team_selection", "team_selection", "scorecard", "scorecard"};

QStringList repeated(const QStringList& match, const QString& after, int times) {
    QStringList out;
    for (int i = 0; i < times; ++i) out << match << after;
    return out;
}

}  // namespace

class tournaments_series_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;

private slots:
    void init() { f = std::make_unique<test::tournament_fixture>(); }
    void cleanup() {
        ui::unload_match_setup_window();
        f.reset();
    }

    void wholeSeriesBetweenTwoComputerSides() {
        f->use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        QWidget* set_up = nullptr;
        script.on_window("series_window", [&](QDialog& d) {
            auto& w = static_cast<ui::series_window&>(d);
            set_up = &w;
            QCOMPARE(w.windowTitle(), QString("New Series"));
            // Both sides the computer's, the second and third teams, one match.
            QCOMPARE(w.Combo1->currentText(), QString("Bangladesh"));
            QCOMPARE(w.Combo2->currentText(), QString("England"));
            QVERIFY(w.Option1[0]->isChecked() && w.Option3[0]->isChecked());
            QCOMPARE(w.Text1->text(), QString("1"));
            QVERIFY(w.Text1->isReadOnly());
            QVERIFY(w.Timer1.isActive());
            QVERIFY(!w.Combo3->isVisible());
            test::picture(w, "series_window");
            w.Combo1->setCurrentText("England");
            w.Combo2->setCurrentText("India");
            QVERIFY(w.groundchg);
            // The upper arrow raises the number; the lower one lowers it; 1 to 10.
            for (int i = 0; i < 12; ++i) w.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(w.Text1->text(), QString("10"));
            for (int i = 0; i < 7; ++i) w.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(w.Text1->text(), QString("3"));
            w.Timer1_Timer();
            QCOMPARE(w.Combo3->count(), 4);  // England's four grounds
            QVERIFY(!w.groundchg);
            test::press(w, "Command1");
        });
        struct shown {
            QString title;
            QStringList left, right;
            QString summary;
            bool set_up_hidden;
        };
        std::vector<shown> results;
        script.on_window("sri_result", [&](QDialog& d) {
            auto& w = static_cast<ui::sri_result&>(d);
            shown s{w.Label4_1->text(), {}, {}, w.Label4_0->text(), set_up && !set_up->isVisible()};
            for (auto* l : w.Label1) s.left << l->text();
            for (auto* l : w.Label2) s.right << l->text();
            QCOMPARE(w.windowTitle(), QString("Series Result"));
            test::picture(w, "sri_result");
            results.push_back(s);
            test::press(w, "Command1");
        });

        ui::open_series(f->tournaments, nullptr);

        QCOMPARE(script.window_names(), QStringList{"series_window"} + repeated(match_windows, "sri_result", 3));
        for (const auto& e : script.log)
            if (e.name == "sri_result") QCOMPARE(e.owner, set_up);
        QCOMPARE(script.message_texts().size(), 3);  // the end of each match

        QCOMPARE(int(results.size()), 3);
        int england = 0, india = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const shown& s = results[i];
            QCOMPARE(s.title, QString("England vs India Series Result:"));
            QCOMPARE(s.left.size(), int(i) + 1);
            QVERIFY(s.set_up_hidden);
        }
        const QStringList ordinals{"1st ODI - ", "2nd ODI - ", "3rd ODI - "};
        const QStringList grounds{"Lord's", "Headingley", "Edgbaston", "The Oval"};
        for (int i = 0; i < 3; ++i) {
            const QString& left = results[2].left[i];
            QVERIFY2(left.startsWith(ordinals[i]), qPrintable(left));
            QVERIFY2(grounds.contains(left.mid(ordinals[i].size())), qPrintable(left));
            const QString& right = results[2].right[i];
            if (right.startsWith("England  won by  ")) ++england;
            else if (right.startsWith("India  won by  ")) ++india;
            else QCOMPARE(right, QString("Match tied."));
        }
        const QString expected = england > india   ? QString("England wins the series %1 - %2").arg(england).arg(india)
                                 : india > england ? QString("India wins the series %1 - %2").arg(india).arg(england)
                                                   : QString("The series is tied %1 - %2").arg(england).arg(india);
        QCOMPARE(results[2].summary, expected);
        QVERIFY(results[0].summary.contains(" leads the series ") || results[0].summary.startsWith("The series is tied "));

        // Nothing of the series is left; the set-up window stays loaded and hidden.
        QCOMPARE(f->tables.series.series_result, (engine::one_based<std::string, 11>{}));
        QVERIFY(f->state.last_winner.empty() && f->state.last_result.empty() && f->state.last_venue.empty());
        QVERIFY(ui::loaded_match_setup_window() && !ui::loaded_match_setup_window()->isVisible());
    }

    void aHomeTeamWithoutGroundsAShortSideAndATeamTwiceAreRefused() {
        f->use_empty_database();
        f->add_team(test::make_team("Albania"));
        f->add_team(test::make_team("Bhutan", 10));  // too few for an eleven
        f->add_team(test::make_team("Chad"));
        f->add_ground("Bhutan", "Thimphu");
        f->add_ground("Chad", "N'Djamena");
        f->add_ground("Neutral", "Sharjah");
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("series_window", [](QDialog& d) {
            auto& w = static_cast<ui::series_window&>(d);
            // Each refusal leaves the window open with its choices.
            w.Combo1->setCurrentText("Albania");
            test::press(w, "Command1");
            w.Combo1->setCurrentText("Bhutan");
            test::press(w, "Command1");
            w.Combo1->setCurrentText("Chad");
            w.Combo2->setCurrentText("Chad");
            test::press(w, "Command1");
            QVERIFY(w.isVisible());
            test::press(w, "Command2");
        });
        script.on_window("tri_series_window", [](QDialog& d) {
            auto& w = static_cast<ui::tri_series_window&>(d);
            w.Combo1->setCurrentText("Chad");
            w.Combo2->setCurrentText("Albania");
            w.Combo3->setCurrentText("Bhutan");
            test::press(w, "Command1");
            w.Combo3->setCurrentText("Albania");
            test::press(w, "Command1");
            QVERIFY(w.isVisible());
            test::press(w, "Command2");
        });
        ui::open_series(f->tournaments, nullptr);
        ui::open_tri_series(f->tournaments, nullptr);
        // Nothing is played: no match window opens and no table changes.
        QCOMPARE(script.message_texts(),
                 (QStringList{"There are no grounds of Albania in the current database.",
                              "Bhutan has fewer than eleven players. Please choose another team.",
                              "Chad is chosen twice. Please choose another team.",
                              "Bhutan has fewer than eleven players. Please choose another team.",
                              "Albania is chosen twice. Please choose another team."}));
        for (const auto& entry : script.log)
            if (entry.what == modal_script::kind::message) QCOMPARE(entry.title, QString("Error"));
        QCOMPARE(script.window_names(), (QStringList{"series_window", "tri_series_window"}));
        QCOMPARE(f->tables.series.series_venue, (engine::one_based<std::string, 10>{}));
        QVERIFY(!ui::loaded_match_setup_window());
    }

    void theResultWindowGrowsARowAMatch() {
        f->use_default_database();
        auto& data = f->tables.series;
        data.team1 = "Sri Lanka";
        data.team2 = "South Africa";
        int height_with_one = 0;
        for (int n = 1; n <= 10; ++n) {
            data.series_venue[n] = n % 2 ? "Galle International Stadium" : "Rangiri Dambulla Stadium";
            data.series_winner[n] = n % 3 ? "South Africa" : "";
            data.series_result[n] = n % 3 ? "  won by  10  wickets " : "Match tied.";
            data.end_of_series = n == 10;
            ui::sri_result w(f->tournaments);
            QCOMPARE(int(w.Label1.size()), n);
            if (n == 1) height_with_one = w.height();
            QCOMPARE(w.height(), height_with_one + ui::px(360 * (n - 1)));
            // Nothing is cut short, and the columns keep apart.
            for (std::size_t i = 0; i < w.Label1.size(); ++i) {
                QVERIFY(w.Label1[i]->width() >= w.Label1[i]->sizeHint().width());
                QVERIFY(w.Label2[i]->width() >= w.Label2[i]->sizeHint().width());
                QVERIFY(w.Label1[i]->geometry().right() < w.Label2[i]->geometry().left());
            }
            QVERIFY(w.Label4_0->geometry().bottom() < w.Image1->geometry().top());
            if (n == 10) {
                QCOMPARE(w.Label1[9]->text(), QString("10th ODI - Rangiri Dambulla Stadium"));
                QCOMPARE(w.Label2[2]->text(), QString("Match tied."));
                QCOMPARE(w.Label4_0->text(), QString("South Africa wins the series 7 - 0"));
                w.show();
                test::picture(w, "sri_result_ten");
                test::press(w, "Command1");
                QCOMPARE(data.series_result[1], std::string{});
            }
        }
    }

    void cancelPlaysNothing() {
        f->use_default_database();
        modal_script script;
        script.on_window("series_window", [](QDialog& d) { test::press(d, "Command2"); });
        script.on_window("tri_series_window", [](QDialog& d) { test::press(d, "Command2"); });
        ui::open_series(f->tournaments, nullptr);
        ui::open_tri_series(f->tournaments, nullptr);
        QCOMPARE(script.window_names(), (QStringList{"series_window", "tri_series_window"}));
        QVERIFY(!ui::loaded_match_setup_window());
    }

    void wholeTriSeriesToItsFinal() {
        f->use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("tri_series_window", [](QDialog& d) {
            auto& w = static_cast<ui::tri_series_window&>(d);
            QCOMPARE(w.windowTitle(), QString("Tri Series"));
            QCOMPARE(w.Combo1->currentText(), QString("Bangladesh"));
            QCOMPARE(w.Combo2->currentText(), QString("England"));
            QCOMPARE(w.Combo3->currentText(), QString("India"));
            QVERIFY(w.Option1[0]->isChecked() && w.Option3[0]->isChecked() && w.Option2[0]->isChecked());
            QCOMPARE(w.Frame3->title(), QString(" Away Team"));
            for (int i = 0; i < 7; ++i) w.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(w.Text1->text(), QString("5"));
            while (w.Text1->text() != "1") w.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            test::picture(w, "tri_series_window");
            w.Combo1->setCurrentText("England");
            w.Combo2->setCurrentText("India");
            w.Combo3->setCurrentText("Australia");
            test::press(w, "Command1");  // the venue list is built before the first match
        });
        struct shown {
            QString caption, title, final_line, final_result;
            QStringList teams, played, points, rates;
        };
        std::vector<shown> tables;
        script.on_window("triserresult", [&](QDialog& d) {
            auto& w = static_cast<ui::triserresult&>(d);
            shown s{w.windowTitle(), w.Label4_1->text(), w.Label5[0]->text(), w.Label5[1]->text(), {}, {}, {}, {}};
            for (std::size_t i = 1; i <= 3; ++i) {
                s.teams << w.Label1[i]->text();
                s.played << w.Label6[i]->text();
                s.points << w.Label10[i]->text();
                s.rates << w.Label11[i]->text();
            }
            QCOMPARE(w.Label1[0]->text(), QString("Team"));
            QCOMPARE(w.Label11[0]->text(), QString("Net RR"));
            test::picture(w, "triserresult");
            tables.push_back(s);
            test::press(w, "Command1");
        });

        ui::open_tri_series(f->tournaments, nullptr);

        QCOMPARE(script.window_names(), QStringList{"tri_series_window"} + repeated(match_windows, "triserresult", 4));
        QCOMPARE(int(tables.size()), 4);
        for (const shown& s : tables) {
            QCOMPARE(s.caption, QString("NatWest Tri Series"));
            QCOMPARE(s.title, QString("NatWest Tri Series - Table"));
        }
        // After the league: two matches each, the final named from the top two.
        const shown& league = tables[2];
        QCOMPARE(league.played, (QStringList{"2", "2", "2"}));
        QCOMPARE(league.final_line,
                 QString("Final (from above table) - %1 vs %2").arg(league.teams[0], league.teams[1]));
        QVERIFY(league.final_result.isEmpty());
        QVERIFY(league.points[0].toInt() >= league.points[1].toInt());
        // After the final: the table unchanged, the result under it.
        const shown& final = tables[3];
        QCOMPARE(final.teams, league.teams);
        QCOMPARE(final.points, league.points);
        QCOMPARE(final.rates, league.rates);
        QVERIFY2(final.final_result.startsWith(league.teams[0] + "   won by  ") ||
                     final.final_result.startsWith(league.teams[1] + "   won by  ") ||
                     final.final_result == " Match tied.",
                 qPrintable(final.final_result));
        QCOMPARE(f->tables.tri_table, tournaments::tri_table_rows{});
    }
};

QTEST_MAIN(tournaments_series_test)
#include "tournaments_series_test.moc"
