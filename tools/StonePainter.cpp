#include "StonePainter.h"

#include "Noise.h"
#include "Shading.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

void StonePainter::paint(QImage& target, Color color, QPointF center, double radius, int scale) {
    QPainterPath disc;
    disc.addEllipse(center, radius, radius);
    // The shadow scales with the stone, so the knob and the icon cast the same kind of shadow.
    const double k = radius / 17.4;
    QImage shadow = Shading::shadow(target.size(), disc, QPointF(0.6 * k, 1.1 * k), 1.2 * k,
                                    QColor(50, 30, 10, color == Color::Black ? 150 : 120));
    // A stone fills nearly all of its cell, and the cell's picture ends where the
    // next cell begins: the shadow's faint tail is faded out towards the picture's
    // edges instead of being cut off in a hard line there.
    Shading::fadeTowardsEdges(shadow, 3.0 * scale);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, shadow);
    paintBody(p, color, center, radius, scale);
}

void StonePainter::paintBody(QPainter& p, Color color, QPointF c, double r, int scale) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    p.setPen(Qt::NoPen);
    const QPointF light = c + QPointF(-0.38 * r, -0.45 * r);

    if (color == Color::Black) {
        QRadialGradient body(light, 1.45 * r);
        body.setColorAt(0.0, QColor(96, 96, 100));
        body.setColorAt(0.22, QColor(48, 48, 52));
        body.setColorAt(0.62, QColor(18, 18, 20));
        body.setColorAt(1.0, QColor(4, 4, 6));
        p.setBrush(body);
        p.drawPath(disc);
        p.setClipPath(disc);
        // Light thrown back from the board onto the lower right edge.
        QRadialGradient bounce(c + QPointF(0.55 * r, 0.7 * r), 0.9 * r);
        bounce.setColorAt(0.0, QColor(120, 100, 80, 70));
        bounce.setColorAt(1.0, QColor(120, 100, 80, 0));
        p.setBrush(bounce);
        p.drawPath(disc);
        QRadialGradient gloss(light, 0.42 * r);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
        gloss.setColorAt(0.35, QColor(255, 255, 255, 55));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        p.drawEllipse(light, 0.42 * r, 0.42 * r);
    } else {
        QRadialGradient body(light, 1.5 * r);
        body.setColorAt(0.0, QColor(255, 255, 253));
        body.setColorAt(0.4, QColor(244, 242, 236));
        body.setColorAt(0.78, QColor(218, 214, 205));
        body.setColorAt(1.0, QColor(178, 172, 162));
        p.setBrush(body);
        p.drawPath(disc);
        p.setClipPath(disc);
        // The growth lines of a clam shell: faint arcs across the stone, unevenly spaced.
        const Noise spacing(7);
        p.setBrush(Qt::NoBrush);
        const QPointF arcCenter = c + QPointF(0.2 * r, 3.2 * r);
        double ring = 2.0 * r;
        for (int i = 0; ring < 4.4 * r; ++i) {
            const int alpha = 10 + static_cast<int>(14.0 * spacing.hash(i, 1));
            p.setPen(QPen(QColor(150, 140, 120, alpha), std::max(0.5, 0.04 * r)));
            p.drawEllipse(arcCenter, ring, ring);
            ring += r * (0.07 + 0.1 * spacing.hash(i, 2));
        }
        p.setPen(Qt::NoPen);
        QRadialGradient gloss(light, 0.45 * r);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 230));
        gloss.setColorAt(0.5, QColor(255, 255, 255, 70));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        p.drawEllipse(light, 0.45 * r, 0.45 * r);
        p.setClipping(false);
        // A fine rim: a pale stone must still stand out from pale wood.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 108, 92, 140), std::max(0.6, 0.045 * r)));
        p.drawEllipse(c, r - 0.3 * scale, r - 0.3 * scale);
    }
    p.restore();
}

QImage StonePainter::cell(Color color, int scale) {
    QImage image = Shading::transparent(QSize(40, 40) * scale);
    // The grid lines run through pixel 20 of the cell, so the stone is centred on that pixel's middle.
    paint(image, color, QPointF(20.5, 20.5) * scale, 17.4 * scale, scale);
    return image;
}
