#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace gui {

// Whether the session bus answers at all. A session bus that accepts connections but
// never answers (its daemon stopped, say) makes every client that connects to it wait
// for the bus library's 25-second timeout, on whatever thread connects: Qt's
// accessibility bridge does so on the GUI thread at the first label, before the first
// window is shown. So the program asks the bus's socket first, with a short limit, and
// when it stays silent, tells every library in the process that there is no session
// bus for this run (DisableSessionBus).
//
// @code
//   const std::string address = gui::SessionBusAddress();        // on the main thread
//   auto answer = std::async([&] { return gui::AskSessionBus(address, 500ms); });
//   ...                                                          // start-up goes on
//   if (answer.get() == gui::BusAnswer::Silent) gui::DisableSessionBus();
// @endcode
enum class BusAnswer {
    Answers, // the bus answered, or closed the connection: it is no hung bus
    Silent,  // it took the connection and said nothing within the limit
    Unknown, // nothing to ask: no bus, nobody listening, or a transport other than a Unix socket
};

// The session bus's address as the bus library finds it: DBUS_SESSION_BUS_ADDRESS, else
// the socket "bus" in XDG_RUNTIME_DIR when there is one; empty when neither.
std::string SessionBusAddress();

// Connects to the first Unix socket of the D-Bus address that takes a connection (the
// entries are tried in order, as the bus library does, up to one of another transport)
// and opens the authentication, which any bus daemon answers at once. Gives up after
// `limit`. Reads nothing of the environment, so it may run on a thread of its own.
BusAnswer AskSessionBus(std::string_view address, std::chrono::milliseconds limit);

// Points DBUS_SESSION_BUS_ADDRESS at a transport that does not exist, so that every
// client of the bus in this process (Qt's, SDL's) fails at once instead of waiting,
// and says so on stderr. Accessibility and the global menu bar are off for the run.
// Call it while no other thread reads the environment.
void DisableSessionBus();

} // namespace gui
