/*
 * Carries out AppKit-style native messages over Qt. QtWindow maps style masks, opacity, frames,
 * background and opaqueness onto a gui::Window's top-level widget, which it fetches through
 * QtAccess on every call, so once the window's Qt side is released each message does nothing.
 * ColorClass and ApplicationClass answer the NSColor and NSApplication class lookups; the latter
 * builds the About panel and help viewer on first request and keeps them behind QPointers.
 * QtNativePlatform owns both classes and hands a new QtWindow to each window that asks.
 */
#include "gui/qt/QtNativePlatform.h"

#include "gui/Application.h"
#include "gui/BundleInfo.h"
#include "gui/FolderItem.h"
#include "gui/Picture.h"
#include "gui/Runtime.h"
#include "gui/Window.h"
#include "gui/qt/HelpViewer.h"
#include "gui/qt/QtAccess.h"
#include "gui/qt/WindowManagerMove.h"
#include "gui/qt/WindowWidget.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace gui {
namespace {

// Edge of the About panel's icon in device-independent pixels; it is multiplied by the screen's
// pixel ratio to get the pixmap's real size.
constexpr int kIconSize = 64;

// Swallows user input while a blocking animation runs its own event loop, so no
// handler runs in the middle of the handler that started the animation. The
// desktop's request to close a window is the user's input too.
class InputBlocker : public QObject {
public:
    // The filter is installed on the whole application for as long as this object lives and
    // removed by the destructor, so an InputBlocker on the stack bounds the block to its scope.
    InputBlocker() { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    // Returning true drops the event before any object sees it; every other event type passes
    // through untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::Close:
            // The close request is also marked ignored, so its sender sees the window refuse to
            // close rather than reading the filtered event as accepted.
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

// One per gui::Window; it stores only a reference to that window and whether it may be resized,
// and looks up the widget anew for each message.
class QtWindow : public NativeWindow {
public:
    explicit QtWindow(gui::Window& window) : m_window(window) {}

    // The flags are rebuilt from Qt::Window on every call, so a bit cleared in the mask drops its
    // hint instead of lingering.
    void setStyleMask(std::int64_t mask) override {
        auto* w = widget();
        if (!w) {
            return;
        }
        // setWindowFlags hides a shown widget, so the visibility is read first and the widget is
        // shown again at the end.
        const bool visible = w->isVisible();
        const auto has = [mask](NSWindowStyle bit) { return (mask & static_cast<std::int64_t>(bit)) != 0; };
        Qt::WindowFlags flags = Qt::Window;
        if (has(NSWindowStyle::Titled)) {
            // CustomizeWindowHint switches off the default title-bar buttons, so only the hints
            // added below appear.
            flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
            if (has(NSWindowStyle::Closable)) {
                flags |= Qt::WindowCloseButtonHint;
            }
            if (has(NSWindowStyle::Resizable)) {
                flags |= Qt::WindowMaximizeButtonHint;
            }
        } else {
            flags |= Qt::FramelessWindowHint;
        }
        // Minimising is allowed whether or not the window is titled.
        if (has(NSWindowStyle::Miniaturizable)) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        w->setWindowFlags(flags);
        m_resizable = has(NSWindowStyle::Resizable);
        applySizeLimits(*w);
        w->closable = has(NSWindowStyle::Closable);
        if (visible) {
            w->show();
        }
    }

    void setAlphaValue(double alpha) override {
        if (auto* w = widget()) {
            // Values outside 0..1 are clamped; 1.5 gives a fully opaque window and -0.2 a fully
            // transparent one.
            w->setWindowOpacity(std::clamp(alpha, 0.0, 1.0));
            // Qt hands the opacity to the X server only with its next request.
            QGuiApplication::sync();
        }
    }

    void miniaturize() override {
        if (auto* w = widget()) {
            w->showMinimized();
        }
    }

    void setFrameDisplayAnimate(const NSRect& frame, bool, bool animate) override {
        auto* w = widget();
        if (!w) {
            return;
        }
        const QRect target = toQtRect(frame);
        // Size limits are lifted first so even a fixed-size window can be animated and set to the
        // new size; applySizeLimits pins it again at the target size afterwards.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Only a shown window animates; a hidden one goes straight to the target.
        if (animate && w->isVisible()) {
            QPropertyAnimation animation(w, "geometry");
            animation.setDuration(QtNativePlatform::kFrameAnimationMs);
            animation.setStartValue(w->geometry());
            animation.setEndValue(target);
            // The local loop makes this call block until the animation finishes, and the blocker
            // keeps input handlers from running in the meantime.
            QEventLoop loop;
            QObject::connect(&animation, &QPropertyAnimation::finished, &loop, &QEventLoop::quit);
            InputBlocker blocker;
            animation.start();
            loop.exec();
        }
        // Set once more after the animation, so the exact target holds whether or not an animation
        // ran.
        w->setGeometry(target);
        // The model's frame follows the widget's, in toolkit pixels; SurfaceWidget measures
        // pointer positions from these Left and Top values.
        m_window.setLeft(target.x());
        m_window.setTop(target.y());
        m_window.setWidth(target.width());
        m_window.setHeight(target.height());
        applySizeLimits(*w);
        if (!onAnyScreen(target)) {
            m_window.Hide();
        }
    }

    void setBackgroundColor(std::optional<NSColor> color) override {
        auto* w = widget();
        // A missing colour leaves the current background untouched.
        if (!w || !color) {
            return;
        }
        // Grey level and alpha are mapped from 0..1 to 0..255 with rounding: white 0.5 gives
        // lround(127.5) = 128.
        const int level = static_cast<int>(std::lround(std::clamp(color->white, 0.0, 1.0) * 255));
        const int alpha = static_cast<int>(std::lround(std::clamp(color->alpha, 0.0, 1.0) * 255));
        const QColor background(level, level, level, alpha);
        // The widget is repainted only when the colour actually changes.
        if (w->nativeBackground != background) {
            w->nativeBackground = background;
            w->update();
        }
    }

    void setOpaque(bool opaque) override {
        auto* w = widget();
        // Returns early when translucency already matches, so repeated calls do not hide and
        // reshow the window through the flag changes below.
        if (!w || w->translucent == !opaque) {
            return;
        }
        w->translucent = !opaque;
        w->setAttribute(Qt::WA_TranslucentBackground, !opaque);
        // A see-through window is an overlay: it floats above the other windows,
        // stays out of the task bar and never takes the focus from them.
        const bool wasVisible = w->isVisible();
        // Each flag change can hide the widget, which is why the visibility was saved above and is
        // restored after the last one.
        w->setWindowFlag(Qt::Tool, !opaque);
        w->setWindowFlag(Qt::WindowStaysOnTopHint, !opaque);
        // A window manager that cannot keep it above (weston's XWayland) also places
        // it at a spot of its own: there the overlay bypasses the window manager, so
        // it shows exactly where the program puts it, and Show raises it.
        w->setWindowFlag(Qt::X11BypassWindowManagerHint, !opaque && !windowManagerKeepsAbove());
        // Refusing the focus both when shown and afterwards keeps keyboard input with the window
        // beneath the overlay.
        w->setWindowFlag(Qt::WindowDoesNotAcceptFocus, !opaque);
        w->setAttribute(Qt::WA_ShowWithoutActivating, !opaque);
        if (wasVisible) {
            w->show();
        }
        w->updateShape();
    }

    void invalidateShadow() override {}

private:
    // Null once the window's Qt side is released, which is why every message checks it first.
    WindowWidget* widget() const { return QtAccess::widget(m_window); }

    // A window that may not be resized is pinned at its current size; callers lift the limits
    // before they resize it and call this again afterwards.
    void applySizeLimits(QWidget& w) const {
        if (m_resizable) {
            w.setMinimumSize(0, 0);
            w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            w.setFixedSize(w.size());
        }
    }

    // AppKit measures from the bottom-left corner of the primary screen, y upward.
    static QRect toQtRect(const NSRect& frame) {
        // Worked example: primary screen 0,0 1920×1080 and a frame at y 50 with height 200 give
        // top = 1080 − 250 = 830. Without a primary screen the empty rectangle puts the origin at
        // 0,0 with height 0. Width and height are at least 1, so a zero-sized frame becomes 1×1.
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QRect screen = primary ? primary->geometry() : QRect();
        const double top = screen.top() + screen.height() - (frame.y + frame.height);
        return QRect(static_cast<int>(std::lround(screen.left() + frame.x)),
                     static_cast<int>(std::lround(top)),
                     static_cast<int>(std::lround(std::max(frame.width, 1.0))),
                     static_cast<int>(std::lround(std::max(frame.height, 1.0))));
    }

    // Touching any screen at all counts; the result is false only for a rectangle outside every
    // screen, and always false when there are no screens.
    static bool onAnyScreen(const QRect& rect) {
        const auto screens = QGuiApplication::screens();
        return std::any_of(screens.begin(), screens.end(),
                           [&](const QScreen* s) { return s->geometry().intersects(rect); });
    }

    gui::Window& m_window;
    bool m_resizable = true;
};

// Empty when there is no application object, which leaves the About panel without a version line.
std::string versionText() {
    const Application* app = GetAppObject();
    return app ? app->VersionString() : std::string();
}

} // namespace

// Colours are only calibrated white plus alpha, stored unclamped; setBackgroundColor clamps them
// when it applies one.
class QtNativePlatform::ColorClass : public NativeClass {
public:
    ColorClass() : NativeClass("NSColor") {}
    std::optional<NSColor> colorWithCalibratedWhite(double white, double alpha) override {
        return NSColor{white, alpha};
    }
};

// Serves as both the NSApplication class and its single shared instance, since sharedApplication
// returns this object.
class QtNativePlatform::ApplicationClass : public NativeClass, public NSApplication {
public:
    ApplicationClass() : NativeClass("NSApplication") {}
    // Deletes any panel still open, so neither one outlives the platform.
    ~ApplicationClass() override { close(); }

    NSApplication* sharedApplication() override { return this; }

    void orderFrontStandardAboutPanel() override {
        // Built once and reused while it lives; WA_DeleteOnClose deletes it on closing, the
        // QPointer turns null, and the next request builds it afresh.
        if (!m_about) {
            m_about = new QMessageBox();
            m_about->setAttribute(Qt::WA_DeleteOnClose);
            m_about->setWindowModality(Qt::NonModal);
            m_about->setWindowTitle(QString::fromLatin1(BundleInfo::Name));
            m_about->setText(QStringLiteral("<b>%1</b>").arg(QString::fromLatin1(BundleInfo::Name)));
            const std::string version = versionText();
            if (!version.empty()) {
                m_about->setInformativeText(
                    QStringLiteral("Version %1").arg(QString::fromStdString(version)));
            }
            // Loaded, checked and reported as the catalogue's pictures are.
            // On a HiDPI screen the icon is shrunk from the twice-size picture to the screen's pixels.
            const double ratio = m_about->devicePixelRatioF();
            // If the picture cannot be opened, the panel shows no icon.
            if (const auto icon = Picture::OpenFromApp(BundleInfo::Icon, ratio)) {
                // Scaled to device pixels and tagged with the ratio so it shows at 64 logical
                // pixels: a ratio of 2 gives a 128×128 pixmap, and 1.5 gives 96×96.
                const int pixels = qRound(kIconSize * ratio);
                QPixmap pixmap = QPixmap::fromImage(icon->image())
                                     .scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                pixmap.setDevicePixelRatio(ratio);
                m_about->setIconPixmap(pixmap);
            }
            m_about->setStandardButtons(QMessageBox::Ok);
        }
        bringToFront(m_about);
    }

    void showHelp() override {
        // Built once; if the resources folder, the help folder or the index is missing, the viewer
        // opens with no book rather than failing.
        if (!m_help) {
            m_help = new HelpViewer();
            const auto folder = GetApplicationBundleResources();
            const auto book = folder ? folder->Child(BundleInfo::HelpFolder) : nullptr;
            const auto index = book ? book->Child(BundleInfo::HelpIndex) : nullptr;
            if (index) {
                m_help->openBook(index->NativePath());
            }
        }
        bringToFront(m_help);
    }

    QWidget* about() const { return m_about; }
    QWidget* help() const { return m_help; }

    // A panel that is already gone leaves a null pointer, and deleting null does nothing, so this
    // may run from closeAuxiliaryWindows and again in the destructor.
    void close() {
        delete m_about.data();
        delete m_help.data();
    }

private:
    // Shows the panel, raises it above the other windows and activates it, so a panel already open
    // but buried comes forward and takes the focus.
    static void bringToFront(QWidget* w) {
        w->show();
        w->raise();
        w->activateWindow();
    }

    QPointer<QMessageBox> m_about;
    QPointer<HelpViewer> m_help;
};

QtNativePlatform::QtNativePlatform()
    : m_color(std::make_unique<ColorClass>()), m_application(std::make_unique<ApplicationClass>()) {}

QtNativePlatform::~QtNativePlatform() = default;

// The QtWindow holds a reference to the window, so the window must outlive it.
std::unique_ptr<NativeWindow> QtNativePlatform::createWindow(gui::Window& window) {
    return std::make_unique<QtWindow>(window);
}

// Any other class name returns null.
NativeClass* QtNativePlatform::classNamed(std::string_view name) {
    if (name == "NSColor") {
        return m_color.get();
    }
    if (name == "NSApplication") {
        return m_application.get();
    }
    return nullptr;
}

void QtNativePlatform::closeAuxiliaryWindows() {
    m_application->close();
}

} // namespace gui
