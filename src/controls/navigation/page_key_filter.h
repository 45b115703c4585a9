#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

// Watches the key presses of the page's window without consuming them: reports each one as a
// "keyboard_event" once reporting is switched on (modifier keys alone and repeats are not
// reported), and turns Escape and Alt+Left into a back navigation.
class PageKeyFilter final : public QObject {
    Q_OBJECT

public:
    struct Callbacks {
        // The data text of a "keyboard_event".
        std::function<void(const QString& data)> report;
        std::function<void()> back;
    };

    explicit PageKeyFilter(Callbacks callbacks);
    ~PageKeyFilter() override;

    // Watches `window` (none stops watching).
    void watch(QWindow* window);
    // Stays on once switched on, for as long as the page lives.
    void enableReporting() { reporting_ = true; }
    bool reporting() const { return reporting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Callbacks callbacks_;
    QPointer<QWindow> window_;
    bool reporting_ = false;
};
