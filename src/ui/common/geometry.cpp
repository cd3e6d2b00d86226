/*
 * Each function converts twips with px() through twips_point, twips_size or twips_rect before
 * handing the geometry to Qt, so callers never handle pixels.
 */
#include "ui/common/geometry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "ui/common/text.h"

namespace bail::ui {

void place(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twips_rect(left, top, width, height));
}

void move_to(QWidget& control, int left, int top) { control.move(twips_point(left, top)); }

QLabel* named_label(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                    int height) {
    QLabel* label = plain_label(text, &parent);
    label->setObjectName(name);
    place(*label, left, top, width, height);
    return label;
}

// A fixed size also stops the person from resizing it: 5145 x 3555 twips gives 343 x 237 pixels.
void set_client_size(QWidget& window, int width, int height) { window.setFixedSize(twips_size(width, height)); }

void centre_on_screen(QWidget& window) {
    // A window may have no screen yet; the primary screen is used instead, and with no screen at
    // all the window stays put.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // This uses the window's current size, so the size must be set before the window is centred.
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

}  // namespace bail::ui
