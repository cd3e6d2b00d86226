// The batsman details window as the match screen fills it at a fall of
// wicket, and as it loads for the scorecards.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/engine/dialog_texts.h"
#include "match_fixture.h"
#include "ui/play/batsman_details.h"
#include "ui/play/match_screen.h"

using namespace bail;

// Checks the batsman details window in both of its uses: filled from a batting entry with a
// prepared line, and filled from ready-made texts.
class batsman_details_test : public QObject {
    Q_OBJECT

private slots:
    void figures_of_a_batsman_out() {
        // The six ball counts in this entry add up to the 31 balls faced, while the runs of 23 are
        // stored on their own rather than summed from the counts.
        const engine::batting_entry e{"A.Kowal", 23, 31, 2, 1, 3, 1, 6, 18, " c && b C.Quill", ""};
        ui::batsman_details d;
        QCOMPARE(d.windowTitle(), QString("Batsman Details"));
        d.fill(e, ui::label_text(engine::fall_of_wicket_line(e)));
        // The doubled "&&" in the stored dismissal shows as a single "&" in the window.
        QCOMPARE(test::child<QLabel>(d, "line_label")->text(), QString("A.Kowal   c & b C.Quill  23 (31)."));
        const char* counts[] = {"dots_label",   "singles_label", "twos_label",
                                "threes_label", "fours_label",   "sixes_label"};
        const QStringList expected{"18", "6", "3", "1", "2", "1"};
        for (int i = 0; i < 6; ++i) QCOMPARE(test::child<QLabel>(d, counts[i])->text(), expected[i]);
        QCOMPARE(test::child<QLabel>(d, "runs_label")->text(), QString("23"));
        QCOMPARE(test::child<QLabel>(d, "balls_label")->text(), QString("31"));
        // The strike rate is runs per hundred balls: 23 * 100 / 31 is 74.19 to two decimals.
        QCOMPARE(test::child<QLabel>(d, "strike_rate_label")->text(), QString("74.19"));
        test::grab_picture(d, "batsman_details");
        // The captions are fixed text, and "Strike Rate " keeps its trailing blank.
        const std::array<std::pair<const char*, const char*>, 9> captions{{{"dots_caption", "Dots"},
                                                                            {"singles_caption", "Singles"},
                                                                            {"twos_caption", "Twos"},
                                                                            {"threes_caption", "Threes"},
                                                                            {"fours_caption", "Fours"},
                                                                            {"sixes_caption", "Sixes"},
                                                                            {"runs_caption", "Runs"},
                                                                            {"balls_caption", "Balls Faced"},
                                                                            {"strike_rate_caption", "Strike Rate "}}};
        // findChild returns null for a missing name, so a wrong caption name would crash here
        // rather than fail the comparison.
        for (const auto& [name, text] : captions) QCOMPARE(d.findChild<QLabel*>(name)->text(), QString(text));
        d.show();
        // OK closes the window, which then reports that it is hidden.
        test::press(d, "ok_button");
        QVERIFY(!d.isVisible());
    }

    void filled_as_the_scorecards_fill_it() {
        engine::batsman_details_texts t;
        t.line = "C.Quill  c && b A.Kowal  7 (9).";
        t.runs = "7";
        t.balls = "9";
        t.dots = "5";
        t.singles = "3";
        t.fours = "1";
        // The texts are shown exactly as given; 7 * 100 / 9 is 77.78, matching the figures above.
        t.strike_rate = "77.78";
        ui::batsman_details d;
        // This overload takes the texts ready-made, and the "&&" in the line still shows as a
        // single "&".
        d.fill(t);
        QCOMPARE(d.windowTitle(), QString("Batsman Details"));
        QCOMPARE(test::child<QLabel>(d, "line_label")->text(), QString("C.Quill  c & b A.Kowal  7 (9)."));
        QCOMPARE(test::child<QLabel>(d, "dots_label")->text(), QString("5"));
        QCOMPARE(test::child<QLabel>(d, "fours_label")->text(), QString("1"));
        QCOMPARE(test::child<QLabel>(d, "strike_rate_label")->text(), QString("77.78"));
    }

    // A default batting entry has faced no balls, so no strike rate can be computed and its label
    // is left empty.
    void no_strike_rate_without_a_ball() {
        ui::batsman_details d;
        engine::batting_entry nowak;
        nowak.name = "B.Nowak";
        // The second argument is the line to show, here only the bare name.
        d.fill(nowak, "B.Nowak");
        QCOMPARE(test::child<QLabel>(d, "strike_rate_label")->text(), QString());
        QCOMPARE(test::child<QLabel>(d, "balls_label")->text(), QString("0"));
    }
};

QTEST_MAIN(batsman_details_test)
#include "batsman_details_test.moc"
