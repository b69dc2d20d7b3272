#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

// Soft shadows and glows for the pictures: a shape is painted in one colour into a
// layer of its own, blurred, and the layer is drawn under the object.
class Shading {
public:
    // Three box blurs in a row: close to a Gaussian of about the given radius.
    static void blur(QImage& image, double radius);
    // A layer of the given size holding the blurred, offset silhouette of the path.
    static QImage shadow(QSize size, const QPainterPath& shape, QPointF offset, double blurRadius,
                         QColor color);
    static QImage transparent(QSize size);
    // Scales every pixel down linearly to nothing within `margin` pixels of the image's edge.
    static void fadeTowardsEdges(QImage& image, double margin);
};
