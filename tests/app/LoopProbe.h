#pragma once

#include <QEventLoop>
#include <QTimer>

// Whether the toolkit still runs event loops. Once Quit has been called it refuses
// to start any new loop (exec returns at once), so a quit animation sent after the
// quit would never be seen; a fresh loop that runs its own timer proves it was not.
inline bool EventLoopStillRuns() {
    constexpr int kRan = 1;
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(kRan); });
    return probe.exec() == kRan;
}
