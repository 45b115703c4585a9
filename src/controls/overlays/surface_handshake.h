#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "controls/core/control_widget.h"
#include "items/overlay_stack.h"

// Writes the debug lines of a build that may open or close a surface: what the client last
// showed and what "open" asks for now.
void logOpenStates(bool was, bool now);

// The "open" round trip of a control that opens a modal surface (a dialog, a sheet, a picker).
//
// The client's memory of having opened the surface is the flag "open" in the control's state,
// which outlives rebuilds. A build that finds "open" true and the flag clear opens the surface
// (after the build, from the page the control lies in, closing any surface shown there first)
// and sets the flag. Every close of the surface, whoever makes it, clears the flag and, when it
// was set, reports: by default "open" = "false" to the store and the server, then "dismiss".
// A build that finds "open" false and the flag set closes the surface, so the server's own
// close is reported too.
//
// A control that goes while its surface shows takes the surface with it and reports nothing.
class SurfaceHandshake {
public:
    // The debug line of a close: `dismissedLog` then the element and the flag in parentheses
    // ("Dialog should be dismissed (<element>, true)"), or then the flag alone.
    enum class LogForm { withElement, flagOnly };
    SurfaceHandshake(QString dismissedLog, LogForm form);
    ~SurfaceHandshake();
    SurfaceHandshake(const SurfaceHandshake&) = delete;
    SurfaceHandshake& operator=(const SurfaceHandshake&) = delete;

    // What this build asks for, from the flag and the "open" attribute; writes the debug lines
    // of both. Remembers the record and the backend for the reports.
    struct Change {
        bool open = false;
        bool close = false;
    };
    Change read(const ControlBuild& build);

    // Sets the flag and shows `surface` after the build, in the page that `anchor` lies in.
    void open(QQuickItem* anchor, ItemNode surface, OverlayRoute route);
    // Closes the surface as its user would; its close is reported.
    void close();
    bool isShown() const;

    // Replaces the report of a close; `flagWasSet` says whether the flag was set.
    void setOnClosed(std::function<void(bool flagWasSet)> onClosed) {
        onClosed_ = std::move(onClosed);
    }
    // The record of the latest build: its state holds the flag.
    const std::optional<Control>& record() const { return record_; }
    VanuControlBackend* backend() const { return backend_; }

private:
    void closed();
    void setFlag(bool opened) const;

    QString dismissedLog_;
    LogForm logForm_;
    std::optional<Control> record_;
    VanuControlBackend* backend_ = nullptr;
    std::function<void(bool)> onClosed_;
    QPointer<OverlayStack> stack_;
    OverlayStack::Handle handle_ = 0;
    // Scheduled opens die with the handshake.
    QObject guard_;
};
