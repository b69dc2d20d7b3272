#include "gui/qt/XShape.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gui {
namespace {

// The requests of the SHAPE extension used here, as its protocol lays them out; the
// library that would generate them (libxcb-shape) is not needed for two requests.
constexpr std::uint8_t kShapeRectangles = 1;
constexpr std::uint8_t kShapeMask = 2;
constexpr std::uint8_t kShapeSet = 0;
constexpr std::uint8_t kShapeBounding = 0;
constexpr std::uint8_t kUnsorted = 0;

struct RectanglesRequest {
    std::uint8_t major;
    std::uint8_t minor;
    std::uint16_t length;
    std::uint8_t operation;
    std::uint8_t kind;
    std::uint8_t ordering;
    std::uint8_t pad;
    std::uint32_t window;
    std::int16_t xOffset;
    std::int16_t yOffset;
};
static_assert(sizeof(RectanglesRequest) == 16);

struct MaskRequest {
    std::uint8_t major;
    std::uint8_t minor;
    std::uint16_t length;
    std::uint8_t operation;
    std::uint8_t kind;
    std::uint16_t pad;
    std::uint32_t window;
    std::int16_t xOffset;
    std::int16_t yOffset;
    std::uint32_t bitmap;
};
static_assert(sizeof(MaskRequest) == 20);

xcb_extension_t shapeExtension{"SHAPE", 0};

// The X connection and the widget's X window, when both exist and the server shapes.
bool target(QWidget& widget, xcb_connection_t*& connection, xcb_window_t& window) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    connection = x11 ? x11->connection() : nullptr;
    if (!connection || !widget.windowHandle() || !widget.windowHandle()->handle()) {
        return false;
    }
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &shapeExtension);
    if (!shape || !shape->present) {
        return false;
    }
    window = static_cast<xcb_window_t>(widget.winId());
    return true;
}

void send(xcb_connection_t* connection, std::uint8_t minor, void* request, std::size_t size, void* tail,
          std::size_t tailSize) {
    const xcb_protocol_request_t kind{tail ? 2u : 1u, &shapeExtension, minor, 1};
    // The library fills in the first two parts and the request's header.
    std::array<iovec, 4> parts{};
    parts[2] = {request, size};
    parts[3] = {tail, tailSize};
    xcb_send_request(connection, 0, parts.data() + 2, &kind);
    xcb_flush(connection);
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
    if (rows.empty()) {
        rows.push_back({0, 0, 1, 1});
    }
    RectanglesRequest request{};
    request.operation = kShapeSet;
    request.kind = kShapeBounding;
    request.ordering = kUnsorted;
    request.window = window;
    send(connection, kShapeRectangles, &request, sizeof request, rows.data(),
         rows.size() * sizeof(xcb_rectangle_t));
    return true;
}

std::vector<QRect> SolidRuns(const QImage& picture) {
    const QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRect> runs;
    for (int y = 0; y < alpha.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        int runStart = -1;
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
    MaskRequest request{};
    request.operation = kShapeSet;
    request.kind = kShapeBounding;
    request.window = window;
    request.bitmap = XCB_NONE;
    send(connection, kShapeMask, &request, sizeof request, nullptr, 0);
    return true;
}

} // namespace gui
