#include "core/reports/writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "core/engine/over.h"
#include "core/engine/random_source.h"
#include "core/util/atomic_file.h"
#include "golden.h"
#include "report_fixtures.h"

namespace bail::reports {
namespace {

using namespace testing;

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The line after the one that equals `line`.
std::string line_after(const std::vector<std::string>& lines, const std::string& line, int skip = 1) {
    auto it = std::find(lines.begin(), lines.end(), line);
    if (it == lines.end() || lines.end() - it <= skip) return "<none>";
    return *(it + skip);
}

html_style colours() { return {"FFFF00", "000080", "https://example.invalid/"}; }

TEST(Golden, OneInnings) {
    const engine::match_state s = first_innings_in_play();
    expect_golden("one_innings.htm", html_report(s, colours()));
    expect_golden("one_innings.txt", text_report(s));
    expect_golden("one_innings_byb.txt", ball_by_ball_report(s));
}

TEST(Golden, TwoInnings) {
    const engine::match_state s = second_innings_in_play();
    expect_golden("two_innings.htm", html_report(s, colours()));
    expect_golden("two_innings.txt", text_report(s));
    expect_golden("two_innings_byb.txt", ball_by_ball_report(s));
}

TEST(Writers, NoWicketFallen) {
    engine::match_state s = first_innings_in_play();
    s.fow = {};
    const auto html = lines_of(html_report(s, colours()));
    const std::string blanks(49, ' ');
    EXPECT_EQ(line_after(html, "Fall of Wickets :", 1), blanks);
    EXPECT_EQ(line_after(html, "Fall of Wickets :", 3), blanks);
    EXPECT_EQ(line_after(html, "Fall of Wickets :", 4), "</pre>");

    const auto text = lines_of(text_report(s));
    EXPECT_EQ(line_after(text, "Fall of Wickets :", 3), blanks);
    EXPECT_EQ(line_after(text, "Fall of Wickets :", 4), "");  // the tenth wicket's line
    EXPECT_EQ(line_after(text, "Fall of Wickets :", 5), "");  // and one empty line
    EXPECT_EQ(line_after(text, "Fall of Wickets :", 6), std::string(26, ' ') + "Kenya - Bowling");
}

TEST(Writers, TenWicketsDownAndLongTexts) {
    const engine::match_state s = second_innings_in_play();
    const auto html = lines_of(html_report(s, colours()));
    const std::string fow = "Fall of Wickets :";
    EXPECT_EQ(line_after(html, fow, 2), "148 (30.0,Y Singh)      150 (30.4,M Kaif)        170 (37.0,A Kumble)");
    // "190 (40.0,Venkatapathy Raju Jr)" has 31 characters: the tab to column
    // 25 ends the line and the next text starts in column 25.
    EXPECT_EQ(line_after(html, fow, 3), "190 (40.0,Venkatapathy Raju Jr)");
    EXPECT_EQ(line_after(html, fow, 4), std::string(24, ' ') + "196 (43.1,R Dravid)      198 (44.2,J Srinath)");
    // The tenth wicket closes the block on its own line.
    EXPECT_EQ(line_after(html, fow, 5), "201 (45.2,Z Khan)</pre>");
    // A 20-character name: his fielder part starts in column 20 of a new line.
    const auto it = std::find(html.begin(), html.end(), "Venkatapathy Raju Jr");
    ASSERT_NE(it, html.end());
    EXPECT_EQ((it + 1)->substr(0, 31), std::string(19, ' ') + " st K Otieno");

    // The text formats give the tenth wicket a line of its own and an empty
    // line after it.
    const auto text = lines_of(text_report(s));
    EXPECT_EQ(line_after(text, fow, 5), "201 (45.2,Z Khan)");
    EXPECT_EQ(line_after(text, fow, 6), "");
    EXPECT_EQ(line_after(text, fow, 7), std::string(26, ' ') + "Trinidad & Tobago - Bowling");
}

TEST(Writers, FallOfWicketsOfEachBlockAreItsOwn) {
    const engine::match_state s = second_innings_in_play();
    const std::string html = html_report(s, colours());
    const auto second = html.rfind("Fall of Wickets :");
    ASSERT_NE(second, std::string::npos);
    const auto lines = lines_of(html.substr(second));
    EXPECT_EQ(lines[1], "51 (9.1,D Ganga)" + std::string(49 - 16, ' '));
    EXPECT_EQ(lines[2], std::string(49, ' '));
    EXPECT_EQ(lines[4], "</pre>");
}

TEST(Writers, BowlingRowsOfEachInnings) {
    engine::match_state s = second_innings_in_play();
    // Two players of the side bowling now share a name: the name's entry in
    // the order of coming on writes both.
    s.bowl_card[3].name = s.bowl_card[9].name;
    bowl(s.bowl_card, 3, 6, 0, 7, 0);
    const auto text = lines_of(text_report(s));
    const auto first_block = std::find(text.begin(), text.end(), std::string(26, ' ') + "Trinidad & Tobago - Bowling");
    ASSERT_NE(first_block, text.end());
    // First innings: card entries 11 down to 1 that bowled a legal ball.
    EXPECT_EQ(*(first_block + 3), "M Suji             10.0   2    38   4 ");
    EXPECT_EQ(*(first_block + 4), "P Ongondo          10.0   1    40   2 ");
    EXPECT_EQ(*(first_block + 5), "H Modi             9.4    0    47   2 ");
    EXPECT_EQ(*(first_block + 6), "M Odumbe           6.4    0    15   0 ");
    EXPECT_EQ(*(first_block + 7), "T Odoyo            9.0    0    51   1 ");
    EXPECT_EQ(*(first_block + 8), "");  // R Shah bowled no legal ball

    const auto now = std::find(text.begin(), text.end(), std::string(26, ' ') + "India - Bowling");
    ASSERT_NE(now, text.end());
    EXPECT_EQ(*(now + 2), std::string(20, ' ') + "O     M    R    W");
    EXPECT_EQ(*(now + 3), "J Srinath          1.0    0    7    0 ");  // card entry 3
    EXPECT_EQ(*(now + 4), "J Srinath          6.0    0    30   0 ");  // card entry 9
    EXPECT_EQ(*(now + 5), "Z Khan             4.0    1    20   0 ");
    EXPECT_EQ(*(now + 6), "A Kumble           2.0    0    8    1 ");
    EXPECT_EQ(*(now + 7), "");
}

TEST(Writers, HtmlNamesCannotBreakThePage) {
    html_style style = colours();
    style.font_colour = "FF0000 onload=x";  // a damaged settings file
    style.back_colour = "0>0<0";
    style.home_page = "https://a.invalid/\"><script>";
    const std::string html = html_report(second_innings_in_play(), style);
    EXPECT_NE(html.find("<BODY TEXT =#FF0000 BGCOLOR=#000 LINK=#00FF00 VLINK=#80FF80>\r\n"), std::string::npos);
    EXPECT_NE(html.find("<center><h2>Trinidad &amp; Tobago vs India</center></h3>\r\n"), std::string::npos);
    EXPECT_NE(html.find("B &lt;Lara&gt;"), std::string::npos);
    EXPECT_NE(html.find("href=\"https://a.invalid/&quot;&gt;&lt;script&gt;\">Bailmoor</a>"), std::string::npos);
    EXPECT_EQ(html.find("<Lara>"), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    // The text reports keep the names as they are.
    EXPECT_NE(text_report(second_innings_in_play()).find("B <Lara>"), std::string::npos);
}

TEST(Writers, ControlCharactersInNamesAreWrittenAsBlanks) {
    // Each report with control characters in a team, a ground and a player's
    // name is byte for byte the report with blanks in their place: no name
    // can end a line or start one.
    const auto named = [](const std::string& team, const std::string& ground, const std::string& player) {
        match_state s = first_innings_in_play();
        s.batting_team_name = team;
        s.match_ground.name = ground;
        s.bat_card[3].name = player;
        return s;
    };
    const match_state with_controls = named("CR\r\nLF", std::string("Eden\tGar\0dens\x7F", 14), "R\x1B Dravid");
    const match_state with_blanks = named("CR  LF", "Eden Gar dens ", "R  Dravid");
    EXPECT_EQ(html_report(with_controls, colours()), html_report(with_blanks, colours()));
    EXPECT_EQ(text_report(with_controls), text_report(with_blanks));
    EXPECT_NE(text_report(with_blanks).find("CR  LF vs Kenya"), std::string::npos);
    // The commentary shortens a team's name by its words, so there only the
    // lines are compared: the same lines, and nothing but CR LF ends one.
    const std::string bytes = ball_by_ball_report(with_controls);
    EXPECT_EQ(lines_of(bytes).size(), lines_of(ball_by_ball_report(with_blanks)).size());
    for (const std::string& line : lines_of(bytes))
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        })) << line;
    EXPECT_NE(bytes.find("\r\n                        CR  LF vs Kenya\r\n"), std::string::npos);
}

TEST(Writers, SaveReplacesTheFileWholeOrLeavesIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("bail-reports-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "card.htm";
    ASSERT_TRUE(save_report(path, "old"));
    ASSERT_TRUE(save_report(path, "new page"));
    EXPECT_EQ(read_bytes(path), "new page");

    set_write_fault_hook([](save_step, const std::filesystem::path&) -> status { return error{"disk full"}; });
    const status failed = save_report(path, "half");
    set_write_fault_hook(nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(read_bytes(path), "new page");

    EXPECT_FALSE(save_report(dir / "no such folder" / "card.txt", "x"));
    std::filesystem::remove_all(dir);
}

// --- A whole match played by the engine --------------------------------------

class recording_host : public engine::computer_host {
public:
    void show_scorecard(const engine::match_state& state, engine::scorecard_moment moment) override {
        (moment == engine::scorecard_moment::first_innings_end ? first_end : match_end) = state;
    }
    engine::match_state first_end, match_end;
};

engine::match_state seeded_match_start() {
    engine::match_state s;
    s.batting_team_name = "Northland";
    s.bowling_team_name = "Southland";
    s.match_ground = {"Neutral", "Middle Park", 2, 2, 2, 2, 2, 930};
    s.weather = 2;
    s.outfield = 2;
    for (int i = 1; i <= engine::players_per_side; ++i) {
        for (auto* side : {&s.batting_side, &s.bowling_side}) {
            db::player_rec& p = (*side)[i];
            p.name = (side == &s.batting_side ? "N Player" : "S Player") + std::to_string(i);
            p.bat_avg = static_cast<std::int16_t>(i <= 6 ? 38 - 2 * i : 14 - i);
            p.bowl_sr = i >= 6 ? 30.0f + static_cast<float>(i) : 0.0f;
            p.bowl_rpo = i >= 6 ? 4.5f : 0.0f;
            p.keeper = i == 6;
            p.bat_type = i <= 2 ? "RH Opener" : i <= 6 ? "RH Middle Order" : "RH Lower Order";
            p.bowl_type = i >= 9 ? "Spinner" : "Medium Pacer";
        }
    }
    return s;
}

TEST(Writers, ReportsOfASeededComputerMatch) {
    for (std::uint64_t seed : {7u, 2024u}) {
        engine::match_state s = seeded_match_start();
        engine::random_source random(seed);
        recording_host host;
        engine::match_context ctx{s, random, host, nullptr};
        engine::load_match(ctx);
        ASSERT_TRUE(engine::second_innings(host.match_end)) << seed;

        const engine::match_state& one = host.first_end;
        const engine::match_state& two = host.match_end;
        const std::string html1 = html_report(one, {}), html2 = html_report(two, {});
        // Every line ends with CR LF.
        EXPECT_EQ(std::count(html1.begin(), html1.end(), '\n'), std::count(html1.begin(), html1.end(), '\r'));
        EXPECT_EQ(html1.find("\r\r"), std::string::npos);
        // One innings block at the first innings' end, two at the match end.
        auto count = [](const std::string& text, const std::string& what) {
            int n = 0;
            for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(count(html1, "Fall of Wickets :"), 1) << seed;
        EXPECT_EQ(count(html2, "Fall of Wickets :"), 2) << seed;
        EXPECT_EQ(count(text_report(two), "Fall of Wickets :"), 2) << seed;

        // Every batsman who came in has a row, and every bowler who came on.
        const std::string byb = ball_by_ball_report(two);
        for (const engine::batting_entry& e : two.bat_card)
            if (!e.name.empty()) {
                EXPECT_NE(byb.find(e.name + " "), std::string::npos) << e.name;
            }
        for (const engine::bowling_figures_row& b : two.bowling_order)
            EXPECT_GE(count(byb, "\r\n" + b.name + " "), 1) << b.name;
        // The first innings' commentary is there, without its end mark.
        EXPECT_EQ(byb.find("end of byb"), std::string::npos);
        EXPECT_NE(byb.find("Scorecard - 2nd Innings"), std::string::npos);
        // The innings in play carries the window's total.
        EXPECT_NE(text_report(two).find(std::to_string(two.live_runs) + "\r\nFall of Wickets :"), std::string::npos);
    }
}

}  // namespace
}  // namespace bail::reports
