/*
 * Prints debug lines to a settable sink, or to standard output when none is set, only while
 * printing is on.
 */
#include "base/debug_print.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> enabled{false};
std::mutex sinkMutex;
std::function<void(const QString&)> sink;

}  // namespace

void debugPrint(const QString& line) {
    // A relaxed load keeps the disabled case to one cheap check.
    if (!enabled.load(std::memory_order_relaxed)) {
        return;
    }
    // The lock orders lines from several threads and keeps the sink from changing mid-call.
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setDebugPrintEnabled(bool on) { enabled.store(on); }

bool debugPrintEnabled() { return enabled.load(); }

void setDebugPrintSink(std::function<void(const QString&)> newSink) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}
