#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace gui {

// Makes a member function of the owner the handler of one event of a control. The
// method takes the control as its own class; the event passes the control as the
// class that declares the event, and the cast back is made here, once:
//
// @code
//   StoneCV& cell = NewControl(Stone, i);
//   gui::AttachHandler(cell, &gui::Canvas::MouseDown, this, &MW::Stone_MouseDown);
//   gui::AttachHandler(cell, &gui::Control::Open, this, &MW::Stone_Open);
//   // bool MW::Stone_MouseDown(StoneCV& cell, std::int64_t x, std::int64_t y);
// @endcode
//
// The cast is sound because an event always passes the control it belongs to, and
// the compiler checks that the method's class lies between the event's class and
// the control's.
template <class Control, class Base, class Sender, class Owner, class Self, class Result, class... Args>
void AttachHandler(Control& control, std::function<Result(Sender&, Args...)> Base::*event, Owner* owner,
                   Result (Owner::*method)(Self&, Args...)) {
    static_assert(std::is_base_of_v<Sender, Self>, "the handler's control must be a kind of the sender");
    static_assert(std::is_base_of_v<Self, Control>,
                  "the handler must take the control's own class or a base");
    control.*event = [owner, method](Sender& sender, Args... args) -> Result {
        return (owner->*method)(static_cast<Self&>(sender), std::forward<Args>(args)...);
    };
}

} // namespace gui
