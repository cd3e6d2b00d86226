// Window geometry in twips, the unit the window tables use: 1/1440 inch,
// 15 twips to a pixel at 96 dpi. A twip value becomes a Qt logical pixel by
// dividing by 15; on a larger screen Qt's own high-DPI scaling makes the
// logical pixel bigger, so nothing here looks at the screen.
//
//     place(*sample_line, 120, 1080, 2295, 615);  // left, top, width, height
//     set_client_size(*this, 5145, 3555);         // fixed client area
//     named_label(*this, "venue", "Venue:", 2640, 600, 720, 240);
//
// Rounding is to the nearest pixel, so the 15-twip overlap of neighbouring
// menu items (255 high, 240 apart) stays exactly one pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace bail::ui {

inline constexpr int twips_per_pixel = 15;

// Twips to pixels, to the nearest pixel (halves away from zero).
constexpr int px(int twips) {
    return twips >= 0 ? (twips + twips_per_pixel / 2) / twips_per_pixel
                      : -((-twips + twips_per_pixel / 2) / twips_per_pixel);
}

constexpr QPoint twips_point(int left, int top) { return {px(left), px(top)}; }
constexpr QSize twips_size(int width, int height) { return {px(width), px(height)}; }
constexpr QRect twips_rect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// Moves and sizes a child control.
void place(QWidget& control, int left, int top, int width, int height);
// Moves a child control and keeps its size.
void move_to(QWidget& control, int left, int top);
// A plain-text label (see plain_label in text.h) with the object name that
// finds it, placed in twips; the caller adds its font, colour and alignment.
QLabel* named_label(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                    int height);
// Gives a window a fixed client area.
void set_client_size(QWidget& window, int width, int height);
// Centres a top-level window on the screen it is on (or the primary screen).
void centre_on_screen(QWidget& window);

}  // namespace bail::ui
