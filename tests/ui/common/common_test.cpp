// The window foundation: twips, the modal helper and its hook, the dialog
// base's close policies, and which addresses a link may open.
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QPushButton>
#include <QTest>

#include "core/util/code_page.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/links.h"
#include "ui/common/modal.h"
#include "ui/common/modal_dialog.h"
#include "ui/common/text.h"

using namespace bail::ui;
using bail::test::modal_script;

// Qt Test runs each private slot in turn as one test case; slots that run modal windows first make
// a modal_script, which answers each window by its object name or leaves it unanswered.
class common_test : public QObject {
    Q_OBJECT
private slots:
    // Fifteen twips make a pixel, rounded to the nearest: 7/15 is 0.47 and gives 0, 8/15 is 0.53
    // and gives 1, and 5145 by 3555 twips become 343 by 237 pixels.
    void twips_become_pixels() {
        QCOMPARE(px(15), 1);
        QCOMPARE(px(12000), 800);
        QCOMPARE(px(255), 17);
        QCOMPARE(px(240), 16);
        QCOMPARE(px(8), 1);  // nearest pixel
        QCOMPARE(px(7), 0);
        QCOMPARE(twips_rect(960, 6360, 2775, 1695), QRect(64, 424, 185, 113));
        QWidget w;
        set_client_size(w, 5145, 3555);
        QCOMPARE(w.size(), QSize(343, 237));
    }

    // The handler registered for the window's object name runs while the window is shown;
    // run_modal returns the dialog's result, leaves it hidden, top-level and parented to the
    // owner, and the script logs the owner it was given.
    void modal_window_goes_to_the_hook_with_its_owner() {
        modal_script script;
        QWidget owner;
        modal_dialog window;
        window.setObjectName("toss_window");
        auto* ok = new QPushButton("OK", &window);
        ok->setObjectName("ok_button");
        connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
        bool was_visible = false;
        script.on_window("toss_window", [&](QDialog& w) {
            was_visible = w.isVisible();
            bail::test::press(w, "ok_button");
        });
        QCOMPARE(run_modal(window, &owner), int(QDialog::Accepted));
        QVERIFY(was_visible);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.parentWidget(), &owner);
        QVERIFY(window.isWindow());
        QCOMPARE(script.log.size(), std::size_t(1));
        QCOMPARE(script.log[0].owner, &owner);

        // No owner at all, and no answer: closed as rejected, logged unanswered.
        modal_dialog orphan;
        orphan.setObjectName("scorecard");
        QCOMPARE(run_modal(orphan, nullptr), int(QDialog::Rejected));
        QCOMPARE(script.log.back().owner, nullptr);
        QVERIFY(!script.log.back().answered);
    }

    // The outer handler runs a second modal window owned by the first before accepting, so the log
    // must list outer before inner.
    void nested_windows_answer_in_order() {
        modal_script script;
        modal_dialog outer;
        outer.setObjectName("outer");
        script.on_window("outer", [](QDialog& w) {
            modal_dialog inner;
            inner.setObjectName("inner");
            run_modal(inner, &w);
            w.accept();
        });
        script.on_window("inner", [](QDialog& w) { w.accept(); });
        QCOMPARE(run_modal(outer, nullptr), int(QDialog::Accepted));
        QCOMPARE(script.window_names(), (QStringList{"outer", "inner"}));
    }

    void messages_and_dialogs_go_to_the_hook() {
        modal_script script;
        // Answers No to a yes/no question and OK to anything else; the log keeps each request's
        // icon, title and text in order.
        script.on_message = [](const message_request& r) {
            return r.buttons == message_buttons::yes_no ? message_answer::no : message_answer::ok;
        };
        QCOMPARE(show_message(nullptr, "Error Reading Drive", "Bailmoor", message_icon::critical),
                 message_answer::ok);
        QCOMPARE(show_message(nullptr, "Sure?", "Bailmoor", message_icon::question, message_buttons::yes_no),
                 message_answer::no);
        QCOMPARE(script.log[0].icon, message_icon::critical);
        QCOMPARE(script.log[0].title, QString("Bailmoor"));
        QCOMPARE(script.message_texts(), (QStringList{"Error Reading Drive", "Sure?"}));

        // Cancelled unless the test answers.
        QVERIFY(!choose_file({nullptr, file_dialog_kind::save, "Save", "", "", "", "html"}));
        QVERIFY(!choose_colour({nullptr, Qt::red, ""}));
        // Once handlers are set their values come back as returned: the path is built from the
        // request's default suffix, so html yields /tmp/x.html.
        script.on_file = [](const file_request& r) { return std::optional<QString>("/tmp/x." + r.default_suffix); };
        script.on_colour = [](const colour_request& r) { return std::optional<QColor>(r.initial.darker()); };
        QCOMPARE(*choose_file({nullptr, file_dialog_kind::save, "Save", "", "", "", "html"}), QString("/tmp/x.html"));
        QCOMPARE(*choose_colour({nullptr, QColor(200, 0, 0), ""}), QColor(200, 0, 0).darker());
    }

    // Escape closes only a closable window; the close box closes all but a must-choose window and
    // leaves the result Rejected; only a must-choose window lacks the close button hint.
    void close_policies() {
        struct Case {
            close_policy policy;
            bool escape_closes;
            bool close_box_closes;
        };
        for (const Case& c : {Case{close_policy::closable, true, true}, Case{close_policy::close_box, false, true},
                              Case{close_policy::must_choose, false, false}}) {
            {
                modal_dialog d(c.policy);
                d.show();
                QTest::keyClick(&d, Qt::Key_Escape);
                QCOMPARE(d.isVisible(), !c.escape_closes);
            }
            {
                modal_dialog d(c.policy);
                d.show();
                d.close();  // what the window system's close box asks for
                QCOMPARE(d.isVisible(), !c.close_box_closes);
                if (c.close_box_closes) QCOMPARE(d.result(), int(QDialog::Rejected));
            }
            modal_dialog d(c.policy);
            QCOMPARE(bool(d.windowFlags() & Qt::WindowCloseButtonHint), c.policy != close_policy::must_choose);
        }
        // A must-choose window still closes through its own buttons.
        modal_dialog d(close_policy::must_choose);
        d.show();
        d.accept();
        QVERIFY(!d.isVisible());
    }

    void link_addresses() {
        struct Case {
            const char* address;
            const char* url;  // empty: refused
        };
        const QString base = "/opt/bailgame";
        for (const Case& c : {Case{"mailto:someone@example.org", "mailto:someone@example.org"},
                              Case{"https://doc.qt.io/qt-6/", "https://doc.qt.io/qt-6/"},
                              Case{"http://example.org/a b", ""},  // not a strict URL
                              Case{"file:README.md", "file:///opt/bailgame/README.md"},
                              Case{"file:///usr/share/doc", "file:///usr/share/doc"},
                              Case{"start calc.exe", ""},
                              Case{"javascript:alert(1)", ""},
                              Case{"ftp://example.org/x", ""},
                              Case{"README.md", ""},
                              Case{"https:///nohost", ""},
                              Case{"", ""}}) {
            const QUrl url = link_url(c.address, base);
            QCOMPARE(url.isValid() ? url.toString() : QString(), QString(c.url));
        }
        QList<QUrl> opened;
        // set_url_opener replaces the opener that open_link calls and returns the one before,
        // which is put back afterwards so later slots are not left with this lambda and its local
        // list.
        const url_opener previous = set_url_opener([&](const QUrl& u) {
            opened << u;
            return true;
        });
        QVERIFY(open_link("https://doc.qt.io/", base));
        QVERIFY(!open_link("cmd /c del *", base));
        set_url_opener(previous);
        // Only the accepted address reached the opener; the refused command never did.
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://doc.qt.io/")}));
    }

    void texts_and_colours_at_the_window_edge() {
        QCOMPARE(from_cp1252("Caf\xe9"), QString::fromUtf8("Café"));
        QCOMPARE(*to_cp1252(QString::fromUtf8("Café")), std::string("Caf\xe9"));
        QVERIFY(!to_cp1252(QString::fromUtf8("\u4e16")));
        // Colour values keep red in the lowest byte and blue in the third: 33023 is 0x0080FF, red
        // 255 and green 128.
        QCOMPARE(colour_from_value(33023), QColor(255, 128, 0));
        QCOMPARE(value_of(QColor(0, 0, 255)), 16711680);
    }

    // An error's clause reads as a sentence in the window's own text: a
    // stored name's line break stays a blank inside it, never a sentence end.
    void an_error_reads_as_a_sentence() {
        QCOMPARE(error_sentence(from_cp1252("cannot save caf\xe9.txt: it is a folder")),
                 QString::fromUtf8("Cannot save café.txt: it is a folder."));
        // The newline inside the quoted name is already a blank after from_cp1252, so
        // error_sentence sees one line and makes one sentence.
        QCOMPARE(error_sentence(from_cp1252("the ground \"a\nb\" does not fit")),
                 QString("The ground \"a b\" does not fit."));
        // A real line break in the program's own text is kept, and each line is finished as its
        // own sentence.
        QCOMPARE(error_sentence("Error Saving File.\ncannot save rep.txt: it is a folder"),
                 QString("Error Saving File.\nCannot save rep.txt: it is a folder."));
    }

    void control_characters_of_a_stored_text_show_as_blanks() {
        struct Case {
            const char* stored;
            QString shown;  // in every label, list and button
        };
        // Each control character becomes one blank, so CR LF gives two blanks and DEL one, while a
        // high byte still decodes as its code-page character.
        for (const Case& c : {Case{"CR\r\nLF", "CR  LF"}, Case{"Tab\tNul\x01" "Del\x7F", "Tab Nul Del "},
                              Case{"Caf\xe9 \x80", QString::fromUtf8("Café €")}, Case{"", ""}}) {
            QCOMPARE(from_cp1252(c.stored), c.shown);
            // A field that edits the text shows it as stored.
            QCOMPARE(exact_from_cp1252(c.stored), QString::fromStdString(bail::cp1252_to_utf8(c.stored)));
        }
        QWidget window;
        // The blanks keep a stored name on one line in a label; the exact text, line break and
        // all, takes two.
        QLabel* label = plain_label(from_cp1252("J.\r\nSmith"), &window);
        QCOMPARE(bail::test::shown_lines(*label), 1);
        label->setText(exact_from_cp1252("J.\r\nSmith"));
        QCOMPARE(bail::test::shown_lines(*label), 2);  // what the old conversion showed

        // On a button the name shows whole: "&" as itself, no access key.
        QPushButton button(button_caption("Amp & Co\n"));
        // The trailing newline became a blank and the ampersand shows as itself, which in Qt
        // button text needs it doubled, so no access key is set.
        QCOMPARE(bail::test::shown_caption(button), QString("Amp & Co "));
        QVERIFY(QKeySequence::mnemonic(button.text()).isEmpty());
    }

    void stored_texts_show_as_they_stand_never_as_markup() {
        const QString markup = "<b>x</b>";
        QWidget window;
        QLabel* label = plain_label(markup, &window);
        // Plain text format keeps a stored name's tags from being read as markup; the width check
        // shows they are drawn as characters.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->parentWidget(), &window);
        // Shown literally: as wide as its eight characters, not as one bold "x".
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(markup));
        QCOMPARE(plain_label(&window)->textFormat(), Qt::PlainText);

        // The message box is only built, not run, so its format, text, title, icon, buttons and
        // parent can be read back directly.
        const auto box = make_message_box({&window, "<img src=\"missing.png\"> has won the toss.", "The toss",
                                           message_icon::question, message_buttons::yes_no});
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QString("<img src=\"missing.png\"> has won the toss."));
        QCOMPARE(box->windowTitle(), QString("The toss"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->parentWidget(), &window);

        // A tool tip is rich text that shows the path's characters themselves.
        const QString tip = plain_tool_tip("/home/<b>x</b>");
        QVERIFY(Qt::mightBeRichText(tip));
        // Angle brackets are escaped as entities, so the rich-text tip draws them instead of
        // bolding x.
        QVERIFY2(tip.contains("/home/&lt;b&gt;x&lt;/b&gt;") && !tip.contains("<b>"), qPrintable(tip));
    }

    // Besides checking sizes, saves the banner and a 128-pixel icon to the folder named by
    // BAIL_SNAPSHOT_DIR when that variable is set.
    void banner_is_its_size() {
        QCOMPARE(banner_picture().size(), QSize(banner_width, banner_height));
        QVERIFY(!app_icon().isNull());
        const QByteArray folder = qgetenv("BAIL_SNAPSHOT_DIR");
        if (!folder.isEmpty()) {
            banner_picture().save(QString(folder) + "/banner.png");
            app_icon().pixmap(128, 128).save(QString(folder) + "/icon.png");
        }
    }
};

// Creates the application object the widgets need and runs every private slot of common_test.
QTEST_MAIN(common_test)
#include "common_test.moc"
