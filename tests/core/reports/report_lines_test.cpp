/*
 * Checks the column arithmetic of report_writer: tab stops that pad, join or break to a new line,
 * numbers with a sign place and a trailing blank, and HTML output whose escaped text and markup do
 * not count towards the column.
 */
#include "core/reports/report_lines.h"

#include <gtest/gtest.h>

namespace bail::reports {
namespace {

TEST(ReportLines, TabStopsAndNumbers) {
    struct Case {
        const char* what;
        std::string (*write)();
        std::string want;
    };
    // Columns count from 1: "ab" fills columns 1 and 2, so tab(6) adds three blanks and "c" lands
    // in column 6; "abcdef" is already past column 4, so "g" starts a new line after three blanks.
    const Case cases[] = {
        {"a tab pads up to its column",
         [] { return report_writer(report_writer::kind::text).text("ab").tab(6).text("c").take(); }, "ab   c"},
        {"a text ending just before the column is followed directly",
         [] { return report_writer(report_writer::kind::text).text("abcd").tab(5).text("e").take(); }, "abcde"},
        {"a line past the column goes on in that column of a new line",
         [] { return report_writer(report_writer::kind::text).text("abcdef").tab(4).text("g").take(); },
         "abcdef\r\n   g"},
        {"two empty texts between stops give 49 blanks",
         [] { return report_writer(report_writer::kind::text).text("").tab(25).text("").tab(50).end_line().take(); },
         std::string(49, ' ') + "\r\n"},
        {"a number carries its sign place and a trailing blank",
         [] { return report_writer(report_writer::kind::text).number(45).number(-3).number(0).take(); },
         " 45 -3  0 "},
    };
    // Each case carries its description, so a failing expectation names the case.
    for (const Case& c : cases) EXPECT_EQ(c.write(), c.want) << c.what;
}

TEST(ReportLines, HtmlEscapesTextButCountsWhatIsSeen) {
    report_writer w(report_writer::kind::html);
    w.markup("<b>").text("A&B <C>").tab(15).text("\"x\"").end_line();
    // "<b>" takes three columns, the name seven: the tab pads from column 11.
    EXPECT_EQ(w.bytes(), "<b>A&amp;B &lt;C&gt;    &quot;x&quot;\r\n");

    report_writer t(report_writer::kind::text);
    t.text("A&B <C>").end_line();
    EXPECT_EQ(t.bytes(), "A&B <C>\r\n");
}

}  // namespace
}  // namespace bail::reports
