#include "ControlPainter.h"

#include "PixelScale.h"
#include "Shading.h"
#include "StonePainter.h"
#include "WoodGrain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace {

struct LightColors {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor glyph;
};

LightColors colorsOf(ControlPainter::Light light) {
    switch (light) {
    case ControlPainter::Light::Red:
        return {QColor(255, 120, 108), QColor(222, 58, 48), QColor(158, 34, 26), QColor(96, 8, 4, 215)};
    case ControlPainter::Light::Yellow:
        return {QColor(255, 214, 104), QColor(238, 168, 28), QColor(170, 112, 10), QColor(122, 70, 0, 215)};
    case ControlPainter::Light::Green:
        return {QColor(128, 220, 118), QColor(44, 172, 62), QColor(24, 118, 36), QColor(10, 80, 16, 215)};
    }
    return {};
}

} // namespace

QImage ControlPainter::titleButton(Light light, Glyph glyph, int width, double centerX, int scale) {
    QImage image = Shading::transparent(QSize(width, 20) * scale);
    const LightColors c = colorsOf(light);
    const QPointF center(centerX, 10.0);
    const double r = 6.5;

    QPainter p(&image);
    scaleTo(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The socket cut into the wood: dark where the upper edge shades it, light on the lower lip.
    QLinearGradient socket(center + QPointF(0, -r - 1.5), center + QPointF(0, r + 1.5));
    socket.setColorAt(0.0, QColor(70, 40, 10, 120));
    socket.setColorAt(0.55, QColor(70, 40, 10, 40));
    socket.setColorAt(1.0, QColor(255, 245, 220, 150));
    p.setBrush(socket);
    p.drawEllipse(center, r + 1.3, r + 1.3);

    QLinearGradient body(center + QPointF(0, -r), center + QPointF(0, r));
    body.setColorAt(0.0, c.top);
    body.setColorAt(1.0, c.bottom);
    p.setBrush(body);
    p.setPen(QPen(c.rim, 0.9));
    p.drawEllipse(center, r - 0.2, r - 0.2);
    p.setPen(Qt::NoPen);

    // The glassy catch-light across the upper half, and a glow where light passes through the bottom.
    QLinearGradient gloss(center + QPointF(0, -r), center + QPointF(0, 0.2));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(center.x() - 0.62 * r, center.y() - 0.9 * r, 1.24 * r, 0.95 * r));
    QRadialGradient glow(center + QPointF(0, 0.75 * r), 0.7 * r);
    glow.setColorAt(0.0, QColor(255, 255, 220, 90));
    glow.setColorAt(1.0, QColor(255, 255, 220, 0));
    p.setBrush(glow);
    p.drawEllipse(center, r - 0.8, r - 0.8);

    QPen pen(c.glyph, 1.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const double g = 2.7;
    if (glyph == Glyph::Cross) {
        p.drawLine(center + QPointF(-g, -g), center + QPointF(g, g));
        p.drawLine(center + QPointF(-g, g), center + QPointF(g, -g));
    } else if (glyph == Glyph::Minus) {
        pen.setWidthF(1.7);
        p.setPen(pen);
        p.drawLine(center + QPointF(-g - 0.6, 0), center + QPointF(g + 0.6, 0));
    }
    return image;
}

QImage ControlPainter::woodButton(bool pressed, int scale) {
    constexpr int w = 111;
    constexpr int h = 28;
    QImage image = Shading::transparent(QSize(w, h) * scale);
    // Released, the plank stands on the panel and casts a shadow below; pressed, it
    // sits one pixel lower, flush with the panel.
    const QRectF plank = pressed ? QRectF(0.5, 1.5, w - 1.0, h - 2.5) : QRectF(0.5, 0.5, w - 1.0, h - 2.5);
    QPainterPath shape;
    shape.addRoundedRect(plank, 6.0, 6.0);

    if (!pressed) {
        const QImage shadow = Shading::shadow(image.size(), QTransform::fromScale(scale, scale).map(shape),
                                              QPointF(0, 1.4) * scale, 1.0 * scale, QColor(60, 35, 10, 150));
        QPainter p(&image);
        p.drawImage(0, 0, shadow);
    }

    // The grain runs along the button: sample the plank with x and y exchanged.
    QImage wood(QSize(w, h) * scale, QImage::Format_ARGB32_Premultiplied);
    const WoodGrain grain(1234, WoodGrain::honey());
    for (int y = 0; y < wood.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(wood.scanLine(y));
        for (int x = 0; x < wood.width(); ++x) {
            QColor col = grain.colorAt(300.0 + y / static_cast<double>(scale) + 0.5 / scale,
                                       40.0 + x / static_cast<double>(scale) + 0.5 / scale);
            if (pressed) {
                col = col.darker(110);
            }
            line[x] = col.rgba();
        }
    }

    QPainter p(&image);
    scaleTo(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape);
    // The wood has the picture's pixels: drawn at the window's size, one to one.
    wood.setDevicePixelRatio(scale);
    p.drawImage(0, 0, wood);
    QLinearGradient relief(plank.topLeft(), plank.bottomLeft());
    if (pressed) {
        relief.setColorAt(0.0, QColor(60, 30, 0, 80));
        relief.setColorAt(0.3, QColor(60, 30, 0, 0));
        relief.setColorAt(1.0, QColor(255, 250, 230, 40));
    } else {
        relief.setColorAt(0.0, QColor(255, 250, 235, 120));
        relief.setColorAt(0.45, QColor(255, 250, 235, 10));
        relief.setColorAt(1.0, QColor(60, 30, 0, 45));
    }
    p.fillRect(plank, relief);
    p.setClipping(false);

    // A bright bevel just inside the top edge on the raised plank, a dark one on the pressed.
    QPainterPath inner;
    inner.addRoundedRect(plank.adjusted(1.0, 1.0, -1.0, -1.0), 5.0, 5.0);
    p.setPen(QPen(pressed ? QColor(80, 45, 10, 70) : QColor(255, 248, 228, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.setClipRect(QRectF(0, 0, w, plank.top() + plank.height() * 0.5));
    p.drawPath(inner);
    p.setClipping(false);
    p.setPen(QPen(QColor(112, 66, 26, 235), 1.0));
    p.drawPath(shape);
    return image;
}

QImage ControlPainter::sliderTrack(int scale) {
    QImage image = Shading::transparent(QSize(100, 20) * scale);
    QPainter p(&image);
    scaleTo(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // A slot cut into the panel from one end of the knob's travel to the other; the
    // bottom rows stay clear for the scale caption drawn over them.
    const QRectF slot(6.0, 7.5, 88.0, 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(slot.translated(0, 1.0), 2.5, 2.5);
    QLinearGradient inside(slot.topLeft(), slot.bottomLeft());
    inside.setColorAt(0.0, QColor(88, 56, 28));
    inside.setColorAt(1.0, QColor(150, 112, 72));
    p.setBrush(inside);
    p.setPen(QPen(QColor(96, 62, 30, 200), 0.8));
    p.drawRoundedRect(slot, 2.5, 2.5);
    return image;
}

QImage ControlPainter::sliderKnob(int scale) {
    QImage image = Shading::transparent(QSize(20, 20) * scale);
    // A small white stone as the knob: it reads as something to pick up and move.
    StonePainter::paint(image, StonePainter::Color::White, QPointF(10.0, 9.6) * scale, 7.6 * scale, scale);
    return image;
}
