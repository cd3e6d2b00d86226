// The configuration window through its real controls: the database list,
// colours from and to the settings file, the photo folder, OK's checks, the
// drive error and a settings file that cannot be written.
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "core/settings/settings.h"
#include "support/modal_script.h"
#include "support/shown_text.h"
#include "ui/common/modal.h"
#include "ui/frontend/folder_lists.h"
#include "ui/frontend/configuration_window.h"

using namespace bail::ui;
using bail::test::modal_script;

namespace {

// Each helper finds a control of the window by its object name, so the tests work the same widgets
// a user would and never reach into the window's members.
QComboBox* database_list(QObject& w) { return bail::test::child<QComboBox>(w, "database_list"); }
QLabel* sample_line(QObject& w) { return bail::test::child<QLabel>(w, "sample_line"); }
QLabel* banner(QObject& w) { return bail::test::child<QLabel>(w, "banner"); }
drive_list* drives(QObject& w) { return bail::test::child<drive_list>(w, "drives"); }
folder_list* folders(QObject& w) { return bail::test::child<folder_list>(w, "folders"); }

}  // namespace
namespace settings = bail::settings;

namespace {

// Creates or truncates the file. Empty bytes leave an empty file, which is all init needs for the
// database names. A failing QVERIFY here returns only from this helper, so the calling test
// carries on.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing options.mc compares as empty
// instead of stopping here.
QByteArray read_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// What the sample line draws: the colour inside its border, how many of its
// pixels are the text colour, and how many pixels of its outer ring differ
// from the inside (a border drawn round it).
struct sample_look {
    // The background as read just inside the border, at a pixel three in from the top left corner.
    QColor inside;
    int text_pixels = 0;
    int border_pixels = 0;
};

// Grabs the label as an image and walks every pixel once. It counts exact matches of the text
// colour, and it counts pixels on the outermost one-pixel frame that differ from the inside
// colour.
sample_look look_of(QLabel& sample, const QColor& text_colour) {
    const QImage picture = sample.grab().toImage();
    sample_look look;
    look.inside = picture.pixelColor(3, 3);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Only exact RGB matches count, so anti-aliased edges of the letters add nothing and
            // the count is a lower bound.
            if (pixel == text_colour.rgb()) ++look.text_pixels;
            // The ring is the frame of width one, holding 2w+2h-4 pixels; a 200 by 24 label has
            // 444 of them.
            const bool ring = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            if (ring && pixel != look.inside.rgb()) ++look.border_pixels;
        }
    return look;
}

// The sample shows `text` on `back` in a border: on a dark background the
// whole ring stands out, on a light one at least its shaded half (two sides).
void verify_sample(QLabel& sample, const QColor& text, const QColor& back) {
    const sample_look look = look_of(sample, text);
    QCOMPARE(look.inside, back);
    // Thirty pixels is enough to show that text was drawn in that colour, without depending on the
    // font's size.
    QVERIFY2(look.text_pixels >= 30, qPrintable(QString("%1 pixels of the text colour").arg(look.text_pixels)));
    // Two adjacent sides hold w+h-1 pixels, so w+h-4 accepts a shaded half with a little slack.
    // For a 200 by 24 label that is 220 of the 444 ring pixels.
    QVERIFY2(look.border_pixels >= sample.width() + sample.height() - 4,
             qPrintable(QString("%1 pixels of a border").arg(look.border_pixels)));
}

}  // namespace

// Qt runs init before every test slot, so each slot starts with a fresh temporary teams folder and
// default settings. The window is built on game_, and the tests read game_ back to see what OK
// wrote into it.
class configuration_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    settings::game_settings game_;

    // The database folder lives inside the temporary directory, so the settings file written on OK
    // lands there too.
    QString teams() const { return dir_->path() + "/teams"; }

private slots:
    void init() {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes that test's
        // files.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(teams()));
        // A database needs a .team file and a .grd file under the same name. Other.team and
        // other.grd differ in case, and the first test expects that pair to be left out of the
        // list.
        for (const char* f : {"world.team", "world.grd", "my.db.team", "my.db.grd", "Other.team", "other.grd"})
            write_file(teams() + "/" + f, "");
        // Resetting drops values and paths set by an earlier test before the teams folder is
        // filled in again.
        game_ = settings::game_settings{};
        game_.teams_folder = teams().toStdString();
    }

    void lists_the_databases_and_selects_the_current_one() {
        game_.values.db_name = "world";
        configuration_window window(game_);
        QCOMPARE(window.windowTitle(), QString("Configurations"));
        QCOMPARE(window.size(), QSize(343, 237));
        // The names come back sorted, and my.db keeps its inner dot, so only the final extension
        // is taken off.
        QCOMPARE(bail::test::items(database_list(window)), (QStringList{"my.db", "world"}));
        QCOMPARE(database_list(window)->currentText(), QString("world"));
        QVERIFY(!database_list(window)->isEditable());
        QCOMPARE(banner(window)->pixmap().size(), QSize(152, 49));

        game_.values.db_name = "gone";
        configuration_window other(game_);
        // A stored database that is no longer on disk leaves nothing selected instead of picking
        // another one.
        QCOMPARE(database_list(other)->currentIndex(), -1);
    }

    void ok_with_untouched_design_colours_writes_the_defaults() {
        modal_script script;
        configuration_window window(game_);
        database_list(window)->setCurrentText("my.db");
        folders(window)->set_path(dir_->path());
        QCOMPARE(run_modal(window, nullptr), int(QDialog::Rejected));  // no answer: closed
        script.on_window("configuration_window", [](QDialog& w) { bail::test::press(w, "ok_button"); });
        QCOMPARE(run_modal(window, nullptr), int(QDialog::Accepted));
        // options.mc holds five CRLF-ended lines: the photo folder in native separators, the
        // database, the text colour, the background colour and the font.
        QCOMPARE(read_file(teams() + "/options.mc"),
                 QDir::toNativeSeparators(dir_->path()).toUtf8() + "\r\nmy.db\r\n00FF00\r\n000000\r\nArial\r\n");
        // The pointer path is built from the teams folder and the chosen database name with .ptr
        // added.
        QCOMPARE(QString::fromStdString(game_.paths.ptr_path.string()), teams() + "/my.db.ptr");
        QCOMPARE(QString::fromStdString(game_.values.photo_path), dir_->path());
    }

    void the_sample_line_is_drawn_in_its_colours_with_a_border() {
        // By default green on black.
        configuration_window window(game_);
        verify_sample(*sample_line(window), QColor(0, 255, 0), QColor(0, 0, 0));
        QCOMPARE(sample_line(window)->text(), QString("This is a sample line of text."));

        // A chosen colour as soon as the chooser closes.
        modal_script script;
        // on_colour answers the request the colour button makes, with no chooser being shown.
        script.on_colour = [](const colour_request&) { return std::optional<QColor>(QColor(255, 255, 255)); };
        bail::test::press(window, "background_colour_button");
        verify_sample(*sample_line(window), QColor(0, 255, 0), QColor(255, 255, 255));
        script.on_colour = [](const colour_request&) { return std::optional<QColor>(QColor(0, 0, 160)); };
        bail::test::press(window, "font_colour_button");
        verify_sample(*sample_line(window), QColor(0, 0, 160), QColor(255, 255, 255));
    }

    void lower_case_colours_colour_the_sample_and_come_back_upper_case() {
        // The values are given in the same order as the lines of options.mc: photo folder,
        // database, text colour, background colour, font.
        game_.values = {"", "world", "ff8000", "0a0b0c", "Arial"};
        configuration_window window(game_);
        QCOMPARE(window.font_colour(), QColor(255, 128, 0));
        QCOMPARE(window.back_colour(), QColor(10, 11, 12));
        verify_sample(*sample_line(window), QColor(255, 128, 0), QColor(10, 11, 12));
        bail::test::press(window, "ok_button");
        // Colours are written back as six upper-case hex digits whatever case they were read in.
        QCOMPARE(game_.values.html_font_colour, std::string("FF8000"));
        QCOMPARE(game_.values.html_back_colour, std::string("0A0B0C"));

        // A colour that cannot be read leaves the sample's design colour.
        game_.values.html_font_colour = "XYZ";
        configuration_window again(game_);
        // Only the unreadable text colour falls back to green; the background, 0A0B0C, is still
        // read.
        QCOMPARE(again.font_colour(), QColor(0, 255, 0));
        verify_sample(*sample_line(again), QColor(0, 255, 0), QColor(10, 11, 12));
    }

    void colour_buttons_start_from_the_sample_and_cancel_changes_nothing() {
        modal_script script;
        game_.values = {"", "world", "FF8000", "000080", "Arial"};
        configuration_window window(game_);
        QList<QColor> offered;
        // Records the colour each button offers first, to show that it starts from the current
        // colour.
        script.on_colour = [&](const colour_request& r) {
            offered << r.initial;
            return std::optional<QColor>(QColor(1, 2, 3));
        };
        bail::test::press(window, "background_colour_button");  // background
        QCOMPARE(window.back_colour(), QColor(1, 2, 3));
        script.on_colour = [&](const colour_request& r) {
            offered << r.initial;
            return std::optional<QColor>();
        };
        bail::test::press(window, "font_colour_button");  // text, cancelled
        QCOMPARE(window.font_colour(), QColor(255, 128, 0));
        // 000080 is the background offered first, then FF8000 for the text. The cancelled text
        // request, an empty optional, left FF8000 in place.
        QCOMPARE(offered, (QList<QColor>{QColor(0, 0, 128), QColor(255, 128, 0)}));
        bail::test::press(window, "ok_button");
        QCOMPARE(game_.values.html_back_colour, std::string("010203"));
    }

    void ok_without_a_database_only_asks_for_one() {
        // Emptying the teams folder leaves no database to list.
        QDir(teams()).removeRecursively();
        QDir().mkpath(teams());
        modal_script script;
        configuration_window window(game_);
        QCOMPARE(database_list(window)->count(), 0);
        script.on_window("configuration_window", [](QDialog& w) { bail::test::press(w, "ok_button"); });
        run_modal(window, nullptr);  // the answer's OK leaves it open
        QCOMPARE(script.message_texts(), QStringList{"Please select a database before continuing"});
        // Entry 0 is the run of the window itself, so the message is entry 1.
        QCOMPARE(script.log[1].title, QString("Error"));
        QCOMPARE(script.log[1].icon, message_icon::information);
        QVERIFY(!QFile::exists(teams() + "/options.mc"));
        // Without a chosen database nothing is written and no paths are set.
        QVERIFY(!game_.has_paths());
    }

    void photo_folder_with_commas_and_spaces_comes_back_unchanged() {
        const QString photos = dir_->path() + "/My Photos, 2024";
        QVERIFY(QDir().mkpath(photos + "/Sub Folder"));
        // The folder name holds a comma and spaces, which must survive a write and a read of
        // options.mc.
        game_.values = {photos.toStdString(), "world", "", "", ""};
        configuration_window window(game_);
        QCOMPARE(folders(window)->path(), photos);
        // The drive list follows the photo folder and selects the drive it lies on.
        QCOMPARE(drives(window)->drive(), drives(window)->drive_of(photos));
        bail::test::press(window, "ok_button");

        settings::game_settings reread;
        reread.teams_folder = game_.teams_folder;
        // A separate settings object loads the file from disk, so the comparison checks the file
        // and not the window's copy.
        QVERIFY(settings::load_settings(reread));
        QCOMPARE(QString::fromStdString(reread.values.photo_path), photos);
    }

    void folder_list_opens_a_subfolder_on_activation() {
        const QString base = dir_->path() + "/photos";
        QVERIFY(QDir().mkpath(base + "/tests"));
        game_.values.photo_path = base.toStdString();
        configuration_window window(game_);
        QTreeWidgetItem* sub = nullptr;
        // Walks every item of the tree to find the subfolder's entry by its text.
        for (QTreeWidgetItemIterator it(folders(window)); *it; ++it)
            if ((*it)->text(0) == "tests") sub = *it;
        QVERIFY(sub);
        emit folders(window)->itemActivated(sub, 0);
        QCOMPARE(folders(window)->path(), base + "/tests");
        // set_path refuses a folder that does not exist and keeps the current one.
        QVERIFY(!folders(window)->set_path(base + "/missing"));
        QCOMPARE(folders(window)->path(), base + "/tests");
    }

    void drive_that_cannot_be_read_says_so() {
        modal_script script;
        configuration_window window(game_);
        const QString before = folders(window)->path();
        drives(window)->set_drives({"/", "/no-such-drive"});
        // Selecting the good drive first makes the change to index 1 a real change, so the drive
        // handler runs.
        drives(window)->select_drive("/");
        drives(window)->setCurrentIndex(1);
        QCOMPARE(script.message_texts(), QStringList{"Error Reading Drive"});
        QCOMPARE(script.log[0].title, QString("Bailmoor"));
        QCOMPARE(script.log[0].icon, message_icon::critical);
        QCOMPARE(folders(window)->path(), before);
        // The bad drive stays selected while the folder list keeps its old path.
        QCOMPARE(drives(window)->drive(), QString("/no-such-drive"));
        // Back on a good drive, the folder list goes to that drive's current
        // folder: where it was when the window opened.
        drives(window)->setCurrentIndex(0);
        QCOMPARE(folders(window)->path(), before);
        // Going back to the good drive raises no second message.
        QCOMPARE(script.log.size(), std::size_t(1));
    }

    void settings_file_that_cannot_be_written_is_reported_and_the_choice_holds() {
        modal_script script;
        game_.values.db_name = "world";
        configuration_window window(game_);
        // The teams folder disappears after the window has opened, so the write at OK fails. The
        // window still closes as accepted.
        QDir(teams()).removeRecursively();
        script.on_window("configuration_window", [](QDialog& w) { bail::test::press(w, "ok_button"); });
        QCOMPARE(run_modal(window, nullptr), int(QDialog::Accepted));
        QCOMPARE(script.log.size(), std::size_t(2));
        QCOMPARE(script.log[1].title, QString("Error"));
        QCOMPARE(script.log[1].icon, message_icon::information);
        // The choice is kept in memory even though it could not be saved.
        QCOMPARE(game_.values.db_name, std::string("world"));
        QVERIFY(game_.has_paths());
    }

    // options.mc a link to a named pipe: OK says that the settings could not
    // be saved and names the file; the pipe stays a pipe and nothing is
    // written beside it.
    void settings_file_that_links_to_a_named_pipe_is_not_replaced() {
        modal_script script;
        game_.values.db_name = "world";
        QVERIFY(QDir().mkpath(dir_->path() + "/elsewhere"));
        const QString pipe = dir_->path() + "/elsewhere/pipe";
        // mkfifo makes a named pipe that only the owner can read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // options.mc becomes a symbolic link to the pipe.
        QVERIFY(QFile::link(pipe, teams() + "/options.mc"));
        configuration_window window(game_);
        script.on_window("configuration_window", [](QDialog& w) { bail::test::press(w, "ok_button"); });
        QCOMPARE(run_modal(window, nullptr), int(QDialog::Accepted));
        QCOMPARE(script.message_texts(), QStringList{"The settings could not be saved.\nCannot save options.mc: it is a "
                                                     "named pipe, not a regular file."});
        QCOMPARE(script.log.back().title, QString("Error"));
        // QFileInfo follows the link, and a pipe is not a regular file.
        QCOMPARE(QFileInfo(pipe).isFile(), false);
        QCOMPARE(QFileInfo(teams() + "/options.mc").symLinkTarget(), pipe);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        // The System filter is needed for the pipe to be listed at all. A single entry shows that
        // no temporary file was left beside it.
        QCOMPARE(QDir(dir_->path() + "/elsewhere").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"pipe"});
    }

    // A read-only options.mc is refused at OK, for the superuser too, with
    // a sentence naming it, and left as it is: its bytes and its mode. The
    // choice holds for this run all the same.
    void read_only_settings_file_is_refused_and_left_as_it_is() {
        modal_script script;
        game_.values.db_name = "world";
        const QString options = teams() + "/options.mc";
        const QByteArray before = "D:\\photos\r\nworld\r\nFFFFFF\r\n000080\r\nArial\r\n";
        write_file(options, before);
        const QByteArray file = QFile::encodeName(options);
        // 0444 makes the file read-only for everyone.
        QCOMPARE(::chmod(file.constData(), 0444), 0);
        configuration_window window(game_);
        script.on_window("configuration_window", [](QDialog& w) {
            database_list(w)->setCurrentText("my.db");
            bail::test::press(w, "ok_button");
        });
        QCOMPARE(run_modal(window, nullptr), int(QDialog::Accepted));
        QCOMPARE(script.message_texts(),
                 QStringList{"The settings could not be saved.\nCannot save options.mc: Permission denied."});
        QCOMPARE(script.log.back().title, QString("Error"));
        QCOMPARE(read_file(options), before);
        struct stat st {};
        QCOMPARE(::stat(file.constData(), &st), 0);
        // Masking with 07777 compares only the permission bits, not the file type.
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
        // The options.mc* pattern would also catch any temporary or backup copy left next to the
        // file.
        QCOMPARE(QDir(teams()).entryList({"options.mc*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"options.mc"});
        // The in-memory choice takes the database picked in the window even though the file was
        // refused.
        QCOMPARE(game_.values.db_name, std::string("my.db"));
    }

    void escape_closes_without_change() {
        game_.values.db_name = "world";
        configuration_window window(game_);
        window.show();
        database_list(window)->setCurrentText("my.db");
        // Escape hides the window, and neither the values nor the paths change.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(game_.values.db_name, std::string("world"));
        QVERIFY(!game_.has_paths());
    }

    void picture_of_the_window() {
        game_.values = {dir_->path().toStdString(), "world", "FFFF00", "003366", "Arial"};
        configuration_window window(game_);
        window.show();
        // The picture is saved only when BAIL_SNAPSHOT_DIR is set; the size check runs either way.
        const QByteArray folder = qgetenv("BAIL_SNAPSHOT_DIR");
        if (!folder.isEmpty()) window.grab().save(QString(folder) + "/configuration_window.png");
        QCOMPARE(window.grab().size(), QSize(343, 237));
    }
};

// QTEST_MAIN generates main for the test class. The class is declared in this .cpp with Q_OBJECT,
// so the moc output has to be included here.
QTEST_MAIN(configuration_window_test)
#include "configuration_window_test.moc"
