/*
 * Paints the front end's three pictures with QPainter at fixed pixel sizes: a floodlit ground with
 * the title for the menu, a score-book page for the credits window, and a bat for the pointer. The
 * draw_ functions are private to this file and build each picture from nothing. The public
 * accessors keep the result in a function-local static, so a picture is drawn on its first request
 * and later requests get the same pixmap. paint_stumps serves both backgrounds; the ball and the
 * font come from the common artwork module.
 */
#include "ui/frontend/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <random>

#include "ui/common/artwork.h"

namespace bail::ui {

namespace {

// Three stumps with their two bails, base centre at `base`, `height` tall.
void paint_stumps(QPainter& p, QPointF base, qreal height, qreal alpha = 1.0) {
    // Stump width is 7.5% of the height with a floor of 1.2 px, so far stumps stay visible; gap is
    // the distance between stump centres. For height 20, w = 1.5 and gap = 3.2; for height 74, w =
    // 5.55 and gap = 11.84.
    const qreal w = std::max<qreal>(1.2, height * 0.075);
    const qreal gap = height * 0.16;
    // save and restore keep the opacity, pen and brush set here from reaching the caller's later
    // drawing.
    p.save();
    p.setOpacity(alpha);
    // The stumps' shadow, falling back and to the right on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 10, 70));
    QPolygonF shadow;
    // A parallelogram as wide as the three stumps at their foot, slanted 0.35 x height to the
    // right and 0.18 x height up the screen, which reads as further away.
    shadow << QPointF(base.x() - gap - w, base.y()) << QPointF(base.x() + gap + w, base.y())
           << QPointF(base.x() + gap + w + height * 0.35, base.y() - height * 0.18)
           << QPointF(base.x() - gap - w + height * 0.35, base.y() - height * 0.18);
    p.drawPolygon(shadow);
    const QPen edge(QColor(110, 78, 38), std::max<qreal>(0.6, w * 0.12));
    // i = -1, 0, 1 places the stumps at base.x - gap, base.x and base.x + gap.
    for (int i = -1; i <= 1; ++i) {
        const QRectF stump(base.x() + i * gap - w / 2, base.y() - height, w, height);
        // The pale band at 40% across the width makes each stump look round.
        QLinearGradient wood(stump.topLeft(), stump.topRight());
        wood.setColorAt(0.0, QColor(150, 112, 62));
        wood.setColorAt(0.4, QColor(246, 232, 200));
        wood.setColorAt(1.0, QColor(135, 98, 52));
        p.setPen(edge);
        p.setBrush(wood);
        p.drawRoundedRect(stump, w / 2.5, w / 2.5);
    }
    // Two bails, each resting across the tops of two stumps.
    const qreal bail_h = std::max<qreal>(1.0, w * 0.5);
    p.setPen(edge);
    p.setBrush(QColor(226, 200, 150));
    // i = -1 and 0 give two bails. Each starts 0.3 w left of its stump's centre and is gap + 0.6 w
    // long, so it ends 0.3 w past the next centre. Its top sits 0.7 bail_h above the stump tops,
    // so 30% of it overlaps them.
    for (int i = -1; i <= 0; ++i) {
        const qreal left = base.x() + i * gap - w * 0.3;
        p.drawRoundedRect(QRectF(left, base.y() - height - bail_h * 0.7, gap + w * 0.6, bail_h), 1, 1);
    }
    p.restore();
}

QPixmap draw_menu_background() {
    const int W = 800, H = 600;
    QPixmap pm(W, H);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A fixed seed gives the same stars and crowd on every run. Each picture element takes its
    // values in call order, so an extra uniform() call earlier on changes everything drawn after
    // it.
    std::mt19937 rng(20240607);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };

    // Sky, stands and boards lie above this y; the turf starts 4 px below it.
    const int horizon = 252;

    // Evening sky.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(10, 18, 52));
    sky.setColorAt(0.45, QColor(34, 70, 140));
    sky.setColorAt(0.8, QColor(170, 130, 150));
    sky.setColorAt(1.0, QColor(250, 180, 110));
    p.fillRect(0, 0, W, horizon, sky);
    // A warm glow centred on the horizon at x 560, fading to transparent 300 px out.
    QRadialGradient glow(QPointF(560, horizon), 300);
    glow.setColorAt(0.0, QColor(255, 210, 140, 150));
    glow.setColorAt(1.0, QColor(255, 210, 140, 0));
    p.fillRect(0, 0, W, horizon, glow);
    // A few early stars.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Stars lie only in the top 110 px, the darkest part of the sky.
        const double x = uniform(0, W), y = uniform(0, 110);
        p.setBrush(QColor(255, 255, 240, int(uniform(60, 200))));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }

    // Floodlight towers, behind the stands.
    for (double x : {78.0, 722.0}) {
        p.setPen(QPen(QColor(30, 34, 48), 3));
        // The two legs of each tower lean in from 16 px apart at y 210 to 4 px apart at y 44.
        p.drawLine(QPointF(x - 8, 210), QPointF(x - 2, 44));
        p.drawLine(QPointF(x + 8, 210), QPointF(x + 2, 44));
        p.setPen(QPen(QColor(30, 34, 48), 1));
        // Each 16 px band gets an X brace whose half-width shrinks by 0.02 per pixel of height. At
        // y = 60 it is 7.5 - 150 x 0.02 = 4.5.
        for (int y = 60; y < 210; y += 16) {
            p.drawLine(QPointF(x - 7.5 + (210 - y) * 0.02, y), QPointF(x + 7.5 - (210 - y) * 0.02, y + 16));
            p.drawLine(QPointF(x + 7.5 - (210 - y) * 0.02, y), QPointF(x - 7.5 + (210 - y) * 0.02, y + 16));
        }
        // The beam's light is centred on the lamp head at y 36 and fades out 130 px away.
        QRadialGradient beam(QPointF(x, 36), 130);
        beam.setColorAt(0.0, QColor(255, 250, 225, 190));
        beam.setColorAt(0.25, QColor(255, 245, 210, 70));
        beam.setColorAt(1.0, QColor(255, 245, 210, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawEllipse(QPointF(x, 36), 130, 130);
        // The lamp head holds a 3 x 5 grid of lamps, 8.5 px apart across and 7.5 px apart down.
        const QRectF head(x - 24, 22, 48, 28);
        p.setBrush(QColor(36, 40, 56));
        p.drawRoundedRect(head, 3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) {
                p.setBrush(QColor(255, 252, 230));
                p.drawEllipse(QPointF(head.left() + 7 + c * 8.5, head.top() + 6.5 + r * 7.5), 3, 3);
            }
    }

    // The stands: upper tier under a roof, lower tier full of people.
    QPainterPath stands;
    stands.moveTo(0, horizon);
    stands.lineTo(0, 168);
    // The quadratic curve passes through y 168 at both sides and reaches y 148 at x 400, halfway
    // between the ends and the control point at 128.
    stands.quadTo(400, 128, W, 168);
    stands.lineTo(W, horizon);
    stands.closeSubpath();
    QLinearGradient stand_shade(0, 130, 0, horizon);
    stand_shade.setColorAt(0.0, QColor(44, 48, 70));
    stand_shade.setColorAt(1.0, QColor(22, 24, 36));
    p.setBrush(stand_shade);
    p.drawPath(stands);
    QPainterPath roof;
    roof.moveTo(0, 168);
    roof.quadTo(400, 128, W, 168);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 205, 220, 180), 2));
    p.drawPath(roof);
    p.setPen(Qt::NoPen);
    const QColor shirts[] = {QColor(230, 230, 230), QColor(40, 90, 200), QColor(250, 200, 40), QColor(210, 60, 50),
                             QColor(60, 160, 90),  QColor(240, 140, 60), QColor(120, 170, 230)};
    for (double y = 176; y < horizon - 6; y += 3.6) {
        // The curve of the roof bounds the crowd at the top.
        for (double x = 2; x < W; x += 3.4) {
            // The crowd's upper bound at column x. At x = 2 it is about 177.8, so the row at 176
            // is left empty near the sides. At x = 400 it is 138, above every row.
            const double top = 168 - 40 * (1 - std::pow((x - 400) / 400, 2)) + 10;
            if (y < top) continue;
            // About 18% of the seats stay empty, letting the dark stand show through.
            if (uniform(0, 1) < 0.18) continue;
            QColor c = shirts[int(uniform(0, 7))];
            // Rows lower down are lighter, from a factor of about 0.38 at y 176 to about 0.77 at
            // the last row.
            const double shade = 0.35 + 0.45 * (y - 170) / (horizon - 170);
            c = QColor(int(c.red() * shade), int(c.green() * shade), int(c.blue() * shade));
            p.setBrush(c);
            p.drawEllipse(QPointF(x + uniform(-0.8, 0.8), y + uniform(-0.6, 0.6)), 1.3, 1.3);
        }
    }
    // Advertising boards along the boundary.
    const QColor boards[] = {QColor(20, 60, 140), QColor(150, 20, 40), QColor(230, 180, 40), QColor(20, 110, 80)};
    // Eight boards, each 100 px wide, cover the 800 px width in four repeating colours; the faint
    // white strip stands for lettering.
    for (int i = 0, x = 0; x < W; ++i, x += 100) {
        p.setBrush(boards[i % 4]);
        p.drawRect(QRectF(x, horizon - 8, 100, 12));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRect(QRectF(x + 14, horizon - 4, 72, 3));
    }

    // The ground, mown in stripes that run towards the far end.
    const QPointF vanish(440, 150);
    QLinearGradient turf(0, horizon, 0, H);
    turf.setColorAt(0.0, QColor(58, 128, 52));
    turf.setColorAt(1.0, QColor(28, 92, 34));
    p.fillRect(QRectF(0, horizon + 4, W, H - horizon - 4), turf);
    p.save();
    p.setClipRect(QRectF(0, horizon + 4, W, H - horizon - 4));
    // i runs over the even numbers from -14 to 12: fourteen wedges, each 110 px wide at y = H +
    // 400. The odd wedges are left unpainted, so plain turf shows between them.
    for (int i = -14; i < 14; i += 2) {
        QPolygonF stripe;
        stripe << vanish << QPointF(vanish.x() + i * 110, H + 400) << QPointF(vanish.x() + (i + 1) * 110, H + 400);
        p.setBrush(QColor(255, 255, 255, 16));
        p.drawPolygon(stripe);
    }
    // The thirty-yard circle.
    p.setBrush(Qt::NoBrush);
    QPen dotted(QColor(255, 255, 255, 120), 2, Qt::DotLine);
    p.setPen(dotted);
    // The circle is flattened to 360 x 92 for perspective; its top at y 268 stays below the
    // horizon.
    p.drawEllipse(QPointF(440, 360), 360, 92);
    p.restore();

    // The pitch.
    auto edge = [&](qreal y, qreal side) { return QPointF(vanish.x() + side * 0.17 * (y - vanish.y()), y); };
    const qreal far_end = 282, near_end = H;
    QPolygonF pitch;
    pitch << edge(far_end, -1) << edge(far_end, 1) << edge(near_end, 1) << edge(near_end, -1);
    QLinearGradient clay(0, far_end, 0, near_end);
    clay.setColorAt(0.0, QColor(196, 176, 122));
    clay.setColorAt(1.0, QColor(214, 190, 134));
    p.setPen(Qt::NoPen);
    p.setBrush(clay);
    p.drawPolygon(pitch);
    // Worn patches where the bowlers land.
    QRadialGradient wear(QPointF(440, 330), 30);
    wear.setColorAt(0.0, QColor(170, 140, 90, 120));
    wear.setColorAt(1.0, QColor(170, 140, 90, 0));
    p.setBrush(wear);
    p.drawEllipse(QPointF(440, 330), 36, 14);
    // Creases.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.5));
    // The far popping crease is at 300 with the stumps' line at 284; the near popping crease is at
    // 540 with the stumps' line at 574. The near lines are thicker for perspective.
    const qreal far_crease = 300, near_crease = 540;
    p.drawLine(edge(far_crease, -1.35), edge(far_crease, 1.35));
    p.drawLine(edge(far_end + 2, -1), edge(far_end + 2, 1));
    p.setPen(QPen(QColor(255, 255, 255, 240), 3));
    p.drawLine(edge(near_crease, -1.4), edge(near_crease, 1.4));
    p.drawLine(edge(near_crease + 34, -1.0), edge(near_crease + 34, 1.0));
    // Stumps at both ends.
    paint_stumps(p, QPointF(440, far_end + 2), 20);
    paint_stumps(p, QPointF(440, near_crease + 34), 74);

    // The ball, resting on the grass in the right foreground.
    QRadialGradient shadow(QPointF(694, 560), 70);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(694, 560), 74, 18);
    paint_cricket_ball(p, QPointF(682, 506), 54, -28);

    // Soft darkening towards the corners.
    QRadialGradient vignette(QPointF(W / 2.0, H / 2.0), 560);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(0, 0, W, H, vignette);

    // The title.
    QFont title = game_font(1, true);
    title.setPixelSize(72);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    // The title is built as a path so that it can be filled with a gradient and outlined. It is
    // centred by its measured width with the baseline at y 112, and a dark copy offset by (3, 4)
    // is drawn first as a shadow.
    QPainterPath words;
    const QString name = "BAILGAME";
    const qreal width = QFontMetricsF(title).horizontalAdvance(name);
    words.addText(QPointF((W - width) / 2, 112), title, name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(words.translated(3, 4));
    // The gradient spans y 55 to 115, the height of the letters above and just below the baseline.
    QLinearGradient gold(0, 55, 0, 115);
    gold.setColorAt(0.0, QColor(255, 250, 225));
    gold.setColorAt(0.55, QColor(248, 222, 140));
    gold.setColorAt(1.0, QColor(206, 150, 50));
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 40, 10), 1.6));
    p.drawPath(words);

    QFont sub = game_font(1, true);
    sub.setPixelSize(15);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    p.setFont(sub);
    const QRectF sub_box(0, 122, W, 22);
    // Drawn twice: a dark copy 1 px down and right as a shadow, then the light text.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(sub_box.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, "ONE-DAY INTERNATIONAL CRICKET");
    p.setPen(QColor(255, 244, 214));
    p.drawText(sub_box, Qt::AlignHCenter | Qt::AlignVCenter, "ONE-DAY INTERNATIONAL CRICKET");
    return pm;
}

QPixmap draw_credits_background() {
    const int W = 450, H = 338;
    QPixmap pm(W, H);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient page(0, 0, W, H);
    page.setColorAt(0.0, QColor(255, 253, 246));
    page.setColorAt(1.0, QColor(243, 236, 216));
    p.fillRect(0, 0, W, H, page);

    // Faint ruled lines of a score book.
    p.setPen(QPen(QColor(150, 170, 200, 45), 1));
    // Lines start at x 28, clear of the green edge. The +0.5 puts each 1 px line on pixel centres,
    // so antialiasing keeps it sharp.
    for (int y = 28; y < H - 10; y += 16) p.drawLine(QPointF(28, y + 0.5), QPointF(W - 10, y + 0.5));

    // A green edge down the left, stitched like a ball's seam.
    QLinearGradient edge(0, 0, 22, 0);
    edge.setColorAt(0.0, QColor(22, 86, 34));
    edge.setColorAt(1.0, QColor(52, 128, 56));
    p.fillRect(QRectF(0, 0, 22, H), edge);
    p.setPen(QPen(QColor(240, 228, 190), 1.2));
    // One diagonal stitch every 9 px down the 22 px edge.
    for (int y = 6; y < H; y += 9) {
        p.drawLine(QPointF(8, y), QPointF(14, y + 4));
    }

    // A faint ball and stumps on the right, behind the title and the OK.
    p.save();
    p.setOpacity(0.16);
    paint_stumps(p, QPointF(382, 250), 120);
    p.restore();
    p.save();
    // save and restore confine the 0.22 opacity to the ball, so the frame below is drawn opaque.
    p.setOpacity(0.22);
    paint_cricket_ball(p, QPointF(330, 214), 34, -30);
    p.restore();

    // A thin frame, since the window has no border of its own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(22, 86, 34), 2));
    // Two frames: a 2 px green one at the edge and a 1 px gold one inset at 4.5, half-pixel
    // aligned for a crisp line.
    p.drawRect(QRectF(1, 1, W - 2, H - 2));
    p.setPen(QPen(QColor(206, 170, 80), 1));
    p.drawRect(QRectF(4.5, 4.5, W - 9, H - 9));
    return pm;
}

QPixmap draw_link_cursor() {
    QPixmap pm(32, 32);
    // A transparent fill leaves only the bat visible as the cursor.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A bat laid at 45 degrees: handle at the top left, blade to the lower right.
    p.translate(2, 2);
    p.rotate(45);
    const QPen outline(QColor(40, 24, 10), 1.2);
    // Handle, with a red grip.
    p.setPen(outline);
    p.setBrush(QColor(200, 30, 40));
    p.drawRoundedRect(QRectF(-0.5, -2.2, 14, 4.4), 1.8, 1.8);
    p.setPen(QPen(QColor(120, 10, 20), 0.8));
    // Grip bands every 2.5 px along the handle, slanted across its width.
    for (qreal x = 2; x < 13; x += 2.5) p.drawLine(QPointF(x, -2), QPointF(x + 1.2, 2));
    // Blade.
    QLinearGradient willow(0, -5, 0, 5);
    willow.setColorAt(0.0, QColor(250, 232, 185));
    willow.setColorAt(1.0, QColor(205, 170, 105));
    p.setPen(outline);
    p.setBrush(willow);
    p.drawRoundedRect(QRectF(13, -4.6, 23, 9.2), 2.5, 2.5);
    return pm;
}

}  // namespace

const QPixmap& menu_background() {
    // Built on the first call; a QPixmap needs the application object to exist, so the first call
    // must come after it is made.
    static const QPixmap picture = draw_menu_background();
    return picture;
}

const QPixmap& credits_background() {
    static const QPixmap picture = draw_credits_background();
    return picture;
}

QCursor link_cursor() {
    static const QPixmap picture = draw_link_cursor();
    // Each call makes a new QCursor from the kept pixmap; the hot spot (1, 1) lies at the handle's
    // tip.
    return QCursor(picture, 1, 1);
}

}  // namespace bail::ui
