/*
 * Probes the session bus so start-up can tell a hung bus from a working or absent one.
 * SessionBusAddress builds the address the way the bus library does. AskSessionBus walks that
 * address's semicolon-separated entries, connects a non-blocking Unix socket to the first usable
 * one, sends a bare AUTH and waits up to the limit for any reply. DisableSessionBus then
 * overwrites the environment variable so later clients fail at once. Only SessionBusAddress and
 * DisableSessionBus touch the environment.
 */
#include "gui/SessionBus.h"

#include "gui/BundleInfo.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace gui {
namespace {

// Gives the value of one hexadecimal digit in either case, or -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A value of a D-Bus address, whose bytes outside a few safe ones are written %XX.
std::optional<std::string> unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        // A '%' needs two characters after it; "%2f" gives '/', while a trailing "%2" or a non-hex
        // "%zz" makes the whole value invalid.
        const int high = i + 2 < value.size() ? hexDigit(value[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(value[i + 2]) : -1;
        if (low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The value of `key` in an entry's "key=value,key=value" list.
std::optional<std::string> valueOf(std::string_view pairs, std::string_view key) {
    // For "path=/tmp/b,guid=ab" and key "guid", the first pair fails the key test, the view moves
    // past the comma, and "ab" is returned unescaped.
    while (!pairs.empty()) {
        const std::size_t comma = pairs.find(',');
        const std::string_view pair = pairs.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == key) {
            return unescaped(pair.substr(equals + 1));
        }
        pairs = comma == std::string_view::npos ? std::string_view() : pairs.substr(comma + 1);
    }
    return std::nullopt;
}

class Socket {
public:
    // Non-blocking, so a bus with a full backlog makes connect fail with EAGAIN at once instead of
    // blocking this thread.
    Socket() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

enum class Connect { Done, Busy, Failed };

Connect connectTo(const Socket& socket, const std::string& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // an abstract name begins with a NUL byte
    // The name must leave at least one spare byte in sun_path; a longer name counts as a failed
    // entry, and the next entry is tried.
    if (socket.fd() < 0 || name.size() + offset >= sizeof address.sun_path) {
        return Connect::Failed;
    }
    name.copy(address.sun_path + offset, name.size());
    // A filesystem path's length counts its terminating NUL; an abstract name's length counts the
    // leading NUL and no terminator.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() + (abstract ? 0 : 1));
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return Connect::Done;
    }
    // A full backlog: the bus is not taking connections off it.
    return errno == EAGAIN || errno == EINPROGRESS ? Connect::Busy : Connect::Failed;
}

// "AUTH" without a mechanism, after the byte that carries the client's credentials: a
// bus answers with the mechanisms it offers. Nothing further is said; closing the
// connection then is an ordinary failed authentication to the bus.
constexpr std::string_view kGreeting{"\0AUTH\r\n", 7};

BusAnswer ask(const Socket& socket, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    if (::send(socket.fd(), kGreeting.data(), kGreeting.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(kGreeting.size())) {
        return BusAnswer::Answers; // closed on us: a client fails at once too
    }
    for (;;) {
        // The remaining time is recomputed on each pass, so a poll interrupted by a signal (EINTR)
        // resumes with only what is left of the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return BusAnswer::Silent;
        }
        pollfd watch{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
        // Any readiness counts, a hang-up included, since a closed connection also shows the bus
        // is not hung.
        if (ready > 0) {
            return BusAnswer::Answers;
        }
        if (ready < 0 && errno != EINTR) {
            return BusAnswer::Unknown;
        }
    }
}

} // namespace

std::string SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        return {};
    }
    const std::string bus = std::string(runtime) + "/bus";
    struct stat status {};
    // The socket file must exist and be a socket; a missing or ordinary file gives an empty
    // address.
    if (::stat(bus.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
        return {};
    }
    std::string escaped;
    for (const char c : bus) {
        if (std::isalnum(static_cast<unsigned char>(c)) ||
            std::string_view("-_/.\\").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", static_cast<unsigned char>(c));
            escaped += hex;
        }
    }
    return "unix:path=" + escaped;
}

BusAnswer AskSessionBus(std::string_view address, std::chrono::milliseconds limit) {
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
        if (entry.empty()) {
            continue;
        }
        // An entry of another transport stops the walk with Unknown, because later Unix entries
        // would never be reached by the bus library either.
        if (!entry.starts_with("unix:")) {
            return BusAnswer::Unknown; // the bus library goes there before any later entry
        }
        const std::string_view pairs = entry.substr(5);
        const auto path = valueOf(pairs, "path");
        const auto abstract = valueOf(pairs, "abstract");
        if (!path && !abstract) {
            continue;
        }
        Socket socket;
        // A path is preferred when an entry has both keys. Only Failed falls through to the next
        // entry; Busy already means the bus is unresponsive.
        switch (connectTo(socket, path ? *path : *abstract, !path)) {
        case Connect::Done:
            return ask(socket, limit);
        case Connect::Busy:
            return BusAnswer::Silent;
        case Connect::Failed:
            break;
        }
    }
    return BusAnswer::Unknown;
}

void DisableSessionBus() {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    std::fprintf(stderr,
                 "%s: the session bus does not answer; accessibility and the global menu bar are off for "
                 "this run\n",
                 BundleInfo::ExecutableName);
    std::fflush(stderr);
}

} // namespace gui
