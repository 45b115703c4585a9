/*
 * Turns the server's announcement method calls into Announcement values for the announcer. Each
 * build subscribes one handler that passes the call to Impl::handle and then answers with an empty
 * outcome. Other method names are answered the same way and do nothing.
 */
#include "controls/services/semantics_service.h"

#include "base/control.h"
#include "controls/services/announcer.h"
#include "controls/services/method_subscription.h"
#include "base/debug_print.h"

namespace {

// An absent argument reads as the text "null", as the server's own code would print it.
QString messageArgument(const QMap<QString, QString>& args) {
    return args.value(QStringLiteral("message"), QStringLiteral("null"));
}

Announcement messageAnnouncement(const QMap<QString, QString>& args) {
    Announcement announcement;
    announcement.message = messageArgument(args);
    // Only the exact text "true" gives right to left; "True" or a missing argument reads as left
    // to right.
    announcement.rightToLeft = args.value(QStringLiteral("rtl")) == u"true";
    // Compared without regard to case, so "ASSERTIVE" counts; any other value, or none, is not
    // assertive.
    announcement.assertive =
        args.value(QStringLiteral("assertiveness")).compare(u"assertive", Qt::CaseInsensitive) == 0;
    return announcement;
}

}  // namespace

struct SemanticsService::Impl {
    Impl(VanuControlBackend& backend, Announcer& announcer)
        : subscription(backend), announcer(announcer) {}

    void handle(const QString& method, const QMap<QString, QString>& args) {
        if (method == u"announce_message") {
            const Announcement announcement = messageAnnouncement(args);
            debugPrint(
                QStringLiteral("SemanticsService.announceMessage(%1)").arg(announcement.message));
            announcer.announce(announcement);
        } else if (method == u"announce_tooltip") {
            // A tooltip takes only its message; the other fields keep Announcement's defaults.
            const Announcement announcement{Announcement::Kind::Tooltip, messageArgument(args)};
            debugPrint(
                QStringLiteral("SemanticsService.announceTooltip(%1)").arg(announcement.message));
            announcer.announce(announcement);
        }
    }

    MethodSubscription subscription;
    Announcer& announcer;
};

SemanticsService::SemanticsService(VanuControlBackend& backend, Announcer& announcer)
    : impl_(std::make_unique<Impl>(backend, announcer)) {}

SemanticsService::~SemanticsService() = default;

void SemanticsService::update(const Control& control) {
    // The handler holds a raw Impl pointer; the subscription is a member of Impl, so it
    // unsubscribes as Impl is destroyed.
    Impl* impl = impl_.get();
    impl->subscription.subscribe(control.id(),
                                 [impl](const QString& method, const QMap<QString, QString>& args,
                                        std::function<void(MethodOutcome)> reply) {
                                     impl->handle(method, args);
                                     reply({});
                                 });
}
