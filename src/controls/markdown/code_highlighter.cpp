/*
 * Highlights code off the GUI thread. CodeHighlighter is made once through shared(). It hands each
 * request a ticket and queues a job on HighlightWorker, a thread that owns a JavaScript engine
 * running the highlighter script. The script's HTML output is turned into HighlightRuns: runs of
 * text, each with the stack of classes around it. Results come back on the GUI thread through
 * deliver, which caches them by language and code and then calls the callback stored under the
 * ticket. cached() lets callers skip the round trip for code already done, and cancel() drops the
 * callback, and the job too if it has not yet been taken.
 */
#include "controls/markdown/code_highlighter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QWaitCondition>
#include <deque>

#include "base/debug_print.h"
#include "controls/markdown/highlighter_files.h"

namespace {

// Class names in the output carry this prefix, which is stripped from the classes a run holds.
const QString kClassPrefix = QStringLiteral("hljs-");
// Results kept for reuse, counted in characters of code.
constexpr qsizetype kCacheChars = 8 * 1024 * 1024;

// The NUL keeps the language and the code apart within the key. The language is lowercased, so
// requests that differ only in its case share one entry.
QString cacheKey(const QString& code, const QString& language) {
    return language.toLower() + QChar(0) + code;
}

// Turns back only "&amp;", "&lt;" and "&gt;"; any other "&" sequence is copied as it stands.
// Example: "a&lt;b" becomes "a<b". The step over an entity adds its length minus one, and the
// loop's ++i covers the last character.
QString unescapeHtml(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            const QStringView rest = text.mid(i);
            if (rest.startsWith(QLatin1String("&amp;"))) {
                plain += QLatin1Char('&');
                i += 4;
                continue;
            }
            if (rest.startsWith(QLatin1String("&lt;"))) {
                plain += QLatin1Char('<');
                i += 3;
                continue;
            }
            if (rest.startsWith(QLatin1String("&gt;"))) {
                plain += QLatin1Char('>');
                i += 3;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

// The JavaScript compiler lints the highlighter's script ("used before its declaration") on
// every load; those lines say nothing about the shell, so its warnings are off.
QLoggingCategory::CategoryFilter previousCategoryFilter = nullptr;

// Runs any filter installed earlier, then turns warnings off for the QML compiler category only,
// so other categories keep their settings.
void quietScriptCompiler(QLoggingCategory* category) {
    if (previousCategoryFilter != nullptr) {
        previousCategoryFilter(category);
    }
    if (qstrcmp(category->categoryName(), "qt.qml.compiler") == 0) {
        category->setEnabled(QtWarningMsg, false);
    }
}

// A single run holding the whole code with no classes. It is used when there is no language, when
// the language is unknown, or when the script is missing or fails.
HighlightRuns plainRuns(const QString& code) {
    return {HighlightRun{code, {}}};
}

}  // namespace

// Walks the HTML once, keeping a stack of the classes of open spans. Text between tags becomes a
// run with the current stack, and text next to a run with the same stack is merged into that run.
// Example: `<span class="hljs-keyword">int</span> x` gives ("int", [keyword]) and (" x", []).
// Nested spans give runs with several classes, the outermost first.
HighlightRuns highlightRunsFromHtml(const QString& html) {
    HighlightRuns runs;
    QStringList classes;
    static const QLatin1String open("<span class=\"");
    static const QLatin1String close("</span>");
    qsizetype at = 0;
    auto addText = [&](qsizetype end) {
        if (end <= at) {
            return;
        }
        QString text = unescapeHtml(QStringView(html).mid(at, end - at));
        if (!runs.empty() && runs.back().classes == classes) {
            runs.back().text += text;
        } else {
            runs.push_back(HighlightRun{std::move(text), classes});
        }
    };
    while (at < html.size()) {
        const qsizetype tag = html.indexOf(QLatin1Char('<'), at);
        if (tag < 0) {
            addText(html.size());
            break;
        }
        addText(tag);
        const QStringView rest = QStringView(html).mid(tag);
        if (rest.startsWith(open)) {
            const qsizetype quote = html.indexOf(QLatin1String("\">"), tag + open.size());
            // An opening tag with no end is kept as text from the tag onward, and parsing stops
            // there.
            if (quote < 0) {
                at = tag;
                addText(html.size());
                break;
            }
            QString name = html.mid(tag + open.size(), quote - tag - open.size());
            if (name.startsWith(kClassPrefix)) {
                name.remove(0, kClassPrefix.size());
            }
            classes.push_back(name);
            // Steps past the closing quote and the bracket.
            at = quote + 2;
        } else if (rest.startsWith(close)) {
            // A closing tag with no span open is dropped.
            if (!classes.isEmpty()) {
                classes.pop_back();
            }
            at = tag + close.size();
        } else {
            // The highlighter escapes every "<" of the code: this cannot happen, but keep it.
            at = tag;
            addText(tag + 1);
            at = tag + 1;
        }
    }
    return runs;
}

// The thread that owns the JavaScript engine. Jobs go in under a lock; results go back as
// queued calls on the GUI thread, where this object lives.
class HighlightWorker final : public QThread {
public:
    explicit HighlightWorker(CodeHighlighter& owner) : owner_(owner) {}
    ~HighlightWorker() override { stop(); }

    // The job is appended under the lock. The thread starts with the first job, and once the
    // worker is stopped no thread starts again.
    void add(CodeHighlighter::Ticket ticket, const QString& code, const QString& language) {
        {
            const QMutexLocker lock(&mutex_);
            jobs_.push_back(Job{ticket, code, language});
        }
        wake_.wakeOne();
        if (!isRunning() && !stopped_) {
            start(QThread::LowPriority);
        }
    }

    // The cancelled job is skipped when it comes off the queue. A job already taken runs on, and
    // its result is still delivered.
    void cancel(CodeHighlighter::Ticket ticket) {
        const QMutexLocker lock(&mutex_);
        cancelled_.insert(ticket);
    }

    // Queued jobs are left unrun; wait() returns once run() has returned.
    void stop() {
        {
            const QMutexLocker lock(&mutex_);
            stopped_ = true;
        }
        wake_.wakeAll();
        wait();
    }

protected:
    void run() override {
        // The engine is made inside run(), so it belongs to the worker thread, and the script is
        // loaded once each time the thread starts.
        QJSEngine engine;
        const bool loaded = load(engine);
        while (true) {
            Job job;
            {
                QMutexLocker lock(&mutex_);
                // The wait releases the lock; add() and stop() wake it.
                while (jobs_.empty() && !stopped_) {
                    wake_.wait(&mutex_);
                }
                // Stopping wins over any jobs still queued.
                if (stopped_) {
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
                if (cancelled_.remove(job.ticket)) {
                    continue;
                }
            }
            // Highlighting runs without the lock held, so add() and cancel() never wait for it.
            auto runs = std::make_shared<const HighlightRuns>(
                loaded ? highlight(engine, job.code, job.language) : plainRuns(job.code));
            const QString key = cacheKey(job.code, job.language);
            CodeHighlighter* owner = &owner_;
            QMetaObject::invokeMethod(
                this, [owner, ticket = job.ticket, key, runs] { owner->deliver(ticket, key, runs); },
                Qt::QueuedConnection);
        }
    }

private:
    struct Job {
        CodeHighlighter::Ticket ticket = 0;
        QString code;
        QString language;
    };

    // Returns false when the file is missing, when it fails to evaluate, or when it leaves no
    // "hljs" object. After that, every job gets plain runs.
    static bool load(QJSEngine& engine) {
        QFile file(highlighterDirectory() + QStringLiteral("/highlight.min.js"));
        if (!file.open(QIODevice::ReadOnly)) {
            debugPrint(QStringLiteral("Code highlighter not found: ") + file.fileName());
            return false;
        }
        // The script exports itself as "hljs" when it finds an "exports" object.
        engine.evaluate(QStringLiteral("var exports = {};"));
        const QJSValue result = engine.evaluate(QString::fromUtf8(file.readAll()), file.fileName());
        if (result.isError()) {
            debugPrint(QStringLiteral("Code highlighter failed to load: ") + result.toString());
            return false;
        }
        engine.evaluate(QStringLiteral(
            "hljs.configure({hideUpgradeWarningAcceptNoSupportOrSecurityUpdates: true});"));
        return engine.globalObject().property(QStringLiteral("hljs")).isObject();
    }

    static HighlightRuns highlight(QJSEngine& engine, const QString& code,
                                   const QString& language) {
        const QJSValue hljs = engine.globalObject().property(QStringLiteral("hljs"));
        // An empty or unknown language gives plain runs without calling the highlighter.
        if (language.isEmpty() ||
            !hljs.property(QStringLiteral("getLanguage")).callWithInstance(hljs, {language}).toBool()) {
            return plainRuns(code);
        }
        // The code is an argument, never evaluated.
        const QJSValue result = hljs.property(QStringLiteral("highlight"))
                                    .callWithInstance(hljs, {language, code, true});
        // A call that errors, or that returns no object, falls back to plain runs.
        if (result.isError() || !result.isObject()) {
            return plainRuns(code);
        }
        return highlightRunsFromHtml(result.property(QStringLiteral("value")).toString());
    }

    CodeHighlighter& owner_;
    QMutex mutex_;
    QWaitCondition wake_;
    std::deque<Job> jobs_;
    QSet<CodeHighlighter::Ticket> cancelled_;
    bool stopped_ = false;
};

CodeHighlighter& CodeHighlighter::shared() {
    // The highlighter is made on the first call, and the logging filter is installed once at that
    // same time.
    static CodeHighlighter* highlighter = [] {
        auto* made = new CodeHighlighter;
        previousCategoryFilter = QLoggingCategory::installFilter(quietScriptCompiler);
        // The thread ends with the application, before Qt's objects go.
        qAddPostRoutine([] { CodeHighlighter::shared().worker_->stop(); });
        return made;
    }();
    return *highlighter;
}

CodeHighlighter::CodeHighlighter() : worker_(std::make_unique<HighlightWorker>(*this)) {}

CodeHighlighter::~CodeHighlighter() = default;

std::shared_ptr<const HighlightRuns> CodeHighlighter::cached(const QString& code,
                                                             const QString& language) const {
    // Without a language the result is always plain runs, made here without the cache. Otherwise
    // the result is whatever the cache holds for that language and code.
    if (language.isEmpty()) {
        return std::make_shared<const HighlightRuns>(plainRuns(code));
    }
    return cache_.value(cacheKey(code, language));
}

CodeHighlighter::Ticket CodeHighlighter::highlight(const QString& code, const QString& language,
                                                   Done done) {
    // Tickets count up from next_, one for each request.
    const Ticket ticket = next_++;
    // The callback is stored before the job is queued, so deliver always finds it.
    waiting_.insert(ticket, std::move(done));
    worker_->add(ticket, code, language);
    return ticket;
}

void CodeHighlighter::cancel(Ticket ticket) {
    // Only a ticket still waiting is passed on to the worker; a delivered or unknown ticket
    // changes nothing.
    if (waiting_.remove(ticket) > 0) {
        worker_->cancel(ticket);
    }
}

// Pumps events so that queued deliveries run. Returns true once no callback is waiting, or false
// when the deadline passes; cancelled tickets no longer count as waiting.
bool CodeHighlighter::waitUntilIdle(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!waiting_.isEmpty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return waiting_.isEmpty();
}

void CodeHighlighter::deliver(Ticket ticket, const QString& key,
                              std::shared_ptr<const HighlightRuns> runs) {
    // The whole cache is emptied when the new key would pass the limit. Example: with 8,388,000
    // characters held, a key of 1,000 passes 8,388,608, so every entry goes and the new key starts
    // the count again.
    if (cacheChars_ + key.size() > kCacheChars) {
        cache_.clear();
        cacheChars_ = 0;
    }
    cacheChars_ += key.size();
    cache_.insert(key, runs);
    // A ticket cancelled after its job was taken has no callback left, so its result is only
    // cached.
    const Done done = waiting_.take(ticket);
    if (done) {
        done(std::move(runs));
    }
}
