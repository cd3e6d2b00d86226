// The configuration window `configuration_window` ("Configurations"): the database list,
// the photo folder (drive and folder lists), the two HTML colours with their
// sample line, and OK, which sets the settings, builds the database paths
// and writes options.mc.
//
// Opened modally with the menu as owner, from the menu's "Configurations"
// and from the menu's loading when the settings file cannot be read. It is
// made afresh each time, so it always starts from the current settings;
// closing it without OK changes nothing.
#pragma once

#include <QColor>
#include <QHash>

#include "core/settings/settings.h"
#include "ui/common/modal_dialog.h"

class QComboBox;
class QLabel;

namespace bail::ui {

class drive_list;
class folder_list;

class configuration_window : public modal_dialog {
    Q_OBJECT
public:
    explicit configuration_window(settings::game_settings& game, QWidget* parent = nullptr);

    // The colours the two choosers hold (the sample shows them).
    QColor back_colour() const { return back_colour_; }
    QColor font_colour() const { return font_colour_; }

private:
    void load();
    void show_sample_colours();
    void on_ok();
    void on_background_colour();
    void on_font_colour();
    void on_drive_changed();

    QComboBox* database_list_;
    QLabel* sample_line_;  // the sample of the HTML colours
    drive_list* drives_;
    folder_list* folders_;
    settings::game_settings& game_;
    QColor back_colour_{0, 0, 0};
    QColor font_colour_{0, 255, 0};
    // The folder each drive was last at, so that going back to a drive
    // returns to it.
    QHash<QString, QString> drive_folders_;
};

}  // namespace bail::ui
