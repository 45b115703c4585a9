/*
 * QtScheduler gives each task its own single-shot QTimer, keyed by an increasing token in a Timers
 * table that is created on first use. The destructor deletes any timers still pending.
 */
#include "base/scheduler.h"

#include <QDateTime>
#include <QHash>
#include <QTimer>

struct QtScheduler::Timers {
    Token next = 1;
    QHash<Token, QTimer*> pending;
};

QtScheduler::~QtScheduler() {
    if (timers_) {
        qDeleteAll(timers_->pending);
        delete timers_;
    }
}

QtScheduler::Timers* QtScheduler::timers() {
    if (!timers_) {
        timers_ = new Timers;
    }
    return timers_;
}

Scheduler::Token QtScheduler::schedule(int delayMs, std::function<void()> task) {
    Timers* all = timers();
    const Token token = all->next++;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    // The entry is removed and the timer's deletion is queued before the task runs. The task may
    // therefore schedule or cancel freely, and a later cancel of this token finds nothing.
    QObject::connect(timer, &QTimer::timeout, timer, [all, token, timer, task = std::move(task)] {
        all->pending.remove(token);
        timer->deleteLater();
        task();
    });
    all->pending.insert(token, timer);
    timer->start(delayMs);
    return token;
}

// Unknown or already fired tokens are ignored. Stopping the timer first keeps it from firing
// before deleteLater takes effect.
void QtScheduler::cancel(Token token) {
    if (QTimer* timer = timers()->pending.take(token)) {
        timer->stop();
        timer->deleteLater();
    }
}

qint64 QtScheduler::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }
