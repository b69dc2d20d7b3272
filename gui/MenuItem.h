#pragma once

#include "gui/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// One item of a menu bar model: a menu when it has children, a separator when its
// Text is "-". KeyboardShortcut is written "Cmd+<key>"; on this desktop Cmd is Ctrl.
// Choosing an item (or typing its shortcut) runs the application object's handler
// bound to the item's Name. An AutoEnable item is enabled only when such a handler
// exists, since the program has nothing else (no text field) for it to act on.
class MenuItem {
public:
    virtual ~MenuItem() = default;

    std::string Name;
    std::string Text;
    std::string KeyboardShortcut;
    bool AutoEnable = true;
    bool Visible = true;

    // Adds the item as the last child; a nil item raises NilObjectException.
    void Append(Ref<MenuItem> item);
    // The child with that Name; nil when there is none.
    Ref<MenuItem> Child(std::string_view name) const;
    const std::vector<Ref<MenuItem>>& Children() const { return m_children; }

    bool IsSeparator() const { return Text == "-"; }

    // The role a desktop gives the item (where it shows a Quit or About item).
    enum class Role { Plain, Quit, About };
    virtual Role role() const { return Role::Plain; }

private:
    std::vector<Ref<MenuItem>> m_children;
};

} // namespace gui
