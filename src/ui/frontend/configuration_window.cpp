/*
 * Lets the user pick the database, the two colours of the HTML output and the photo folder, then
 * stores them through settings::apply_settings. The constructor lays out the controls in twips,
 * connects their signals and then calls load(), which fills them from game_.values. The colour
 * buttons change back_colour_ and font_colour_ and repaint the sample label through its palette.
 * The drive and folder lists are kept in step, and drive_folders_ remembers the last folder shown
 * on each drive, so returning to a drive reopens it. on_ok checks the choice, converts it to its
 * stored form and closes with accept().
 */
#include "ui/frontend/configuration_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "core/util/result.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/frontend/folder_lists.h"

namespace bail::ui {

configuration_window::configuration_window(settings::game_settings& game, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), game_(game) {
    setObjectName("configuration_window");
    setWindowTitle("Configurations");
    set_client_size(*this, 5145, 3555);
    setFont(game_font(8));

    // Every caption is 255 twips tall; only the position and width vary.
    auto caption = [this](const char* name, const char* text, int left, int top, int width) {
        named_label(*this, name, QString::fromLatin1(text), left, top, width, 255);
    };
    caption("database_caption", "Select Database:", 120, 120, 2295);
    caption("sample_caption", "Sample HTML Output :", 120, 840, 2295);
    caption("photos_caption", "Give Path for Photos :", 2640, 120, 2385);

    database_list_ = new QComboBox(this);
    database_list_->setObjectName("database_list");
    database_list_->setEditable(false);
    place(*database_list_, 120, 360, 2295, 315);

    sample_line_ = plain_label("This is a sample line of text.", this);
    sample_line_->setObjectName("sample_line");
    sample_line_->setAlignment(Qt::AlignCenter);
    sample_line_->setWordWrap(true);  // the line breaks where the box is too narrow
    QFont sample("Arial");
    sample.setPointSize(9);
    sample.setBold(true);
    sample_line_->setFont(sample);
    // A single-line sunken border, drawn in the palette's shades so that it
    // shows on any background colour.
    sample_line_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sample_line_->setLineWidth(1);
    sample_line_->setAutoFillBackground(true);
    place(*sample_line_, 120, 1080, 2295, 615);

    auto* background_colour_button = new QPushButton("Change Background Color", this);
    background_colour_button->setObjectName("background_colour_button");
    place(*background_colour_button, 120, 1800, 2295, 375);
    auto* font_colour_button = new QPushButton("Change Font Color", this);
    font_colour_button->setObjectName("font_colour_button");
    place(*font_colour_button, 120, 2280, 2295, 375);

    drives_ = new drive_list(this);
    drives_->setObjectName("drives");
    place(*drives_, 2640, 360, 2385, 315);
    folders_ = new folder_list(this);
    folders_->setObjectName("folders");
    place(*folders_, 2640, 840, 2385, 2040);

    auto* ok_button = new QPushButton("OK", this);
    ok_button->setObjectName("ok_button");
    ok_button->setDefault(true);
    place(*ok_button, 3840, 3000, 1185, 375);

    make_banner(*this, 120, 2760);

    connect(ok_button, &QPushButton::clicked, this, &configuration_window::on_ok);
    connect(background_colour_button, &QPushButton::clicked, this, &configuration_window::on_background_colour);
    connect(font_colour_button, &QPushButton::clicked, this, &configuration_window::on_font_colour);
    connect(drives_, &QComboBox::currentIndexChanged, this, &configuration_window::on_drive_changed);
    connect(folders_, &folder_list::path_chosen, this, [this](const QString& folder) {
        // Climbing above a mount point moves onto another drive.
        const QString drive = drives_->drive_of(folder);
        // An empty drive means the folder matched no drive, so the drive list and the map are left
        // unchanged.
        if (!drive.isEmpty()) {
            drives_->select_drive(drive);
            drive_folders_[drive] = folder;
        }
    });

    // Runs last, because it fills controls that must already exist.
    load();
}

void configuration_window::load() {
    // The databases of the teams folder, the current one selected.
    for (const std::string& name : settings::list_databases(game_.teams_folder))
        database_list_->addItem(from_cp1252(name), QByteArray::fromStdString(name));
    // findData gives -1 when the stored name is not listed, which leaves nothing selected; on_ok
    // then refuses to continue.
    database_list_->setCurrentIndex(database_list_->findData(QByteArray::fromStdString(game_.values.db_name)));

    // The sample's colours, and the choosers prepared with them. A setting
    // that cannot be read leaves the colour the window starts with.
    if (!game_.values.html_font_colour.empty())
        if (auto value = settings::change_to_rgb(game_.values.html_font_colour)) font_colour_ = colour_from_value(*value);
    if (!game_.values.html_back_colour.empty())
        if (auto value = settings::change_to_rgb(game_.values.html_back_colour)) back_colour_ = colour_from_value(*value);
    // Called even when neither setting was read, so the sample always shows the colours that will
    // be saved.
    show_sample_colours();

    // The photo folder and its drive; otherwise the current folder.
    QString start = QDir::currentPath();
    if (!game_.values.photo_path.empty()) {
        const QString photos = exact_from_cp1252(game_.values.photo_path);  // a path, not a caption
        if (QFileInfo(photos).isDir()) start = photos;
    }
    // A start folder that cannot be opened falls back to the root.
    if (!folders_->set_path(start)) folders_->set_path(QDir::rootPath());
    const QString drive = drives_->drive_of(folders_->path());
    drives_->select_drive(drive);
    // Seeds the map for the starting drive, so switching away and back returns here.
    drive_folders_[drive] = folders_->path();
}

void configuration_window::show_sample_colours() {
    QPalette colours = sample_line_->palette();
    colours.setColor(QPalette::WindowText, font_colour_);
    colours.setColor(QPalette::Window, back_colour_);
    sample_line_->setPalette(colours);
}

void configuration_window::on_background_colour() {
    // Nothing comes back on cancel, which leaves the colour and the sample unchanged.
    if (auto colour = choose_colour({this, back_colour_, ""})) {
        back_colour_ = *colour;
        show_sample_colours();
    }
}

void configuration_window::on_font_colour() {
    if (auto colour = choose_colour({this, font_colour_, ""})) {
        font_colour_ = *colour;
        show_sample_colours();
    }
}

void configuration_window::on_drive_changed() {
    const QString drive = drives_->drive();
    // A drive not visited yet opens at the drive itself, its name used as the path.
    const QString folder = drive_folders_.value(drive, drive);
    if (!folders_->set_path(folder)) {
        // The folder list stays where it was; the drive list keeps the new drive.
        show_message(this, "Error Reading Drive", "Bailmoor", message_icon::critical);
        return;
    }
    drive_folders_[drive] = folders_->path();
}

void configuration_window::on_ok() {
    // Refuses both when nothing is selected and when the selected entry's text is empty.
    if (database_list_->currentIndex() < 0 || database_list_->currentText().isEmpty()) {
        show_message(this, "Please select a database before continuing", "Error");
        return;
    }
    // Stored with native separators; the conversion fails when the path holds a character outside
    // Windows-1252.
    const auto photo_path = to_cp1252(QDir::toNativeSeparators(folders_->path()));
    if (!photo_path) {
        show_message(this,
                     "The name of the photo folder holds a character that the settings file cannot store. "
                     "Please choose another folder.",
                     "Error");
        return;
    }
    settings::settings chosen;
    // The item's data holds the stored bytes, not the display text.
    chosen.db_name = database_list_->currentData().toByteArray().toStdString();
    chosen.photo_path = *photo_path;
    chosen.html_font_colour = settings::change_to_hex(value_of(font_colour_));
    chosen.html_back_colour = settings::change_to_hex(value_of(back_colour_));
    // Falls back to "Arial" when the font family cannot be stored in Windows-1252.
    chosen.html_font_name = to_cp1252(sample_line_->font().family()).value_or("Arial");

    // A failed status carries the core's clause, which follows a fixed first sentence on a new
    // line and is made into a sentence.
    if (const status written = settings::apply_settings(game_, std::move(chosen)); !written) {
        // The choice holds for this run all the same.
        show_message(this,
                     QString::fromStdString(bail::sentence("The settings could not be saved.\n" + written.message())),
                     "Error");
    }
    accept();
}

}  // namespace bail::ui
