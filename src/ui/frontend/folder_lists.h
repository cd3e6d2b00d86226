// The drive list and the folder list of the configuration window: a Qt form
// of the two lists that keeps a current folder and its drive.
//
// A "drive" here is a mounted volume (its mount point: "/", "/home",
// "/media/usb", ...). The folder list shows the current folder's ancestors
// from the root down, opened, and the current folder's own subfolders below
// it; double-clicking (or Enter on) a folder makes it the current folder.
#pragma once

#include <QComboBox>
#include <QTreeWidget>

namespace bail::ui {

class drive_list : public QComboBox {
    Q_OBJECT
public:
    explicit drive_list(QWidget* parent = nullptr);

    // The mounted volumes that are folders, ready and readable, "/" first.
    static QStringList mounted_drives();
    // Replaces the list (tests give their own drives).
    void set_drives(const QStringList& roots);

    QString drive() const;
    // The drive a folder is on: the longest listed root that contains it.
    QString drive_of(const QString& folder) const;
    // Selects a drive without raising the change handler.
    void select_drive(const QString& root);
};

class folder_list : public QTreeWidget {
    Q_OBJECT
public:
    explicit folder_list(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Makes `folder` the current folder; false (and nothing changes) when it
    // is not a folder that can be read.
    bool set_path(const QString& folder);

signals:
    // A folder chosen in the list by the person.
    void path_chosen(const QString& folder);

private:
    QString path_;
};

}  // namespace bail::ui
