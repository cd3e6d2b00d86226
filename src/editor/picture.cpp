/*
 * Paints the editor's banner picture and shows it on labels. draw_picture paints the layers back
 * to front: the striped grass, a dark panel on the right, the pitch with its crease, the stumps,
 * bails and ball, the name with its shadow and gold rule, the subtitle and an inner frame.
 * background_picture draws it on the first call and keeps it in a function-local static, so later
 * calls return the same pixmap. make_picture puts that pixmap on a label at a position given in
 * twips.
 */
#include "editor/picture.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::editor {
namespace {

// Used by the title text.
const QColor cream(255, 248, 225);
// Shared by the rule under the name, the subtitle and the inner frame.
const QColor gold(214, 178, 84);

// One stump: a cream cylinder lit from the left, its foot in the turf.
void paint_stump(QPainter& p, qreal x, qreal top, qreal bottom, qreal width) {
    // The gradient runs across the stump's width, so the left edge is lightest and the right edge
    // darkest.
    QLinearGradient wood(x, 0, x + width, 0);
    wood.setColorAt(0.0, QColor(255, 252, 240));
    wood.setColorAt(0.55, QColor(236, 222, 186));
    wood.setColorAt(1.0, QColor(170, 150, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    // A corner radius of half the width fully rounds both ends.
    p.drawRoundedRect(QRectF(x, top, width, bottom - top), width / 2, width / 2);
}

void paint_bail(QPainter& p, qreal x, qreal y, qreal length) {
    p.setPen(QPen(QColor(120, 96, 60), 0.6));
    p.setBrush(QColor(244, 232, 200));
    // Each bail is 2.4 high, with a radius of 1.2 that rounds its ends; only its length varies.
    p.drawRoundedRect(QRectF(x, y, length, 2.4), 1.2, 1.2);
}

QPixmap draw_picture() {
    QPixmap pm(picture_width, picture_height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Insetting by half a pixel puts a 1-pixel line drawn on this rectangle on pixel centres, so
    // the antialiased edge stays sharp.
    const QRectF frame(0.5, 0.5, picture_width - 1, picture_height - 1);

    // The outfield under evening light, with the mower's stripes.
    QLinearGradient grass(0, 0, 0, picture_height);
    grass.setColorAt(0.0, QColor(40, 118, 52));
    grass.setColorAt(1.0, QColor(14, 62, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawRect(frame);
    for (int x = 0; x < picture_width; x += 20) {
        // Bands start every 20 pixels and are 10 wide. Even bands (x = 0, 40, 80, …) get alpha 13
        // and odd ones get 0, so a faint light stripe appears every 40 pixels.
        p.setBrush(QColor(255, 255, 255, (x / 20) % 2 ? 0 : 13));
        p.drawRect(QRectF(x, 0, 10, picture_height));
    }

    // The right-hand side darkens into a scoreboard panel behind the name.
    QLinearGradient board(60, 0, picture_width, 0);
    board.setColorAt(0.0, QColor(8, 34, 20, 0));
    board.setColorAt(0.25, QColor(8, 34, 20, 150));
    board.setColorAt(1.0, QColor(6, 26, 16, 200));
    p.setBrush(board);
    p.drawRect(frame);

    // The pitch strip under the wicket and its popping crease.
    QLinearGradient strip(0, 36, 0, picture_height);
    strip.setColorAt(0.0, QColor(196, 170, 112));
    strip.setColorAt(1.0, QColor(150, 124, 74));
    p.setBrush(strip);
    QPolygonF pitch;
    // A trapezoid 38 wide at the top (14 to 52, at y = 37) and 54 wide at the bottom (6 to 60), so
    // the strip widens toward the viewer.
    pitch << QPointF(6, picture_height - 1) << QPointF(14, 37) << QPointF(52, 37) << QPointF(60, picture_height - 1);
    p.drawPolygon(pitch);
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.2));
    p.drawLine(QPointF(10, 43.5), QPointF(56, 43.5));

    // The stumps, their bails, and the ball that has just missed them.
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The shadows are drawn before the stumps, so each stump covers the start of its own shadow.
    for (qreal x : {22.0, 29.0, 36.0}) p.drawLine(QPointF(x + 3.5, 40.5), QPointF(x + 7.5, 39.5));  // shadows
    // Stumps at x = 21, 28 and 35, each 3.4 wide, from y = 9.5 down to 40.5.
    for (qreal x : {21.0, 28.0, 35.0}) paint_stump(p, x, 9.5, 40.5, 3.4);
    // The bails sit at y = 7.6, just above the stump tops at 9.5. The first spans 21.2 to 28.6,
    // and the second carries on from 28.6 to 38.0.
    paint_bail(p, 21.2, 7.6, 7.4);
    paint_bail(p, 28.6, 7.6, 9.4);
    ui::paint_cricket_ball(p, QPointF(48.5, 28.5), 6.5, -35);

    // The name, with its shadow, and the line under it.
    QFont title = ui::game_font(1, true);
    title.setPixelSize(23);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    p.setFont(title);
    // The box runs from x = 66 to 244, to the right of the pitch strip, which ends at 60.
    const QRectF name_box(66, 3, picture_width - 72, 28);
    p.setPen(QColor(0, 0, 0, 140));
    // The shadow is drawn first, offset by 1.2, so the cream text painted over it leaves only its
    // lower right edge showing.
    p.drawText(name_box.translated(1.2, 1.2), Qt::AlignCenter, "ROSTERKIT");
    p.setPen(cream);
    p.drawText(name_box, Qt::AlignCenter, "ROSTERKIT");

    p.setPen(QPen(gold, 0.8));
    // The rule at y = 31.5 lies between the name box, which ends at 31, and the subtitle box,
    // which starts at 33.
    p.drawLine(QPointF(82, 31.5), QPointF(picture_width - 24, 31.5));

    QFont sub = ui::game_font(1, true);
    sub.setPixelSize(9);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 1.3);
    p.setFont(sub);
    p.setPen(gold);
    p.drawText(QRectF(66, 33, picture_width - 72, 13), Qt::AlignCenter, "TEAM & GROUND EDITOR");

    // A thin gold frame inside the edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.0));
    // The gold frame lies 1.5 inside the outer frame, running from 2 to 247 across and from 2 to
    // 46 down.
    p.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));
    return pm;
}

}  // namespace

const QPixmap& background_picture() {
    // Drawn only on the first call; every later call returns this same pixmap.
    static const QPixmap picture = draw_picture();
    return picture;
}

QLabel* make_picture(QWidget& parent, int left, int top) {
    auto* label = ui::plain_label(&parent);
    label->setObjectName("picture");
    label->setPixmap(background_picture());
    // Only the position is converted from twips; the size is the picture's own 250 by 49 pixels,
    // so the label fits the pixmap exactly.
    label->setGeometry(QRect(ui::twips_point(left, top), QSize(picture_width, picture_height)));
    return label;
}

}  // namespace bail::editor
