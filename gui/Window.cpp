#include "gui/Window.h"

#include "gui/EventDispatch.h"
#include "gui/MenuBar.h"
#include "gui/NativePlatform.h"
#include "gui/qt/MenuPresenter.h"
#include "gui/qt/WindowWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>

namespace gui {
namespace {

std::vector<Window*>& registry() {
    static std::vector<Window*> windows;
    return windows;
}

constexpr std::int64_t kPlainBoxFrame = 4;
constexpr std::int64_t kDefaultPlacement = 0;

} // namespace

const std::vector<Window*>& AllWindows() {
    return registry();
}

Window::Window() : m_widget(new WindowWidget(*this)) {
    m_widget->resize(static_cast<int>(m_width), static_cast<int>(m_height));
    registry().push_back(this);
}

Window::~Window() {
    auto& windows = registry();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    releaseNative();
}

void Window::releaseNative() {
    releaseControls();
    m_menus.reset();
    m_handle.reset();
    delete m_widget;
    m_widget = nullptr;
}

QWidget* Window::hostWidget() {
    return m_widget;
}

void Window::Constructor() {
    Layout();
    CreateControls();
    openControls();
    Dispatch("Open", [this] { Event_Open(); });
    m_constructed = true;
    placeOnScreen();
    if (m_visible) {
        Show();
    }
}

void Window::placeOnScreen() {
    if (m_positionSet || Placement == kDefaultPlacement || !m_widget) {
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // Centred where the window fits; on a smaller screen its top-left corner stays
    // inside the available area, so the buttons at the top left can be reached.
    m_left = area.x() + std::max<std::int64_t>(0, (area.width() - m_width) / 2);
    m_top = area.y() + std::max<std::int64_t>(0, (area.height() - m_height) / 2);
    placeWidget();
}

void Window::setLeft(std::int64_t left) {
    m_left = left;
    m_positionSet = true;
    placeWidget();
}

void Window::setTop(std::int64_t top) {
    m_top = top;
    m_positionSet = true;
    placeWidget();
}

void Window::placeWidget() {
    // Left and Top place the window's content, as mouse positions are measured from
    // it; a frame, where there is one, lies outside.
    if (m_widget) {
        QRect geometry = m_widget->geometry();
        geometry.moveTopLeft(QPoint(static_cast<int>(m_left), static_cast<int>(m_top)));
        m_widget->setGeometry(geometry);
    }
}

void Window::setWidth(std::int64_t width) {
    m_width = std::max<std::int64_t>(width, 1);
    resizeWidget();
}

void Window::setHeight(std::int64_t height) {
    m_height = std::max<std::int64_t>(height, 1);
    resizeWidget();
}

void Window::resizeWidget() {
    if (!m_widget) {
        return;
    }
    const QSize size(static_cast<int>(m_width), static_cast<int>(m_height));
    // A window the desktop may not resize still takes the sizes the program sets.
    if (m_widget->minimumSize() == m_widget->maximumSize()) {
        m_widget->setFixedSize(size);
    } else {
        m_widget->resize(size);
    }
}

void Window::syncPositionFromQt() {
    if (m_widget) {
        m_left = m_widget->geometry().x();
        m_top = m_widget->geometry().y();
    }
}

void Window::setBackdrop(Ref<Picture> picture) {
    m_backdrop = std::move(picture);
    if (!m_widget) {
        return;
    }
    if (m_widget->translucent) {
        m_widget->updateShape();
        // A see-through window with nothing to show stays off the screen, so that it
        // shows nothing with or without a compositor.
        if (m_constructed && m_visible) {
            if (!m_backdrop) {
                m_widget->hide();
            } else if (!m_widget->isVisible()) {
                m_widget->show();
                m_widget->raise();
            }
        }
    }
    m_widget->update();
}

void Window::setBackColor(const Color& color) {
    m_backColor = color;
    if (m_widget) {
        m_widget->update();
    }
}

void Window::setHasBackColor(bool has) {
    m_hasBackColor = has;
    if (m_widget) {
        m_widget->update();
    }
}

void Window::setMenuBar(Ref<gui::MenuBar> bar) {
    m_menuBar = std::move(bar);
    m_menus.reset();
    if (m_widget) {
        m_widget->contextMenu = nullptr;
    }
    if (m_menuBar && m_widget) {
        m_menus = std::make_unique<MenuPresenter>(*m_menuBar, *m_widget);
        // The menus open on a secondary press until the desktop turns out to have a
        // global menu bar for them.
        MenuPresenter* menus = m_menus.get();
        m_widget->contextMenu = [menus](const QPoint& at) { menus->popup(at); };
        if (m_widget->isVisible()) {
            offerMenusToDesktop();
        }
    }
}

// Asked once the window has first been painted, so that connecting to the session bus
// holds back neither the window's appearing nor its first picture; the answer comes
// when it comes. Until then, and for good on a desktop without a global menu bar, the
// menus open on a secondary press, and their shortcuts work all along.
void Window::offerMenusToDesktop() {
    m_widget->afterNextPaint = [this] {
        if (m_menus) {
            m_menus->offerToGlobalMenuBar([this] { m_widget->contextMenu = nullptr; });
        }
    };
}

void Window::setMouseCursor(const gui::MouseCursor& cursor) {
    m_cursor = cursor;
    if (m_widget) {
        m_widget->setCursor(cursor.toQCursor());
    }
}

void Window::setTitle(std::string title) {
    m_title = std::move(title);
    if (m_widget) {
        m_widget->setWindowTitle(QString::fromStdString(m_title));
    }
}

void Window::setFrame(std::int64_t frame) {
    m_frame = frame;
    if (!m_widget) {
        return;
    }
    const bool wasVisible = m_widget->isVisible();
    m_widget->setWindowFlag(Qt::FramelessWindowHint, frame == kPlainBoxFrame);
    if (wasVisible) {
        m_widget->show();
    }
}

void Window::setVisible(bool visible) {
    m_visible = visible;
    if (m_constructed) {
        visible ? Show() : Hide();
    }
}

void Window::Show() {
    m_visible = true;
    if (!m_widget) {
        return;
    }
    if (m_menus) {
        m_menus->refresh();
    }
    placeWidget();
    // On this desktop the menu shortcuts work in the window that carries the menus,
    // so a window without menus (the puff of smoke) does not take the focus from it.
    m_widget->setAttribute(Qt::WA_ShowWithoutActivating, !m_menuBar);
    if (m_widget->translucent) {
        m_widget->updateShape();
        if (!m_backdrop) {
            m_widget->hide();
            return;
        }
    }
    const bool appearing = !m_widget->isVisible();
    m_widget->show();
    m_widget->raise();
    if (appearing && m_menus) {
        offerMenusToDesktop();
    }
}

void Window::Hide() {
    m_visible = false;
    if (m_widget) {
        m_widget->hide();
    }
}

void Window::Minimize() {
    if (m_widget) {
        m_widget->showMinimized();
    }
}

double Window::PixelRatio() const {
    return m_widget ? m_widget->devicePixelRatioF() : 1.0;
}

NativeWindow& Window::Handle() {
    if (!m_handle) {
        m_handle = CurrentNativePlatform().createWindow(*this);
    }
    return *m_handle;
}

bool Window::StartSystemMove() {
    return m_widget && m_widget->startSystemMove();
}

bool Window::Event_MouseDown(std::int64_t, std::int64_t) {
    return false;
}

void Window::Event_MouseDrag(std::int64_t, std::int64_t) {}

void Window::Event_MouseUp(std::int64_t, std::int64_t) {}

void Window::Event_Paint(gui::Graphics&, const std::vector<Rect>&) {}

} // namespace gui
