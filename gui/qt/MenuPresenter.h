#pragma once

#include <QKeySequence>
#include <QPoint>

#include <memory>
#include <string>
#include <vector>

class QAction;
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

    // Puts the menus in the desktop's global menu bar, if it has one; answers whether
    // they are there. Asking the desktop waits on its session bus, so the window asks
    // once it is on the screen rather than while it is being built.
    bool adoptGlobalMenuBar();
    bool hasGlobalMenuBar() const { return m_globalBar != nullptr; }
    void popup(const QPoint& globalPosition);
    // Enables exactly the items that have something to act on now.
    void refresh() { updateEnabled(); }

    // Every item's action, in menu order; separators included.
    const std::vector<QAction*>& actions() const { return m_actions; }

    // "Cmd+Q" → Ctrl+Q. "Cmd+?" is Ctrl+? (on most layouts Ctrl+Shift+/).
    static QKeySequence shortcutFor(const std::string& keyboardShortcut);

private:
    QMenu* buildMenu(const MenuItem& menu, QWidget* parent);
    void updateEnabled();

    QWidget& m_window;
    QMenuBar* m_globalBar = nullptr;
    bool m_desktopAsked = false;
    std::unique_ptr<QMenu> m_popup;
    std::vector<QMenu*> m_menus;
    std::vector<QMenu*> m_topMenus;
    std::vector<QAction*> m_actions;
    std::vector<const MenuItem*> m_items;
};

} // namespace gui
