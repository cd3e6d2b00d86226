// The editor's rules without windows: which texts are numbers, how a
// player's and a ground's fields become stored values and come back, the
// team record's size limit, and the ground pages.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/database/record_file.h"
#include "core/util/atomic_file.h"
#include "editor/editor_session.h"
#include "editor_fixture.h"

using namespace bail::editor;
using namespace bail::test;
namespace db = bail::db;

// Runs the editor session's free functions straight on files in temporary folders, with no window
// shown.
class editor_session_test : public QObject {
    Q_OBJECT

    // Two teams and two grounds, opened in the session; then each file's
    // count becomes 32767 behind the session's back, the file stretched to
    // `size` bytes of zeros when that is given.
    static void open_then_count_32767(const QString& teams, const QString& grounds, editor_session& session,
                                      ground_list_page& list, qint64 size = 0) {
        // The session takes its counts of 2 teams and 2 grounds from opening; the bytes written
        // afterwards change only the files.
        write_numbered_teams(teams, 2);
        write_grounds(grounds, 2);
        QVERIFY(open_teams_file(session, fs_path(teams)).ok());
        QVERIFY(load_ground_list(session, list).ok());
        for (const QString& file : {teams, grounds}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The first two bytes of each file are overwritten, replacing its count and leaving
            // the records after it as they are.
            f.write(QByteArray::fromHex("ff7f"));
            // With a size given the file is stretched with zeros to that length; with 0 its length
            // stays that of two records plus the count.
            if (size) QVERIFY(f.resize(size));
        }
    }

private slots:
    // The accepted names keep inner dots and letters beyond ASCII; a name with no suffix is
    // accepted too.
    void a_new_file_needs_a_name_the_game_can_use() {
        // Accepted: the database name keeps inner dots and any letters.
        for (const char* ok : {"/data/world.team", "/data/my.db.team", "/data/Zo\xC3\xAB.team", "/data/world"})
            QVERIFY2(check_new_file_name(ok), ok);
        for (const char* bad : {"/data/*.team", "/data/.team", "/data/a?b.team", "/data/x..y.team", "/data/a\\b.team",
                                "/data/", "/data/x..y", "/data/a..", "/data/   .team", "/data/   ", "/data/ \t\xC2\xA0.team"}) {
            // A refused name converts to false and carries bad_file_name_text as its message.
            const bail::status refused = check_new_file_name(bad);
            QVERIFY2(!refused, bad);
            QCOMPARE(QString::fromStdString(refused.message()), QString::fromLatin1(bad_file_name_text));
        }
    }

    // read_number takes an optional sign, digits and one point, with blanks only at the ends: " 12
    // " is 12 but "4 5", "1e3", "0x1A", "inf" and "12,5" are refused.
    void numbers_are_plain_decimals() {
        struct Case {
            const char* text;
            std::optional<double> value;
        };
        const Case cases[] = {
            {"44", 44},     {"44.5", 44.5}, {"-3", -3},  {"+7", 7},        {".5", 0.5},         {"5.", 5},
            {" 12 ", 12},   {"0", 0},       {"", {}},    {" ", {}},        {".", {}},           {"-", {}},
            {"1e3", {}},    {"12,5", {}},   {"$5", {}},  {"1.2.3", {}},    {"4 5", {}},         {"abc", {}},
            {"--1", {}},    {"0x1A", {}},   {"inf", {}}, {"nan", {}},
        };
        for (const Case& c : cases) {
            const auto got = read_number(c.text);
            QVERIFY2(got.has_value() == c.value.has_value(), c.text);
            // Values are compared only where both sides hold one; presence was compared just
            // above.
            if (got) QCOMPARE(*got, *c.value);
        }
    }

    // The batting average is rounded to a 16-bit whole number, half to even, while strike rate and
    // runs per over are kept as floats without rounding.
    void player_fields_become_stored_values() {
        struct Case {
            const char* bat_avg;
            const char* bowl_sr;
            const char* bowl_rpo;
            const char* keeper;
            std::int16_t avg;
            float sr;
            float rpo;
            bool is_keeper;
        };
        const Case cases[] = {
            {"44.5", "33.3", "4.5", "True", 44, 33.3f, 4.5f, true},     // half to even, down
            {"45.5", "30", "5", "False", 46, 30.0f, 5.0f, false},       // half to even, up
            {"44.49", "-1", ".75", " true ", 44, -1.0f, 0.75f, true},    // keeper text read loosely
            {"-2.5", "99999", "0", "FALSE", -2, 99999.0f, 0.0f, false},
            {"32767", "1", "1", "True", 32767, 1.0f, 1.0f, true},
        };
        for (const Case& c : cases) {
            // By the aggregate's order the batting average is second, strike rate and runs per
            // over fifth and sixth, and the keeper text last.
            player_form form{"A.B.Player", c.bat_avg, "RH Opener", "Spinner", c.bowl_sr, c.bowl_rpo, "Okay", c.keeper};
            auto p = from_form(form);
            QVERIFY2(p.ok(), c.bat_avg);
            QCOMPARE(p->bat_avg, c.avg);
            QCOMPARE(p->bowl_sr, c.sr);
            QCOMPARE(p->bowl_rpo, c.rpo);
            QCOMPARE(p->keeper, c.is_keeper);
            QCOMPARE(p->name, std::string("A.B.Player"));
            QCOMPARE(p->bat_type, std::string("RH Opener"));
        }
    }

    // A number that cannot be read or does not fit 16 bits gives data_incorrect; a keeper text
    // other than true or false gets its own message.
    void player_fields_that_are_refused() {
        struct Case {
            const char* bat_avg;
            const char* bowl_sr;
            const char* bowl_rpo;
            const char* keeper;
            const char* message;
        };
        // 32767 was accepted above, while 99999 and -32769 lie outside -32768 to 32767 and are
        // refused.
        const Case cases[] = {
            {"", "30", "4", "True", data_incorrect},
            {"40", "x", "4", "True", data_incorrect},
            {"40", "30", "", "True", data_incorrect},
            {"99999", "30", "4", "True", data_incorrect},   // beyond a 16-bit average
            {"-32769", "30", "4", "True", data_incorrect},
            {"40", "30", "4", "Yes", "Please choose True or False for Wicket Keeper."},
            {"40", "30", "4", "", "Please choose True or False for Wicket Keeper."},
        };
        for (const Case& c : cases) {
            player_form form{"X", c.bat_avg, "RH Opener", "Spinner", c.bowl_sr, c.bowl_rpo, "Okay", c.keeper};
            auto p = from_form(form);
            QVERIFY2(!p.ok(), c.bat_avg);
            QCOMPARE(p.message(), std::string(c.message));
        }
    }

    // to_form writes each value in the fewest digits that read back to it: 44 as "44", the float
    // 33.3 as "33.3", 30 as "30".
    void stored_players_show_in_their_shortest_form() {
        const db::player_rec p = make_player("R.T.Kowal", 44, 33.3f, 4.5f, true, "LH Opener", "Spinner", "V.Good");
        const player_form form = to_form(p);
        QCOMPARE(form.bat_avg, std::string("44"));
        QCOMPARE(form.bowl_sr, std::string("33.3"));
        QCOMPARE(form.bowl_rpo, std::string("4.5"));
        QCOMPARE(form.keeper, std::string("True"));
        QCOMPARE(to_form(make_player("X", 5, 30, 6)).bowl_sr, std::string("30"));
        // Shown and read back, a player is unchanged.
        QCOMPARE(*from_form(form), p);
    }

    // A start time is one to four digits with optional leading blanks: "0930" is 930, while a
    // sign, a point, a letter or a fifth digit is refused.
    void start_times_are_up_to_four_digits() {
        struct Case {
            const char* text;
            std::optional<std::int32_t> value;
        };
        const Case cases[] = {{"930", 930}, {"1430", 1430}, {"0930", 930}, {"0", 0},   {" 945", 945},
                              {"", {}},     {"12a", {}},    {"-930", {}},  {"9.5", {}}, {"14300", {}}};
        for (const Case& c : cases) {
            ground_form form;
            form.name = "Eden";
            form.home_team = "India";
            form.start_time = c.text;
            auto g = from_form(form);
            QVERIFY2(g.ok() == c.value.has_value(), c.text);
            if (g) QCOMPARE(g->start_time, *c.value);
        }
    }

    // Ratings read from a ground are held to 1 to 4 for the form: 0 shows as 1, 9 as 4, and 3
    // stays 3.
    void ratings_outside_one_to_four_are_held_to_it() {
        db::ground_rec g = make_ground("Old", "India", 1000);
        g.spin = 0;
        g.bounce = 9;
        const ground_form form = to_form(g);
        QCOMPARE(form.spin, 1);
        QCOMPARE(form.bounce, 4);
        QCOMPARE(form.medium, 3);
        QCOMPARE(form.start_time, std::string("1000"));
    }

    // With a one-letter name: 604 + 1 + 16 × 53 = 1453 bytes; a 48-letter name gives 604 + 48 +
    // 848 = 1500 exactly, and a 49th letter 1501, which does not fit.
    void a_team_fits_while_its_texts_take_at_most_896_bytes() {
        // 604 fixed bytes; a long player adds 20 + 15 + 12 + 6 = 53.
        db::team_rec team;
        team.name = "X";
        for (int k = 0; k < 16; ++k)
            team.players[k] = make_player(std::string(20, char('a' + k)), 30, 30, 4, false, "RH Middle Order",
                                          "Medium Pacer", "V.Good");
        QCOMPARE(db::encode(team).size(), std::size_t(604 + 1 + 16 * 53));
        QVERIFY(team_fits(team));
        team.name = std::string(48, 'X');  // 1500 bytes exactly
        QVERIFY(team_fits(team));
        team.name += "X";
        QVERIFY(!team_fits(team));

        editor_session session;
        session.cur_team = team;
        session.cur_team.name = "X";
        // Sixteen long players in a team named "X": 1453 bytes. A seventeenth long player would
        // add 53, giving 1506, over the 1500-byte record.
        session.squad_size = 16;
        const db::player_rec long_one = make_player(std::string(20, 'z'), 30, 30, 4, false, "RH Middle Order",
                                                    "Medium Pacer", "V.Good");
        const bail::status refused = create_player(session, long_one);
        QVERIFY(!refused.ok());
        QVERIFY(QString::fromStdString(refused.message()).contains("too long"));
        // The refused player leaves the squad at 16 and slot 16 empty.
        QCOMPARE(session.squad_size, 16);
        QVERIFY(session.cur_team.players[16].empty());
        // "Short" adds 5 + 15 + 12 + 4 = 36 bytes for its name and default texts, giving 1489,
        // which fits.
        QVERIFY(create_player(session, make_player("Short")).ok());
        QCOMPARE(session.squad_size, 17);
    }

    // load_squad holds the file's player count to 0 to 20: -4 becomes 0, 25 becomes 20.
    void a_squad_size_from_the_file_is_held_to_0_to_20() {
        editor_session session;
        for (auto [count, size] : {std::pair{-4, 0}, {0, 0}, {7, 7}, {20, 20}, {25, 20}}) {
            session.cur_team.player_count = std::int16_t(count);
            load_squad(session);
            QCOMPARE(session.squad_size, size);
        }
    }

    // 32 grounds fill the first page of 30 and put 2 on the second.
    void adding_from_an_emptied_second_page_returns_to_the_first() {
        QTemporaryDir dir;
        const QString grounds = dir.path() + "/x.grd";
        write_grounds(grounds, 32);
        editor_session session;
        session.ground_path = fs_path(grounds);
        ground_list_page list;
        QVERIFY(load_ground_list(session, list).ok());
        QVERIFY(list.next_enabled);
        QVERIFY(show_second_page(session, list).ok());
        QCOMPARE(list.names.size(), std::size_t(2));
        // Deleting ground 31 twice removes both grounds of the second page, leaving 30.
        QVERIFY(delete_ground(session, 31).ok());
        QVERIFY(delete_ground(session, 31).ok());
        // Closing the ground window keeps the list on page 1, now empty.
        QVERIFY(after_ground_closed(session, list, 31).ok());
        QCOMPARE(list.page, 1);  // an empty second page
        QVERIFY(list.names.empty());
        // Add Ground cancelled: 30 grounds, so the first page, and the
        // buttons then belong to page 0.
        QVERIFY(after_add_closed(session, list).ok());
        QCOMPARE(list.page, 0);
        QCOMPARE(list.names.size(), std::size_t(30));
        QVERIFY(!list.prev_enabled);
        // Back on page 0, button 1 stands for ground 1, not for a ground of the second page.
        QCOMPARE(ground_on_button(list, 1), 1);
    }

    // A step that fails part-way (a full disk) leaves the file, its count and
    // its length as they were, and the state's count with them.
    void an_add_or_delete_that_fails_changes_nothing() {
        QTemporaryDir dir;
        const QString teams = dir.path() + "/w.team", grounds = dir.path() + "/w.grd";
        write_numbered_teams(teams, 3);
        write_grounds(grounds, 3);
        editor_session session;
        QVERIFY(open_teams_file(session, fs_path(teams)).ok());
        ground_list_page list;
        QVERIFY(load_ground_list(session, list).ok());
        const QByteArray teams_before = file_bytes(teams), grounds_before = file_bytes(grounds);

        // The hook fails every save step; it is cleared before any check, so a failing check
        // cannot leave it set for later slots.
        bail::set_write_fault_hook(full_disk);
        // Each step is run once under the fault, adding and deleting in both files.
        const bail::status added = create_ground(session, 4, make_ground("Ground 4"));
        const bail::status removed_ground = delete_ground(session, 1);
        const bail::status removed_team = delete_team(session, 1);
        const bail::status made_team = create_team(session, "Team 4");
        bail::set_write_fault_hook(nullptr);

        for (const bail::status* s : {&added, &removed_ground})
            QVERIFY2(!s->ok() && s->message().starts_with("The grounds file could not be written.\n"),
                     s->ok() ? "written" : s->message().c_str());
        for (const bail::status* s : {&removed_team, &made_team})
            QVERIFY2(!s->ok() && s->message().starts_with("The teams file could not be written.\n"),
                     s->ok() ? "written" : s->message().c_str());
        QCOMPARE(file_bytes(grounds), grounds_before);
        QCOMPARE(file_bytes(teams), teams_before);
        QCOMPARE(session.ground_count, 3);
        QCOMPARE(session.team_count, 3);
        // Only the two data files remain in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
    }

    // A count that claims more records than the file holds is damage to
    // every step: reported as damage is, and nothing is written (a team
    // delete would otherwise move 32767 records and grow the file to 49 MB).
    void a_count_the_file_cannot_hold_is_damage_to_every_step() {
        // Each file claims 32767 records but holds 2; every step reports the damage with both
        // numbers and writes nothing.
        QTemporaryDir dir;
        const QString teams = dir.path() + "/w.team", grounds = dir.path() + "/w.grd";
        editor_session session;
        ground_list_page list;
        open_then_count_32767(teams, grounds, session, list);
        const QByteArray teams_before = file_bytes(teams), grounds_before = file_bytes(grounds);

        // list_teams is refused too, though it only reads.
        const bail::status steps[] = {delete_team(session, 1), create_team(session, "Team 3"), list_teams(session)};
        for (const bail::status& s : steps)
            QVERIFY2(!s.ok() && s.message() == "The teams file could not be read.\nThe teams file w.team is "
                                                "damaged: it counts 32767 teams but holds only 2.",
                     s.ok() ? "done" : s.message().c_str());
        const bail::status ground_steps[] = {create_ground(session, 3, make_ground("Ground 3")),
                                             delete_ground(session, 1), load_ground_list(session, list)};
        for (const bail::status& s : ground_steps)
            QVERIFY2(!s.ok() && s.message() == "The grounds file could not be read.\nThe grounds file w.grd is "
                                                "damaged: it counts 32767 grounds but holds only 2.",
                     s.ok() ? "done" : s.message().c_str());
        QCOMPARE(file_bytes(teams), teams_before);
        QCOMPARE(file_bytes(grounds), grounds_before);
    }

    // A count that reaches past the real teams and grounds into a sparse
    // tail of zeros is damage too, named by the first blank record: the
    // editor opens nothing of it and writes nothing over it.
    void a_count_into_a_sparse_tail_is_damage_and_nothing_is_written() {
        QTemporaryDir dir;
        const QString teams = dir.path() + "/w.team", grounds = dir.path() + "/w.grd";
        editor_session session;
        ground_list_page list;
        // The files are stretched to 32768 records of 1500 bytes, the count record plus 32767, so
        // the length matches the count and every record after the real ones is zeros.
        open_then_count_32767(teams, grounds, session, list, qint64{32768} * 1500);  // over holes
        // Compares a file by its size and its first four records only, instead of reading the
        // whole stretched file.
        const auto state_of = [](const QString& file) {
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            return std::pair{f.size(), f.read(4 * 1500)};
        };
        const auto teams_before = state_of(teams), grounds_before = state_of(grounds);
        const QString teams_said = "The teams file could not be read.\nThe teams file w.team is damaged: it counts "
                                   "32767 teams, but team 3 (record 4) is blank, with no name and no players.";
        const QString grounds_said = "The grounds file could not be read.\nThe grounds file w.grd is damaged: it "
                                     "counts 32767 grounds, but ground 3 (record 4) is blank, with no name and no "
                                     "home team.";

        editor_session fresh;
        // Opening a team reads no further than it: team 3 meets the hole,
        // team 1 is read as it is.
        QVERIFY(read_team(session, 1).ok());
        QCOMPARE(session.cur_team.name, std::string("Team 1"));
        // open_teams_file into a fresh session fails and leaves that session's team_path empty.
        const bail::status teams_steps[] = {open_teams_file(fresh, fs_path(teams)), list_teams(session),
                                            read_team(session, 3), create_team(session, "Team 3"),
                                            save_team(session, 1, "Team 1"), delete_team(session, 1)};
        for (const bail::status& s : teams_steps)
            QCOMPARE(QString::fromStdString(s.ok() ? "done" : s.message()), teams_said);
        QVERIFY(fresh.team_path.empty());
        const bail::status ground_steps[] = {load_ground_list(session, list),
                                             create_ground(session, 3, make_ground("Ground 3")),
                                             save_ground(session, 1, make_ground("Ground 1")),
                                             delete_ground(session, 1)};
        for (const bail::status& s : ground_steps)
            QCOMPARE(QString::fromStdString(s.ok() ? "done" : s.message()), grounds_said);
        // Nothing was written: each file's size and first four records are as before.
        QVERIFY(state_of(teams) == teams_before);
        QVERIFY(state_of(grounds) == grounds_before);
    }

    // Listing a page of a long file reads it once: its count checked over
    // every team, then the 16 names read on their own (not the whole file
    // again for each name). Opening team k, or ground g, reads about k
    // records, and the ground list's page the file once too.
    void a_page_of_a_long_file_is_listed_reading_the_file_once() {
        // Two files of 2000 records each are built in memory and saved, then each session step's
        // bytes read are measured with the library's running count.
        QTemporaryDir dir;
        const QString teams = dir.path() + "/w.team", grounds = dir.path() + "/w.grd";
        constexpr int n = 2000;
        // The whole file is the count record plus n records: 2001 × 1500 bytes.
        const std::uint64_t record = db::database_record_length, whole = (n + 1) * record;
        db::record_image team_image(db::database_record_length), ground_image(db::database_record_length);
        // Record 1 holds the count; team or ground k goes to record k + 1.
        QVERIFY(team_image.write<std::int16_t>(1, n).ok());
        QVERIFY(ground_image.write<std::int16_t>(1, n).ok());
        for (int k = 1; k <= n; ++k) {
            QVERIFY(team_image.write(k + 1, make_team("Team " + std::to_string(k), 2)).ok());
            QVERIFY(ground_image.write(k + 1, make_ground("Ground " + std::to_string(k))).ok());
        }
        QVERIFY(team_image.save(fs_path(teams)).ok());
        QVERIFY(ground_image.save(fs_path(grounds)).ok());

        editor_session session;
        ground_list_page list;
        std::vector<std::pair<const char*, bail::status>> failed;
        // A failed step is collected rather than failing at once, so all the counts are taken
        // before any failure is reported.
        const auto bytes_read_by = [&](const char* what, auto&& step) {
            const std::uint64_t before = db::record_bytes_read();
            if (bail::status s = step(); !s) failed.emplace_back(what, s);
            return db::record_bytes_read() - before;
        };
        const std::uint64_t opened = bytes_read_by("open", [&] { return open_teams_file(session, fs_path(teams)); });
        const std::uint64_t listed = bytes_read_by("list", [&] { return list_teams(session); });
        const std::uint64_t team_16 = bytes_read_by("team 16", [&] { return read_team(session, 16); });
        const std::uint64_t ground_page = bytes_read_by("grounds", [&] { return load_ground_list(session, list); });
        const std::uint64_t second_page = bytes_read_by("page 2", [&] { return show_second_page(session, list); });
        const std::uint64_t ground_45 = bytes_read_by("ground 45", [&] { return read_ground(session, 45); });
        for (const auto& [what, s] : failed) QFAIL(qPrintable(QString(what) + ": " + s.message().c_str()));

        QCOMPARE(session.team_count, n);
        QCOMPARE(session.listed_names.size(), std::size_t(16));
        QCOMPARE(session.listed_names.back(), std::string("Team 16"));
        QCOMPARE(session.cur_team.name, std::string("Team 16"));
        // After show_second_page the first name listed is ground 31, the first of page 2.
        QCOMPARE(list.names.front(), std::string("Ground 31"));
        QCOMPARE(session.cur_ground.name, std::string("Ground 45"));
        // The count (the whole file, once), then a page: its count, the 16
        // teams looked at for holes, and the 16 read.
        QCOMPARE(opened, whole + (1 + 16 + 16) * record);
        QCOMPARE(listed, whole + (1 + 16 + 16) * record);
        // Team 16 takes the count record, 16 records looked at for holes and the one team read: 18
        // records, with no full-file read.
        QCOMPARE(team_16, (1 + 16 + 1) * record);
        QCOMPARE(ground_page, whole + (1 + 30 + 30) * record);
        // Page 2 reads the count, checks the 60 records up to its end, then reads its 30: 91
        // records.
        QCOMPARE(second_page, (1 + 60 + 30) * record);
        QCOMPARE(ground_45, (1 + 45 + 1) * record);
    }

    // A team with no name and no players would be stored as a record of
    // zeros, which reads back as such a hole: it is refused, and the file
    // stays as it is.
    void a_team_with_no_name_and_no_players_is_not_stored() {
        // A blank team, as it would be stored, is refused by both create and save, leaving the
        // file's bytes and count unchanged.
        QTemporaryDir dir;
        const QString teams = dir.path() + "/w.team";
        write_numbered_teams(teams, 2);
        editor_session session;
        QVERIFY(open_teams_file(session, fs_path(teams)).ok());
        const QByteArray before = file_bytes(teams);
        session.cur_team = {};
        session.squad_size = 0;
        for (const bail::status& s : {create_team(session, ""), save_team(session, 1, "")})
            QCOMPARE(QString::fromStdString(s.ok() ? "done" : s.message()),
                     QString("A team needs a name or at least one player."));
        QCOMPARE(file_bytes(teams), before);
        // The file still lists and counts its two teams after the refusals.
        QVERIFY(list_teams(session).ok());
        QCOMPARE(session.team_count, 2);
    }
};

// Runs the slots with a QCoreApplication, as no widget is built.
QTEST_GUILESS_MAIN(editor_session_test)
#include "editor_session_test.moc"
