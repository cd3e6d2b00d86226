// The match screen "Bailmoor - Match": the window on which a match is played,
// one over per press of "Next Over". The bowling side's panel is on the left
// (the bowler of the over and the one at the other end, the bowling-figures
// list, the clock), the score, the ball strip, the buttons, the projections
// and the commentary in the middle, the batting side's panel on the right
// (the two batsmen with their photographs, settled bars and levels, the
// partnership and the last wicket).
//
// The window is the match host: the engine plays the match and calls back
// here for every message, every choice of a person's side (through the
// dialogs batsman_choice, bowler_choice), the batsman details at a fall of wicket, the
// scorecards, the progress of a computer-only match and every redraw. The
// window only draws the engine's state and takes the person's choices.
//
// The chain of match windows starts it with `play_match_screen`, which loads
// it (the opening bowlers and openers are chosen then) and shows it modally
// when a person captains a side; between two computer sides the load plays
// the whole match behind the progress window and the screen never shows.
#pragma once

#include <QPixmap>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/context.h"
#include "core/engine/match_host.h"
#include "core/engine/match_state.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/match_screen_links.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace bail::ui {

class simulation_progress;

// --- Shared by the match screen and its dialogs --------------------------------

// A stored text for a label or a list line: the doubled ampersand of a
// caption (" c && b ") shows as one.
QString label_text(std::string_view cp1252);
// A whole number for a label.
QString number_label(long long value);

// The row (1 to 11) of a name option of the batsman or bowler dialog that
// `event` double-clicks, or 0 when it is no such double-click.
int double_clicked_row(QObject* watched, QEvent* event, const std::array<QRadioButton*, 12>& rows);

// --- The match screen -------------------------------------------------------------

class match_screen : public modal_dialog, public engine::match_host {
    Q_OBJECT
public:
    // The screen is the host of the match in `state`; `saver` (may be null)
    // saves the finished match; `photo_folder` is the settings' photo folder.
    match_screen(engine::match_state& state, engine::random_source& random, engine::match_saver* saver,
         std::filesystem::path photo_folder, QWidget* parent = nullptr);
    ~match_screen() override;

    // The screen's load: over 1, the team labels, the opening bowlers and
    // openers, the first panels and the clock; between two computer sides
    // also the whole match, behind the progress window.
    void Form_Load();

    // Controls, under their names (arrays by index).
    QLabel *Label29, *Label30;                    // bowling and batting side
    std::array<QLabel*, 27> Label15{};            // score box, projections, captions, chase
    QLabel *Label2, *Label3, *Label4;             // hidden: runs, wickets, overs
    QLabel *Label32, *Label12, *Label14;          // "Bowler:", strip bowler, bowler of the over
    std::array<QLabel*, 6> Label1{};              // the ball boxes
    QScrollBar* VScroll1;                         // the over review
    QPushButton *Command7, *Command9;             // bowler of the over, at the other end
    std::array<QPushButton*, 2> Command5{};       // bowlers' levels
    QPushButton *Command8, *Command10;            // lower and higher batting position
    std::array<QPushButton*, 2> Command4{};       // batsmen's levels
    std::array<QFrame*, 2> Picture1{};            // settled bars
    QLabel *Label8, *Label9, *Label10, *Label11;  // hidden: runs at the last over end
    QLabel *Label16, *Label17;                    // "Partnership :", the partnership
    std::array<QLabel*, 12> Label18{};            // "Runs", "Balls", "4's", "6's" x 2; "W", "M", "R", "O"
    std::array<QLabel*, 12> Label19{};            // their values
    QLabel* Label24;                              // the bowler at the other end's figures
    std::array<QLabel*, 7> Label26{};             // projection values, target, initial rate
    std::array<QLabel*, 3> Label21{};             // first-innings summary
    QLabel* Label31;                              // hidden: first-innings projection
    QLabel* Label22;                              // "Bowling Figures"
    std::array<QLabel*, 11> Label13{};            // short names (an eleventh bowler gets a row)
    std::array<QLabel*, 11> Label20{};            // figures
    std::array<QLabel*, 11> Label25{};            // hidden: full names
    QListWidget* List1;                           // commentary
    std::array<QLabel*, 2> Label27{};             // the clock, "Time"
    QPushButton* Command1;                        // "Next Over"
    QPushButton *Command2, *Command3, *Command11, *Command6, *Command12;  // picture buttons
    QLabel *Image1, *Image2, *Image3;             // photographs
    QLabel *Label33, *Label34, *Label35;          // "No Pic Available"
    QFrame *Shape4, *Shape5;                      // first-innings summary, chase frames

    // Handlers.
    void Command1_Click();   // Next Over
    void Command2_Click();   // Scorecard
    void Command3_Click();   // Change Bowler
    void Command11_Click();  // Manhattan Graph
    void Command6_Click();   // Worm Graph
    void Command12_Click();  // Exit
    void Command8_Click();
    void Command10_Click();
    void Command7_Click();
    void Command9_Click();
    void Command4_Click(int index);
    void Command5_Click(int index);
    void VScroll1_Change();

    // The player profile and the program's end the screen and its dialogs
    // reach; none: no profile, and Exit ends at once, saving nothing.
    void set_links(match_screen_links links) { links_ = std::move(links); }

    // The match host.
    void announce(const std::string& text, const std::string& title) override;
    void show_scorecard(const engine::match_state& state, engine::scorecard_moment moment) override;
    engine::batsman_pick choose_batsman(const engine::match_state& state, const std::string& title) override;
    int choose_bowler(const engine::match_state& state, engine::bowler_dialog dialog,
                      const std::string& title) override;
    void show_fall_of_wicket(const engine::match_state& state, int position) override;
    void refresh(const engine::match_state& state, engine::refresh_point point) override;
    void progress(int call) override;
    void close_match_screen() override;
    void save_failed(const std::string& message) override;
    void save_notice(const std::string& message) override;

    // Redraws every panel from the state.
    void draw();

private:
    void build();
    void draw_batsmen();
    void draw_bowlers();
    void draw_figures();
    void draw_projections();
    void draw_commentary();
    void draw_strip_from_boxes();
    void show_photo(QLabel& image, QLabel& placeholder, const std::string& name);
    // Owner of a dialog the engine asks for: none for the opening choices
    // of the second innings, the screen otherwise.
    QWidget* dialog_owner(const engine::match_state& state) const;

    engine::match_context ctx_;
    match_screen_links links_;
    std::filesystem::path photo_folder_;
    bool draws_ = false;        // a person captains a side: the screen draws
    bool closed_ = false;       // the match has ended and the screen is closing
    bool reviewing_ = false;    // the strip shows an over chosen on the scroll bar
    std::size_t commentary_drawn_ = 0;
    std::map<std::string, QPixmap> photo_cache_;  // by player name; null: none
    std::unique_ptr<simulation_progress> progress_;
};

// Loads the match screen for the match set up in `ctx.state` (the elevens
// loaded, the toss done) and plays the match: with a person captaining a
// side the screen is shown modally with `owner` and returns at the end of
// the match; between two computer sides its load plays the match behind the
// progress window and the screen is never shown.
void play_match_screen(engine::match_state& state, engine::random_source& random, engine::match_saver* saver,
                       const std::filesystem::path& photo_folder, QWidget* owner,
                       const match_screen_links& links = {});

}  // namespace bail::ui
