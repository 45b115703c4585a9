#pragma once

#include <QString>
#include <QUrl>
#include <vector>

#include "support/control_fixture.h"
#include "platform/url_launcher.h"

// Records what would be opened, and in which order relative to the events sent.
class RecordingLauncher final : public UrlLauncher {
public:
    explicit RecordingLauncher(RecordingBackend& backend) : backend_(backend) {}
    bool launch(const QUrl& url, const QString& target) override {
        opened.push_back({url.toString(), target, backend_.events.size()});
        return true;
    }
    bool canLaunch(const QUrl&) const override { return true; }
    struct Opened {
        QString url;
        QString target;
        size_t eventsBefore;
    };
    std::vector<Opened> opened;

private:
    RecordingBackend& backend_;
};
