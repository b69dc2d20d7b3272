#include "BoardPainter.h"

#include "Noise.h"
#include "PixelScale.h"
#include "Shading.h"
#include "StonePainter.h"
#include "WoodGrain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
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
void paintPanel(QImage& image, int scale) {
    const Noise noise(77);
    QPainterPath shape;
    shape.addRoundedRect(panelRect, 5.0, 5.0);

    QImage paper = Shading::transparent(image.size());
    const QRect box = panelRect.toAlignedRect();
    const QRect pixels(box.topLeft() * scale, box.size() * scale);
    // The mottling is the same at any scale; the fine grain is one speck per pixel.
    const double step = 0.06 / scale;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const double mottle = (noise.fbm(x * step, y * step, 4) - 0.5) * 7.0;
            const double grain = (noise.hash(x, y) - 0.5) * 3.0;
            const double v = mottle + grain;
            line[x] = qRgba(static_cast<int>(std::lround(247 + v)), static_cast<int>(std::lround(241 + v)),
                            static_cast<int>(std::lround(226 + v * 1.1)), 255);
        }
    }
    {
        QPainter fp(&paper);
        scaleTo(fp, scale);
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
    scaleTo(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // Set into the wood: a light lip below the panel, the panel, then the shadow of the upper edge inside it.
    p.setPen(QPen(QColor(255, 244, 214, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panelRect.translated(0, 1.0), 5.0, 5.0);
    p.setClipPath(shape);
    paper.setDevicePixelRatio(scale);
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

QImage BoardPainter::background(int scale) {
    QImage image(QSize(width, height) * scale, QImage::Format_ARGB32_Premultiplied);
    const WoodGrain wood(2609, WoodGrain::kaya());
    wood.fill(image, image.rect(), {}, scale);

    QPainter p(&image);
    scaleTo(p, scale);
    // Light falls from the top left: the far corner of the board is a shade darker.
    QLinearGradient light(0, 0, width, height);
    light.setColorAt(0.0, QColor(255, 250, 235, 26));
    light.setColorAt(0.5, QColor(255, 250, 235, 0));
    light.setColorAt(1.0, QColor(80, 40, 0, 22));
    p.fillRect(QRect(0, 0, width, height), light);
    p.setRenderHint(QPainter::Antialiasing);
    paintFrame(p, QSize(width, height), frameWidth);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintGrid(p);
    p.end();

    paintPanel(image, scale);
    return image;
}

namespace {

// A small icon: the grid's outer square is the board's own edge or lies close inside
// it, three cells each way with lines one pixel wide on whole pixels, flat lit wood
// (grain would only be noise at this size) and two stones centred on crossings.
struct SmallIcon {
    int pixels;
    int firstLine; // the pixel of the outer lines, from the top left
    int spacing;
};
constexpr std::array<SmallIcon, 4> smallIcons{{{16, 0, 5}, {22, 0, 7}, {24, 1, 7}, {32, 2, 9}}};

QImage smallIcon(const SmallIcon& design) {
    const int n = design.pixels;
    QImage image = Shading::transparent({n, n});
    QPainter p(&image);
    QLinearGradient light(0, 0, n, n);
    light.setColorAt(0.0, QColor(250, 214, 144));
    light.setColorAt(1.0, QColor(220, 166, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    if (design.firstLine == 0) {
        p.drawRect(0, 0, n, n);
    } else {
        // A margin of wood outside the grid, its corners rounded and its edge a shade darker.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 96, 40), 1.0));
        p.drawRoundedRect(QRectF(0.5, 0.5, n - 1.0, n - 1.0), design.firstLine + 0.5, design.firstLine + 0.5);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
    }
    p.setBrush(QColor(60, 38, 14));
    const int span = 3 * design.spacing + 1;
    for (int i = 0; i < 4; ++i) {
        const int at = design.firstLine + i * design.spacing;
        p.drawRect(QRect(at, design.firstLine, 1, span));
        p.drawRect(QRect(design.firstLine, at, span, 1));
    }
    p.end();
    const double radius = 0.58 * design.spacing;
    const double crossing = design.firstLine + design.spacing + 0.5;
    StonePainter::paint(image, StonePainter::Color::Black, {crossing, crossing}, radius);
    const double next = crossing + design.spacing;
    StonePainter::paint(image, StonePainter::Color::White, {next, next}, radius);
    return image;
}

} // namespace

QImage BoardPainter::icon(int pixels) {
    for (const SmallIcon& design : smallIcons) {
        if (design.pixels == pixels) {
            return smallIcon(design);
        }
    }
    // The 256-pixel icon is the design; every other size draws it again at its own
    // scale. The 256-pixel file was drawn first and is kept exactly as it was, so only
    // the other sizes put their lines' edges on whole pixels.
    const double k = pixels / 256.0;
    const bool design = pixels == 256;
    const auto onPixel = [design](double v) { return design ? v : std::round(v); };
    const auto atLeastOne = [](double width) { return std::max(1.0, width); };
    const QRectF board(std::round(18.0 * k), std::round(14.0 * k), std::round(220.0 * k),
                       std::round(220.0 * k));
    QPainterPath shape;
    shape.addRoundedRect(board, 30.0 * k, 30.0 * k);

    QImage image =
        Shading::shadow({pixels, pixels}, shape, QPointF(0, 6.0 * k), 7.0 * k, QColor(40, 20, 0, 130));
    QImage wood(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // Below the design's size the grain keeps its width, so the board shows fewer, not finer, grain lines.
    WoodGrain(91, WoodGrain::kaya()).fill(wood, wood.rect(), QPointF(210.0, 90.0), std::max(1.0, k));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape);
    p.drawImage(0, 0, wood);
    QLinearGradient light(board.topLeft(), board.bottomRight());
    light.setColorAt(0.0, QColor(255, 250, 235, 40));
    light.setColorAt(1.0, QColor(80, 40, 0, 40));
    p.fillRect(board, light);
    // Four lines each way, ending at the outer square like a board's grid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(42, 26, 10, 215));
    const double width = design ? 5.0 : atLeastOne(std::round(5.0 * k));
    std::array<double, 4> columns{};
    std::array<double, 4> rows{};
    for (std::size_t i = 0; i < 4; ++i) {
        const double offset = (14.0 + 64.0 * static_cast<double>(i)) * k;
        columns[i] = onPixel(board.left() + offset - width / 2.0);
        rows[i] = onPixel(board.top() + offset - width / 2.0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        p.drawRect(QRectF(columns[i], rows[0], width, rows[3] - rows[0] + width));
        p.drawRect(QRectF(columns[0], rows[i], columns[3] - columns[0] + width, width));
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 220, 130), atLeastOne(3.0 * k)));
    p.drawRoundedRect(board.adjusted(2.5 * k, 2.5 * k, -2.5 * k, -2.5 * k), 28.0 * k, 28.0 * k);
    p.setPen(QPen(QColor(96, 56, 20, 230), atLeastOne(2.0 * k)));
    p.drawPath(shape);
    p.end();

    // Two neighbours on a diagonal, each on a crossing of the lines.
    const double half = width / 2.0;
    StonePainter::paint(image, StonePainter::Color::Black, {columns[1] + half, rows[1] + half}, 41.0 * k);
    StonePainter::paint(image, StonePainter::Color::White, {columns[2] + half, rows[2] + half}, 41.0 * k);
    return image;
}
