// A match set up as the team selection leaves it, and a person's captaincy
// played through the real dialogs by the modal-window hook.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

#include "core/engine/match_saver.h"
#include "core/engine/match_state.h"
#include "support/modal_script.h"
#include "tests/core/engine/test_sides.h"
#include "ui/play/batsman_choice.h"
#include "ui/play/bowler_choice.h"

namespace bail::test {

// The match screen's controls by object name; `index` picks one of a row
// ("ball_box", 2 is "ball_box_2").
inline QString indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }
inline QLabel* label(QObject& w, const char* name) { return child<QLabel>(w, name); }
inline QLabel* label(QObject& w, const char* name, int index) { return child<QLabel>(w, qPrintable(indexed(name, index))); }
inline QPushButton* button(QObject& w, const char* name) { return child<QPushButton>(w, name); }
inline QPushButton* button(QObject& w, const char* name, int index) {
    return child<QPushButton>(w, qPrintable(indexed(name, index)));
}
inline QFrame* frame(QObject& w, const char* name) { return child<QFrame>(w, name); }
inline QFrame* frame(QObject& w, const char* name, int index) { return child<QFrame>(w, qPrintable(indexed(name, index))); }

// With BAIL_GRAB_DIR set, saves a picture of the window there as NAME.png,
// so that a person can look at the screens a test went through.
inline void grab_picture(QWidget& w, const char* name) {
    const QByteArray dir = qgetenv("BAIL_GRAB_DIR");
    if (dir.isEmpty()) return;
    w.grab().save(QString("%1/%2.png").arg(QString::fromLocal8Bit(dir), name));
}

// Stored player names that a choice row must show as the person reads them:
// an "&" as itself (never the mark of an access key), a control character
// as a blank. The eleven's players 2 to 5 get them.
struct awkward_name {
    const char* stored;
    const char* shown;
};
inline constexpr awkward_name awkward_names[] = {
    {"Amp & Co", "Amp & Co"}, {"A&&B", "A&&B"}, {"&Lead", "&Lead"}, {"CR\r\nLF", "CR  LF"}};
inline void give_awkward_names(engine::eleven_players& e) {
    for (std::size_t i = 0; i < std::size(awkward_names); ++i) e[static_cast<int>(i) + 2].name = awkward_names[i].stored;
}

// New Zealand bats first against South Africa at a ground that starts at
// 09:30, with the elevens and the ground of the engine's tests.
inline void set_up_match(engine::match_state& s, bool first_cpu, bool second_cpu) {
    s.batting_team_name = "New Zealand";
    s.bowling_team_name = "South Africa";
    s.batting_cpu = first_cpu;
    s.bowling_cpu = second_cpu;
    s.batting_side = engine::testing::make_eleven("N");
    s.bowling_side = engine::testing::make_eleven("S");
    s.match_ground = engine::testing::test_ground();
    s.weather = 2;
    s.outfield = 2;
}

// Records the finished match instead of saving it.
class recording_saver : public engine::match_saver {
public:
    engine::save_outcome save_match(const engine::match_state& finished) override {
        ++calls;
        runs = {finished.first_inns.runs, finished.live_runs};
        winner = finished.last_winner;
        return {};
    }
    int calls = 0;
    std::array<int, 2> runs{};
    std::string winner;
};

// A person's captaincy: the batsman dialog takes the first row it may (or
// the row queued in `batsman_rows`) at the level queued in `levels` (or 3);
// the bowler dialog takes the bowler with the fewest balls who may bowl.
struct captain {
    modal_script& script;
    const engine::match_state& state;
    std::vector<int> batsman_rows;  // taken first, in order
    std::vector<int> levels;
    int batsman_dialogs = 0, bowler_dialogs = 0;

    captain(modal_script& sc, const engine::match_state& st) : script(sc), state(st) {
        script.on_window("batsman_choice", [this](QDialog& w) { answer_batsman(static_cast<ui::batsman_choice&>(w)); });
        script.on_window("bowler_choice", [this](QDialog& w) { answer_bowler(static_cast<ui::bowler_choice&>(w)); });
        script.on_window("batsman_details", [](QDialog& w) { press(w, "ok_button"); });
        script.on_window("scorecard", [](QDialog& w) { press(w, "ok_button"); });
    }

    void answer_batsman(ui::batsman_choice& w) {
        ++batsman_dialogs;
        int row = 0;
        if (!batsman_rows.empty()) {
            row = batsman_rows.front();
            batsman_rows.erase(batsman_rows.begin());
        } else {
            for (int i = 1; i <= 11 && !row; ++i)
                if (child<QRadioButton>(w, qPrintable(QString("batsman_%1").arg(i)))->isEnabled()) row = i;
        }
        if (row) child<QRadioButton>(w, qPrintable(QString("batsman_%1").arg(row)))->setChecked(true);
        int level = 3;
        if (!levels.empty()) {
            level = levels.front();
            levels.erase(levels.begin());
        }
        child<QScrollBar>(w, "level_bar")->setValue(level);
        press(w, "ok_button");
    }

    void answer_bowler(ui::bowler_choice& w) {
        ++bowler_dialogs;
        int best = 0;
        for (int i = 1; i <= 11; ++i) {
            if (!child<QRadioButton>(w, qPrintable(QString("bowler_%1").arg(i)))->isEnabled() ||
                state.bowl_card[i].balls >= engine::bowler_quota_balls)
                continue;
            if (!best || state.bowl_card[i].balls < state.bowl_card[best].balls) best = i;
        }
        if (best) child<QRadioButton>(w, qPrintable(QString("bowler_%1").arg(best)))->setChecked(true);
        press(w, "ok_button");
    }
};

}  // namespace bail::test
