// What the match-play window tests share: a session over a temporary teams
// folder (the default database, or teams and grounds a test writes), a
// seeded random source, and the standing answers that play the chain's
// windows as a person pressing OK would (Auto Select and OK for a
// selection, OK for the conditions, the scorecards and the messages).
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/database/teams_file.h"
#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "support/modal_script.h"
#include "ui/play/play_session.h"

namespace bail::test {

struct play_fixture {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    settings::game_settings game;
    engine::match_state state;
    engine::random_source random{20261214};
    ui::play_session session{game, state, random};

    std::filesystem::path folder() const { return dir->path().toStdString(); }

    // The default database, as the build writes it, copied in.
    void use_default_database() {
        namespace fs = std::filesystem;
        game.teams_folder = folder();
        for (const char* f : {"default.team", "default.grd"})
            fs::copy_file(fs::path(BAIL_TEAMS_DIR) / f, folder() / f, fs::copy_options::overwrite_existing);
        game.paths = *settings::build_paths(game.teams_folder, "default");
    }

    // An empty database named "test" that the test fills.
    void use_empty_database() {
        game.teams_folder = folder();
        game.paths = *settings::build_paths(game.teams_folder, "test");
    }
    void add_team(const db::team_rec& team) {
        auto n = db::read_team_count(game.paths.team_path);
        QVERIFY(n.ok());
        QVERIFY(db::create_team(game.paths.team_path, *n, team).ok());
    }
    void add_ground(const std::string& home, const std::string& name, int pitch = 2, int bounce = 3,
                    int start = 930) {
        db::ground_rec g;
        g.home_team = home;
        g.name = name;
        g.pitch = static_cast<std::int16_t>(pitch);
        g.bounce = static_cast<std::int16_t>(bounce);
        g.start_time = start;
        auto n = db::read_ground_count(game.paths.ground_path);
        QVERIFY(n.ok());
        QVERIFY(db::create_ground(game.paths.ground_path, *n, g).ok());
    }
};

// A team of `players` named players (middle-order batsmen who bowl a bit,
// the first a keeper).
inline db::team_rec make_team(const std::string& name, int players = 15) {
    db::team_rec t;
    t.name = name;
    t.player_count = static_cast<std::int16_t>(players);
    for (int k = 0; k < players; ++k) {
        auto& p = t.players[static_cast<std::size_t>(k)];
        p.name = name.substr(0, 3) + " Player" + std::to_string(k + 1);
        p.bat_type = k < 2 ? "RH Opener" : (k < 7 ? "LH Middle Order" : "RH Lower Order");
        p.bat_avg = static_cast<std::int16_t>(45 - 2 * k);
        p.bowl_sr = 20.0f + static_cast<float>(k);
        p.bowl_rpo = 6.5f - 0.2f * static_cast<float>(k);
        p.keeper = k == 0;
        p.bowl_type = k % 2 ? "Spinner" : "Fast Bowler";
        p.morale = "Okay";
    }
    return t;
}

// Ticks exactly eleven rows: Auto Select, then the fewest changes that make
// its pick eleven.
inline void pick_eleven(QDialog& w) {
    press(w, "auto_select_button");
    std::vector<QCheckBox*> rows;
    for (int i = 1; i <= 20; ++i) rows.push_back(w.findChild<QCheckBox*>(QString("player_%1").arg(i)));
    auto count = [&] {
        int n = 0;
        for (auto* r : rows) n += r->isChecked() ? 1 : 0;
        return n;
    };
    for (int i = 19; i >= 0 && count() > 11; --i)
        if (rows[i]->isChecked()) rows[i]->setChecked(false);
}

// The standing answers of a computer-versus-computer match.
inline void answer_computer_match(modal_script& script) {
    script.on_window("conditions_window", [](QDialog& w) { press(w, "ok_button"); });
    script.on_window("team_selection", [](QDialog& w) {
        pick_eleven(w);
        press(w, "ok_button");
    });
    script.on_window("scorecard", [](QDialog& w) { press(w, "ok_button"); });
}

}  // namespace bail::test
