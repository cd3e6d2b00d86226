/*
 * Puts each close_policy into effect: the constructor leaves out the close box for must_choose,
 * closeEvent ignores close requests under must_choose, and keyPressEvent swallows a bare Esc
 * unless the policy is closable.
 */
#include "ui/common/modal_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ui/common/geometry.h"

namespace bail::ui {

modal_dialog::modal_dialog(close_policy policy, QWidget* parent) : QDialog(parent), policy_(policy) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // With CustomizeWindowHint only the listed hints are shown, so leaving this one out hides the
    // close box.
    if (policy != close_policy::must_choose) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
}

void modal_dialog::set_borderless() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void modal_dialog::closeEvent(QCloseEvent* event) {
    if (policy_ == close_policy::must_choose) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void modal_dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        policy_ != close_policy::closable) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void modal_dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centre_on_show_) centre_on_screen(*this);
}

}  // namespace bail::ui
