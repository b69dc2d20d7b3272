#pragma once

#include <QKeySequence>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDBusPendingCallWatcher;
class QMenu;
class QMenuBar;
class QWidget;

namespace gui {

class MenuItem;

// Shows a menu bar model through Qt on one window. Where the desktop has a global
// menu bar, the menus go there; otherwise they open on a secondary press anywhere in
// the window (a parentless QMenuBar would become a stray window on X11,
// and an in-window one would cover the window's picture). Either way every
// shortcut is active while the window is.
class MenuPresenter {
public:
    MenuPresenter(const MenuItem& bar, QWidget& window);
    ~MenuPresenter();

    // Asks the desktop, once, whether it has a global menu bar, and returns at once. When
    // the answer comes and is yes, the menus move there and `adopted` is called; a
    // desktop that does not answer within a few seconds has none.
    void offerToGlobalMenuBar(std::function<void()> adopted);
    void popup(const QPoint& globalPosition);
    // Enables exactly the items that have something to act on now.
    void refresh() { updateEnabled(); }

    // Every item's action, in menu order; separators included.
    const std::vector<QAction*>& actions() const { return m_actions; }

    // "Cmd+Q" → Ctrl+Q. "Cmd+?" is Ctrl+? (on most layouts Ctrl+Shift+/).
    static QKeySequence shortcutFor(const std::string& keyboardShortcut);

private:
    bool adoptGlobalMenuBar();
    QMenu* buildMenu(const MenuItem& menu, QWidget* parent);
    void updateEnabled();

    QWidget& m_window;
    QMenuBar* m_globalBar = nullptr;
    bool m_desktopAsked = false;
    std::unique_ptr<QDBusPendingCallWatcher> m_desktopAnswer;
    std::unique_ptr<QMenu> m_popup;
    std::vector<QMenu*> m_menus;
    std::vector<QMenu*> m_topMenus;
    std::vector<QAction*> m_actions;
    std::vector<const MenuItem*> m_items;
};

} // namespace gui
