/*
 * Builds the three saved reports (HTML scorecard, text scorecard and ball-by-ball output) from the
 * match state. Each innings is first collected into an `innings_block`: for the innings in play
 * this comes from the live scorecard view, and for a finished first innings from the stored
 * first-innings cards. Shared batting and bowling parts then write each block through a
 * `report_writer`, whose tab stops set the columns. In the second innings the first innings is
 * written before the one in play, under swapped team names, because the side now batting bowled
 * then. `save_report` hands the finished bytes to `save_file_atomically`.
 */
#include "core/reports/writers.h"

#include <array>
#include <cctype>
#include <vector>

#include "core/engine/panels.h"
#include "core/engine/scorecard_view.h"
#include "core/reports/report_lines.h"
#include "core/util/atomic_file.h"
#include "core/util/number_text.h"

namespace bail::reports {
namespace {

using engine::match_state;
using kind = report_writer::kind;

// --- Columns -----------------------------------------------------------------

// The tab stops of the batting columns; the total line, the fall of wickets
// and the bowling columns are the same in both formats.
struct batting_columns {
    int balls_title;  // where the header's second title stands
    int fours_title, sixes_title;
    int balls, fours, sixes;  // tab stops of the row's figures
};
// The HTML stops stand one to four columns to the right of the text stops, for example balls at 66
// against 65.
constexpr batting_columns html_columns{66, 72, 78, 66, 71, 77};
constexpr batting_columns text_columns{65, 70, 74, 65, 69, 73};

// These stops are the same in both formats. The summary starts at column 34 and the runs figure at
// column 60.
constexpr int fielder_column = 20;
constexpr int how_out_column = 40;
constexpr int runs_column = 60;
constexpr int summary_column = 34;

// --- One innings, as the blocks write it ---------------------------------------

struct batting_line {
    std::string name, fielder, how_out;
    int runs = 0, balls = 0, fours = 0, sixes = 0;
};

struct innings_block {
    std::vector<batting_line> batting;
    std::string summary;
    // The innings in play writes its total as the window's text (first digit
    // in column 60), the first innings as a number (first digit in 61).
    bool total_is_text = false;
    // Used only when `total_is_text` is set; `total` serves the other case.
    std::string total_text;
    int total = 0;
    std::array<std::string, engine::max_wickets> fow;  // wicket i at [i - 1]
    std::vector<engine::bowling_entry> bowling;
};

// The fielder and how-out texts are passed in separately: the innings in play takes them from the
// scorecard view, and the first innings from its own entries.
batting_line line_of(const engine::batting_entry& e, std::string fielder, std::string how_out) {
    return {e.name, std::move(fielder), std::move(how_out), e.runs, e.balls, e.fours, e.sixes};
}

// "87 (20.0,R Dravid)" for every wicket fallen; empty for the others.
std::array<std::string, engine::max_wickets> fow_texts(const engine::fall_of_wickets& fow) {
    std::array<std::string, engine::max_wickets> texts;
    for (int i = 1; i <= engine::max_wickets; ++i) {
        const engine::wicket_entry& e = fow[static_cast<std::size_t>(i)];
        // An entry with no legal ball at its fall counts as not fallen. A fallen entry gives
        // score, overs and `batsman2`, for example "87 (20.0,R Dravid)".
        if (e.balls_at_fall < 1) continue;
        texts[static_cast<std::size_t>(i - 1)] =
            number_text(static_cast<int>(e.score)) + " (" + overs_text(e.balls_at_fall) + "," + e.batsman2 + ")";
    }
    return texts;
}

innings_block in_play_block(const match_state& s) {
    const engine::scorecard_texts view = engine::scorecard_view(s);
    innings_block b;
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const engine::batting_entry& e = s.bat_card[i];
        // Empty slots are skipped, but row i - 1 of the view still belongs to slot i.
        if (e.name.empty()) continue;
        const engine::scorecard_row& row = view.rows[static_cast<std::size_t>(i - 1)];
        b.batting.push_back(line_of(e, row.fielder, row.how_out));
    }
    b.summary = view.summary;
    b.total_is_text = true;
    b.total_text = view.total;
    b.fow = fow_texts(s.fow);
    // The bowlers in the order they came on; a row for every player of that
    // name. (Every bowler of the innings is written, also an eleventh.)
    for (const engine::bowling_figures_row& came_on : s.bowling_order) {
        // The bowling order ends at its first empty name.
        if (came_on.name.empty()) break;
        for (const engine::bowling_entry& e : s.bowl_card)
            if (e.name == came_on.name) b.bowling.push_back(e);
    }
    return b;
}

innings_block first_innings_block(const match_state& s) {
    innings_block b;
    for (const engine::batting_entry& e : s.bat_card_1st)
        if (!e.name.empty()) b.batting.push_back(line_of(e, e.fielder, e.how_out));
    b.summary = engine::first_innings_view(s).summary;
    b.total = s.first_inns.runs;
    b.fow = fow_texts(s.fow_1st);
    // Walks the slots from `players_per_side` down to 1 and keeps only bowlers with at least one
    // legal ball, so the written order runs from the highest slot downwards.
    for (int i = engine::players_per_side; i >= 1; --i)
        if (s.bowl_card_1st[i].balls >= 1) b.bowling.push_back(s.bowl_card_1st[i]);
    return b;
}

// --- The parts of a block ------------------------------------------------------

// From the batting header to the tenth wicket's text, which is left open:
// the HTML page closes the block on that line, the text formats end it.
void write_batting_part(report_writer& w, const innings_block& b, const batting_columns& c) {
    // The titles stand over the first digit of their figures, as "4s" and
    // "6s" do (a figure begins with its sign place).
    w.tab(fielder_column).tab(how_out_column).tab(runs_column).text(" R");
    w.tab(c.balls_title).text(" B").tab(c.fours_title).text("4s").tab(c.sixes_title).text("6s").end_line();
    for (const batting_line& l : b.batting) {
        w.text(l.name).tab(fielder_column).text(l.fielder).tab(how_out_column).text(l.how_out);
        w.tab(runs_column).number(l.runs).tab(c.balls).number(l.balls);
        w.tab(c.fours).number(l.fours).tab(c.sixes).number(l.sixes).end_line();
    }
    w.end_line();
    // A summary running past column 60 makes `tab` end the line, and the total then starts the
    // next line at column 60.
    w.tab(summary_column).text(b.summary).tab(runs_column);
    if (b.total_is_text)
        w.text(b.total_text);
    else
        w.number(b.total);
    w.end_line();
    w.line("Fall of Wickets :");
    // Wickets 1 to 9 are written three to a line at columns 1, 25 and 50. A text that already
    // passes a stop pushes the next one onto a new line.
    for (int first = 0; first < 9; first += 3) {
        const auto at = [&](int k) -> const std::string& { return b.fow[static_cast<std::size_t>(first + k)]; };
        w.text(at(0)).tab(25).text(at(1)).tab(50).text(at(2)).end_line();
    }
    // Wicket 10 goes on its own line, and that line is left open.
    w.text(b.fow[9]);
}

// The text formats' batting part: the tenth wicket's line and one empty line.
void write_text_batting_part(report_writer& w, const innings_block& b) {
    write_batting_part(w, b, text_columns);
    // The first `end_line` ends the tenth wicket's line, and the second one leaves the empty line
    // after it.
    w.end_line().end_line();
}

void write_bowling_part(report_writer& w, const innings_block& b) {
    // The M, R and W titles stand one column right of their figures' stops, which is over the
    // first digit after each number's sign place.
    w.tab(21).text("O").tab(27).text("M").tab(32).text("R").tab(37).text("W").end_line();
    for (const engine::bowling_entry& e : b.bowling) {
        w.text(e.name).tab(20).text(overs_text(e.balls)).tab(26).number(e.maidens);
        w.tab(31).number(e.runs).tab(36).number(e.wickets).end_line();
    }
}

void write_rule(report_writer& w, int column, int length) {
    w.tab(column).text(std::string(static_cast<std::size_t>(length), '=')).end_line();
}

void write_footer(report_writer& w) {
    w.end_line().end_line();
    // A rule of 56 "=" characters as a whole line, between two empty lines and the closing credit.
    w.line(std::string(56, '='));
    w.end_line();
    w.line("Automatically Generated by Bailmoor");
}

// --- HTML -------------------------------------------------------------------------

// The hexadecimal digits of a colour text, at most six.
std::string colour_digits(std::string_view colour) {
    std::string out;
    for (char c : colour)
        if (std::isxdigit(static_cast<unsigned char>(c)) && out.size() < 6) out += c;
    return out;
}

void html_heading(report_writer& w, const std::string& team, std::string_view what) {
    // The team name and the suffix are written as text, so they are escaped in the HTML.
    w.markup("<h4>").text(team).text(what).markup("</h4>").end_line();
}

void html_batting(report_writer& w, const innings_block& b) {
    w.tag_line("<PRE>");
    write_batting_part(w, b, html_columns);
    // The batting part leaves the tenth wicket's line open, so "</pre>" closes the block on that
    // same line.
    w.markup("</pre>").end_line();
}

void html_bowling(report_writer& w, const innings_block& b) {
    w.tag_line("<pre>");
    write_bowling_part(w, b);
    w.tag_line("</pre>");
}

}  // namespace

std::string html_report(const match_state& s, const html_style& style) {
    report_writer w(kind::html);
    const std::string& venue = s.match_ground.name;
    w.tag_line("<HEAD>").tag_line("<TITLE>Scorecard</TITLE>").tag_line("</HEAD>");
    w.markup("<BODY TEXT =#").markup(colour_digits(style.font_colour));
    w.markup(" BGCOLOR=#").markup(colour_digits(style.back_colour));
    w.markup(" LINK=#00FF00 VLINK=#80FF80>").end_line();
    w.tag_line("<font face=arial>");
    w.tag_line("<center><h3>Bailmoor</h3></center>");
    w.markup("<center><h2>").text(s.batting_team_name + " vs " + s.bowling_team_name).markup("</center></h3>");
    w.end_line();
    w.markup("<center><i><h4>").text("Played at " + venue).markup("</i></center></h3>").end_line();

    const innings_block now = in_play_block(s);
    // In the first innings only the block in play is written. From the second innings on, the
    // first innings comes first, with the team names swapped, because its batting side now bowls.
    if (!engine::second_innings(s)) {
        html_heading(w, s.batting_team_name, " - Batting");
        html_batting(w, now);
        html_heading(w, s.bowling_team_name, " - Bowling");
        html_bowling(w, now);
    } else {
        const innings_block first = first_innings_block(s);
        html_heading(w, s.bowling_team_name, " - Batting");
        html_batting(w, first);
        html_heading(w, s.batting_team_name, " - Bowling");
        html_bowling(w, first);
        html_heading(w, s.batting_team_name, " - Batting");
        html_batting(w, now);
        html_heading(w, s.bowling_team_name, " - Bowling");
        html_bowling(w, now);
    }
    w.tag_line("<hr>");
    // The home page is written as text, so a quote in it is written as "&quot;" inside the
    // attribute.
    w.markup("Automatically generated by <a href=\"").text(style.home_page).markup("\">Bailmoor</a><br>");
    w.end_line();
    w.tag_line("</BODY>");
    return w.take();
}

std::string text_report(const match_state& s) {
    report_writer w(kind::text);
    const std::string& venue = s.match_ground.name;
    // The block in play is built before the branch because both branches end by writing it.
    const innings_block now = in_play_block(s);
    w.end_line();
    w.tab(25).text("Bailmoor Scorecard").end_line();
    if (!engine::second_innings(s)) {
        write_rule(w, 23, 28);
        w.end_line();
        w.tab(25).text(s.batting_team_name + " vs " + s.bowling_team_name).end_line();
        w.end_line();
        w.tab(25).text("Played at " + venue).end_line();
        w.end_line();
    } else {
        const innings_block first = first_innings_block(s);
        write_rule(w, 23, 23);
        w.end_line();
        w.tab(25).text(s.bowling_team_name + " vs " + s.batting_team_name).end_line();
        w.end_line();
        w.tab(25).text("Played at: " + venue).end_line();
        w.end_line();
        // In the second innings, the first innings' batting and bowling come before the headings
        // of the innings in play.
        write_text_batting_part(w, first);
        w.tab(27).text(s.batting_team_name + " - Bowling").end_line();
        w.end_line();
        write_bowling_part(w, first);
        w.end_line();
    }
    w.tab(27).text(s.batting_team_name + " - Batting").end_line();
    write_text_batting_part(w, now);
    w.tab(27).text(s.bowling_team_name + " - Bowling").end_line();
    w.end_line();
    write_bowling_part(w, now);
    write_footer(w);
    return w.take();
}

std::string ball_by_ball_report(const match_state& s) {
    report_writer w(kind::text);
    const std::string& venue = s.match_ground.name;
    const innings_block now = in_play_block(s);
    w.end_line();
    if (!engine::second_innings(s)) {
        w.tab(17).text("Bailmoor Ball-by-Ball Output").end_line();
        write_rule(w, 16, 35);
        w.tab(25).text(s.batting_team_name + " vs " + s.bowling_team_name).end_line();
        w.end_line();
        w.tab(25).text("Played at " + venue).end_line();
        // The commentary of the innings in play follows the heading lines and comes before its
        // scorecard.
        for (const std::string& line : engine::commentary_lines(s)) w.line(line);
        w.end_line();
        w.line("Scorecard");
    } else {
        const innings_block first = first_innings_block(s);
        w.tab(17).text("Bailmoor Ball By Ball Output").end_line();
        write_rule(w, 16, 35);
        w.end_line();
        w.tab(25).text(s.bowling_team_name + " vs " + s.batting_team_name).end_line();
        w.end_line();
        w.tab(25).text("Played at " + venue).end_line();
        w.end_line();
        // The first innings' lines end before the "end of byb" mark.
        for (const engine::commentary_item& item : s.commentary_1st) {
            if (item.kind == engine::commentary_kind::end_of_byb) break;
            w.line(engine::commentary_text(s, item, true));
        }
        w.end_line();
        w.line("Scorecard");
        write_text_batting_part(w, first);
        w.tab(27).text(s.batting_team_name + " - Bowling").end_line();
        w.end_line();
        write_bowling_part(w, first);
        w.end_line();
        // The commentary of the second innings comes after the first innings' scorecard and before
        // its own.
        for (const std::string& line : engine::commentary_lines(s)) w.line(line);
        w.end_line();
        w.line("Scorecard - 2nd Innings");
    }
    w.tab(27).text(s.batting_team_name + " - Batting").end_line();
    write_text_batting_part(w, now);
    w.tab(27).text(s.bowling_team_name + " - Bowling").end_line();
    w.end_line();
    write_bowling_part(w, now);
    write_footer(w);
    return w.take();
}

status save_report(const std::filesystem::path& path, std::string_view bytes) {
    // The report bytes go through `save_file_atomically` unchanged, and its status is returned as
    // it stands.
    return save_file_atomically(path, bytes);
}

}  // namespace bail::reports
