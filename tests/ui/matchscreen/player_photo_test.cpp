// The photograph lookup shared by the match screen and the profile window.
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

#include "core/engine/player_photo.h"

using bail::engine::find_player_photo;
using bail::engine::match_screen_initial_chars;
using bail::engine::profile_initial_chars;

namespace {

// Writes a one-byte file; the lookup is tested on file names alone, so the content does not
// matter.
void touch(const QString& folder, const std::string& file) {
    std::ofstream(std::filesystem::path(folder.toStdString()) / file) << "x";
}

}  // namespace

class PlayerPhotoTest : public QObject {
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void missing_folder_finds_nothing();
    void folders_and_other_endings_are_skipped();
};

// Each row gives the files to create, the player's name, how many characters at the end of a
// file's stem are searched for the initial, and the file expected; with two, M.E.Kowal finds
// KowalM.bmp because lM holds an M, and K.Kowal finds neither file.
void PlayerPhotoTest::lookup_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chars");
    QTest::addColumn<QString>("expected");  // empty: no photograph

    const QStringList kowal{"KowalM.bmp", "KowalS.bmp"};
    QTest::newRow("first of two fits") << kowal << "M.E.Kowal" << 2 << "KowalM.bmp";
    QTest::newRow("second of two fits") << kowal << "S.R.Kowal" << 2 << "KowalS.bmp";
    QTest::newRow("neither fits") << kowal << "K.Kowal" << 2 << "";
    QTest::newRow("initial in either case") << QStringList{"Kowal_r.bmp"} << "R.T.Kowal" << 2 << "Kowal_r.bmp";
    QTest::newRow("two-letter tail") << QStringList{"KowalRT.bmp"} << "R.T.Kowal" << 2 << "KowalRT.bmp";
    // With no point in the name, Kowala.bmp is expected even though Kowalz.bmp is created first.
    QTest::newRow("no point takes the first") << QStringList{"Kowalz.bmp", "Kowala.bmp"} << "Kowal" << 2
                                              << "Kowala.bmp";
    QTest::newRow("a is in al") << QStringList{"Kowal.bmp"} << "A.Kowal" << 2 << "Kowal.bmp";
    QTest::newRow("long first piece") << QStringList{"KowalR.bmp"} << "Robert.Kowal" << 2 << "";
    QTest::newRow("ending in any case") << QStringList{"kowalR.BMP"} << "R.Kowal" << 2 << "kowalR.BMP";
    QTest::newRow("other surname") << QStringList{"NowakR.bmp"} << "R.Kowal" << 2 << "";
    QTest::newRow("six points") << QStringList{"KowalA.bmp"} << "A.B.C.D.E.F.Kowal" << 2 << "KowalA.bmp";
    // * and ? in the name are matched as plain characters, not as patterns.
    QTest::newRow("wildcards are literal") << QStringList{"KowalR.bmp"} << "R.K*" << 2 << "";
    QTest::newRow("question mark literal") << QStringList{"KowalR.bmp"} << "R.Kowa?" << 2 << "";
    // The profile window looks three characters back.
    QTest::newRow("profile skips l_a") << QStringList{"Quill_a.bmp", "Quill_t.bmp"} << "T.Quill" << 3
                                       << "Quill_t.bmp";
    // With three characters, either A or T finds Quillat.bmp, because its last three letters, lat,
    // hold both.
    QTest::newRow("lat fits A") << QStringList{"Quillat.bmp"} << "A.Quill" << 3 << "Quillat.bmp";
    QTest::newRow("lat fits T") << QStringList{"Quillat.bmp"} << "T.Quill" << 3 << "Quillat.bmp";
    QTest::newRow("screen finds a in at") << QStringList{"Quillat.bmp"} << "A.Quill" << 2 << "Quillat.bmp";
    // Two characters search only xy, so L misses; three reach lxy and find it.
    QTest::newRow("screen two chars miss l") << QStringList{"Quillxy.bmp"} << "L.Quill" << 2 << "";
    QTest::newRow("profile three chars find l") << QStringList{"Quillxy.bmp"} << "L.Quill" << 3 << "Quillxy.bmp";
    QTest::newRow("profile Abdul") << QStringList{"QuillAbdul.bmp"} << "Abdul.Quill" << 3 << "";
}

// Each row runs in a fresh temporary folder, so no row sees another row's files; the result is
// compared by file name and is empty when nothing is found.
void PlayerPhotoTest::lookup() {
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(int, chars);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (const auto& f : files) touch(dir.path(), f.toStdString());
    const auto found = find_player_photo(dir.path().toStdString(), name.toStdString(),
                                         static_cast<std::size_t>(chars));
    QCOMPARE(found ? QString::fromStdString(found->filename().string()) : QString(), expected);
}

// A folder that does not exist and an empty folder path both give no result.
void PlayerPhotoTest::missing_folder_finds_nothing() {
    QTemporaryDir dir;
    QVERIFY(!find_player_photo(dir.path().toStdString() + "/nowhere", "R.Kowal", match_screen_initial_chars));
    QVERIFY(!find_player_photo("", "R.Kowal", profile_initial_chars));
}

void PlayerPhotoTest::folders_and_other_endings_are_skipped() {
    QTemporaryDir dir;
    // A folder named like a photo, a file with a further ending and a different picture type are
    // all passed over; KowalRR.bmp, a regular .bmp file, is then found.
    QDir(dir.path()).mkdir("KowalR.bmp");
    touch(dir.path(), "KowalR.bmp.txt");
    touch(dir.path(), "KowalR.jpg");
    QVERIFY(!find_player_photo(dir.path().toStdString(), "R.Kowal", match_screen_initial_chars));
    touch(dir.path(), "KowalRR.bmp");
    QCOMPARE(QString::fromStdString(
                 find_player_photo(dir.path().toStdString(), "R.Kowal", match_screen_initial_chars)->filename()),
             QString("KowalRR.bmp"));
}

// No widgets are created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PlayerPhotoTest)
#include "player_photo_test.moc"
