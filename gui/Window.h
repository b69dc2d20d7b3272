#pragma once

#include "gui/Color.h"
#include "gui/ControlOwner.h"
#include "gui/Graphics.h"
#include "gui/KeyPress.h"
#include "gui/MouseCursor.h"
#include "gui/NativeWindow.h"
#include "gui/Picture.h"
#include "gui/Ref.h"
#include "gui/Surface.h"
#include "gui/TabStop.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class QWidget;

namespace gui {

class MenuBar;
class MenuPresenter;
class QtAccess;
class WindowWidget;

// A top-level window. A subclass supplies the construction steps and its own
// event handlers; Constructor() runs them:
//
// @code
//   class MW : public gui::Window {
//       void Layout() override;          // backdrop, menu bar, designer settings
//       void CreateControls() override;  // controls in order, handlers attached
//       void Event_Open() override;
//   };
//   MW& MW::instance() {
//       if (MW* existing = gui::GetImplicitWindow<MW>()) return *existing;
//       auto* w = new MW;                // windows live until the process ends
//       w->Constructor();
//       return *w;
//   }
// @endcode
//
// Mouse events reach the window only for presses on its background, never for a
// press on a control. Coordinates are measured from the window's top-left corner,
// using the window's last known place, so a drag that moves the window is steady.
// A secondary press on the background opens the menus when the desktop has no
// global menu bar, and raises nothing.
class Window : public ControlOwner, public Surface {
public:
    Window();
    ~Window() override;

    // Layout, CreateControls, every control's Open in creation order (controls of
    // containers included), the window's Open, then Show if Visible.
    void Constructor();
    bool IsConstructed() const { return m_constructed; }

    // Position of the window's content on the screen, y downward. A set moves the
    // window at once and the next get returns the value set.
    std::int64_t Left() const { return m_left; }
    std::int64_t Top() const { return m_top; }
    void setLeft(std::int64_t left);
    void setTop(std::int64_t top);
    std::int64_t Width() const { return m_width; }
    std::int64_t Height() const { return m_height; }
    void setWidth(std::int64_t width);
    void setHeight(std::int64_t height);

    // The picture drawn as the whole background; nil draws none.
    const Ref<Picture>& Backdrop() const override { return m_backdrop; }
    void setBackdrop(Ref<Picture> picture);
    const Color& BackColor() const { return m_backColor; }
    void setBackColor(const Color& color);
    bool HasBackColor() const { return m_hasBackColor; }
    void setHasBackColor(bool has);

    // The menus of this window; their commands go to the application object.
    void setMenuBar(Ref<gui::MenuBar> bar);
    const Ref<gui::MenuBar>& MenuBar() const { return m_menuBar; }

    // Inside a subclass, MouseCursor alone names this getter: write the type as
    // gui::MouseCursor, e.g. setMouseCursor(gui::MouseCursor::FingerPointer).
    const gui::MouseCursor& MouseCursor() const { return m_cursor; }
    void setMouseCursor(const gui::MouseCursor& cursor);

    const std::string& Title() const { return m_title; }
    void setTitle(std::string title);
    // 4 is a plain box without a title bar; any other value a titled window.
    std::int64_t Frame() const { return m_frame; }
    void setFrame(std::int64_t frame);

    // Shown at the end of construction when true; after it, shows or hides at once.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    void Show();
    void Hide();
    void Minimize();
    // Hands the drag of the press on the background being followed to the window
    // manager, which moves the window with the pointer from here until the button is
    // released; Left and Top follow its moves. No MouseDrag nor MouseUp of that press
    // comes after it. False where the window manager cannot (it does not announce
    // _NET_WM_MOVERESIZE, or the platform is not X11) and outside a press: the press
    // goes on as before, and the caller moves the window itself.
    bool StartSystemMove();

    // The native window, to which the AppKit-style messages are sent.
    NativeWindow& Handle();

    // Device pixels per pixel of the screen the window is on (or, before it is shown,
    // will be on): 2 on a screen at 200 %.
    double PixelRatio() const;

    // Designer data without an effect of its own in this library.
    std::int64_t MinWidth = 64;
    std::int64_t MinHeight = 64;
    std::int64_t MaxWidth = 32000;
    std::int64_t MaxHeight = 32000;
    bool CloseButton = true;
    bool Resizeable = true;
    bool MaximizeButton = true;
    bool MinimizeButton = true;
    bool FullScreenButton = false;
    bool Composite = false;
    std::int64_t MacProcID = 0;
    bool FullScreen = false;
    bool LiveResize = true;
    // 0 leaves the window where Left and Top put it; any other value centres it on
    // the primary screen when it is built, unless Left or Top was set.
    std::int64_t Placement = 0;
    bool MenuBarVisible = true;

    gui::Window& ownerWindow() override { return *this; }

    // The window's own events. MouseDown answering true receives the press's
    // MouseDrag and MouseUp; false lets the press go.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    void Event_MouseDrag(std::int64_t x, std::int64_t y) override;
    void Event_MouseUp(std::int64_t x, std::int64_t y) override;
    void Event_Paint(gui::Graphics& g, const std::vector<Rect>& areas) override;
    // A key typed in the window that no focused control took; true when handled.
    virtual bool Event_KeyDown(const KeyPress& /*key*/) { return false; }

    // The order in which Tab moves the keyboard focus through the window's focusable
    // parts (see RectControl::setFocusable); Shift+Tab goes the other way.
    void setTabOrder(const std::vector<TabStop>& stops);

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}

private:
    friend class QtAccess;
    friend class WindowWidget;

    QWidget* hostWidget() override;
    // The place last set, re-read from Qt at each press on the background and when
    // the desktop moves the window between presses.
    void syncPositionFromQt();
    // Releases every Qt object of the window; used when the toolkit shuts down.
    void releaseNative();
    void placeWidget();
    void resizeWidget();
    void placeOnScreen();
    void offerMenusToDesktop();

    WindowWidget* m_widget = nullptr;
    std::unique_ptr<NativeWindow> m_handle;
    std::unique_ptr<MenuPresenter> m_menus;
    Ref<gui::MenuBar> m_menuBar;
    Ref<Picture> m_backdrop;
    Color m_backColor{255, 255, 255, 0};
    bool m_hasBackColor = false;
    gui::MouseCursor m_cursor = gui::MouseCursor::StandardPointer;
    std::string m_title;
    std::int64_t m_frame = 0;
    std::int64_t m_left = 0;
    std::int64_t m_top = 0;
    std::int64_t m_width = 300;
    std::int64_t m_height = 300;
    bool m_visible = true;
    bool m_positionSet = false;
    bool m_constructed = false;
};

// Every window that exists, in order of creation.
const std::vector<Window*>& AllWindows();

// The existing window of exactly class T, also while it is being built and while
// it is hidden; null when there is none.
template <class T> T* GetImplicitWindow() {
    for (Window* window : AllWindows()) {
        if (typeid(*window) == typeid(T)) {
            return static_cast<T*>(window);
        }
    }
    return nullptr;
}

} // namespace gui
