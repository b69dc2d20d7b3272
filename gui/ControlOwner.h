#pragma once

#include "gui/Control.h"
#include "gui/ControlArray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace gui {

// What windows and container controls share: they create controls, in an order
// that is also the order of their Open events.
//
// @code
//   void MW::CreateControls() {
//       auto& status = NewControl(Lavels, 0);        // a member of a control array
//       status.setText("黒が先手です");
//       poofTimer = &NewControl<gui::Timer>("poofTimer");
//       gui::AttachHandler(*poofTimer, &gui::Timer::Action, this, &MW::poofTimer_Action);
//   }
// @endcode
class ControlOwner {
public:
    virtual ~ControlOwner();

    // Creates a single control of class T with that name.
    template <class T> T& NewControl(std::string name) {
        auto control = std::make_shared<T>();
        static_cast<Control&>(*control).m_name = std::move(name);
        adopt(control);
        return *control;
    }

    // Creates the member of a control array at that index.
    template <class T> T& NewControl(ControlArray<T>& array, std::int64_t index) {
        auto control = std::make_shared<T>();
        static_cast<Control&>(*control).m_name = array.Name();
        static_cast<Control&>(*control).m_index = index;
        array.put(index, control);
        adopt(control);
        return *control;
    }

    // The controls in the order of their creation.
    const std::vector<std::shared_ptr<Control>>& Controls() const { return m_controls; }

    // The window the controls live in.
    virtual gui::Window& ownerWindow() = 0;

protected:
    // Raises every control's Open, in creation order.
    void openControls();
    // Deletes the controls before their host widget goes.
    void releaseControls();

private:
    friend class RectControl;

    // The Qt widget the controls are placed on.
    virtual QWidget* hostWidget() = 0;

    void adopt(const std::shared_ptr<Control>& control);
    std::vector<std::shared_ptr<Control>> m_controls;
};

} // namespace gui
