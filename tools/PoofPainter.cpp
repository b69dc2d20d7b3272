#include "PoofPainter.h"

#include "Noise.h"
#include "PixelScale.h"
#include "Shading.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// How one frame looks: the distance of the billows from the centre, their size,
// how far they have drifted apart and how opaque the smoke still is.
struct Stage {
    double spread;
    double billowRadius;
    double breakUp;
    double opacity;
    double rise;
};

constexpr std::array<Stage, PoofPainter::frameCount> stages{{
    {8.0, 12.0, 0.0, 1.00, 0.0},
    {18.0, 18.0, 0.0, 1.00, -2.0},
    {26.0, 20.0, 0.15, 1.00, -4.0},
    {33.0, 17.0, 0.55, 0.68, -6.0},
    {38.0, 13.0, 1.0, 0.38, -8.0},
}};

constexpr int billowCount = 11;

} // namespace

QImage PoofPainter::frame(int index, int scale) {
    const Stage& s = stages.at(static_cast<std::size_t>(index));
    QImage image = Shading::transparent(QSize(size, size) * scale);
    const Noise scatter(2024);
    const QPointF center(size / 2.0, size / 2.0 + 4.0);

    // Every frame uses the same billows, at its own distance and size, so the cloud
    // grows as one; as it breaks up the billows shrink unevenly and drift apart.
    QPainterPath cloud;
    // Overlapping billows must merge into one outline, not cancel each other out.
    cloud.setFillRule(Qt::WindingFill);
    std::array<QPointF, billowCount> centers{};
    std::array<double, billowCount> radii{};
    for (int i = 0; i < billowCount; ++i) {
        const double angle = 2.0 * std::numbers::pi * (i + 0.35 * scatter.hash(i, 0)) / billowCount;
        const double reach = s.spread * (0.75 + 0.35 * scatter.hash(i, 1)) * (1.0 + 0.1 * s.breakUp);
        const double shrink = 1.0 - s.breakUp * 0.45 * scatter.hash(i, 2);
        const double r = s.billowRadius * (0.8 + 0.4 * scatter.hash(i, 3)) * shrink;
        const auto k = static_cast<std::size_t>(i);
        centers[k] = center + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.85 + s.rise);
        radii[k] = r;
        cloud.addEllipse(centers[k], r, r);
    }
    // The heart of the cloud, which thins out first as the puff breaks up.
    const double heart = s.spread * (1.0 - 0.7 * s.breakUp) + 4.0;
    cloud.addEllipse(center + QPointF(0, s.rise), heart, heart * 0.9);
    cloud = cloud.simplified();

    QImage layer = Shading::transparent(image.size());
    {
        QPainter p(&layer);
        scaleTo(p, scale);
        p.setRenderHint(QPainter::Antialiasing);
        // A soft outline around the whole cloud, so white smoke still shows on the pale board.
        p.setPen(QPen(QColor(104, 98, 116, 210), 2.4));
        p.setBrush(QColor(214, 212, 226));
        p.drawPath(cloud);
        p.setClipPath(cloud);
        // Billows from the bottom up, each lit from the top left and shaded at its
        // lower right, so the ones in front overlap those behind like a cartoon puff.
        std::array<std::size_t, billowCount> order{};
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k] = k;
        }
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return centers[a].y() > centers[b].y(); });
        for (const std::size_t k : order) {
            const double r = radii[k];
            QRadialGradient shade(centers[k] + QPointF(-0.4 * r, -0.45 * r), 1.5 * r);
            shade.setColorAt(0.0, QColor(255, 255, 255));
            shade.setColorAt(0.45, QColor(246, 246, 250));
            shade.setColorAt(0.8, QColor(214, 212, 226));
            shade.setColorAt(1.0, QColor(184, 180, 200));
            p.setBrush(shade);
            p.setPen(Qt::NoPen);
            p.drawEllipse(centers[k], r, r);
            // A faint crease along the lower edge of each billow.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(150, 146, 168, 110), 1.0));
            p.drawArc(QRectF(centers[k].x() - r, centers[k].y() - r, 2 * r, 2 * r), -150 * 16, 130 * 16);
        }
        // The bright middle where the billows crowd together.
        QRadialGradient heartLight(center + QPointF(-4.0, s.rise - 6.0), heart);
        heartLight.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(230 * (1.0 - s.breakUp))));
        heartLight.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(heartLight);
        p.drawRect(QRect(0, 0, size, size));
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(s.opacity);
    p.drawImage(0, 0, layer);
    scaleTo(p, scale);

    // Little wisps flung out as the puff bursts, farther out and fainter each frame.
    if (index >= 1) {
        for (int i = 0; i < 7; ++i) {
            const double angle = 2.0 * std::numbers::pi * (i + 0.5 + 0.4 * scatter.hash(i, 7)) / 7.0;
            const double r = (4.2 - 0.6 * index) * (0.7 + 0.6 * scatter.hash(i, 9));
            // Clear of the cloud's edge, yet wholly inside the picture.
            const double reach =
                std::min(s.spread * 1.1 + s.billowRadius * 1.15 + 4.0 + 3.0 * scatter.hash(i, 8),
                         size / 2.0 - 4.0 - r);
            if (r <= 0.5) {
                continue;
            }
            const QPointF at =
                center + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.85 + s.rise);
            p.setPen(QPen(QColor(104, 98, 116, 190), 1.2));
            p.setBrush(QColor(244, 244, 248));
            p.drawEllipse(at, r, r);
        }
    }
    return image;
}
