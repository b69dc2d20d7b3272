#include "gui/SessionBus.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using gui::BusAnswer;

constexpr auto kLimit = 300ms;

// A Unix socket that takes connections into its queue; it answers them only when asked
// to, as a bus daemon does, and otherwise stays silent, as a stopped one does.
class Listener {
public:
    Listener(std::string name, bool abstract) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        name.copy(address.sun_path + offset, name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), length), 0) << name;
        EXPECT_EQ(::listen(m_fd, 4), 0);
    }
    ~Listener() {
        if (m_answerer.joinable()) {
            m_answerer.join();
        }
        ::close(m_fd);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Answers the next connection's first words with the mechanisms a bus offers.
    void answerOnce() {
        m_answerer = std::thread([fd = m_fd] {
            const int client = ::accept(fd, nullptr, nullptr);
            char greeting[16];
            if (client >= 0 && ::read(client, greeting, sizeof greeting) > 0) {
                static constexpr char kReply[] = "REJECTED EXTERNAL\r\n";
                EXPECT_GT(::write(client, kReply, sizeof kReply - 1), 0);
            }
            ::close(client);
        });
    }

private:
    int m_fd;
    std::thread m_answerer;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-bus.XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

BusAnswer timedAsk(const std::string& address, std::chrono::milliseconds& took) {
    const auto start = std::chrono::steady_clock::now();
    const BusAnswer answer = gui::AskSessionBus(address, kLimit);
    took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return answer;
}

TEST(SessionBus, ASocketThatNeverAnswersIsSilentAfterTheLimitAndNoLonger) {
    TempFolder dir;
    const std::string abstractName = "quorvel-test-" + std::to_string(::getpid());
    Listener byPath(dir / "bus", false);
    Listener byName(abstractName, true);
    for (const std::string& address : {"unix:path=" + dir / "bus", "unix:abstract=" + abstractName}) {
        std::chrono::milliseconds took{};
        EXPECT_EQ(timedAsk(address, took), BusAnswer::Silent) << address;
        // Not before the limit (give or take the clock's rounding), and not for long after.
        EXPECT_GE(took, kLimit - 5ms) << address;
        EXPECT_LT(took, kLimit + 2s) << address;
    }
}

TEST(SessionBus, ABusThatAnswersIsToldFromASilentOne) {
    TempFolder dir;
    Listener bus(dir / "bus", false);
    bus.answerOnce();
    std::chrono::milliseconds took{};
    EXPECT_EQ(timedAsk("unix:path=" + dir / "bus", took), BusAnswer::Answers);
}

// Which entry of an address is asked: Unix sockets in order, past those nobody listens
// on, up to an entry of another transport, which the bus library would use first.
TEST(SessionBus, TheEntriesOfAnAddressAreTriedInOrderAsTheBusLibraryDoes) {
    TempFolder dir;
    Listener silent(dir / "silent bus", false);
    const std::string silentPath = "unix:path=" + dir / "silent%20bus";
    const std::string nobody = "unix:path=" + dir / "nobody";
    struct Case {
        std::string address;
        BusAnswer answer;
    };
    const Case cases[] = {
        {silentPath, BusAnswer::Silent},
        {nobody + ";" + silentPath, BusAnswer::Silent},
        {"unix:tmpdir=/tmp;" + silentPath + ",guid=0123", BusAnswer::Silent},
        {";" + silentPath + ";", BusAnswer::Silent},
        {nobody, BusAnswer::Unknown},
        {"", BusAnswer::Unknown},
        {"tcp:host=127.0.0.1,port=1;" + silentPath, BusAnswer::Unknown},
        {"disabled:", BusAnswer::Unknown},
        {"unix:path=" + dir / "silent%2", BusAnswer::Unknown},
        {"unix:path=" + dir / "silent%zzbus", BusAnswer::Unknown},
        {"unix:path=" + std::string(200, 'x'), BusAnswer::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gui::AskSessionBus(c.address, 50ms), c.answer) << c.address;
    }
}

class Environment {
public:
    explicit Environment(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name)) {
            m_saved = value;
        }
    }
    ~Environment() { m_saved ? ::setenv(m_name, m_saved->c_str(), 1) : ::unsetenv(m_name); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

// Without an address the bus library uses the runtime folder's "bus" socket, and so is
// it asked: written as an address, with its unusual bytes escaped.
TEST(SessionBus, WithoutAnAddressTheRuntimeFoldersSocketIsAsked) {
    const Environment address("DBUS_SESSION_BUS_ADDRESS");
    const Environment runtime("XDG_RUNTIME_DIR");
    TempFolder dir;
    std::filesystem::create_directory(dir / "run time");
    ::setenv("XDG_RUNTIME_DIR", (dir / "run time").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(gui::SessionBusAddress(), "");
    Listener silent(dir / "run time/bus", false);
    EXPECT_EQ(gui::SessionBusAddress(), "unix:path=" + dir / "run%20time/bus");
    EXPECT_EQ(gui::AskSessionBus(gui::SessionBusAddress(), 50ms), BusAnswer::Silent);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere", 1);
    EXPECT_EQ(gui::SessionBusAddress(), "unix:path=/elsewhere");
}

} // namespace
