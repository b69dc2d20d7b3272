/*
 * Cuts a widget's X window to a picture's solid pixels with SHAPE requests, or lifts that shape.
 * SolidRuns turns the picture into one-pixel-high runs and setDeviceShape sends them as the
 * bounding shape. Both requests go through target for the connection and window, and through
 * accepted for the server's answer.
 */
#include "gui/qt/XShape.h"

#include "gui/qt/X11.h"

#include <QWidget>
#include <xcb/shape.h>

#include <cstdint>
#include <vector>

namespace gui {
namespace {

// The X connection and the widget's X window, when both exist and the server shapes.
bool target(QWidget& widget, xcb_connection_t*& connection, xcb_window_t& window) {
    connection = X11Connection();
    window = X11Window(widget);
    if (window == 0) {
        return false;
    }
    // Without the extension no request is sent at all.
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present;
}

// Waits for the server's verdict on the request: a window gone meanwhile, say, fails
// it, and the caller then falls back to Qt's own mask.
bool accepted(xcb_connection_t* connection, xcb_void_cookie_t request) {
    // xcb_request_check blocks until the server has handled the request and returns an error only
    // when it failed.
    return XReply<xcb_generic_error_t>(xcb_request_check(connection, request)) == nullptr;
}

} // namespace

bool setDeviceShape(QWidget& widget, const QImage& picture) {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    if (!target(widget, connection, window)) {
        return false;
    }
    std::vector<xcb_rectangle_t> rows;
    for (const QRect& run : SolidRuns(picture)) {
        rows.push_back({static_cast<std::int16_t>(run.x()), static_cast<std::int16_t>(run.y()),
                        static_cast<std::uint16_t>(run.width()), 1});
    }
    // An empty list would leave no part of the window, so one pixel stays.
    if (rows.empty()) {
        rows.push_back({0, 0, 1, 1});
    }
    return accepted(connection,
                    xcb_shape_rectangles_checked(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                                                 XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                                                 static_cast<std::uint32_t>(rows.size()), rows.data()));
}

std::vector<QRect> SolidRuns(const QImage& picture) {
    // ARGB32 holds straight alpha, so every source format is read the same way.
    const QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRect> runs;
    for (int y = 0; y < alpha.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        int runStart = -1;
        // x runs one past the width so a run touching the right edge still closes: with width 4
        // and alphas 0, 200, 200, 200 the run starting at 1 closes at 4, giving QRect(1, y, 3, 1).
        for (int x = 0; x <= alpha.width(); ++x) {
            const bool in = x < alpha.width() && qAlpha(row[x]) >= 128;
            if (in && runStart < 0) {
                runStart = x;
            } else if (!in && runStart >= 0) {
                runs.emplace_back(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    return runs;
}

bool clearDeviceShape(QWidget& widget) {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    if (!target(widget, connection, window)) {
        return false;
    }
    // Setting the bounding shape to no mask removes it.
    return accepted(connection, xcb_shape_mask_checked(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                                                       window, 0, 0, XCB_NONE));
}

} // namespace gui
