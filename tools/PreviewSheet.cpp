/*
 * Renders three check images. The first is a contact sheet that lays each small picture on a
 * checkerboard with its name, size and zoom. The second is a mock screenshot that places the
 * background, stones, controls, labels and a poof frame at fixed positions. The third is a help
 * page rendered from an HTML file. The screenshot looks pictures up by plain name through
 * pictureNamed, which adds the scale suffix, so its list must be drawn at that same scale.
 */
#include "PreviewSheet.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// The picture of that name, or of its twice-size name, shown at the window's size.
QImage pictureNamed(const std::vector<PictureCatalogue::Entry>& pictures, const QString& name, int scale) {
    QString wanted = name;
    if (scale != 1) {
        const qsizetype dot = name.lastIndexOf('.');
        wanted.insert(dot < 0 ? name.size() : dot, QStringLiteral("@%1x").arg(scale));
    }
    const auto it =
        std::find_if(pictures.begin(), pictures.end(), [&](const auto& e) { return e.fileName == wanted; });
    if (it == pictures.end()) {
        // A name that is not in the list gives the caller a null image.
        return {};
    }
    QImage image = it->image;
    // With this ratio, and a painter scaled by the same factor, a scale-2 picture lands pixel for
    // pixel on the shot.
    image.setDevicePixelRatio(scale);
    return image;
}

void checkerboard(QPainter& p, const QRect& area) {
    // Squares of 8 pixels alternate by their index counted from the area's corner, so every tile's
    // pattern starts alike. intersected() trims the last squares to the area.
    for (int y = area.top(); y < area.bottom(); y += 8) {
        for (int x = area.left(); x < area.right(); x += 8) {
            const bool dark = ((x - area.left()) / 8 + (y - area.top()) / 8) % 2 == 1;
            p.fillRect(QRect(x, y, 8, 8).intersected(area),
                       dark ? QColor(200, 200, 200) : QColor(240, 240, 240));
        }
    }
}

} // namespace

QImage PreviewSheet::contactSheet(const std::vector<PictureCatalogue::Entry>& pictures,
                                  const PictureCatalogue::Entry& icon,
                                  const std::vector<PictureCatalogue::Entry>& applicationIcons) {
    QImage sheet(1400, 1120, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(90, 90, 96));
    QPainter p(&sheet);
    p.setFont(QFont("IPAGothic", 11));
    int x = 10;
    int y = 10;
    int rowHeight = 0;
    auto place = [&](const PictureCatalogue::Entry& e) {
        const QSize size = e.image.size();
        // Small pictures are enlarged to be judged: one 40 pixels wide shows at 160, one 128 wide
        // at 256, and anything wider at its own size.
        const int zoom = size.width() <= 40 ? 4 : (size.width() <= 128 ? 2 : 1);
        const QSize shown = size * zoom;
        // A new row starts when the next picture would pass the right margin. Rows step down by
        // the tallest picture plus 24 pixels, which leaves room for the label line.
        if (x + shown.width() > sheet.width() - 10) {
            x = 10;
            y += rowHeight + 24;
            rowHeight = 0;
        }
        const QRect area(QPoint(x, y), shown);
        checkerboard(p, area);
        p.drawImage(area, e.image.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        p.setPen(Qt::white);
        p.drawText(
            QPoint(x, y + shown.height() + 15),
            QStringLiteral("%1 %2x%3 x%4").arg(e.fileName).arg(size.width()).arg(size.height()).arg(zoom));
        // Each slot is at least 170 pixels wide, so a short picture's label still fits, with a
        // 14-pixel gap after it.
        x += std::max(shown.width(), 170) + 14;
        rowHeight = std::max(rowHeight, shown.height());
    };
    for (const auto& e : pictures) {
        // Every picture except the background, at whatever scale its name carries.
        if (!e.fileName.startsWith("Backpicture")) {
            place(e);
        }
    }
    place(icon);
    // The small application icons, each drawn for its size.
    for (const auto& e : applicationIcons) {
        // Only icons up to 64 pixels are placed, all labelled just icon. Sizes 16 to 32 are zoomed
        // 4 times, 48 and 64 twice.
        if (e.image.width() <= 64) {
            place({QStringLiteral("icon"), e.image});
        }
    }
    return sheet;
}

QImage PreviewSheet::screenshot(const std::vector<PictureCatalogue::Entry>& pictures, int scale) {
    QImage shot(QSize(650, 680) * scale, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::black);
    QPainter p(&shot);
    // The painter works in window pixels, and pictureNamed gives each picture the matching device
    // pixel ratio.
    p.scale(scale, scale);
    const auto find = [&](const QString& name) { return pictureNamed(pictures, name, scale); };
    p.drawImage(0, 0, find("Backpicture.png"));

    // A game in progress, with a few stones side by side to judge their spacing and shadows.
    constexpr std::array<std::array<int, 3>, 14> stones{{{7, 7, 1},
                                                         {6, 7, 2},
                                                         {8, 8, 1},
                                                         {6, 6, 2},
                                                         {9, 9, 1},
                                                         {10, 10, 2},
                                                         {8, 6, 1},
                                                         {5, 8, 2},
                                                         {7, 8, 1},
                                                         {7, 9, 2},
                                                         {0, 0, 1},
                                                         {0, 1, 2},
                                                         {14, 14, 1},
                                                         {13, 14, 2}}};
    // Each entry holds the row, the column, and 1 for black or 2 for white. A cell's top left is
    // (25 + 40 col, 20 + 40 row), so (7, 7) lands at (305, 300).
    for (const auto& [row, col, color] : stones) {
        p.drawImage(25 + 40 * col, 20 + 40 * row, find(color == 1 ? "Black.png" : "White.png"));
    }
    // The circles fall at 23 + 9 = 32, 41 + 9 = 50 and 60 + 8.6 = 68.6, about 18 pixels apart.
    p.drawImage(23, 13, find("rButtonX.png"));
    p.drawImage(41, 13, find("yButton.png"));
    p.drawImage(60, 13, find("gButton.png"));
    p.drawImage(477, 632, find("WoodButton0.png"));
    p.drawImage(77, 627, find("SliderLine"));
    // The knob sits 56 pixels along the track.
    p.drawImage(77 + 56, 627, find("SliderHead"));

    QFont label("IPAGothic");
    label.setPixelSize(14);
    p.setFont(label);
    p.setPen(Qt::black);
    p.drawText(QRect(277, 632, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("白番ですよ！！"));
    p.drawText(QRect(505, 634, 60, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("リセット"));
    QFont caption("IPAGothic");
    caption.setPixelSize(10);
    p.setFont(caption);
    p.setPen(QColor(153, 153, 153));
    p.drawText(QRect(77, 644, 100, 10), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("   0    2    4    8    10"));

    p.drawImage(500, 20, find("poof2.png"));
    return shot;
}

QImage PreviewSheet::helpPage(const QString& htmlPath, int width) {
    QFile file(htmlPath);
    // A file that cannot be opened gives a null image.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextDocument document;
    // With the file's absolute path as base, relative images and links in the HTML resolve against
    // its own folder.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteFilePath()));
    document.setHtml(QString::fromUtf8(file.readAll()));
    document.setTextWidth(width);
    // The page is as tall as the text laid out at that width. The extra pixel covers the fraction
    // the cast drops.
    QImage page(width, static_cast<int>(document.size().height()) + 1, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter p(&page);
    document.drawContents(&p);
    return page;
}
