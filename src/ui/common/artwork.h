// The pictures and the font that every window shares. All pictures are
// drawn by this code with QPainter (no picture files ship with the game), so
// they scale with the screen and need nothing at run time.
//
//   banner_picture()   the game's banner, 152 x 49 pixels: the start-up
//                      menu holds it, and every secondary window except the
//                      match screen, the credits window and the progress
//                      window shows it. make_banner() puts it on a window:
//                          bail::ui::make_banner(*this, 120, 2760);  // twips
//   app_icon()         the program's window icon (a cricket ball on green).
//   game_font(pt)      Liberation Sans (metric-compatible with the usual
//                      Windows sans font), falling back to the system sans.
//   paint_cricket_ball the ball as the pictures draw it, for any window that
//                      wants one.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QPointF>

class QLabel;
class QPainter;
class QWidget;

namespace bail::ui {

inline constexpr int banner_width = 152;
inline constexpr int banner_height = 49;

const QPixmap& banner_picture();
// A label named "banner" at (left, top) in twips showing the banner.
QLabel* make_banner(QWidget& parent, int left, int top);

QIcon app_icon();

QFont game_font(qreal point_size, bool bold = false);

// A cricket ball of radius `radius` centred at `centre`; `seam_degrees`
// turns the seam (0: the seam runs from left to right).
void paint_cricket_ball(QPainter& painter, QPointF centre, qreal radius, qreal seam_degrees = -25);

}  // namespace bail::ui
