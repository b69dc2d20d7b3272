#include "gui/qt/WindowIcon.h"

#include "gui/AssetFile.h"
#include "gui/FolderItem.h"
#include "gui/PngRows.h"

#include <QGuiApplication>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <span>
#include <string>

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

// Pixels of an icon per request, 128 KiB. Each request to the property makes the window
// manager read the whole property again, so the bands are no smaller: the 512-pixel
// picture goes in eight, the 256-pixel one in two and the others in one each.
constexpr int kBandWords = 32768;

// _NET_WM_ICON holds entries one after the other: width, height, then the pixels row
// by row as non-premultiplied 0xAARRGGBB words. Each picture is decoded a band of
// rows at a time and appended as it comes, so the 512-pixel one (a megabyte) is never
// held whole. Sizes whose file is missing or no picture of its size are left out; a
// file found damaged part way leaves a cut entry behind, so the property is written
// afresh without that size.
void writeIcon(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom,
               const std::filesystem::path& theme, std::set<int> leftOut = {}) {
    bool first = true;
    for (const int size : kIconSizes) {
        const std::filesystem::path file = theme / "hicolor" /
                                           (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                                           (std::string(kIconName) + ".png");
        if (leftOut.contains(size) || AssetFileProblem(file, kMaxIconBytes)) {
            continue;
        }
        bool begun = false;
        auto append = [&](std::span<std::uint32_t> words) {
            if (!begun) {
                // The entry's size goes out with its first rows.
                words[0] = static_cast<std::uint32_t>(size);
                words[1] = static_cast<std::uint32_t>(size);
                begun = true;
            }
            xcb_change_property(connection, first ? XCB_PROP_MODE_REPLACE : XCB_PROP_MODE_APPEND, window,
                                atom, XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(words.size()),
                                words.data());
            first = false;
        };
        if (!ReadPngArgbRows(file, size, std::max(1, kBandWords / size), 2, append) && begun) {
            leftOut.insert(size);
            writeIcon(connection, window, atom, theme, std::move(leftOut));
            return;
        }
    }
    xcb_flush(connection);
}

void writeIcon(xcb_window_t window) {
    const auto theme = GetApplicationIconTheme();
    xcb_connection_t* connection = x11Connection();
    if (!theme || !connection) {
        return;
    }
    const xcb_atom_t atom = netWmIconAtom(connection);
    if (atom != XCB_ATOM_NONE) {
        writeIcon(connection, window, atom, *theme);
    }
}

// How long after a window's first paint its icon is written. Writing it sends the X
// server a megabyte and a half, which the window manager reads back at each request,
// and decoding it keeps this thread busy for several milliseconds: done at once, it
// competes with the window manager and the compositor that are just putting the new
// window on the screen.
constexpr int kIconDelayMs = 250;

// Watches every window's expose events; a window paints while its expose event is
// handled, so a timer started then runs after the paint.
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
        QTimer::singleShot(kIconDelayMs, window, [id] { writeIcon(static_cast<xcb_window_t>(id)); });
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
