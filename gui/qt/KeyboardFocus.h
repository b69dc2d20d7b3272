#pragma once

#include "gui/KeyPress.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;

namespace gui {

class FocusMark;

// Keyboard use across the program's windows: which widgets take the focus by Tab and
// which keys they are handed, and whether the keyboard is in use.
//
// The keyboard is in use from the first key that is not a modifier alone until the
// pointer moves or presses over one of the program's windows. Only then do focus
// marks show, so a player who uses the mouse never sees one. The pointer is watched
// only while the keyboard is in use.
//
// @code
//   KeyboardFocus::instance().addWindow(top, [](const KeyPress& k) { return k.letter == 'n'; });
//   KeyboardFocus::instance().add(button, [](const KeyPress& k) { ... }, /*marked=*/true);
// @endcode
class KeyboardFocus : public QObject {
public:
    using KeyHandler = std::function<bool(const KeyPress&)>;

    static KeyboardFocus& instance();

    // The widget takes the focus by Tab and Shift+Tab and is handed the keys typed
    // while it has it; a key it answers false to goes on to its window. A marked
    // widget shows the focus mark around it while the keyboard is in use; an unmarked
    // one shows its focus itself.
    void add(QWidget* widget, KeyHandler keyDown, bool marked);
    // The keys that no focused widget took, typed in this top-level widget.
    void addWindow(QWidget* window, KeyHandler keyDown);

    bool inUse() const { return m_inUse; }
    // Called with the new state whenever the keyboard starts or stops being in use,
    // while context lives.
    void onInUseChanged(QObject* context, std::function<void(bool)> changed);

    // Ends keyboard use, as a pointer motion does.
    void pointerUsed();

    static KeyPress translate(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardFocus() = default;
    void keyTyped();
    void updateMark(QWidget* window);

    struct Entry {
        KeyHandler keyDown;
        bool marked = false;
        bool window = false;
    };
    QHash<QObject*, Entry> m_widgets;
    QHash<QObject*, QPointer<FocusMark>> m_marks; // per top-level widget
    struct Listener {
        QPointer<QObject> context;
        std::function<void(bool)> changed;
    };
    std::vector<Listener> m_listeners;
    bool m_inUse = false;
};

} // namespace gui
