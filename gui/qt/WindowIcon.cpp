#include "gui/qt/WindowIcon.h"

#include "gui/AssetFile.h"
#include "gui/FolderItem.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace gui {
namespace {

// Each size is drawn at that size, so a task switcher picks a sharp one at any scale.
constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr const char* kIconName = "org.quorvel.quorvel";
// A 512-pixel PNG is far below this; anything larger is no icon of ours.
constexpr std::uintmax_t kMaxIconBytes = 4 * 1024 * 1024;

xcb_connection_t* x11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t netWmIconAtom(xcb_connection_t* connection) {
    static constexpr char kName[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// One entry of _NET_WM_ICON: width, height, then the pixels row by row as
// non-premultiplied 0xAARRGGBB words. Empty when the file is no picture of that size.
std::vector<std::uint32_t> iconEntry(const std::filesystem::path& file, int size) {
    if (AssetFileProblem(file, kMaxIconBytes)) {
        return {};
    }
    // The theme's icons are PNG files: Qt's own decoder reads them, with no image
    // plugin loaded to judge the content.
    QImageReader reader(QString::fromStdString(file.string()), "png");
    reader.setAutoDetectImageFormat(false);
    if (reader.size() != QSize(size, size)) {
        return {};
    }
    const auto pixels = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    std::vector<std::uint32_t> entry(2 + pixels);
    entry[0] = static_cast<std::uint32_t>(size);
    entry[1] = static_cast<std::uint32_t>(size);
    // ARGB32 is that very layout: the reader decodes straight into the entry when the
    // file is RGBA, as the icons are, and into a picture of its own otherwise.
    auto* target = reinterpret_cast<uchar*>(entry.data() + 2);
    QImage image(target, size, size, size * 4, QImage::Format_ARGB32);
    if (!reader.read(&image) || image.size() != QSize(size, size)) {
        return {};
    }
    if (image.constBits() != target) {
        image.convertTo(QImage::Format_ARGB32);
        for (int row = 0; row < size; ++row) {
            std::memcpy(target + static_cast<std::size_t>(row) * size * 4, image.constScanLine(row),
                        static_cast<std::size_t>(size) * 4);
        }
    }
    return entry;
}

void writeIcon(xcb_window_t window) {
    const auto theme = GetApplicationIconTheme();
    xcb_connection_t* connection = x11Connection();
    if (!theme || !connection) {
        return;
    }
    const xcb_atom_t atom = netWmIconAtom(connection);
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    // A request longer than the server takes would close the connection.
    const std::uint32_t maxWords = xcb_get_maximum_request_length(connection) - 8;
    bool first = true;
    for (const int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto entry =
            iconEntry(*theme / "hicolor" / folder / "apps" / (std::string(kIconName) + ".png"), size);
        if (entry.empty() || entry.size() > maxWords) {
            continue;
        }
        xcb_change_property(connection, first ? XCB_PROP_MODE_REPLACE : XCB_PROP_MODE_APPEND, window, atom,
                            XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(entry.size()), entry.data());
        first = false;
    }
    xcb_flush(connection);
}

// Watches every window's expose events; a window paints while its expose event is
// handled, so a zero timer started then runs after the paint.
class IconWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isTopLevel() ||
            (window->type() != Qt::Window && window->type() != Qt::Dialog)) {
            return false;
        }
        const WId id = window->winId();
        if (m_done.contains(id)) {
            return false;
        }
        m_done.insert(id);
        QTimer::singleShot(0, window, [id] { writeIcon(static_cast<xcb_window_t>(id)); });
        return false;
    }

private:
    QSet<WId> m_done;
};

} // namespace

void SetWindowIconsFromTheme() {
    if (!x11Connection()) {
        return;
    }
    auto* watcher = new IconWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace gui
