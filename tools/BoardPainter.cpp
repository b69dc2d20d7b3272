#include "BoardPainter.h"

#include "Noise.h"
#include "Shading.h"
#include "StonePainter.h"
#include "WoodGrain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int frameWidth = 6;
// The paper panel under the board: it must hold the slider (y 627 .. 654) and the
// new-game button (y 632 .. 660) with a little air around them.
constexpr QRectF panelRect(14.5, 623.5, 621.0, 46.0);

constexpr std::array<std::array<int, 2>, 5> starPoints{{{3, 3}, {3, 11}, {7, 7}, {11, 3}, {11, 11}}};

// The chamfered edge: four bevels lit from the top left, the top and left faces
// catching the light and the right and bottom ones in shade.
void paintFrame(QPainter& p, QSizeF size, double band) {
    const double w = size.width();
    const double h = size.height();
    const QPolygonF top({{0, 0}, {w, 0}, {w - band, band}, {band, band}});
    const QPolygonF left({{0, 0}, {band, band}, {band, h - band}, {0, h}});
    const QPolygonF right({{w, 0}, {w, h}, {w - band, h - band}, {w - band, band}});
    const QPolygonF bottom({{0, h}, {band, h - band}, {w - band, h - band}, {w, h}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 220, 95));
    p.drawPolygon(top);
    p.setBrush(QColor(255, 246, 220, 45));
    p.drawPolygon(left);
    p.setBrush(QColor(70, 36, 8, 70));
    p.drawPolygon(right);
    p.setBrush(QColor(70, 36, 8, 105));
    p.drawPolygon(bottom);
    // A crisp outline at the very edge, and a fine crease where the bevel meets the top face.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(72, 40, 14), 1.0));
    p.drawRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0));
    p.setPen(QPen(QColor(110, 66, 24, 70), 1.0));
    p.drawRect(QRectF(band + 0.5, band + 0.5, w - 2 * band - 1.0, h - 2 * band - 1.0));
}

void paintGrid(QPainter& p) {
    using B = BoardPainter;
    const int last = B::lines - 1;
    const int left = B::firstLineX;
    const int top = B::firstLineY;
    const int right = left + last * B::spacing;
    const int bottom = top + last * B::spacing;
    // Opaque ink, drawn as filled one-pixel rectangles: exact pixels, no blur, and no
    // darker dots where two lines cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 48, 22));
    for (int i = 0; i < B::lines; ++i) {
        p.drawRect(QRect(left + i * B::spacing, top, 1, bottom - top + 1));
        p.drawRect(QRect(left, top + i * B::spacing, right - left + 1, 1));
    }
    // The outer square is twice as thick, its second pixel outward.
    p.drawRect(QRect(left - 1, top - 1, right - left + 3, 1));
    p.drawRect(QRect(left - 1, bottom + 1, right - left + 3, 1));
    p.drawRect(QRect(left - 1, top, 1, bottom - top + 1));
    p.drawRect(QRect(right + 1, top, 1, bottom - top + 1));

    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [col, row] : starPoints) {
        const QPointF at(B::firstLineX + col * B::spacing + 0.5, B::firstLineY + row * B::spacing + 0.5);
        p.drawEllipse(at, 3.3, 3.3);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Soft washi paper: a warm ground with faint mottling and a few long fibres.
void paintPanel(QImage& image) {
    const Noise noise(77);
    QPainterPath shape;
    shape.addRoundedRect(panelRect, 5.0, 5.0);

    QImage paper = Shading::transparent(image.size());
    const QRect box = panelRect.toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const double mottle = (noise.fbm(x * 0.06, y * 0.06, 4) - 0.5) * 7.0;
            const double grain = (noise.hash(x, y) - 0.5) * 3.0;
            const double v = mottle + grain;
            line[x] = qRgba(static_cast<int>(std::lround(247 + v)), static_cast<int>(std::lround(241 + v)),
                            static_cast<int>(std::lround(226 + v * 1.1)), 255);
        }
    }
    {
        QPainter fp(&paper);
        fp.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 46; ++i) {
            const QPointF a(box.left() + noise.hash(i, 1) * box.width(),
                            box.top() + noise.hash(i, 2) * box.height());
            const double angle = noise.hash(i, 3) * 2.0 * std::numbers::pi;
            const double len = 6.0 + 16.0 * noise.hash(i, 4);
            const QPointF b = a + QPointF(std::cos(angle) * len, std::sin(angle) * len);
            const QPointF bend =
                (a + b) / 2.0 + QPointF((noise.hash(i, 5) - 0.5) * 8.0, (noise.hash(i, 6) - 0.5) * 8.0);
            QPainterPath fibre(a);
            fibre.quadTo(bend, b);
            fp.setPen(QPen(QColor(196, 170, 120, 26 + static_cast<int>(22 * noise.hash(i, 7))), 0.7));
            fp.drawPath(fibre);
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Set into the wood: a light lip below the panel, the panel, then the shadow of the upper edge inside it.
    p.setPen(QPen(QColor(255, 244, 214, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panelRect.translated(0, 1.0), 5.0, 5.0);
    p.setClipPath(shape);
    p.drawImage(0, 0, paper);
    QLinearGradient inner(panelRect.topLeft(), panelRect.topLeft() + QPointF(0, 6.0));
    inner.setColorAt(0.0, QColor(90, 60, 20, 60));
    inner.setColorAt(1.0, QColor(90, 60, 20, 0));
    p.fillRect(panelRect, inner);
    p.setClipping(false);
    p.setPen(QPen(QColor(138, 92, 44, 170), 1.0));
    p.drawPath(shape);
}

} // namespace

QImage BoardPainter::background() {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const WoodGrain wood(2609, WoodGrain::kaya());
    wood.fill(image, image.rect());

    QPainter p(&image);
    // Light falls from the top left: the far corner of the board is a shade darker.
    QLinearGradient light(0, 0, width, height);
    light.setColorAt(0.0, QColor(255, 250, 235, 26));
    light.setColorAt(0.5, QColor(255, 250, 235, 0));
    light.setColorAt(1.0, QColor(80, 40, 0, 22));
    p.fillRect(image.rect(), light);
    p.setRenderHint(QPainter::Antialiasing);
    paintFrame(p, image.size(), frameWidth);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintGrid(p);
    p.end();

    paintPanel(image);
    return image;
}

QImage BoardPainter::icon() {
    constexpr int size = 256;
    const QRectF board(18.0, 14.0, 220.0, 220.0);
    QPainterPath shape;
    shape.addRoundedRect(board, 30.0, 30.0);

    QImage image = Shading::shadow({size, size}, shape, QPointF(0, 6.0), 7.0, QColor(40, 20, 0, 130));
    QImage wood(size, size, QImage::Format_ARGB32_Premultiplied);
    WoodGrain(91, WoodGrain::kaya()).fill(wood, wood.rect(), QPointF(210.0, 90.0));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape);
    p.drawImage(0, 0, wood);
    QLinearGradient light(board.topLeft(), board.bottomRight());
    light.setColorAt(0.0, QColor(255, 250, 235, 40));
    light.setColorAt(1.0, QColor(80, 40, 0, 40));
    p.fillRect(board, light);
    // Four lines each way, ending at the outer square like a board's grid, and thick
    // enough to survive being shrunk to 16 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(42, 26, 10, 215));
    const double first = 14.0;
    const double span = 3 * 64.0;
    for (int i = 0; i < 4; ++i) {
        const double x = board.left() + first + 64.0 * i;
        const double y = board.top() + first + 64.0 * i;
        p.drawRect(QRectF(x - 2.5, board.top() + first - 2.5, 5.0, span + 5.0));
        p.drawRect(QRectF(board.left() + first - 2.5, y - 2.5, span + 5.0, 5.0));
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 220, 130), 3.0));
    p.drawRoundedRect(board.adjusted(2.5, 2.5, -2.5, -2.5), 28.0, 28.0);
    p.setPen(QPen(QColor(96, 56, 20, 230), 2.0));
    p.drawPath(shape);
    p.end();

    // Two neighbours on a diagonal, each on a crossing of the lines.
    const QPointF crossing = board.topLeft() + QPointF(14.0 + 64.0, 14.0 + 64.0);
    StonePainter::paint(image, StonePainter::Color::Black, crossing, 41.0);
    StonePainter::paint(image, StonePainter::Color::White, crossing + QPointF(64.0, 64.0), 41.0);
    return image;
}
