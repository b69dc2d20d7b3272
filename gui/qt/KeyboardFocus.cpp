/*
 * Routes key presses from registered widgets and windows to their handlers, and tracks whether the
 * keyboard is in use. Any key other than a modifier turns that state on, and a pointer press or a
 * real pointer motion turns it off. While the keyboard is in use, PointerWatch filters the whole
 * application's events. Each change of state calls the onInUseChanged listeners and updates the
 * FocusMark of every registered window, which follows the window's focused widget when that widget
 * was added as marked. Widgets and windows share one entry map keyed by object, and entries are
 * removed when their objects are destroyed.
 */
#include "gui/qt/KeyboardFocus.h"

#include "gui/EventDispatch.h"
#include "gui/qt/FocusMark.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

namespace gui {
namespace {

struct KeyName {
    int qtKey;
    Key key;
};
// Return and Enter both map to Return. Lone modifier keys map to Modifier so that they do not
// count as using the keyboard.
constexpr std::array<KeyName, 13> kKeys{{{Qt::Key_Left, Key::Left},
                                         {Qt::Key_Right, Key::Right},
                                         {Qt::Key_Up, Key::Up},
                                         {Qt::Key_Down, Key::Down},
                                         {Qt::Key_Home, Key::Home},
                                         {Qt::Key_End, Key::End},
                                         {Qt::Key_Space, Key::Space},
                                         {Qt::Key_Return, Key::Return},
                                         {Qt::Key_Enter, Key::Return},
                                         {Qt::Key_Shift, Key::Modifier},
                                         {Qt::Key_Control, Key::Modifier},
                                         {Qt::Key_Alt, Key::Modifier},
                                         {Qt::Key_Meta, Key::Modifier}}};

// Watches the pointer over the program's windows while the keyboard is in use. Qt
// hands every motion to the window even where no widget follows the pointer, so the
// window's own events are enough.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(KeyboardFocus& focus) : m_focus(focus) {}

    // (-1, -1) means no position has been seen yet.
    QPoint last{-1, -1};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only events sent to windows are counted, so each pointer event is judged once, at its
        // window.
        if (!qobject_cast<QWindow*>(watched)) {
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            m_focus.pointerUsed();
        } else if (event->type() == QEvent::MouseMove) {
            // Qt also sends a motion when a window moves or shows under a resting
            // pointer; only a pointer that moved counts.
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // With last at (100, 100), a motion at (100, 100) after a window shows is ignored,
            // while one at (101, 100) ends keyboard use.
            if (last != QPoint(-1, -1) && at != last) {
                m_focus.pointerUsed();
            }
            last = at;
        }
        return false;
    }

private:
    KeyboardFocus& m_focus;
};

PointerWatch& pointerWatch() {
    // The watch is allocated once and never deleted here, so it stays valid for the rest of the
    // process.
    static auto* watch = new PointerWatch(KeyboardFocus::instance());
    return *watch;
}

} // namespace

KeyboardFocus& KeyboardFocus::instance() {
    static auto* focus = new KeyboardFocus;
    return *focus;
}

KeyPress KeyboardFocus::translate(const QKeyEvent& event) {
    KeyPress press;
    const int key = event.key();
    // Listed keys come first. Otherwise A to Z become lowercase letters whatever the Shift state,
    // and any other key leaves the press at its defaults.
    const auto found = std::find_if(kKeys.begin(), kKeys.end(), [key](const KeyName& k) { return k.qtKey == key; });
    if (found != kKeys.end()) {
        press.key = found->key;
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        press.letter = static_cast<char>('a' + (key - Qt::Key_A));
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    press.control = modifiers.testFlag(Qt::ControlModifier);
    press.shift = modifiers.testFlag(Qt::ShiftModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    return press;
}

void KeyboardFocus::add(QWidget* widget, KeyHandler keyDown, bool marked) {
    // TabFocus makes the widget reachable by Tab but not by a click. Adding the same widget again
    // replaces its entry.
    widget->setFocusPolicy(Qt::TabFocus);
    m_widgets.insert(widget, Entry{std::move(keyDown), marked, false});
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { m_widgets.remove(gone); });
}

void KeyboardFocus::addWindow(QWidget* window, KeyHandler keyDown) {
    m_widgets.insert(window, Entry{std::move(keyDown), false, true});
    window->installEventFilter(this);
    // A window's mark is forgotten along with its entry.
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        m_widgets.remove(gone);
        m_marks.remove(gone);
    });
}

// A listener is called only while its context tests true. Entries are never removed here.
void KeyboardFocus::onInUseChanged(QObject* context, std::function<void(bool)> changed) {
    m_listeners.push_back({context, std::move(changed)});
}

void KeyboardFocus::keyTyped() {
    if (m_inUse) {
        return;
    }
    m_inUse = true;
    // Resetting the last position makes the first motion afterwards only a reference point, so a
    // resting pointer does not end keyboard use straight away.
    pointerWatch().last = QPoint(-1, -1);
    qApp->installEventFilter(&pointerWatch());
    // The loop runs over a copy, so a listener that registers another listener cannot disturb it.
    for (const auto& listener : std::vector<Listener>(m_listeners)) {
        if (listener.context) {
            listener.changed(true);
        }
    }
    for (auto at = m_widgets.constBegin(); at != m_widgets.constEnd(); ++at) {
        if (at->window) {
            updateMark(static_cast<QWidget*>(at.key()));
        }
    }
}

void KeyboardFocus::pointerUsed() {
    if (!m_inUse) {
        return;
    }
    m_inUse = false;
    // Without the filter, pointer events cost nothing while the keyboard is not in use.
    qApp->removeEventFilter(&pointerWatch());
    for (const auto& listener : std::vector<Listener>(m_listeners)) {
        if (listener.context) {
            listener.changed(false);
        }
    }
    // The QPointer skips marks that were already deleted along with their windows.
    for (const QPointer<FocusMark>& mark : std::as_const(m_marks)) {
        if (mark) {
            mark->follow(nullptr);
        }
    }
}

void KeyboardFocus::updateMark(QWidget* window) {
    const auto known = m_widgets.constFind(window);
    if (known == m_widgets.constEnd() || !known->window) {
        return;
    }
    // operator[] creates an empty slot on the first call. The mark is a child of the window and
    // dies with it.
    QPointer<FocusMark>& mark = m_marks[window];
    if (!mark) {
        mark = new FocusMark(window);
    }
    QWidget* focused = window->focusWidget();
    const auto entry = m_widgets.constFind(focused);
    // The mark shows only while the keyboard is in use and the focused widget was registered as
    // marked.
    const bool shown = m_inUse && focused && entry != m_widgets.constEnd() && entry->marked;
    mark->follow(shown ? focused : nullptr);
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    const auto entry = m_widgets.constFind(watched);
    if (entry == m_widgets.constEnd()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const KeyPress press = translate(*key);
        if (press.key != Key::Modifier) {
            keyTyped();
        }
        // Tab and Backtab always reach Qt, even if the handler would take them.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            return false; // Qt moves the focus
        }
        if (!entry->keyDown) {
            return false;
        }
        // The handler is copied before it runs, since it may destroy the widget and remove the
        // entry the iterator points into.
        const KeyHandler handler = entry->keyDown;
        const bool taken = Dispatch("KeyDown", [&] { return handler(press); });
        if (taken) {
            event->accept();
        }
        return taken;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Move:
    case QEvent::Resize:
        // A focus or geometry change in a registered widget updates its window's mark. A window's
        // own events are skipped here.
        if (!entry->window) {
            updateMark(static_cast<QWidget*>(watched)->window());
        }
        return false;
    default:
        return false;
    }
}

} // namespace gui
