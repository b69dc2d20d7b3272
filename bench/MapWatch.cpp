// Prints, for every window the X server maps on the root window (a top-level window,
// or the frame a window manager puts around one), "MICROSECONDS WINDOW" with the wall
// clock's time in microseconds since the epoch, one line each, as it happens.
// bench/startup.sh reads it for the exact moment a program's window appeared; polling
// with xdotool finds it only some milliseconds later.
//
// @code
//   build-bench/bin/map_watch > maps.txt &    # until it is ended
// @endcode

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watch: cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            std::printf("%lld %u\n", static_cast<long long>(now.count()),
                        reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
        }
    }
    xcb_disconnect(connection);
    return 0;
}
