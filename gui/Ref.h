#pragma once

#include "gui/RuntimeException.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace gui {

// A shared, nullable reference. Dereferencing a nil reference raises
// NilObjectException instead of crashing, so `Pchin()->Play()` with a sound that
// failed to load ends the handler the way the program expects, and the event
// dispatch reports it.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> object) : m_object(std::move(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : m_object(other.shared()) {}

    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    T* get() const { return m_object.get(); }
    explicit operator bool() const { return m_object != nullptr; }
    const std::shared_ptr<T>& shared() const { return m_object; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_object == b.m_object; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.m_object == nullptr; }

private:
    std::shared_ptr<T> m_object;

    T& deref() const {
        if (!m_object) {
            throw NilObjectException();
        }
        return *m_object;
    }
};

} // namespace gui
