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

class batsman_details_test : public QObject {
    Q_OBJECT

private slots:
    void figures_of_a_batsman_out() {
        const engine::batting_entry e{"A.Kowal", 23, 31, 2, 1, 3, 1, 6, 18, " c && b C.Quill", ""};
        ui::batsman_details d;
        QCOMPARE(d.windowTitle(), QString("Batsman Details"));
        d.fill(e, ui::label_text(engine::fall_of_wicket_line(e)));
        QCOMPARE(d.Label1->text(), QString("A.Kowal   c & b C.Quill  23 (31)."));
        const std::array<QLabel*, 6> counts{d.Label10, d.Label11, d.Label12, d.Label13, d.Label16, d.Label17};
        const QStringList expected{"18", "6", "3", "1", "2", "1"};
        for (int i = 0; i < 6; ++i) QCOMPARE(counts[i]->text(), expected[i]);
        QCOMPARE(d.Label8->text(), QString("23"));
        QCOMPARE(d.Label9->text(), QString("31"));
        QCOMPARE(d.Label21->text(), QString("74.19"));
        test::grab_picture(d, "batsman_details");
        const std::array<std::pair<const char*, const char*>, 9> captions{{{"Label2", "Dots"},
                                                                            {"Label3", "Singles"},
                                                                            {"Label4", "Twos"},
                                                                            {"Label5", "Threes"},
                                                                            {"Label6", "Fours"},
                                                                            {"Label7", "Sixes"},
                                                                            {"Label15", "Runs"},
                                                                            {"Label14", "Balls Faced"},
                                                                            {"Label20", "Strike Rate "}}};
        for (const auto& [name, text] : captions) QCOMPARE(d.findChild<QLabel*>(name)->text(), QString(text));
        d.show();
        d.Command1->click();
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
        t.strike_rate = "77.78";
        ui::batsman_details d;
        d.fill(t);
        QCOMPARE(d.windowTitle(), QString("Batsman Details"));
        QCOMPARE(d.Label1->text(), QString("C.Quill  c & b A.Kowal  7 (9)."));
        QCOMPARE(d.Label10->text(), QString("5"));
        QCOMPARE(d.Label16->text(), QString("1"));
        QCOMPARE(d.Label21->text(), QString("77.78"));
    }

    void no_strike_rate_without_a_ball() {
        ui::batsman_details d;
        d.fill(engine::batting_entry{"B.Nowak"}, "B.Nowak");
        QCOMPARE(d.Label21->text(), QString());
        QCOMPARE(d.Label9->text(), QString("0"));
    }
};

QTEST_MAIN(batsman_details_test)
#include "batsman_details_test.moc"
