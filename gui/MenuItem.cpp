/*
 * Keeps a menu item's children in order: Append refuses nil items, and Child returns the first
 * child with that Name.
 */
#include "gui/MenuItem.h"

namespace gui {

void MenuItem::Append(Ref<MenuItem> item) {
    if (!item) {
        throw NilObjectException();
    }
    m_children.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->Name == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace gui
