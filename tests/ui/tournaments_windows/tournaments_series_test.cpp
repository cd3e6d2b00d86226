// The bilateral series and the tri-series through their real windows: each
// match goes through the whole match chain between two computer sides, the
// result or table window after each.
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

// The windows one computer match opens, in the order the script logs them, when
// answer_computer_match plays it through.
const QStringList match_windows{"conditions_window", "team_selection", "team_selection", "scorecard", "scorecard"};

// Lays out the log of a run of matches: the match windows, then the window shown after them,
// `times` over; three matches give 3 × (5 + 1) = 18 names.
QStringList repeated(const QStringList& match, const QString& after, int times) {
    QStringList out;
    for (int i = 0; i < times; ++i) out << match << after;
    return out;
}

// The labels named `<name>_1`, `<name>_2`, ... of a window, as many as it has.
QList<QLabel*> numbered(QObject& window, const QString& name) {
    // Labels are looked up by the next number, `out.size() + 1`, so the search stops at the first
    // gap: with venue_1, venue_2 and venue_4 only the first two are returned.
    QList<QLabel*> out;
    while (auto* label = window.findChild<QLabel*>(QString("%1_%2").arg(name).arg(out.size() + 1))) out << label;
    return out;
}

// Short helpers over test::child, so a check can name a control of the window by its object name.
QComboBox* list(QObject& window, const char* name) { return test::child<QComboBox>(window, name); }
bool checked(QObject& window, const char* name) { return test::child<QRadioButton>(window, name)->isChecked(); }

}  // namespace

// Each slot drives a set-up window through a modal_script, which answers the windows and messages
// it opens and logs them by name, owner and title.
class tournaments_series_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::tournament_fixture> f;

private slots:
    // A fresh fixture for every slot, with its own teams folder; cleanup drops it, and its
    // destructor unloads the World Cup and New Match windows before the folder goes.
    void init() { f = std::make_unique<test::tournament_fixture>(); }
    void cleanup() { f.reset(); }

    // Sets up a three-match series between England and India, both played by the computer, and
    // checks every result window and what the tables keep afterwards.
    void wholeSeriesBetweenTwoComputerSides() {
        f->use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        // Kept so the result windows can be checked as owned by the set-up window, and as shown
        // while it is hidden.
        QWidget* set_up = nullptr;
        script.on_window("series_window", [&](QDialog& d) {
            auto& w = static_cast<ui::series_window&>(d);
            set_up = &w;
            QCOMPARE(w.windowTitle(), QString("New Series"));
            // Both sides the computer's, the second and third teams, one match.
            auto* matches = test::child<QLineEdit>(w, "matches_box");
            auto* scroll = test::child<QScrollBar>(w, "matches_scroll");
            // The defaults are the second and third teams of the file, both the computer's, and
            // one match.
            QCOMPARE(list(w, "home_team_list")->currentText(), QString("Bangladesh"));
            QCOMPARE(list(w, "away_team_list")->currentText(), QString("England"));
            QVERIFY(checked(w, "home_cpu_button") && checked(w, "away_cpu_button"));
            QCOMPARE(matches->text(), QString("1"));
            QVERIFY(matches->isReadOnly());
            test::picture(w, "series_window");
            list(w, "home_team_list")->setCurrentText("England");
            list(w, "away_team_list")->setCurrentText("India");
            // The upper arrow raises the number; the lower one lowers it; 1 to 10.
            for (int i = 0; i < 12; ++i) scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(matches->text(), QString("10"));
            for (int i = 0; i < 7; ++i) scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(matches->text(), QString("3"));
            // The venues follow the home team as soon as it is chosen.
            QCOMPARE(int(w.venues().size()), 4);  // England's four grounds
            test::press(w, "ok_button");
        });
        // What one result window showed, read while it is open, and whether the set-up window was
        // hidden at that moment; set_up_hidden is false if the set-up window was never seen.
        struct shown {
            QString title;
            QStringList left, right;
            QString summary;
            bool set_up_hidden;
        };
        std::vector<shown> results;
        script.on_window("series_result_window", [&](QDialog& w) {
            shown s{test::text_of(w, "title_label"), {}, {}, test::text_of(w, "summary_label"),
                    set_up && !set_up->isVisible()};
            for (auto* l : numbered(w, "venue")) s.left << l->text();
            for (auto* l : numbered(w, "result")) s.right << l->text();
            QCOMPARE(w.windowTitle(), QString("Series Result"));
            test::picture(w, "series_result_window");
            results.push_back(s);
            test::press(w, "ok_button");
        });

        ui::open_series(f->tournaments, nullptr);

        // The set-up window, then three matches with a result window after each: 1 + 3 × 6 = 19
        // names.
        QCOMPARE(script.window_names(), QStringList{"series_window"} + repeated(match_windows, "series_result_window", 3));
        for (const auto& e : script.log)
            if (e.name == "series_result_window") QCOMPARE(e.owner, set_up);
        QCOMPARE(script.message_texts().size(), 3);  // the end of each match

        QCOMPARE(int(results.size()), 3);
        int england = 0, india = 0;
        // The i-th result window lists one row for each match played so far: one after the first,
        // three after the last.
        for (std::size_t i = 0; i < 3; ++i) {
            const shown& s = results[i];
            QCOMPARE(s.title, QString("England vs India Series Result:"));
            QCOMPARE(s.left.size(), int(i) + 1);
            QVERIFY(s.set_up_hidden);
        }
        // Only the last window is read row by row: each row is "Nth ODI - " and one of England's
        // grounds, since England is at home.
        const QStringList ordinals{"1st ODI - ", "2nd ODI - ", "3rd ODI - "};
        const QStringList grounds{"Lord's", "Headingley", "Edgbaston", "The Oval"};
        for (int i = 0; i < 3; ++i) {
            const QString& left = results[2].left[i];
            QVERIFY2(left.startsWith(ordinals[i]), qPrintable(left));
            QVERIFY2(grounds.contains(left.mid(ordinals[i].size())), qPrintable(left));
            const QString& right = results[2].right[i];
            // Wins are counted from the rows; a tied match counts for neither side.
            if (right.startsWith("England  won by  ")) ++england;
            else if (right.startsWith("India  won by  ")) ++india;
            else QCOMPARE(right, QString("Match tied."));
        }
        // The summary the counts call for: England 2, India 1 gives "England wins the series 2 -
        // 1"; one win each and a tie gives "The series is tied 1 - 1".
        const QString expected = england > india   ? QString("England wins the series %1 - %2").arg(england).arg(india)
                                 : india > england ? QString("India wins the series %1 - %2").arg(india).arg(england)
                                                   : QString("The series is tied %1 - %2").arg(england).arg(india);
        QCOMPARE(results[2].summary, expected);
        // After the first match one side leads 1 - 0, or, on a tie, the series stands tied.
        QVERIFY(results[0].summary.contains(" leads the series ") || results[0].summary.startsWith("The series is tied "));

        // Nothing of the series is left but its last fixture, which New Match
        // is to show.
        QCOMPARE(f->tables.series.series_result, (engine::one_based<std::string, 11>{}));
        // No last winner, result or venue is left in the match state once the series is over.
        QVERIFY(f->state.last_winner.empty() && f->state.last_result.empty() && f->state.last_venue.empty());
        // The last fixture is kept as the session's request; its sides are sorted because which of
        // them is first is not checked.
        QVERIFY(f->session.last_request);
        QVERIFY(grounds.contains(QString::fromStdString(f->session.last_request->ground)));
        QStringList sides{QString::fromStdString(f->session.last_request->first.name),
                          QString::fromStdString(f->session.last_request->second.name)};
        sides.sort();
        QCOMPARE(sides, (QStringList{"England", "India"}));
    }

    // Three teams where each refusal has its own cause: Albania has no ground, Bhutan has ten
    // players, and Chad can be chosen on both sides.
    void aHomeTeamWithoutGroundsAShortSideAndATeamTwiceAreRefused() {
        f->use_empty_database();
        f->add_team(test::make_team("Albania"));
        f->add_team(test::make_team("Bhutan", 10));  // too few for an eleven
        f->add_team(test::make_team("Chad"));
        // Albania gets no ground, so choosing it at home is refused for its grounds before
        // anything else is checked.
        f->add_ground("Bhutan", "Thimphu");
        f->add_ground("Chad", "N'Djamena");
        f->add_ground("Neutral", "Sharjah");
        modal_script script;
        test::answer_computer_match(script);
        // Chad has a ground and eleven players, so Chad against Chad reaches the check for a team
        // chosen twice.
        script.on_window("series_window", [](QDialog& w) {
            // Each refusal leaves the window open with its choices.
            list(w, "home_team_list")->setCurrentText("Albania");
            test::press(w, "ok_button");
            list(w, "home_team_list")->setCurrentText("Bhutan");
            test::press(w, "ok_button");
            list(w, "home_team_list")->setCurrentText("Chad");
            list(w, "away_team_list")->setCurrentText("Chad");
            test::press(w, "ok_button");
            QVERIFY(w.isVisible());
            test::press(w, "cancel_button");
        });
        // Bhutan as second away team is refused for its players; then Albania on both away lists
        // is refused as chosen twice.
        script.on_window("tri_series_window", [](QDialog& w) {
            list(w, "home_team_list")->setCurrentText("Chad");
            list(w, "first_away_team_list")->setCurrentText("Albania");
            list(w, "second_away_team_list")->setCurrentText("Bhutan");
            test::press(w, "ok_button");
            list(w, "second_away_team_list")->setCurrentText("Albania");
            test::press(w, "ok_button");
            QVERIFY(w.isVisible());
            test::press(w, "cancel_button");
        });
        // Each window is answered by its own handler, one after the other, and each handler
        // cancels at the end.
        ui::open_series(f->tournaments, nullptr);
        ui::open_tri_series(f->tournaments, nullptr);
        // Nothing is played: no match window opens and no table changes.
        QCOMPARE(script.message_texts(),
                 (QStringList{"There are no grounds of Albania in the current database.",
                              "Bhutan has fewer than eleven players. Please choose another team.",
                              "Chad is chosen twice. Please choose another team.",
                              "Bhutan has fewer than eleven players. Please choose another team.",
                              "Albania is chosen twice. Please choose another team."}));
        // Every refusal is shown with the title "Error".
        for (const auto& entry : script.log)
            if (entry.what == modal_script::kind::message) QCOMPARE(entry.title, QString("Error"));
        QCOMPARE(script.window_names(), (QStringList{"series_window", "tri_series_window"}));
        // The series venues are still all empty, and no New Match window was loaded: nothing was
        // handed on to be played.
        QCOMPARE(f->tables.series.series_venue, (engine::one_based<std::string, 10>{}));
        QVERIFY(!ui::loaded_match_setup_window(f->session));
    }

    // Two tournaments, each with Albania at home, where the file changes under a fixture between
    // matches; each case gets its own fixture and script.
    void aFixtureThatCannotBePlayedEndsTheTournamentAndSaysSo() {
        // Two matches at least; after the first, the second's away team
        // (the third of the file) is cut to ten players.
        struct Case {
            const char* set_up;  // the set-up window, and its away lists
            std::vector<const char*> away_lists;
            const char* after_match;  // the window shown after each match
            // The entry point that opens the set-up window and plays the tournament it sets.
            void (*open)(ui::tournament_session&, QWidget*);
            QString refusal, end, title;
        };
        const Case cases[] = {
            {"series_window", {"away_team_list"}, "series_result_window", ui::open_series,
             "The match Albania v Chad cannot be played: Chad has fewer than eleven players.",
             "The match could not be played, so the series ends here.", "New Series"},
            {"tri_series_window", {"first_away_team_list", "second_away_team_list"}, "tri_series_table_window",
             ui::open_tri_series, "The match Albania v Chad cannot be played: Chad has fewer than eleven players.",
             "The match could not be played, so the tri-series ends here.", "Tri Series"},
        };
        for (const Case& c : cases) {
            // Assigning a new fixture destroys the one before, with its loaded windows and folder.
            f = std::make_unique<test::tournament_fixture>();
            f->use_empty_database();
            // Chad is added third, which is why the handler below rewrites team 3 of the file.
            for (const char* t : {"Albania", "Bhutan", "Chad"}) f->add_team(test::make_team(t));
            f->add_ground("Albania", "Tirana");
            modal_script script;
            test::answer_computer_match(script);
            // The lambda holds `c` by reference; `cases` outlives the call to `c.open` that runs
            // it.
            script.on_window(c.set_up, [&c](QDialog& w) {
                // Albania at home; Bhutan first, then Chad, away.
                list(w, "home_team_list")->setCurrentText("Albania");
                // The series plays Albania v Chad; the tri-series has Bhutan first and Chad second
                // away.
                list(w, c.away_lists.front())->setCurrentText(c.away_lists.size() == 1 ? "Chad" : "Bhutan");
                list(w, c.away_lists.back())->setCurrentText("Chad");
                // Only the series window has matches_scroll; one step up takes it from one match
                // to two. The tri-series has no such bar, so its own default stands.
                if (auto* more = w.findChild<QScrollBar*>("matches_scroll"))
                    more->triggerAction(QAbstractSlider::SliderSingleStepSub);
                test::press(w, "ok_button");
            });
            script.on_window(c.after_match, [this](QDialog& w) {
                // Runs after every match: from the first match on, Chad has ten players in the
                // file.
                QVERIFY(db::save_team(f->game.paths.team_path, 3, test::make_team("Chad", 10)).ok());
                test::press(w, "ok_button");
            });
            c.open(f->tournaments, nullptr);
            // After the first match's own message, the refusal and the end.
            QCOMPARE(script.message_texts().sliced(1), (QStringList{c.refusal, c.end}));
            // The last message is titled with the set-up window's title.
            QCOMPARE(script.log.back().title, c.title);
            // One conditions window in all: the second match is refused before it begins.
            QCOMPARE(script.window_names().count("conditions_window"), 1);  // the second match never started
            // Unloads New Match before the next case replaces the fixture, so no window of this
            // case's session stays loaded.
            ui::unload_match_setup_window(f->session);
        }
    }

    // A grounds file cut to half its size must be reported, once when the window loads and once at
    // OK, and nothing is played.
    void aDamagedGroundsFileIsToldAndNothingIsPlayed() {
        f->use_default_database();
        const auto grounds = f->game.paths.ground_path;
        // Halves the file in place, so its records end part way.
        std::filesystem::resize_file(grounds, std::filesystem::file_size(grounds) / 2);  // cut short
        modal_script script;
        script.on_window("series_window", [](QDialog& w) {
            // Only the home team's grounds are read: another away team reads nothing.
            list(w, "away_team_list")->setCurrentText("India");
            test::press(w, "ok_button");
            QVERIFY(w.isVisible());
            test::press(w, "cancel_button");
        });
        // A parent for the set-up window, so the check below can see which window a message was
        // shown over.
        QWidget menu;
        ui::open_series(f->tournaments, &menu);
        const QStringList messages = script.message_texts();
        // The file's, when the window loads, and again at OK, which reads
        // the grounds as they are now.
        QCOMPARE(messages.size(), 2);
        // OK reads the file again and reports it the same way.
        QCOMPARE(messages[1], messages[0]);
        // A sentence that names the file by its name.
        QVERIFY2(messages[0].startsWith("The grounds file default.grd is damaged: ") && messages[0].endsWith("."),
                 qPrintable(messages[0]));
        // No match window opens and New Match is never loaded.
        QCOMPARE(script.window_names(), QStringList{"series_window"});
        QVERIFY(!ui::loaded_match_setup_window(f->session));
        // The file's message, while the window was built, stands over the menu.
        QCOMPARE(script.log[0].owner, &menu);
        // For a message, the log entry's name holds its text.
        QCOMPARE(script.log[0].name, messages[0]);

        // The tri-series reports the same damage once, over the menu; it is cancelled without OK,
        // so there is no second read.
        script.clear();
        script.on_window("tri_series_window", [](QDialog& w) { test::press(w, "cancel_button"); });
        ui::open_tri_series(f->tournaments, &menu);
        QCOMPARE(script.message_texts(), QStringList{messages[0]});
        QCOMPARE(script.log[0].owner, &menu);
    }

    // Fills the series table by hand for one to ten matches and builds a result window for each
    // count, checking its height and layout.
    void theResultWindowGrowsARowAMatch() {
        f->use_default_database();
        auto& data = f->tables.series;
        data.team1 = "Sri Lanka";
        data.team2 = "South Africa";
        int height_with_one = 0;
        for (int n = 1; n <= 10; ++n) {
            // Odd matches are at Galle, even ones at Dambulla; every third match (3, 6, 9) is tied
            // with no winner, and South Africa wins the other seven.
            data.series_venue[n] = n % 2 ? "Galle International Stadium" : "Rangiri Dambulla Stadium";
            data.series_winner[n] = n % 3 ? "South Africa" : "";
            data.series_result[n] = n % 3 ? "  won by  10  wickets " : "Match tied.";
            // The series ends only with the tenth match.
            data.end_of_series = n == 10;
            // A new window for each count: rows 1 to n are filled, so it shows n rows.
            ui::series_result_window w(f->tournaments);
            const QList<QLabel*> venues = numbered(w, "venue"), results = numbered(w, "result");
            auto* summary = test::child<QLabel>(w, "summary_label");
            QCOMPARE(int(venues.size()), n);
            if (n == 1) height_with_one = w.height();
            // Each row after the first adds px(360) to the height: ten rows are px(3240) taller
            // than one.
            QCOMPARE(w.height(), height_with_one + ui::px(360 * (n - 1)));
            // Nothing is cut short, and the columns keep apart.
            for (int i = 0; i < venues.size(); ++i) {
                QVERIFY(venues[i]->width() >= venues[i]->sizeHint().width());
                QVERIFY(results[i]->width() >= results[i]->sizeHint().width());
                QVERIFY(venues[i]->geometry().right() < results[i]->geometry().left());
            }
            QVERIFY(summary->geometry().bottom() < test::child<QLabel>(w, "banner")->geometry().top());
            if (n == 10) {
                QCOMPARE(venues[9]->text(), QString("10th ODI - Rangiri Dambulla Stadium"));
                // Row 3 is the third match, one of the tied ones.
                QCOMPARE(results[2]->text(), QString("Match tied."));
                // Ties count for neither side, so seven wins give 7 - 0.
                QCOMPARE(summary->text(), QString("South Africa wins the series 7 - 0"));
                w.show();
                test::picture(w, "series_result_window_ten");
                test::press(w, "ok_button");
                // OK on the last window of a finished series empties its results.
                QCOMPARE(data.series_result[1], std::string{});
            }
        }
    }

    // Cancel on either set-up window opens no match window and loads no New Match.
    void cancelPlaysNothing() {
        f->use_default_database();
        modal_script script;
        script.on_window("series_window", [](QDialog& d) { test::press(d, "cancel_button"); });
        script.on_window("tri_series_window", [](QDialog& d) { test::press(d, "cancel_button"); });
        ui::open_series(f->tournaments, nullptr);
        ui::open_tri_series(f->tournaments, nullptr);
        QCOMPARE(script.window_names(), (QStringList{"series_window", "tri_series_window"}));
        QVERIFY(!ui::loaded_match_setup_window(f->session));
    }

    // A tri-series of one stage, England at home against India and Australia, played by the
    // computer to its final.
    void wholeTriSeriesToItsFinal() {
        f->use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("tri_series_window", [](QDialog& d) {
            auto& w = static_cast<ui::tri_series_window&>(d);
            auto* stages = test::child<QLineEdit>(w, "stages_box");
            auto* scroll = test::child<QScrollBar>(w, "stages_scroll");
            QCOMPARE(w.windowTitle(), QString("Tri Series"));
            QCOMPARE(list(w, "home_team_list")->currentText(), QString("Bangladesh"));
            QCOMPARE(list(w, "first_away_team_list")->currentText(), QString("England"));
            QCOMPARE(list(w, "second_away_team_list")->currentText(), QString("India"));
            QVERIFY(checked(w, "home_cpu_button") && checked(w, "first_away_cpu_button") &&
                    checked(w, "second_away_cpu_button"));
            QCOMPARE(test::child<QGroupBox>(w, "second_away_side_frame")->title(), QString(" Away Team"));
            // Seven steps up leave five stages; the loop then steps down until one stage remains.
            for (int i = 0; i < 7; ++i) scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(stages->text(), QString("5"));
            while (stages->text() != "1") scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            test::picture(w, "tri_series_window");
            list(w, "home_team_list")->setCurrentText("England");
            list(w, "first_away_team_list")->setCurrentText("India");
            list(w, "second_away_team_list")->setCurrentText("Australia");
            // The venues follow the home team as soon as it is chosen.
            QCOMPARE(int(w.venues().size()), 4);  // England's four grounds
            test::press(w, "ok_button");
        });
        // What one table window showed: its caption, title and final lines, and the team, played,
        // points and net run rate of rows 1 to 3.
        struct shown {
            QString caption, title, final_line, final_result;
            QStringList teams, played, points, rates;
        };
        std::vector<shown> tables;
        script.on_window("tri_series_table_window", [&](QDialog& w) {
            shown s{w.windowTitle(), test::text_of(w, "title_label"), test::text_of(w, "final_fixture_label"),
                    test::text_of(w, "final_result_label"), {}, {}, {}, {}};
            for (int i = 1; i <= 3; ++i) {
                s.teams << test::text_of(w, QString("team_%1").arg(i));
                s.played << test::text_of(w, QString("played_%1").arg(i));
                s.points << test::text_of(w, QString("points_%1").arg(i));
                s.rates << test::text_of(w, QString("net_run_rate_%1").arg(i));
            }
            QCOMPARE(test::text_of(w, "team_heading"), QString("Team"));
            QCOMPARE(test::text_of(w, "net_run_rate_heading"), QString("Net RR"));
            test::picture(w, "tri_series_table_window");
            tables.push_back(s);
            test::press(w, "ok_button");
        });

        ui::open_tri_series(f->tournaments, nullptr);

        // The set-up window, then four matches with a table window after each: 1 + 4 × 6 = 25
        // names.
        QCOMPARE(script.window_names(), QStringList{"tri_series_window"} + repeated(match_windows, "tri_series_table_window", 4));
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
        // The table is read top down, so the top row has no fewer points than the second.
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
        // Once the final is over, the tri-series table is empty again.
        QCOMPARE(f->tables.tri_table, tournaments::tri_table_rows{});
    }
};

// Runs every private slot, with init before each and cleanup after.
QTEST_MAIN(tournaments_series_test)
#include "tournaments_series_test.moc"
