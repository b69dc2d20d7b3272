#include "gui/qt/MenuPresenter.h"

#include "gui/Application.h"
#include "gui/EventDispatch.h"
#include "gui/MenuItem.h"
#include "gui/Runtime.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace gui {
namespace {

constexpr std::string_view kCommandPrefix = "Cmd+";

bool enabledNow(const MenuItem& item) {
    if (!item.AutoEnable || !item.Children().empty()) {
        return true;
    }
    const Application* app = GetAppObject();
    return app && app->HasMenuHandler(item.Name);
}

// Qt's menu bar moves into the desktop's global menu bar only where a registrar of
// such menus is on the session bus. Asking the bus first spares the desktops without
// one (most) a menu bar widget built only to be thrown away, which also loads every
// image plugin Qt has for the style's icons: a few hundred kilobytes for good.
constexpr const char* kRegistrar = "com.canonical.AppMenu.Registrar";
constexpr int kAnswerTimeoutMs = 5000;

} // namespace

QKeySequence MenuPresenter::shortcutFor(const std::string& keyboardShortcut) {
    if (keyboardShortcut.empty()) {
        return {};
    }
    std::string key = keyboardShortcut;
    if (key.starts_with(kCommandPrefix)) {
        key = "Ctrl+" + key.substr(kCommandPrefix.size());
    }
    return QKeySequence(QString::fromStdString(key), QKeySequence::PortableText);
}

MenuPresenter::MenuPresenter(const MenuItem& bar, QWidget& window) : m_window(window) {
    m_popup = std::make_unique<QMenu>();
    for (const auto& top : bar.Children()) {
        if (!top->Visible) {
            continue;
        }
        QMenu* menu = buildMenu(*top, &window);
        m_popup->addMenu(menu);
        m_topMenus.push_back(menu);
    }
    QObject::connect(m_popup.get(), &QMenu::aboutToShow, [this] { updateEnabled(); });
    updateEnabled();
}

void MenuPresenter::offerToGlobalMenuBar(std::function<void()> adopted) {
    if (m_desktopAsked) {
        return;
    }
    m_desktopAsked = true;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question << QString::fromLatin1(kRegistrar);
    m_desktopAnswer = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(question, kAnswerTimeoutMs));
    QObject::connect(m_desktopAnswer.get(), &QDBusPendingCallWatcher::finished,
                     [this, adopted = std::move(adopted)](QDBusPendingCallWatcher* answer) {
                         const QDBusPendingReply<bool> registered = *answer;
                         if (registered.isValid() && registered.value() && adoptGlobalMenuBar() && adopted) {
                             adopted();
                         }
                     });
}

bool MenuPresenter::adoptGlobalMenuBar() {
    auto* global = new QMenuBar(&m_window);
    if (!global->isNativeMenuBar()) {
        delete global;
        return false;
    }
    m_globalBar = global;
    for (QMenu* menu : m_topMenus) {
        m_globalBar->addMenu(menu);
    }
    return true;
}

MenuPresenter::~MenuPresenter() {
    m_desktopAnswer.reset();
    for (QAction* action : m_actions) {
        m_window.removeAction(action);
    }
    m_popup.reset();
    for (QMenu* menu : m_menus) {
        delete menu;
    }
    delete m_globalBar;
}

QMenu* MenuPresenter::buildMenu(const MenuItem& item, QWidget* parent) {
    auto* menu = new QMenu(QString::fromStdString(item.Text), parent);
    // Separators show as the model has them, a trailing one included.
    menu->setSeparatorsCollapsible(false);
    m_menus.push_back(menu);
    QObject::connect(menu, &QMenu::aboutToShow, [this] { updateEnabled(); });
    for (const auto& child : item.Children()) {
        if (!child->Visible) {
            continue;
        }
        if (child->IsSeparator()) {
            QAction* separator = menu->addSeparator();
            m_actions.push_back(separator);
            m_items.push_back(child.get());
            continue;
        }
        if (!child->Children().empty()) {
            menu->addMenu(buildMenu(*child, parent));
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(child->Text));
        action->setShortcut(shortcutFor(child->KeyboardShortcut));
        // Menu shortcuts belong to the application: Ctrl+Q quits from the About
        // panel or the help viewer too.
        action->setShortcutContext(Qt::ApplicationShortcut);
        if (child->role() == MenuItem::Role::Quit) {
            action->setMenuRole(QAction::QuitRole);
        } else if (child->role() == MenuItem::Role::About) {
            action->setMenuRole(QAction::AboutRole);
        } else {
            action->setMenuRole(QAction::NoRole);
        }
        const std::string name = child->Name;
        QObject::connect(action, &QAction::triggered, [name] {
            Dispatch("Action", [&] {
                if (Application* app = GetAppObject()) {
                    app->HandleMenuCommand(name);
                }
            });
        });
        // Shortcuts work only through actions that belong to a shown widget: the
        // window carries them all, whether or not a menu is open.
        m_window.addAction(action);
        m_actions.push_back(action);
        m_items.push_back(child.get());
    }
    return menu;
}

void MenuPresenter::updateEnabled() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_actions[i]->isSeparator()) {
            m_actions[i]->setEnabled(enabledNow(*m_items[i]));
        }
    }
}

void MenuPresenter::popup(const QPoint& globalPosition) {
    updateEnabled();
    m_popup->popup(globalPosition);
}

} // namespace gui
