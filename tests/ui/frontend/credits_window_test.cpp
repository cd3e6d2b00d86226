// The credits window through its real labels: the links' highlight, clicks
// that reach the URL opener (never a shell), and OK.
#include <QPushButton>
#include <QTest>

#include "support/modal_script.h"
#include "ui/common/links.h"
#include "ui/common/modal.h"
#include "ui/frontend/credits_window.h"

using namespace bail::ui;
using bail::test::modal_script;

// Each private slot is one test case that QTEST_MAIN runs against a freshly built credits window,
// reading its state only through child object names.
class credits_window_test : public QObject {
    Q_OBJECT

    static link_label* link(credits_window& window, const char* name) {
        // Every link is found by its object name, so the names used in these tests must match the
        // names the window gives its labels.
        return bail::test::child<link_label>(window, name);
    }
    // A link at rest needs both conditions: no underline and text drawn in red (192, 0, 0).
    static bool is_rest(const link_label* l) {
        return !l->font().underline() && l->palette().color(QPalette::WindowText) == QColor(192, 0, 0);
    }
    // A lit link is underlined and drawn in pure blue; a label in any mixed state passes neither
    // this check nor is_rest.
    static bool is_lit(const link_label* l) {
        return l->font().underline() && l->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
    }

private slots:
    void layout_and_shipped_links() {
        // The same folder string is later handed to link_url, so the URLs the tests expect are
        // built from the same base.
        credits_window window("/opt/bailgame");
        QCOMPARE(window.size(), QSize(450, 338));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(bail::test::child<QLabel>(window, "title")->text(), QString("Credits"));
        QCOMPARE(bail::test::child<QLabel>(window, "interface_heading")->text(),
                 QString("Additional Programming, Graphical Interface and Website Development:"));
        QCOMPARE(bail::test::child<QLabel>(window, "based_on_heading")->text(), QString("Based on:"));
        // Positions are checked in exact pixels relative to the window, so any layout change must
        // update these numbers.
        QCOMPARE(link(window, "website_link")->pos(), QPoint(40, 288));
        QCOMPARE(bail::test::child<QPushButton>(window, "ok_button")->pos(), QPoint(344, 280));
        // The loop covers every link label under the window, including links not named anywhere in
        // this test.
        for (link_label* l : window.findChildren<link_label*>()) {
            QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));
            // Each address must give a valid QUrl once combined with the folder; if it does not,
            // the failing address is printed.
            QVERIFY2(link_url(l->address(), "/opt/bailgame").isValid(), qPrintable(l->address()));
            QVERIFY(is_rest(l));
            // A 32 by 32 pixmap means each link carries its own picture cursor rather than a plain
            // shape cursor.
            QCOMPARE(l->cursor().pixmap().size(), QSize(32, 32));
        }
        QVERIFY(link(window, "based_on_link")->text().contains('\n'));  // two lines
    }

    void pointing_lights_one_link_at_a_time() {
        credits_window window("/opt/bailgame");
        // The window must be shown, or the mouse moves below produce no hover changes to check.
        window.show();
        QTest::mouseMove(link(window, "programming_link"));
        QVERIFY(is_lit(link(window, "programming_link")));
        QTest::mouseMove(link(window, "interface_link"));
        QVERIFY(is_rest(link(window, "programming_link")));
        QVERIFY(is_lit(link(window, "interface_link")));
        // A heading is not the background: the light stays.
        QTest::mouseMove(bail::test::child<QLabel>(window, "research_heading"));
        QVERIFY(is_lit(link(window, "interface_link")));
        // The point (300, 30) is treated as bare background, and moving there must return every
        // link to rest.
        QTest::mouseMove(&window, QPoint(300, 30));
        for (link_label* l : window.findChildren<link_label*>()) QVERIFY(is_rest(l));
    }

    void clicking_a_link_reaches_the_url_opener_twice_and_the_window_stays() {
        QList<QUrl> opened;
        // The recording opener replaces the real one, and the previous opener is kept so it can be
        // put back.
        const url_opener previous = set_url_opener([&](const QUrl& u) {
            opened << u;
            return false;  // even a failed open changes nothing
        });
        credits_window window("/opt/bailgame");
        window.show();
        QTest::mouseClick(link(window, "website_link"), Qt::LeftButton);
        QTest::mouseClick(link(window, "website_link"), Qt::LeftButton);
        QTest::mouseClick(link(window, "based_on_link"), Qt::LeftButton);
        // The opener is restored before any check, because a failing QCOMPARE returns at once and
        // would otherwise leave the fake installed.
        set_url_opener(previous);
        QCOMPARE(opened.size(), 3);
        // A second click on the same link must open the same URL again, not do nothing.
        QCOMPARE(opened[0], opened[1]);
        QCOMPARE(opened[0], link_url(link(window, "website_link")->address(), "/opt/bailgame"));
        QCOMPARE(opened[2], link_url(link(window, "based_on_link")->address(), "/opt/bailgame"));
        QVERIFY(window.isVisible());
    }

    void ok_closes() {
        modal_script script;
        credits_window window("/opt/bailgame");
        script.on_window("credits_window", [](QDialog& w) { bail::test::press(w, "ok_button"); });
        // The script presses OK as soon as the dialog named credits_window appears, so run_modal
        // should return Accepted with no owner given.
        QCOMPARE(run_modal(window, nullptr), int(QDialog::Accepted));
        QVERIFY(!window.isVisible());
    }

    void picture_of_the_window() {
        credits_window window("/opt/bailgame");
        window.show();
        QTest::mouseMove(link(window, "interface_link"));
        // Pictures are saved only when BAIL_SNAPSHOT_DIR is set, but the size check below runs
        // either way.
        const QByteArray folder = qgetenv("BAIL_SNAPSHOT_DIR");
        if (!folder.isEmpty()) {
            window.grab().save(QString(folder) + "/credits_window.png");
            // The cursor picture is enlarged to 128 by 128 so it is easier to see in the saved
            // file.
            link(window, "interface_link")->cursor().pixmap().scaled(128, 128).save(QString(folder) + "/link_cursor.png");
        }
        QCOMPARE(window.grab().size(), QSize(450, 338));
    }
};

QTEST_MAIN(credits_window_test)
#include "credits_window_test.moc"
