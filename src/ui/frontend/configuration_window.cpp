#include "ui/frontend/configuration_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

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

    auto caption = [this](int index, const char* text, int left, int top, int width) {
        auto* label = plain_label(QString::fromLatin1(text), this);
        label->setObjectName(QString("Label1_%1").arg(index));
        place(*label, left, top, width, 255);
        Label1[index] = label;
    };
    caption(1, "Select Database:", 120, 120, 2295);
    caption(2, "Sample HTML Output :", 120, 840, 2295);
    caption(0, "Give Path for Photos :", 2640, 120, 2385);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    place(*Combo1, 120, 360, 2295, 315);

    Label2 = plain_label("This is a sample line of text.", this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);  // the line breaks where the box is too narrow
    QFont sample("Arial");
    sample.setPointSize(9);
    sample.setBold(true);
    Label2->setFont(sample);
    place(*Label2, 120, 1080, 2295, 615);

    Command2 = new QPushButton("Change Background Color", this);
    Command2->setObjectName("Command2");
    place(*Command2, 120, 1800, 2295, 375);
    Command4 = new QPushButton("Change Font Color", this);
    Command4->setObjectName("Command4");
    place(*Command4, 120, 2280, 2295, 375);

    Drive1 = new drive_list(this);
    Drive1->setObjectName("Drive1");
    place(*Drive1, 2640, 360, 2385, 315);
    Dir1 = new folder_list(this);
    Dir1->setObjectName("Dir1");
    place(*Dir1, 2640, 840, 2385, 2040);

    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 3840, 3000, 1185, 375);

    connect(Command1, &QPushButton::clicked, this, &configuration_window::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &configuration_window::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &configuration_window::Command4_Click);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &configuration_window::Drive1_Change);
    connect(Dir1, &folder_list::path_chosen, this, [this](const QString& folder) {
        // Climbing above a mount point moves onto another drive.
        const QString drive = Drive1->drive_of(folder);
        if (!drive.isEmpty()) {
            Drive1->select_drive(drive);
            drive_folders_[drive] = folder;
        }
    });

    Form_Load();
}

void configuration_window::Form_Load() {
    // 1. The banner.
    Image1 = make_banner(*this, 120, 2760);

    // 2, 3. The databases of the teams folder; the current one selected.
    for (const std::string& name : settings::list_databases(game_.teams_folder))
        Combo1->addItem(from_cp1252(name), QByteArray::fromStdString(name));
    Combo1->setCurrentIndex(Combo1->findData(QByteArray::fromStdString(game_.values.db_name)));

    // 4, 5. The sample's colours, and the choosers prepared with them. A
    // setting that cannot be read leaves that design colour.
    if (!game_.values.html_font_colour.empty())
        if (auto value = settings::change_to_rgb(game_.values.html_font_colour)) font_colour_ = colour_from_value(*value);
    if (!game_.values.html_back_colour.empty())
        if (auto value = settings::change_to_rgb(game_.values.html_back_colour)) back_colour_ = colour_from_value(*value);
    show_sample_colours();

    // 6. The photo folder and its drive; otherwise the current folder.
    QString start = QDir::currentPath();
    if (!game_.values.photo_path.empty()) {
        const QString photos = from_cp1252(game_.values.photo_path);
        if (QFileInfo(photos).isDir()) start = photos;
    }
    if (!Dir1->set_path(start)) Dir1->set_path(QDir::rootPath());
    const QString drive = Drive1->drive_of(Dir1->path());
    Drive1->select_drive(drive);
    drive_folders_[drive] = Dir1->path();
}

void configuration_window::show_sample_colours() {
    Label2->setStyleSheet(QString("QLabel#Label2 { color: %1; background-color: %2; border: 1px solid black; }")
                              .arg(font_colour_.name(), back_colour_.name()));
}

void configuration_window::Command2_Click() {
    if (auto colour = choose_colour({this, back_colour_, ""})) {
        back_colour_ = *colour;
        show_sample_colours();
    }
}

void configuration_window::Command4_Click() {
    if (auto colour = choose_colour({this, font_colour_, ""})) {
        font_colour_ = *colour;
        show_sample_colours();
    }
}

void configuration_window::Drive1_Change() {
    const QString drive = Drive1->drive();
    const QString folder = drive_folders_.value(drive, drive);
    if (!Dir1->set_path(folder)) {
        // The folder list stays where it was; the drive list keeps the new drive.
        show_message(this, "Error Reading Drive", "Bailmoor", message_icon::critical);
        return;
    }
    drive_folders_[drive] = Dir1->path();
}

void configuration_window::Command1_Click() {
    if (Combo1->currentIndex() < 0 || Combo1->currentText().isEmpty()) {
        show_message(this, "Please select a database before continuing", "Error");
        return;
    }
    const auto photo_path = to_cp1252(QDir::toNativeSeparators(Dir1->path()));
    if (!photo_path) {
        show_message(this,
                     "The name of the photo folder holds a character that the settings file cannot store. "
                     "Please choose another folder.",
                     "Error");
        return;
    }
    settings::settings chosen;
    chosen.db_name = Combo1->currentData().toByteArray().toStdString();
    chosen.photo_path = *photo_path;
    chosen.html_font_colour = settings::change_to_hex(value_of(font_colour_));
    chosen.html_back_colour = settings::change_to_hex(value_of(back_colour_));
    chosen.html_font_name = to_cp1252(Label2->font().family()).value_or("Arial");

    if (const status written = settings::apply_settings(game_, std::move(chosen)); !written) {
        // The choice holds for this run all the same.
        show_message(this, "The settings could not be saved.\n" + QString::fromStdString(written.message()),
                     "Error");
    }
    accept();
}

}  // namespace bail::ui
