#pragma once

#include "gui/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gui {

// Controls of one kind addressed by index, as `Stone(i)`. A lookup outside the
// array, or at an index without a member, yields nil rather than an error: the
// board relies on that at its edges.
template <class T> class ControlArray {
public:
    explicit ControlArray(std::string name = {}) : m_name(std::move(name)) {}

    Ref<T> operator()(std::int64_t index) const {
        if (index < 0 || index >= static_cast<std::int64_t>(m_members.size())) {
            return nullptr;
        }
        return Ref<T>(m_members[static_cast<std::size_t>(index)]);
    }

    const std::string& Name() const { return m_name; }
    // One past the highest index with a member.
    std::int64_t Count() const { return static_cast<std::int64_t>(m_members.size()); }

    // Used by ControlOwner::NewControl: places a member at its index.
    void put(std::int64_t index, std::shared_ptr<T> member) {
        if (index < 0) {
            return;
        }
        const auto at = static_cast<std::size_t>(index);
        if (at >= m_members.size()) {
            m_members.resize(at + 1);
        }
        m_members[at] = std::move(member);
    }

private:
    std::string m_name;
    std::vector<std::shared_ptr<T>> m_members;
};

} // namespace gui
