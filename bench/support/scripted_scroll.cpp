/*
 * Runs a scripted scroll from the frameSwapped signal. Each swapped frame records the time since
 * the previous one in milliseconds, moves the view to the offset that the elapsed time implies,
 * and asks for another frame. This repeats until five seconds have passed on the clock. A first
 * scrollTo and update start the chain. The local loop then spins until the handler sets done, and
 * percentile turns the recorded gaps into the printed figures.
 */
#include "support/scripted_scroll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>

namespace {

constexpr double kRowsPerSecond = 1000;
constexpr int kScrollMs = 5000;

}  // namespace

void scrollByScriptAndPrint(QQuickWindow& window,
                            const std::function<void(double offset)>& scrollTo, double rowExtent) {
    std::vector<double> intervals;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    bool done = false;
    const QMetaObject::Connection frames =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            const qint64 now = clock.nsecsElapsed();
            intervals.push_back(double(now - last) / 1e6);
            last = now;
            if (now / 1'000'000 >= kScrollMs) {
                done = true;
                return;
            }
            // The offset is in the same units as rowExtent. For example, at 2.5 s with rowExtent
            // 20 it is 2.5 × 1000 × 20 = 50,000.
            scrollTo(double(now) / 1e9 * kRowsPerSecond * rowExtent);
            window.update();
        });
    // This first move and update start the chain. Without a first frame the handler never runs,
    // done never becomes true, and the loop below never ends.
    scrollTo(0.5 * rowExtent);
    window.update();
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(frames);
    const double longest =
        intervals.empty() ? 0 : *std::max_element(intervals.begin(), intervals.end());
    std::printf("%f %f %f %zu\n", percentile(intervals, 0.5), percentile(intervals, 0.99), longest,
                intervals.size());
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // The index is share × size, truncated and clamped to the last element. With 10 values, 0.5
    // gives index 5 and 0.99 gives 9 (from 9.9). A share of 1 would give 10, which is clamped to
    // 9.
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}
