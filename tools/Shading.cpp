/*
 * Builds soft shadow layers: shadow paints a path in one colour, offset, into a fresh transparent
 * layer, and blur then softens that layer in place with three pairs of horizontal and vertical box
 * passes. For small radii, blur works on a copy enlarged four times and shrinks the result back,
 * so the image keeps its size. fadeTowardsEdges then thins pixels near the picture's border. The
 * per-pixel code reads and writes QRgb values as premultiplied ARGB.
 */
#include "Shading.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// One box blur pass of the given half-width along rows (horizontal) or columns,
// on premultiplied pixels, with transparent pixels assumed beyond the edges.
void boxPass(QImage& image, int half, bool horizontal) {
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // The line is copied first because each pixel is overwritten while the running sum still needs
    // the old values further along.
    std::vector<std::array<int, 4>> in(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
        };
        for (int i = 0; i < length; ++i) {
            const QRgb p = at(i);
            in[static_cast<std::size_t>(i)] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
        }
        // The first window spans -half..half; indices outside the line add nothing, as if the
        // pixels there were transparent.
        std::array<int, 4> sum{};
        for (int i = -half; i <= half; ++i) {
            if (i >= 0 && i < length) {
                for (int c = 0; c < 4; ++c) {
                    sum[static_cast<std::size_t>(c)] +=
                        in[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
                }
            }
        }
        // Dividing by the full window width even at the ends makes edges fade towards transparent;
        // adding n/2 rounds, e.g. half 2: n 5, sum 12 gives (12+2)/5 = 2.
        const int n = 2 * half + 1;
        for (int i = 0; i < length; ++i) {
            at(i) =
                qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n);
            // The window slides one pixel: it drops the value half places behind and adds the one
            // half+1 places ahead.
            const int leaving = i - half;
            const int entering = i + half + 1;
            for (int c = 0; c < 4; ++c) {
                const auto cc = static_cast<std::size_t>(c);
                if (leaving >= 0) {
                    sum[cc] -= in[static_cast<std::size_t>(leaving)][cc];
                }
                if (entering < length) {
                    sum[cc] += in[static_cast<std::size_t>(entering)][cc];
                }
            }
        }
    }
}

} // namespace

QImage Shading::transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Shading::blur(QImage& image, double radius) {
    if (radius <= 0.0) {
        return;
    }
    // Work at 4x resolution when the radius is small, so sub-pixel radii still blur smoothly.
    const int scale = radius < 3.0 ? 4 : 1;
    QImage work = scale == 1
                      ? image
                      : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Radius 1 works at scale 4: lround(2.32) gives half 2. Radius 5 works at scale 1: lround(2.9)
    // gives 3. At least 1, so any positive radius blurs.
    const int half = std::max(1, static_cast<int>(std::lround(radius * scale * 0.58)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(work, half, true);
        boxPass(work, half, false);
    }
    // Shrinks the enlarged copy back to the caller's size.
    image = scale == 1 ? work : work.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shading::shadow(QSize size, const QPainterPath& shape, QPointF offset, double blurRadius,
                       QColor color) {
    QImage layer = transparent(size);
    {
        // The painter lives in a block so it finishes before blur reads the layer's pixels.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.translate(offset);
        p.drawPath(shape);
    }
    blur(layer, blurRadius);
    return layer;
}

void Shading::fadeTowardsEdges(QImage& image, double margin) {
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Distance from the pixel's centre to the nearest border, e.g. x 0 gives 0.5, so with
            // margin 3 that pixel keeps 1/6 of its value.
            const double edge = std::min({x + 0.5, w - x - 0.5, y + 0.5, h - y - 0.5});
            if (edge >= margin) {
                continue;
            }
            const double f = edge / margin;
            const QRgb p = line[x];
            // Premultiplied pixels scale as a whole.
            line[x] = qRgba(static_cast<int>(qRed(p) * f), static_cast<int>(qGreen(p) * f),
                            static_cast<int>(qBlue(p) * f), static_cast<int>(qAlpha(p) * f));
        }
    }
}
