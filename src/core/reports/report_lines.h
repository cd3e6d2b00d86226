// The line writer of the saved reports (the HTML scorecard, the text
// scorecard and the ball-by-ball output). A line is a sequence of items:
//
//   text(t)     a text, character for character, except that a control
//               character (0x00 to 0x1F, 0x7F) is written as a blank, so
//               that a name can never end a line or start a new one; on an
//               HTML page the characters HTML gives a meaning to (& < > ")
//               are written as entities, so that a name can never break the
//               page. Columns count the characters a reader sees, so an
//               escaped name keeps the figures after it in their columns.
//   markup(t)   HTML tags, written as they stand.
//   number(n)   a whole number with its sign place and a trailing blank:
//               45 is written " 45 ", -3 is written "-3 ".
//   tab(n)      blanks up to column n (columns count from 1). Nothing when
//               the line is already there; when it is already past column n
//               the line ends and the next line starts with n - 1 blanks.
//   end_line()  CR LF.
//
//     report_writer w(report_writer::kind::text);
//     w.text("Fall of Wickets :").end_line();
//     w.text(first).tab(25).text(second).tab(50).text(third).end_line();
#pragma once

#include <string>
#include <string_view>

namespace bail::reports {

class report_writer {
public:
    enum class kind { text, html };

    explicit report_writer(kind k) : html_(k == kind::html) {}

    report_writer& text(std::string_view t);
    report_writer& markup(std::string_view t);
    report_writer& number(long long n);
    report_writer& tab(int column);
    report_writer& end_line();
    // A whole line of text.
    report_writer& line(std::string_view t) { return text(t).end_line(); }
    // A whole line of markup.
    report_writer& tag_line(std::string_view t) { return markup(t).end_line(); }

    // Column where the next character will stand (from 1).
    int column() const { return column_; }
    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void raw(std::string_view t, int visible);

    std::string out_;
    int column_ = 1;
    bool html_ = false;
};

// A text with the characters HTML gives a meaning to written as entities.
std::string html_escaped(std::string_view t);

}  // namespace bail::reports
