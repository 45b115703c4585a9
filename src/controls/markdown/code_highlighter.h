#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// One stretch of highlighted code: its text and the highlight classes around it, outermost
// first ("function", "title"). Plain code has no classes.
struct HighlightRun {
    QString text;
    QStringList classes;
    bool operator==(const HighlightRun&) const = default;
};
using HighlightRuns = std::vector<HighlightRun>;

// The highlighter's HTML ("<span class=\"hljs-keyword\">def</span> f") as runs; the class
// prefix is dropped and the three escapes it writes are undone.
HighlightRuns highlightRunsFromHtml(const QString& html);

class HighlightWorker;

// Highlights code with highlight.js in a JavaScript engine on a thread of its own, so that a
// long document never stalls the window. Results arrive on the GUI thread and are cached.
class CodeHighlighter {
public:
    using Ticket = quint64;
    using Done = std::function<void(std::shared_ptr<const HighlightRuns>)>;

    // The shell's one highlighter; its thread starts on first use and stops when the
    // application ends.
    static CodeHighlighter& shared();

    CodeHighlighter();
    ~CodeHighlighter();

    // The runs of an earlier result for this code and language, or null.
    std::shared_ptr<const HighlightRuns> cached(const QString& code,
                                                const QString& language) const;
    // Queues the code; `done` is called on the GUI thread unless the ticket is cancelled
    // first. An empty or unknown language gives the code as one plain run.
    Ticket highlight(const QString& code, const QString& language, Done done);
    void cancel(Ticket ticket);
    // Blocks until every queued job has been delivered or `timeoutMs` passed (tests,
    // benchmarks); returns whether the queue is empty.
    bool waitUntilIdle(int timeoutMs);
    // Jobs queued and not yet delivered.
    int pending() const { return int(waiting_.size()); }

private:
    friend class HighlightWorker;
    void deliver(Ticket ticket, const QString& key, std::shared_ptr<const HighlightRuns> runs);

    std::unique_ptr<HighlightWorker> worker_;
    QHash<Ticket, Done> waiting_;
    QHash<QString, std::shared_ptr<const HighlightRuns>> cache_;
    qsizetype cacheChars_ = 0;
    Ticket next_ = 1;
};
