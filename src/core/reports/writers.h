// The three saved reports of a match, each a pure function from the match
// state to the bytes of the file (Windows-1252 text, lines ended by CR LF):
//
//   html_report          the scorecard as an HTML page ("As HTML")
//   text_report          the scorecard as a text file ("As Text")
//   ball_by_ball_report  the commentary of each innings, each followed by
//                        that innings' scorecard ("Ball by Ball")
//
// While the first innings is in play, and when it has just ended, a report
// holds that innings; from the innings change on it holds both, the first
// innings from the first-innings copies, then the innings in play. The
// innings in play is written as the scorecard window shows it: the two
// batsmen in carry the not-out mark, and its total and summary are the
// window's texts.
//
// save_report writes the bytes whole (temporary file, then renamed), so a
// failed save leaves whatever file was there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/engine/match_state.h"
#include "core/util/result.h"

namespace bail::reports {

// The footer's link of the HTML page, until the game has a web page of its
// own to name in the settings.
inline constexpr std::string_view default_home_page = "https://bailgame.invalid/";

// The HTML page's colours (the settings' RRGGBB texts) and the footer link.
// A colour is written with its hexadecimal digits only (at most six), so a
// damaged settings file cannot put anything else into the page.
struct html_style {
    std::string font_colour = "00FF00";
    std::string back_colour = "000000";
    std::string home_page = std::string(default_home_page);
};

std::string html_report(const engine::match_state& state, const html_style& style);
std::string text_report(const engine::match_state& state);
std::string ball_by_ball_report(const engine::match_state& state);

// Creates or replaces the file with the bytes, atomically.
status save_report(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bail::reports
