/*
 * Wraps a QTimer so a Control can raise Action on the event loop. setMode and setPeriod store the
 * new setting and restart the QTimer through restart(), which starts it only for the single or
 * repeating mode. Each timeout runs fire(), which turns a single-shot timer off and then
 * dispatches Event_Action, which calls the Action callback when one is set.
 */
#include "gui/Timer.h"

#include "gui/EventDispatch.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace gui {

// A precise timer keeps short periods close to their millisecond value instead of coarsening them.
Timer::Timer() : m_timer(std::make_unique<QTimer>()) {
    m_timer->setTimerType(Qt::PreciseTimer);
    // The QTimer is owned by this Timer and destroyed with it, which also drops this connection
    // and its captured this.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::setMode(std::int64_t mode) {
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    restart();
}

void Timer::setPeriod(std::int64_t milliseconds) {
    // QTimer::start takes an int, so the period is held to 1..INT_MAX milliseconds; 0 or a
    // negative value becomes 1.
    const std::int64_t clamped = std::clamp<std::int64_t>(milliseconds, 1, std::numeric_limits<int>::max());
    if (clamped == m_period) {
        return;
    }
    m_period = clamped;
    // A stopped timer only stores the period, which is used at the next restart.
    if (m_timer->isActive()) {
        restart();
    }
}

void Timer::restart() {
    m_timer->stop();
    // Mode 0 and any unknown value, such as 5, leave the timer stopped.
    if (m_mode != ModeSingle && m_mode != ModeMultiple) {
        return;
    }
    m_timer->setSingleShot(m_mode == ModeSingle);
    m_timer->start(static_cast<int>(m_period));
}

void Timer::fire() {
    // Mode turns Off before the handler runs, so the handler sees 0, and setting it to 1 there
    // counts as a change and starts a new single shot.
    if (m_mode == ModeSingle) {
        m_mode = ModeOff;
    }
    Dispatch("Action", [this] { Event_Action(); });
}

void Timer::Event_Action() {
    if (Action) {
        Action(*this);
    }
}

} // namespace gui
