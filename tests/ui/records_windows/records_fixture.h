// A small database for the record windows: a career statistics file and a
// records book written through the core's own encoders and atomic save, in
// a temporary teams folder, with a photo folder beside them. Each test
// builds the figures it needs; `sample_*` give a ready pair.
//
// Set BAIL_GRAB_DIR to a folder to have `grab_to` save a picture of each
// window a test looks at (for looking at them as a person would).
#pragma once

#include <QColor>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/database/record_file.h"
#include "core/records/career_stats.h"
#include "core/records/records_book.h"
#include "core/settings/settings.h"
#include "core/util/atomic_file.h"
#include "ui/frontend/start_menu.h"
#include "ui/game/game_session.h"

namespace bail::test {

struct records_fixture {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    settings::game_settings game;
    // The game's own session and wiring over this database, once a menu is
    // connected.
    std::unique_ptr<ui::game_session> session;

    // Connects the menu's items as the game does.
    void connect_menu(ui::start_menu& menu) {
        session = std::make_unique<ui::game_session>();
        session->game = game;
        ui::connect_menu_windows(menu, session->tournaments);
    }

    records_fixture() {
        game.teams_folder = dir->path().toStdString();
        game.paths = *settings::build_paths(game.teams_folder, "test");
        game.values.db_name = "test";
        game.values.photo_path = (game.teams_folder / "photos").string();
        std::filesystem::create_directories(game.teams_folder / "photos");
    }

    void write_career(const records::team_stats& stats) {
        db::record_image image(records::career_record_length);
        QVERIFY(records::encode_team_stats(stats, image).ok());
        QVERIFY(save_file_atomically(game.paths.rec_path, image.contents()).ok());
    }
    void write_book(const records::records_book& book) {
        db::record_image image(records::book_record_length);
        QVERIFY(records::encode_records_book(book, image).ok());
        QVERIFY(save_file_atomically(game.paths.ptr_path, image.contents()).ok());
    }
    // A file cut inside its first record.
    void damage(const std::filesystem::path& path) {
        QVERIFY(save_file_atomically(path, std::string("\x08\x00\x40\x00Kenya", 9)).ok());
    }
    // A photograph of the given size and colour.
    void add_photo(const QString& file, QSize size, QColor colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(QDir(QString::fromStdString((game.teams_folder / "photos").string())).filePath(file), "BMP"));
    }
};

// --- Ready-made figures ------------------------------------------------------

inline records::player_stats_rec career_player(const std::string& name) {
    records::player_stats_rec p;
    p.name = name;
    p.matches = 1;
    return p;
}

inline records::team_stats_rec career_team(const std::string& name,
                                           const std::vector<records::player_stats_rec>& players) {
    records::team_stats_rec t;
    t.name = name;
    t.player_count = static_cast<std::int16_t>(players.size());
    for (std::size_t j = 0; j < players.size(); ++j) t.players[j] = players[j];
    return t;
}

// India (record 2) and Kenya (record 3).
inline records::team_stats sample_career() {
    using records::player_stats_rec;
    player_stats_rec quill = career_player("T.Quill");  // 3 innings, 1 not out, 100 from 150
    quill.matches = 3;
    quill.innings = 3;
    quill.not_outs = 1;
    quill.runs = 100;
    quill.balls = 150;
    quill.fours = 9;
    quill.sixes = 2;
    quill.fifties = 1;
    quill.high_score = 54;
    quill.hs_not_out = true;
    quill.hs_opponent = "Kenya";
    quill.catches = 2;
    player_stats_rec ames = career_player("R.Ames");  // 20 balls, 30 runs, 2 wickets
    ames.matches = 3;
    ames.innings = 2;
    ames.runs = 12;
    ames.balls = 20;
    ames.high_score = 8;
    ames.hs_opponent = "Kenya";
    ames.balls_bowled = 20;
    ames.runs_given = 30;
    ames.wickets = 2;
    ames.maidens = 0;
    ames.best_wkts = 2;
    ames.best_runs = 23;
    ames.bb_opponent = "Kenya";
    player_stats_rec das = career_player("M.Das");  // in the eleven, never batted or bowled
    das.matches = 3;
    das.stumpings = 1;
    player_stats_rec varma = career_player("A.Varma");
    varma.matches = 3;
    varma.innings = 3;
    varma.runs = 241;
    varma.balls = 230;
    varma.hundreds = 1;
    varma.fifties = 1;
    varma.high_score = 112;
    varma.hs_not_out = true;
    varma.hs_opponent = "Sri Lanka";

    player_stats_rec obuya = career_player("T.Obuya");
    obuya.matches = 2;
    obuya.innings = 2;
    obuya.runs = 75;
    obuya.balls = 90;
    obuya.high_score = 60;
    obuya.hs_opponent = "India";
    obuya.fifties = 1;
    obuya.balls_bowled = 120;
    obuya.runs_given = 80;
    obuya.wickets = 6;
    obuya.best_wkts = 6;
    obuya.best_runs = 23;
    obuya.bb_opponent = "India";
    obuya.five_wkts = 1;
    player_stats_rec odhiambo = career_player("Odhiambo");  // a name without a point
    odhiambo.matches = 2;

    records::team_stats stats;
    stats.teams = {career_team("India", {quill, ames, das, varma}), career_team("Kenya", {obuya, odhiambo})};
    return stats;
}

inline records::team_result_values book_team(const std::string& name) {
    using tv = records::team_result_values;
    records::team_result_values v;
    v[tv::team] = name;
    v[tv::low_for_runs] = records::no_lowest_total;
    v[tv::low_against_runs] = records::no_lowest_total;
    return v;
}

inline records::records_book sample_book() {
    using tv = records::team_result_values;
    records::records_book b;
    b.top_scores[0] = {"A.Varma", 152, 140, "India", "Kenya", "Galle International Stadium", true};
    b.top_scores[1] = {"T.Obuya", 60, 70, "Kenya", "India", "Nairobi Gymkhana", false};
    b.best_bowling[0] = {"T.Obuya", 23, 60, 6, "Kenya", "India", "Nairobi Gymkhana"};
    b.best_bowling[1] = {"R.Ames", 23, 36, 2, "India", "Kenya", "Galle International Stadium"};
    b.highest_totals[0] = {350, 300, 4, "India", "Kenya", "Galle International Stadium"};
    b.highest_totals[1] = {201, 280, 10, "Kenya", "India", "Galle International Stadium"};
    b.lowest_totals[0] = {201, 280, 10, "Kenya", "India", "Galle International Stadium"};
    b.lowest_totals[1] = {350, 300, 4, "India", "Kenya", "Galle International Stadium"};
    for (std::size_t i = 2; i < b.lowest_totals.size(); ++i) b.lowest_totals[i].runs = records::no_lowest_total;
    b.record_partnerships[0] = {60, "10.1", 60, 61, 61, "A.Varma", "D.J.Wickremarachchi", 0, "India", "Kenya",
                                "Galle International Stadium"};
    b.record_partnerships[2] = {0, "", 112, 97, 0, "T.Obuya", "L.W.Dissanthilake * ", 0, "Kenya", "India",
                                "Nairobi Gymkhana"};

    records::team_result_values kenya = book_team("Kenya");
    kenya[tv::away_won] = 3.0;
    kenya[tv::away_lost] = 1.0;
    kenya[tv::high_for_runs] = std::string("301");
    kenya[tv::high_for_opponent] = "India";
    kenya[tv::high_for_venue] = "Galle International Stadium";
    kenya[tv::high_against_runs] = std::int16_t{350};
    kenya[tv::high_against_by] = "India";
    kenya[tv::high_against_venue] = "Galle International Stadium";
    kenya[tv::low_for_runs] = std::int16_t{201};
    kenya[tv::low_for_opponent] = "India";
    kenya[tv::low_for_venue] = "Galle International Stadium";
    records::team_result_values india = book_team("India");
    india[tv::home_won] = 1.0;
    india[tv::home_lost] = 2.0;
    india[tv::away_lost] = 1.0;
    india[tv::high_for_runs] = std::int16_t{350};
    india[tv::high_for_opponent] = "Kenya";
    india[tv::high_for_venue] = "Galle International Stadium";
    india[tv::high_against_runs] = std::string("301");
    india[tv::high_against_by] = "Kenya";
    india[tv::high_against_venue] = "Galle International Stadium";
    records::team_result_values canada = book_team("Canada");
    canada[tv::away_tied] = 1.0;
    canada[tv::away_won] = 2.0;  // 2 wins in 3
    b.teams = {kenya, india, canada};
    return b;
}

// --- Looking at a window ----------------------------------------------------

// Saves a picture of the window as <BAIL_GRAB_DIR>/<name>.png when the
// variable is set.
inline void grab_to(QWidget& window, const QString& name) {
    const QByteArray folder = qgetenv("BAIL_GRAB_DIR");
    if (folder.isEmpty()) return;
    window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
}

// The labels of a window that are shown and whose text is wider than they
// are, or that overlap another shown label: what a person would see as cut
// or crowded text. Empty when the window is clean.
QStringList crowded_labels(QWidget& window);

#define BAIL_VERIFY_UNCROWDED(window)                                     \
    do {                                                                  \
        const QStringList problems_ = bail::test::crowded_labels(window); \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join("; ")));  \
    } while (false)

}  // namespace bail::test
