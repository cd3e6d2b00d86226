/*
 * Provides the two lists the configuration window uses to pick a folder. drive_list is a combo box
 * of mount roots with "/" first. folder_list is a tree that shows the current folder's chain of
 * ancestors and its subfolders, and reports a folder the person activates. Both compare paths in
 * the form clean gives them, so a combo text and a folder path can be matched. Rebuilding or
 * selecting a drive blocks the combo's signals, so a caller can keep the two lists in step without
 * setting off its own change handler.
 */
#include "ui/frontend/folder_lists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

#include "ui/common/text.h"

namespace bail::ui {

namespace {

// Relative folders are resolved against the working directory, and ".." and repeated slashes are
// removed, e.g. "/home/a/../b/" becomes "/home/b".
QString clean(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// "/" contains every absolute path; any other root must match exactly or be followed by '/', so
// "/home" contains "/home/x" but not "/homework".
bool contains(const QString& root, const QString& folder) {
    if (root == "/") return folder.startsWith('/');
    return folder == root || folder.startsWith(root + '/');
}

}  // namespace

// --- drive_list -----------------------------------------------------------------

drive_list::drive_list(QWidget* parent) : QComboBox(parent) { set_drives(mounted_drives()); }

QStringList drive_list::mounted_drives() {
    // "/" always leads the list, whether or not a mounted volume reports it.
    QStringList roots{"/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = clean(volume.rootPath());
        const QFileInfo info(root);
        if (!info.isDir() || !info.isReadable()) continue;
        // The system's own mounts are not places for photographs.
        if (root.startsWith("/proc") || root.startsWith("/sys") || root.startsWith("/dev") ||
            root.startsWith("/run"))
            continue;
        // A root mounted more than once is listed once.
        if (!roots.contains(root)) roots << root;
    }
    // Sorting starts after the first entry, so "/" stays on top.
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

void drive_list::set_drives(const QStringList& roots) {
    // The blocker keeps clearing and refilling the combo from emitting index-change signals.
    const QSignalBlocker quiet(this);
    clear();
    addItems(roots);
}

QString drive_list::drive() const { return currentText(); }

// The longest containing root wins: with "/" and "/home" listed, "/home/pat/photos" gives "/home".
// The result is empty when no listed root contains the folder.
QString drive_list::drive_of(const QString& folder) const {
    const QString path = clean(folder);
    QString best;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        if (contains(root, path) && root.size() > best.size()) best = root;
    }
    return best;
}

void drive_list::select_drive(const QString& root) {
    const QSignalBlocker quiet(this);
    // findText gives -1 for a root that is not listed, which leaves no drive selected.
    setCurrentIndex(findText(root));
}

// --- folder_list ----------------------------------------------------------------

folder_list::folder_list(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setIndentation(10);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    // Activating the current folder again does nothing, and path_chosen fires only after set_path
    // has succeeded.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        const QString folder = item->data(0, Qt::UserRole).toString();
        if (folder != path_ && set_path(folder)) emit path_chosen(path_);
    });
}

bool folder_list::set_path(const QString& folder) {
    // An empty string is rejected here because clean would turn it into the working directory.
    if (folder.isEmpty()) return false;
    const QString target = clean(folder);
    const QFileInfo info(target);
    // Without execute permission the folder's contents cannot be listed.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;

    // The tree is cleared only after every check has passed, so a failed call leaves the list as
    // it was.
    clear();
    const QIcon open_icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed_icon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain of open folders from the root down to the target.
    QStringList chain;
    // Walks upward, prepending each step, e.g. "/home/pat" yields "/", "/home", "/home/pat".
    for (QDir d(target);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    QTreeWidgetItem* parent_item = nullptr;
    for (const QString& step : chain) {
        // The root is shown by its full path, since it has no file name; every other step shows
        // only its last part.
        const QString name = QDir(step).isRoot() ? step : QFileInfo(step).fileName();
        auto* item = parent_item ? new QTreeWidgetItem(parent_item, {name}) : new QTreeWidgetItem(this, {name});
        item->setIcon(0, open_icon);
        // The full path kept in UserRole is what activation reads back.
        item->setData(0, Qt::UserRole, step);
        item->setToolTip(0, plain_tool_tip(step));
        parent_item = item;
    }
    const QFileInfoList subfolders =
        QDir(target).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subfolders) {
        auto* item = new QTreeWidgetItem(parent_item, {sub.fileName()});
        item->setIcon(0, closed_icon);
        item->setData(0, Qt::UserRole, clean(sub.absoluteFilePath()));
        item->setToolTip(0, plain_tool_tip(item->data(0, Qt::UserRole).toString()));
    }
    expandAll();
    setCurrentItem(parent_item);
    // Scrolling to the top first and then to the target keeps the top of the chain in view as far
    // as the target allows.
    scrollToTop();
    scrollToItem(parent_item);
    // path_ changes only after the tree is rebuilt, so a rejected folder never becomes current.
    path_ = target;
    return true;
}

}  // namespace bail::ui
