#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gui {

class ControlOwner;
class Window;

// Anything a window or a container creates in its CreateControls: a named control,
// possibly a member of a control array, told apart from its siblings by Index.
class Control {
public:
    Control() = default;
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Position in its control array; -1 for a control outside any array.
    std::int64_t Index() const { return m_index; }
    const std::string& Name() const { return m_name; }
    // The window the control lives in; null before the control is created in one.
    gui::Window* Window() const { return m_window; }

    // The Open event, raised once after every control exists and before the window's
    // own Open. The owner assigns the handler; a subclass that handles Open itself
    // overrides Event_Open instead.
    std::function<void(Control&)> Open;

protected:
    virtual void Event_Open();

    // Called once by the owner right after construction: the control joins its
    // window and creates whatever Qt object it is made of.
    virtual void attach(ControlOwner& owner);
    // Raises Open (a container first opens its own controls).
    virtual void raiseOpen();

    ControlOwner* m_owner = nullptr;

private:
    friend class ControlOwner;

    std::int64_t m_index = -1;
    std::string m_name;
    gui::Window* m_window = nullptr;
};

} // namespace gui
