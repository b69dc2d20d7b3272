// The registrar of global menus that a desktop with a global menu bar runs on its
// session bus: it owns the registrar's name and prints each window that registers its
// menus, "RegisterWindow <window id> <menu object path>" a line, once it has printed
// "ready". With no session bus, or the name taken, it ends with 1.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

constexpr const char* kName = "com.canonical.AppMenu.Registrar";

class Registrar : public QDBusVirtualObject {
public:
    QString introspect(const QString& /*path*/) const override {
        return QStringLiteral(R"(<interface name="com.canonical.AppMenu.Registrar">
  <method name="RegisterWindow"><arg name="windowId" type="u" direction="in"/><arg name="menuObjectPath" type="o" direction="in"/></method>
  <method name="UnregisterWindow"><arg name="windowId" type="u" direction="in"/></method>
</interface>
)");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> args = message.arguments();
        if (message.member() == QLatin1String("RegisterWindow") && args.size() == 2) {
            std::printf("RegisterWindow %u %s\n", args[0].toUInt(),
                        qPrintable(args[1].value<QDBusObjectPath>().path()));
        } else {
            std::printf("%s\n", qPrintable(message.member()));
        }
        std::fflush(stdout);
        connection.send(message.createReply());
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Registrar registrar;
    if (!bus.isConnected() ||
        !bus.registerVirtualObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar) ||
        !bus.registerService(QLatin1String(kName))) {
        std::fprintf(stderr, "menu_registrar: cannot own %s on the session bus\n", kName);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
