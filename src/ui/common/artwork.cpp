/*
 * Draws all the game's pictures with QPainter, with nothing loaded from files. paint_cricket_ball
 * draws the ball, and both pictures use it: the banner puts it at the left of the title, and the
 * icon puts it on a green tile. The banner is drawn once on first use and kept, and make_banner
 * puts it in a label. app_icon draws the tile again at each of seven sizes.
 */
#include "ui/common/artwork.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::ui {

// The families are tried in order; the SansSerif style hint lets the system's sans font stand in
// when none of them is installed.
QFont game_font(qreal point_size, bool bold) {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans", "sans-serif"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(point_size);
    font.setBold(bold);
    return font;
}

// The save()/restore() pair around the whole drawing returns the caller's pen, brush, hints and
// clipping as they were.
void paint_cricket_ball(QPainter& p, QPointF c, qreal r, qreal seam_degrees) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The leather: lit from the upper left.
    QRadialGradient leather(c + QPointF(-0.35 * r, -0.4 * r), 1.45 * r);
    leather.setColorAt(0.0, QColor(255, 120, 105));
    leather.setColorAt(0.25, QColor(214, 34, 34));
    leather.setColorAt(0.75, QColor(140, 8, 14));
    leather.setColorAt(1.0, QColor(70, 0, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(leather);
    p.drawEllipse(c, r, r);

    QPainterPath ball;
    ball.addEllipse(c, r, r);
    // Clipping to the disc keeps the seam and stitch ends, which reach the rim, from spilling past
    // the leather.
    p.setClipPath(ball);

    // The seam: the front half of a great circle seen at a slant, with a
    // row of stitches either side of it.
    p.translate(c);
    p.rotate(seam_degrees);
    const qreal squash = 0.42;
    // In the translated and rotated frame, t from 0 to π traces half an ellipse: t = 0 gives (r,
    // 0), t = π/2 gives (0, 0.42r), and t = π gives (-r, 0). `offset` shifts the point across the
    // seam.
    auto arc_point = [&](qreal t, qreal offset) {
        return QPointF(r * std::cos(t), r * squash * std::sin(t) + offset);
    };
    const qreal gap = 0.075 * r;
    QPainterPath seam;
    // 65 points, from t = 0 to t = π; the first one starts the path.
    for (int i = 0; i <= 64; ++i) {
        const QPointF pt = arc_point(M_PI * i / 64.0, 0);
        i == 0 ? seam.moveTo(pt) : seam.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    // The floors on both pen widths keep the seam and stitches visible on the 16-pixel icon.
    p.setPen(QPen(QColor(120, 0, 8), std::max<qreal>(1.0, 0.09 * r), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(seam);
    p.setPen(QPen(QColor(250, 236, 205), std::max<qreal>(0.6, 0.035 * r), Qt::SolidLine, Qt::RoundCap));
    // The stitch count grows with the radius, with at least 8: the banner's radius 15.5 gives
    // int(7.04) = 7, raised to 8, and the 256-pixel icon's radius 87.04 gives 39. Each row draws
    // stitches 1 to stitches - 1.
    const int stitches = std::max(8, int(r / 2.2));
    for (int row = -1; row <= 1; row += 2) {
        for (int i = 1; i < stitches; ++i) {
            const qreal t = M_PI * i / stitches;
            // Each stitch is a slanted line that runs from 0.55 gap to 1.6 gap off the seam across
            // 0.7 of a step in t; row -1 lies on one side of the seam and row 1 on the other.
            const QPointF a = arc_point(t - 0.35 / stitches * M_PI, row * gap * 0.55);
            const QPointF b = arc_point(t + 0.35 / stitches * M_PI, row * gap * 1.6);
            p.drawLine(a, b);
        }
    }
    // The shine is drawn without the rotation or the clip, so it stays at the upper left for any
    // seam_degrees.
    p.resetTransform();
    p.setClipping(false);

    // The shine.
    QRadialGradient shine(c + QPointF(-0.38 * r, -0.45 * r), 0.45 * r);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-0.38 * r, -0.45 * r), 0.45 * r, 0.35 * r);
    p.restore();
}

namespace {

QPixmap draw_banner() {
    QPixmap pm(banner_width, banner_height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel offset and the one-pixel-smaller size put the rectangle's edges on pixel
    // centres, so thin lines stay sharp.
    const QRectF frame(0.5, 0.5, banner_width - 1, banner_height - 1);
    QLinearGradient grass(0, 0, 0, banner_height);
    grass.setColorAt(0.0, QColor(46, 125, 50));
    grass.setColorAt(1.0, QColor(18, 70, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawRect(frame);
    // Mowing stripes.
    for (int x = -20; x < banner_width + 20; x += 24) {
        QPolygonF stripe;
        stripe << QPointF(x, 0) << QPointF(x + 12, 0) << QPointF(x + 4, banner_height)
               << QPointF(x - 8, banner_height);
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPolygon(stripe);
    }
    p.setPen(QPen(QColor(214, 178, 84), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));

    // The ball spans x from 9 to 40, which leaves it just left of the text box that starts at x =
    // 44.
    paint_cricket_ball(p, QPointF(24.5, 24.5), 15.5);

    // Point size 1 is only a placeholder; setPixelSize replaces it, so the text keeps its pixel
    // size on any screen.
    QFont title = game_font(1, true);
    title.setPixelSize(18);
    p.setFont(title);
    const QRectF text_box(44, 4, banner_width - 48, 26);
    // A translucent copy one pixel right and down is drawn first as a shadow, then the title over
    // it.
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(text_box.translated(1, 1), Qt::AlignCenter, "BAILGAME");
    p.setPen(QColor(255, 248, 225));
    p.drawText(text_box, Qt::AlignCenter, "BAILGAME");

    QFont sub = game_font(1, true);
    sub.setPixelSize(9);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(sub);
    p.setPen(QColor(232, 200, 110));
    p.drawText(QRectF(44, 29, banner_width - 48, 14), Qt::AlignCenter, "ONE-DAY CRICKET");
    return pm;
}

}  // namespace

const QPixmap& banner_picture() {
    // The function-local static draws the banner on the first call only; every later call returns
    // that same pixmap.
    static const QPixmap picture = draw_banner();
    return picture;
}

QLabel* make_banner(QWidget& parent, int left, int top) {
    auto* label = plain_label(&parent);
    label->setObjectName("banner");
    label->setPixmap(banner_picture());
    // The position is in twips but the size is the pixmap's own, in pixels, so the banner is never
    // scaled.
    label->setGeometry(QRect(twips_point(left, top), QSize(banner_width, banner_height)));
    return label;
}

QIcon app_icon() {
    QIcon icon;
    // QIcon picks the pixmap nearest to the size it is asked for. At 16 pixels, the margin is 0.5,
    // the border 1.0 and the ball's radius 5.44.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        QRadialGradient turf(QPointF(s * 0.4, s * 0.35), s * 0.7);
        turf.setColorAt(0.0, QColor(76, 160, 70));
        turf.setColorAt(1.0, QColor(22, 86, 34));
        p.setPen(QPen(QColor(245, 240, 225), std::max<qreal>(1.0, s / 28)));
        p.setBrush(turf);
        const qreal m = std::max<qreal>(0.5, s / 32);
        p.drawRoundedRect(QRectF(m, m, s - 2 * m, s - 2 * m), s * 0.2, s * 0.2);
        paint_cricket_ball(p, QPointF(s / 2, s / 2), s * 0.34);
        // The painter is ended before addPixmap, so the pixmap is finished when the icon takes it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace bail::ui
