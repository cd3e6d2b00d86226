// A whole match from the set-up window's OK to its return, through the real
// windows: the conditions, both team selections, the toss, the computer-only
// simulation, the scorecard at each innings end and the result; and the
// career statistics and records book of the database grown by that match.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "core/records/career_stats.h"
#include "core/records/records_book.h"
#include "core/util/atomic_file.h"
#include "play_fixture.h"
#include "core/database/teams_file.h"
#include "ui/play/match_setup_window.h"
#include "ui/play/play_match.h"

using namespace bail;
using bail::test::modal_script;

namespace {

struct database_totals {
    int career_teams = 0;
    long player_matches = 0;  // sum over every player of his matches
    int team_results = 0;     // sum over every team of its wins, ties and losses
};

database_totals totals(const settings::database_paths& paths) {
    database_totals t;
    auto stats = records::load_team_stats(paths.rec_path);
    if (!stats) {
        QTest::qFail(stats.message().c_str(), __FILE__, __LINE__);
        return t;
    }
    t.career_teams = static_cast<int>(stats->teams.size());
    for (const auto& team : stats->teams)
        for (const auto& p : team.players) t.player_matches += p.matches;
    auto book = records::load_records_book(paths.ptr_path);
    if (!book) {
        QTest::qFail(book.message().c_str(), __FILE__, __LINE__);
        return t;
    }
    using v = records::team_result_values;
    for (const auto& team : book->teams)
        for (auto k : {v::away_won, v::away_tied, v::away_lost, v::home_won, v::home_tied, v::home_lost})
            t.team_results += static_cast<int>(records::value_number(team[k]));
    return t;
}

// Lets the two selections write their match files, then fails every later
// save of a match file (the toss's exchange), whatever the cause would be.
struct refused_exchange {
    static inline int allowed = 0;
    static inline int refused = 0;
    refused_exchange() {
        allowed = 2;
        refused = 0;
        set_write_fault_hook([](save_step step, const std::filesystem::path& file) -> status {
            if (step != save_step::write_temporary || !file.filename().string().starts_with("team")) return {};
            if (allowed > 0) {
                --allowed;
                return {};
            }
            ++refused;
            return error{"Input/output error"};
        });
    }
    ~refused_exchange() { set_write_fault_hook(nullptr); }
};

// What a request refused after the selections leaves: the one message, an
// "Error", and no match played or saved.
void check_refused_before_the_start(const modal_script& script, const test::play_fixture& f, const QString& message) {
    QCOMPARE(script.message_texts(), QStringList{message});
    for (const auto& e : script.log)
        if (e.what == modal_script::kind::message) QCOMPARE(e.title, QString("Error"));
    QVERIFY(!std::filesystem::exists(f.game.paths.rec_path));
    QVERIFY(!std::filesystem::exists(f.game.paths.ptr_path));
    QVERIFY(f.state.last_venue.empty());
}

}  // namespace

class match_chain_test : public QObject {
    Q_OBJECT

private slots:

    void computerMatchFromOkToTheReturn() {
        test::play_fixture f;
        f.use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("match_setup_window", [](QDialog& w) {
            test::child<QRadioButton>(w, "first_cpu_button")->setChecked(true);
            test::child<QRadioButton>(w, "second_cpu_button")->setChecked(true);
            test::press(w, "ok_button");
        });

        ui::open_new_match(f.session, nullptr);

        // The windows the match brings between two computer sides, and no other.
        QCOMPARE(script.window_names(), (QStringList{"match_setup_window", "conditions_window", "team_selection",
                                                     "team_selection", "scorecard", "scorecard"}));
        QStringList titles;
        for (const auto& e : script.log)
            if (e.what == modal_script::kind::message) titles << e.title;
        QCOMPARE(titles, QStringList{"End of Match"});
        // Both scorecards come without an owner.
        for (const auto& e : script.log)
            if (e.name == "scorecard") QCOMPARE(e.owner, nullptr);

        // The result is in, the match state reset, the set-up window loaded and hidden.
        QVERIFY(!f.state.last_venue.empty());
        QVERIFY(f.state.last_result == "Match tied." || !f.state.last_winner.empty());
        QVERIFY(f.state.batting_cpu && f.state.bowling_cpu);
        QCOMPARE(f.state.inns.balls, std::int16_t{0});
        QVERIFY(ui::loaded_match_setup_window(f.session) != nullptr);
        QVERIFY(!ui::loaded_match_setup_window(f.session)->isVisible());

        // The database has grown by exactly this match.
        database_totals after_one = totals(f.game.paths);
        QCOMPARE(after_one.career_teams, 2);
        QCOMPARE(after_one.player_matches, 22L);
        QCOMPARE(after_one.team_results, 2);

        // Again from the window that stayed loaded: one match more.
        script.clear();
        script.on_window("match_setup_window", [](QDialog& w) { test::press(w, "ok_button"); });
        ui::open_new_match(f.session, nullptr);
        QCOMPARE(script.window_names(), (QStringList{"match_setup_window", "conditions_window", "team_selection",
                                                     "team_selection", "scorecard", "scorecard"}));
        database_totals after_two = totals(f.game.paths);
        QCOMPARE(after_two.player_matches, 44L);
        QCOMPARE(after_two.team_results, 4);
    }

    void aTeamWithFullCareersIsToldWhoIsLeftOut() {
        test::play_fixture f;
        f.use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        script.on_window("match_setup_window", [](QDialog& w) {
            test::child<QRadioButton>(w, "first_cpu_button")->setChecked(true);
            test::child<QRadioButton>(w, "second_cpu_button")->setChecked(true);
            test::press(w, "ok_button");
        });
        ui::open_new_match(f.session, nullptr);

        // Twenty players who have since left now hold every career slot of
        // one side, so none of its next eleven has a place.
        auto stats = records::load_team_stats(f.game.paths.rec_path);
        QVERIFY(stats.ok() && stats->teams.size() == 2);
        records::team_stats_rec& full = stats->teams[0];
        for (int j = 0; j < records::career_player_slots; ++j)
            full.players[static_cast<std::size_t>(j)].name = "Former " + std::to_string(j + 1);
        full.player_count = records::career_player_slots;
        db::record_image image(records::career_record_length);
        QVERIFY(records::encode_team_stats(*stats, image).ok());
        QVERIFY(save_file_atomically(f.game.paths.rec_path, image.contents()).ok());
        const int results_before = totals(f.game.paths).team_results;

        script.clear();
        script.on_window("match_setup_window", [](QDialog& w) { test::press(w, "ok_button"); });
        ui::open_new_match(f.session, nullptr);

        const modal_script::entry* notice = nullptr;
        for (const auto& e : script.log)
            if (e.what == modal_script::kind::message && e.title == "Match saved") notice = &e;
        QVERIFY(notice != nullptr);
        QCOMPARE(notice->icon, ui::message_icon::information);
        QVERIFY(notice->name.startsWith("The match has been saved, but not in the careers of these players"));
        const QString line = "\n\n" + QString::fromStdString(full.name) + ": ";
        QVERIFY(notice->name.contains(line));
        QCOMPARE(notice->name.section(line, 1).count(", "), 10);  // all eleven named
        // The match itself was saved: both sides' results are in the book.
        QCOMPARE(totals(f.game.paths).team_results, results_before + 2);
        for (const auto& e : script.log) QVERIFY(e.title != "Error");
    }

    void aRequestPlaysTheMatchItNames() {
        // As a tournament fixture asks: teams by their place in the file, a
        // venue by name, both sides captained by the computer.
        test::play_fixture f;
        f.use_default_database();
        modal_script script;
        test::answer_computer_match(script);
        auto teams = db::read_game_teams(f.game.paths.team_path);
        QVERIFY(teams.ok() && teams->size() >= 3);
        ui::match_request request;
        request.first = {0, (*teams)[0].name, true};
        request.second = {static_cast<int>(teams->size()) - 1, teams->back().name, true};
        request.ground = "Lord's";
        QWidget owner;
        owner.show();
        QCOMPARE(ui::play_match(f.session, request, &owner), ui::match_outcome::finished);
        QCOMPARE(script.window_names(),
                 (QStringList{"conditions_window", "team_selection", "team_selection", "scorecard", "scorecard"}));
        QCOMPARE(QString::fromStdString(f.state.last_venue), QString("Lord's"));
        // The windows of the match open over the owner, hidden for the match.
        for (const auto& e : script.log)
            if (e.what == modal_script::kind::window && e.name != "scorecard") QCOMPARE(e.owner, &owner);
        QVERIFY(!owner.isVisible());
        // The set-up window plays no part in it.
        QVERIFY(ui::loaded_match_setup_window(f.session) == nullptr);
    }

    // With a folder named dummy.txt in the teams folder (the temporary name
    // of older exchanges) the side listed second bats first when the toss
    // says so; when the match files cannot be exchanged at all, the match
    // does not start: one message, no match screen, nothing saved, and the
    // next request plays.
    void aTossThatCannotExchangeTheFilesStartsNoMatch() {
        test::play_fixture f;
        f.use_default_database();
        const auto dummy = f.folder() / "dummy.txt";
        std::filesystem::create_directory(dummy);
        auto teams = db::read_game_teams(f.game.paths.team_path);
        QVERIFY(teams.ok() && teams->size() >= 2);
        const std::string first = (*teams)[0].name, second = teams->back().name;
        // The running sequence from this seed sends the side listed second in.
        constexpr std::uint64_t second_bats_seed = 6;
        struct Case {
            const char* what;
            bool computers;
            QStringList windows;
        };
        const Case cases[] = {
            {"a person's toss that the side listed second wins or loses so that it bats", false,
             {"conditions_window", "team_selection", "team_selection", "toss_window"}},
            {"two computer sides", true, {"conditions_window", "team_selection", "team_selection"}},
        };
        for (const auto& c : cases) {
            modal_script script;
            test::answer_computer_match(script);
            // Whoever wins, the side listed second bats first.
            script.on_window("toss_window", [&first](QDialog& w) {
                test::press(w, "heads_button");
                const QString line = test::child<QLabel>(w, "prompt_label")->text();
                const bool first_won = line.startsWith(QString::fromStdString(first) + " have won");
                test::press(w, first_won ? "bowl_button" : "bat_button");
            });
            QWidget owner;
            owner.show();
            f.random = engine::random_source(second_bats_seed);
            const ui::match_request request{{0, first, c.computers}, {static_cast<int>(teams->size()) - 1, second,
                                                                       c.computers}, "Lord's"};
            refused_exchange refusing;
            QCOMPARE(ui::play_match(f.session, request, &owner), ui::match_outcome::refused);
            QVERIFY2(refused_exchange::refused > 0, c.what);
            QCOMPARE(script.window_names(), c.windows);
            // A sentence naming the files, not the folder they are in.
            check_refused_before_the_start(script, f,
                                           "The match files team1r.txt and team2r.txt could not be exchanged: "
                                           "team1r.txt could not be saved (Input/output error).");
        }

        // The same request once the files can be exchanged: the side listed
        // second bats first, the folder dummy.txt stays, the match is saved.
        modal_script script;
        test::answer_computer_match(script);
        QWidget owner;
        owner.show();
        f.random = engine::random_source(second_bats_seed);
        const ui::match_request request{{0, first, true}, {static_cast<int>(teams->size()) - 1, second, true}, "Lord's"};
        QCOMPARE(ui::play_match(f.session, request, &owner), ui::match_outcome::finished);
        QCOMPARE(script.window_names(),
                 (QStringList{"conditions_window", "team_selection", "team_selection", "scorecard", "scorecard"}));
        for (const auto& e : script.log) QVERIFY(e.title != "Error");
        QCOMPARE(f.state.nrr_first.team, second);  // the side that batted first
        QVERIFY(std::filesystem::is_directory(dummy));
        QCOMPARE(totals(f.game.paths).team_results, 2);
    }

    // A match file gone between the selections and the start (removed while
    // the toss window is open, or between two computer sides while the
    // second side is chosen): one message, no match played or saved, and
    // the next request plays.
    void aMatchFileGoneBeforeTheStartStartsNoMatch() {
        test::play_fixture f;
        f.use_default_database();
        auto teams = db::read_game_teams(f.game.paths.team_path);
        QVERIFY(teams.ok() && teams->size() >= 2);
        const std::string first = (*teams)[0].name, second = teams->back().name;
        const auto team1r = f.folder() / "team1r.txt";
        // The running sequence from this seed sends the side listed first in
        // between two computer sides, so that the files are not exchanged.
        constexpr std::uint64_t first_bats_seed = 1;
        struct Case {
            const char* what;
            bool computers;
            QStringList windows;
        };
        const Case cases[] = {
            {"people: team1r.txt removed while the toss window is open", false,
             {"conditions_window", "team_selection", "team_selection", "toss_window"}},
            {"computers: team1r.txt removed during the second selection", true,
             {"conditions_window", "team_selection", "team_selection"}},
        };
        for (const auto& c : cases) {
            modal_script script;
            test::answer_computer_match(script);
            script.next_window("team_selection", [](QDialog& w) {
                test::pick_eleven(w);
                test::press(w, "ok_button");
            });
            script.next_window("team_selection", [&](QDialog& w) {
                test::pick_eleven(w);
                test::press(w, "ok_button");
                if (c.computers) std::filesystem::remove(team1r);
            });
            // The side that wins the call chooses so that it is the side
            // listed first that bats: no exchange of the files.
            script.on_window("toss_window", [&](QDialog& w) {
                test::press(w, "heads_button");
                const QString line = test::child<QLabel>(w, "prompt_label")->text();
                const bool first_won = line.startsWith(QString::fromStdString(first) + " have won");
                std::filesystem::remove(team1r);
                test::press(w, first_won ? "bat_button" : "bowl_button");
            });
            QWidget owner;
            owner.show();
            f.random = engine::random_source(first_bats_seed);
            const ui::match_request request{
                {0, first, c.computers}, {static_cast<int>(teams->size()) - 1, second, c.computers}, "Lord's"};
            QCOMPARE(ui::play_match(f.session, request, &owner), ui::match_outcome::refused);
            QCOMPARE(script.window_names(), c.windows);
            check_refused_before_the_start(script, f,
                                           "The match cannot start: the match file team1r.txt cannot be found.");
        }

        // The next request plays as usual: its selections write both files afresh.
        modal_script script;
        test::answer_computer_match(script);
        const ui::match_request request{{0, first, true}, {static_cast<int>(teams->size()) - 1, second, true}, "Lord's"};
        QCOMPARE(ui::play_match(f.session, request, nullptr), ui::match_outcome::finished);
        for (const auto& e : script.log) QVERIFY(e.title != "Error");
        QCOMPARE(totals(f.game.paths).team_results, 2);
    }

    void aRequestThatCannotMakeAMatchStartsNothing() {
        test::play_fixture f;
        f.use_default_database();
        auto teams = db::read_game_teams(f.game.paths.team_path);
        QVERIFY(teams.ok() && teams->size() >= 3);
        const std::string first = (*teams)[0].name, second = (*teams)[1].name, third = (*teams)[2].name;
        struct Case {
            ui::match_request request;
            ui::match_outcome answer;
        };
        const Case cases[] = {
            {{{0, first, true}, {1, second, true}, "No Such Ground"}, ui::match_outcome::refused},
            // A team that is not the one at the place the request names.
            {{{0, first, true}, {1, third, true}, "Lord's"}, ui::match_outcome::refused},
            {{{0, first, true}, {40, second, true}, "Lord's"}, ui::match_outcome::refused},
        };
        for (const auto& c : cases) {
            modal_script script;
            QWidget owner;
            owner.show();
            QCOMPARE(ui::play_match(f.session, c.request, &owner), c.answer);
            QVERIFY(script.window_names().isEmpty());
            QCOMPARE(script.log.size(), std::size_t{1});
            QCOMPARE(script.log[0].title, QString("Error"));
            QCOMPARE(script.log[0].owner, &owner);
            QVERIFY(owner.isVisible());
            QVERIFY(!f.session.last_request);
        }
    }
};

QTEST_MAIN(match_chain_test)
#include "match_chain_test.moc"
