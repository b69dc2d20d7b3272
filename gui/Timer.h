#pragma once

#include "gui/Control.h"

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace gui {

// Raises Action on the event loop. Mode 0 stops it, 1 fires once, 2 fires every
// Period milliseconds. The first Action comes a Period after the mode is set;
// setting the mode it already has changes nothing. A new timer is off.
class Timer : public Control {
public:
    static constexpr std::int64_t ModeOff = 0;
    static constexpr std::int64_t ModeSingle = 1;
    static constexpr std::int64_t ModeMultiple = 2;

    Timer();
    ~Timer() override;

    std::int64_t Mode() const { return m_mode; }
    void setMode(std::int64_t mode);
    std::int64_t Period() const { return m_period; }
    // A change of period on a running timer starts its count afresh.
    void setPeriod(std::int64_t milliseconds);

    std::function<void(Timer&)> Action;

protected:
    virtual void Event_Action();

private:
    void fire();
    void restart();
    std::unique_ptr<QTimer> m_timer;
    std::int64_t m_mode = ModeOff;
    std::int64_t m_period = 1000;
};

} // namespace gui
