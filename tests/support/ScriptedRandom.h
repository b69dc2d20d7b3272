#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>

// The random move's source under test: it answers the values queued on it, in order,
// and 0 once the queue is empty, so a test or a script decides every random move.
//
// @code
//   ScriptedRandom randoms;
//   engine.Rnd = randoms.source(); // randoms must outlive the engine's use of it
//   randoms = {0.25, 0.75};        // the next two draws
// @endcode
class ScriptedRandom {
public:
    // Replaces whatever is still queued.
    ScriptedRandom& operator=(std::initializer_list<double> values) {
        m_queue.assign(values);
        return *this;
    }

    void push(double value) { m_queue.push_back(value); }
    void clear() { m_queue.clear(); }

    double next() {
        ++m_draws;
        if (m_queue.empty()) {
            return 0.0;
        }
        const double value = m_queue.front();
        m_queue.pop_front();
        return value;
    }

    // How many values have been drawn so far, queued or not: a press that drew none
    // made no random move.
    std::size_t draws() const { return m_draws; }

    std::function<double()> source() {
        return [this] { return next(); };
    }

private:
    std::deque<double> m_queue;
    std::size_t m_draws = 0;
};
