// The toss through the real window for every pairing of captains: who calls,
// who chooses, the buttons left to a person, and the side batting first in
// team1r.txt, the names and the computer flags.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/database/match_files.h"
#include "core/engine/toss_rules.h"
#include "core/util/atomic_file.h"
#include "play_fixture.h"
#include "ui/play/team_selection.h"
#include "ui/play/play_match.h"
#include "ui/play/toss_window.h"

using namespace bail;
using bail::test::modal_script;

namespace {

// Fails every save of a match file while armed: an exchange that cannot
// write, whatever the cause.
struct refused_match_files {
    // Kept static because the hook below is a lambda without captures and can reach only static
    // state; while armed is false the hook lets every save through, so a hook left installed does
    // nothing.
    static inline bool armed = false;
    // Counts the saves the hook refused. The constructor sets it back to zero, so each case can
    // check that the exchange really tried to write.
    static inline int attempts = 0;
    refused_match_files() {
        armed = true;
        attempts = 0;
        // Only the write_temporary step of a file whose name starts with "team" is refused. Both
        // team1r.txt and team2r.txt fail that way, while any other step or file gets the empty
        // status and passes.
        set_write_fault_hook([](save_step step, const std::filesystem::path& file) -> status {
            if (!armed || step != save_step::write_temporary || !file.filename().string().starts_with("team"))
                return {};
            ++attempts;
            return error{"Input/output error"};
        });
    }
    // Disarms the guard and removes the hook, so later cases and tests save their match files
    // normally.
    ~refused_match_files() {
        armed = false;
        set_write_fault_hook(nullptr);
    }
};

// Names the eleven tag1 to tag11, for example India1 to India11. This lets batting_first recover
// the side from the first name by dropping its final character.
db::eleven side(const std::string& tag) {
    db::eleven xi;
    for (int i = 0; i < 11; ++i) xi[static_cast<std::size_t>(i)].name = tag + std::to_string(i + 1);
    return xi;
}

}  // namespace

class toss_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::play_fixture> f;

    // India listed first, Kenya second; each side's eleven in its match file.
    void listed(bool first_cpu, bool second_cpu, std::vector<double> draws) {
        // A new fixture for every call, so no state carries over from one case to the next.
        f = std::make_unique<test::play_fixture>();
        f->use_empty_database();
        // The scripted draws are used in order. The cases below show the last draw deciding a
        // computer's choice: 0.9 bats and 0.1 fields.
        f->random = engine::random_source::scripted(std::move(draws));
        f->state.batting_team_name = "India";
        f->state.bowling_team_name = "Kenya";
        f->state.batting_cpu = first_cpu;
        f->state.bowling_cpu = second_cpu;
        // Both files must exist before the toss, because the toss settles who bats first by
        // exchanging them when the second-listed side is to bat.
        QVERIFY(db::write_match_file(f->folder() / "team1r.txt", side("India")).ok());
        QVERIFY(db::write_match_file(f->folder() / "team2r.txt", side("Kenya")).ok());
    }

    // India or Kenya, from the first name in team1r.txt; it must agree
    // with `batting_team_name`.
    QString batting_first() {
        // Dereferences the read result without checking it; the set-up has just written this file.
        auto xi = db::read_match_file(f->folder() / "team1r.txt");
        // Drops the trailing 1 of the first player's name, so India1 gives India.
        const QString file_side = QString::fromStdString((*xi)[0].name).chopped(1);
        // Returns the file's side with a prefix rather than failing here, so a QCOMPARE shows both
        // the file and the name that disagree.
        if (file_side != QString::fromStdString(f->state.batting_team_name)) return "mismatch " + file_side;
        return file_side;
    }

private slots:
    void everyCaseAgainstWhoBatsFirst() {
        struct Case {
            const char* what;
            bool first_cpu, second_cpu;
            std::vector<double> draws;  // the coin first (below .5: the first side wins), then a choice
            const char* press;          // the button the person presses, or none
            const char* message;        // the window's line after the coin
            bool bat_enabled, bowl_enabled;
            const char* bats_first;
        };
        // Where India is the computer, the cases carry one more draw than the matching Kenya
        // cases, and that draw comes before the coin. In the "person Kenya" case, for example, 0.3
        // comes first, then 0.7 sends the toss to Kenya.
        const Case cases[] = {
            {"people: India win and bat", false, false, {0.2}, "bat_button", "India have won the toss.", true, true,
             "India"},
            {"people: India win and bowl", false, false, {0.2}, "bowl_button", "India have won the toss.", true, true,
             "Kenya"},
            {"people: Kenya win and bat", false, false, {0.7}, "bat_button", "Kenya have won the toss.", true, true,
             "Kenya"},
            {"people: Kenya win and bowl", false, false, {0.7}, "bowl_button", "Kenya have won the toss.", true, true,
             "India"},
            {"computer Kenya wins and bats", false, true, {0.7, 0.9}, "bowl_button",
             "Kenya have won the toss and have elected to bat first.", false, true, "Kenya"},
            {"computer Kenya wins and fields", false, true, {0.7, 0.1}, "bat_button",
             "Kenya have won the toss and have elected to field first.", true, false, "India"},
            {"computer India wins and bats", true, false, {0.3, 0.1, 0.9}, "bowl_button",
             "India have won the toss.They have elected to bat first.", false, true, "India"},
            {"computer India wins and fields", true, false, {0.3, 0.1, 0.1}, "bat_button",
             "India have won the toss.They have elected to field first.", true, false, "Kenya"},
            {"person Kenya wins and bats", true, false, {0.3, 0.7}, "bat_button", "Kenya have won the toss.", true,
             true, "Kenya"},
            {"computers: coin 1, India bat", true, true, {0.2}, nullptr, "", true, true, "India"},
            {"computers: coin 2, Kenya bat", true, true, {0.7}, nullptr, "", true, true, "Kenya"},
        };
        for (const auto& c : cases) {
            listed(c.first_cpu, c.second_cpu, c.draws);
            modal_script script;
            QString line_before, line_after;
            bool bat_enabled = true, bowl_enabled = true;
            // Runs only when the toss window opens. With two computer captains it never opens, so
            // press is then null and unused.
            script.on_window("toss_window", [&](QDialog& d) {
                auto& w = static_cast<ui::toss_window&>(d);
                line_before = test::child<QLabel>(w, "prompt_label")->text();
                // When the computer has already called, the coin buttons are hidden and pressing
                // would do nothing, so Tails is pressed only while Heads is still visible.
                if (!test::child<QPushButton>(w, "heads_button")->isHidden()) test::press(w, "tails_button");  // Tails
                line_after = test::child<QLabel>(w, "prompt_label")->text();
                // Read before the press: a computer winner that has already chosen leaves only the
                // other button for the person, and that button closes the window.
                bat_enabled = test::child<QPushButton>(w, "bat_button")->isEnabled();
                bowl_enabled = test::child<QPushButton>(w, "bowl_button")->isEnabled();
                test::press(w, c.press);
            });
            // run_toss returns true once the toss is settled and the files are exchanged.
            QVERIFY(ui::run_toss(f->session, nullptr));
            if (c.press) {
                QCOMPARE(script.window_names(), QStringList{"toss_window"});
                QCOMPARE(line_after, QString(c.message));
                QCOMPARE(bat_enabled, c.bat_enabled);
                QCOMPARE(bowl_enabled, c.bowl_enabled);
            } else {
                // With two computers, neither a window nor a message box is logged at all.
                QVERIFY2(script.log.empty(), c.what);
            }
            // When India is the computer and Kenya the person, a message box announcing India's
            // call comes before the window, so the window opens already showing the result.
            if (c.first_cpu && !c.second_cpu) {
                // The computer's call comes first; the window opens with the coin fallen.
                QCOMPARE(script.log.front().title, QString("The toss"));
                QCOMPARE(script.log.front().name, QString("India have taken Heads"));
                QCOMPARE(line_before, QString(c.message));
            } else if (c.press) {
                QCOMPARE(line_before, QString("India to call..."));
            }
            QCOMPARE(batting_first(), QString(c.bats_first));
            const bool india_first = QString(c.bats_first) == "India";
            // The computer flags follow the teams. When Kenya bats first, Kenya's flag
            // (second_cpu) becomes batting_cpu.
            QCOMPARE(f->state.batting_cpu, india_first ? c.first_cpu : c.second_cpu);
            QCOMPARE(f->state.bowling_cpu, india_first ? c.second_cpu : c.first_cpu);
        }
    }

    // Both sides are called India, so only the files tell them apart. team2r.txt holds Other1 to
    // Other11, and the draw of 0.7 gives the toss to the second-listed side.
    void aTeamPlayingItselfTossesBySide() {
        listed(false, false, {0.7});
        f->state.bowling_team_name = "India";
        QVERIFY(db::write_match_file(f->folder() / "team2r.txt", side("Other")).ok());
        modal_script script;
        script.on_window("toss_window", [](QDialog& w) {
            test::press(w, "heads_button");
            test::press(w, "bat_button");  // the second-listed India bat
        });
        QVERIFY(ui::run_toss(f->session, nullptr));
        auto xi = db::read_match_file(f->folder() / "team1r.txt");
        // Other1 at the head of team1r.txt shows that the side's position, not its name, decided
        // which eleven moved.
        QCOMPARE(QString::fromStdString((*xi)[0].name), QString("Other1"));
    }

    // The names contain markup. Every label must be plain text so the window shows them as typed
    // rather than rendering an image or bold text.
    void namesThatLookLikeMarkupShowAsTheyStand() {
        listed(false, false, {0.2});
        const QString image = "<img src=\"missing.png\">", bold = "<b>x</b>";
        f->state.batting_team_name = image.toStdString();
        f->state.bowling_team_name = bold.toStdString();
        modal_script script;
        script.on_window("toss_window", [&](QDialog& d) {
            auto& w = static_cast<ui::toss_window&>(d);
            test::press(w, "tails_button");
            QCOMPARE(test::child<QLabel>(w, "prompt_label")->text(), image + " have won the toss.");
            for (const QLabel* label : w.findChildren<QLabel*>())
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            test::press(w, "bat_button");
        });
        QVERIFY(ui::run_toss(f->session, nullptr));
        QCOMPARE(script.window_names(), QStringList{"toss_window"});
    }

    // A folder named dummy.txt (the temporary name of older exchanges) in
    // the teams folder neither stops the exchange nor is removed.
    void aFolderNamedDummyTxtDoesNotReverseTheToss() {
        listed(false, false, {0.7});
        // The folder is created after the set-up, next to the match files, before the toss runs.
        std::filesystem::create_directory(f->folder() / "dummy.txt");
        modal_script script;
        script.on_window("toss_window", [](QDialog& w) {
            test::press(w, "heads_button");
            test::press(w, "bat_button");  // Kenya, listed second, win and bat
        });
        QVERIFY(ui::run_toss(f->session, nullptr));
        QCOMPARE(script.window_names(), QStringList{"toss_window"});
        QVERIFY(script.message_texts().isEmpty());
        QCOMPARE(batting_first(), QString("Kenya"));
        QVERIFY(f->state.bowling_cpu == false && f->state.batting_cpu == false);
        // Still there afterwards: the exchange neither removed nor replaced it.
        QVERIFY(std::filesystem::is_directory(f->folder() / "dummy.txt"));
    }

    // When the match files cannot be exchanged the toss is not settled: one
    // message says why, the toss window closes, and the names, flags and
    // files stay as the set-up left them.
    void anExchangeThatFailsIsNotSettled() {
        struct Case {
            const char* what;
            bool first_cpu, second_cpu;
            std::vector<double> draws;
        };
        const Case cases[] = {
            {"people: Kenya win and bat", false, false, {0.7}},
            {"computers: the coin sends Kenya in", true, true, {0.7}},
        };
        for (const auto& c : cases) {
            listed(c.first_cpu, c.second_cpu, c.draws);
            modal_script script;
            script.on_window("toss_window", [&](QDialog& w) {
                test::press(w, "heads_button");
                test::press(w, "bat_button");
            });
            // Declared after listed() has written the set-up files, so only the writes made during
            // run_toss are refused.
            refused_match_files refused;
            QVERIFY2(!ui::run_toss(f->session, nullptr), c.what);
            // Proves the failure came from the refused saves, not from some other check.
            QVERIFY2(refused.attempts > 0, c.what);
            const QStringList messages = script.message_texts();
            QCOMPARE(messages.size(), 1);
            // A sentence naming the files, not the folder they are in.
            QCOMPARE(messages[0], QString("The match files team1r.txt and team2r.txt could not be exchanged: "
                                          "team1r.txt could not be saved (Input/output error)."));
            // The names, the flag and team1r.txt all still match the set-up, so nothing was half
            // swapped.
            QCOMPARE(f->state.batting_team_name, std::string("India"));
            QCOMPARE(f->state.batting_cpu, c.first_cpu);
            QCOMPARE(batting_first(), QString("India"));
        }
    }

    // The window is built directly, without run_toss, to test how it can be closed before any coin
    // is called.
    void onlyBatOrBowlClosesTheWindow() {
        listed(false, false, {0.2});
        ui::toss_window w(f->session);
        w.show();
        // close() returns false because the window refuses to close, and Escape is ignored as
        // well, so it stays visible.
        QVERIFY(!w.close());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        // Bat is hidden until the coin has fallen.
        QVERIFY(test::child<QPushButton>(w, "bat_button")->isHidden());
        // Hidden by hand because no button on the window can close it at this stage.
        w.hide();
    }
};

QTEST_MAIN(toss_window_test)
#include "toss_window_test.moc"
