#include "ui/common/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace bail::ui {

void place(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twips_rect(left, top, width, height));
}

void move_to(QWidget& control, int left, int top) { control.move(twips_point(left, top)); }

void set_client_size(QWidget& window, int width, int height) { window.setFixedSize(twips_size(width, height)); }

void centre_on_screen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace bail::ui
