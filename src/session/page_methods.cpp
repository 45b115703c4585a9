/*
 * Routes the server's method calls. A call with an empty control id goes to the built-in page
 * methods, which use the optional platform services and the application clipboard. Any other call
 * goes to the handler subscribed for that control in the shared MethodHandlers map. Answers go out
 * through the Answer callback, carrying the call's method id, its result and its error. Several
 * paths send no answer at all: a missing service, a missing required argument, an unknown page
 * method name, or a control with no handler.
 */
#include "session/page_methods.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/debug_print.h"
#include "platform/client_storage.h"
#include "platform/url_launcher.h"
#include "platform/window_manager.h"

namespace {

// The text after this prefix names the client-storage operation; for example, "clientStorage:x"
// passes "x".
const QString kClientStoragePrefix = QStringLiteral("clientStorage:");

// Returns none when the key is absent, which is different from a present but empty value.
std::optional<QString> argument(const InvokeMethodPayload& call, const char* name) {
    const auto it = call.arguments.constFind(QLatin1String(name));
    return it == call.arguments.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

}  // namespace

PageMethods::PageMethods(Platform platform, std::shared_ptr<MethodHandlers> controlMethods,
                         Answer answer)
    : platform_(std::move(platform)),
      controlMethods_(std::move(controlMethods)),
      answer_(std::move(answer)) {}

void PageMethods::invoke(const InvokeMethodPayload& call) {
    if (call.controlId.isEmpty()) {
        invokePageMethod(call);
    } else {
        invokeControlMethod(call);
    }
}

void PageMethods::reply(const QString& methodId, MethodOutcome outcome) {
    answer_(InvokeMethodResult{methodId, std::move(outcome.result), std::move(outcome.error)});
}

void PageMethods::invokePageMethod(const InvokeMethodPayload& call) {
    const QString& name = call.methodName;
    if (name.startsWith(kClientStoragePrefix)) {
        // Without client storage the call is dropped unanswered. The operation receives all the
        // call's arguments, and when it produces no answer nothing is sent back.
        if (!platform_.clientStorage) {
            return;
        }
        const ClientStorageAnswer result = runClientStorageOperation(
            *platform_.clientStorage, name.mid(kClientStoragePrefix.size()), call.arguments);
        if (result) {
            reply(call.methodId, {*result, std::nullopt});
        }
        return;
    }
    if (name == QLatin1String("launchUrl")) {
        const auto url = argument(call, "url");
        if (!url || !platform_.urlLauncher) {
            return;
        }
        // Pop-up windows exist only in browsers.
        if (argument(call, "web_popup_window").value_or(QString()).toLower() == u"true") {
            return;
        }
        if (!platform_.urlLauncher->launch(QUrl(*url),
                                           argument(call, "web_window_name").value_or(QString()))) {
            debugPrint(QStringLiteral("Could not launch %1").arg(*url));
        }
    } else if (name == QLatin1String("canLaunchUrl")) {
        const auto url = argument(call, "url");
        if (!url) {
            return;  // a call without its required argument gets no answer
        }
        // The answer is the text "true" or "false". Without a launcher, the call gets an error
        // answer instead of a result.
        if (!platform_.urlLauncher) {
            reply(call.methodId, {std::nullopt, QStringLiteral("No URL launcher on this desktop")});
            return;
        }
        reply(call.methodId,
              {platform_.urlLauncher->canLaunch(QUrl(*url)) ? QStringLiteral("true")
                                                            : QStringLiteral("false"),
               std::nullopt});
    } else if (name == QLatin1String("closeInAppWebView")) {
        // The desktop opens addresses in external applications: there is no web view to close.
    } else if (name == QLatin1String("setClipboard")) {
        if (const auto data = argument(call, "data")) {
            QGuiApplication::clipboard()->setText(*data);
        }
    } else if (name == QLatin1String("getClipboard")) {
        // The clipboard's MIME data may be null. An empty clipboard, or one with no text, gives a
        // reply with neither a result nor an error.
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        reply(call.methodId,
              {mime && mime->hasText() ? std::optional<QString>(mime->text()) : std::nullopt,
               std::nullopt});
    } else if (name == QLatin1String("enableBrowserContextMenu") ||
               name == QLatin1String("disableBrowserContextMenu")) {
        // Only browsers have that menu.
    } else if (name == QLatin1String("windowToFront")) {
        // The window methods do nothing when there is no window manager, and they never reply.
        if (platform_.windowManager) {
            platform_.windowManager->bringToFront();
        }
    } else if (name == QLatin1String("windowStartDragging")) {
        if (platform_.windowManager) {
            platform_.windowManager->startDragging();
        }
    }
}

void PageMethods::invokeControlMethod(const InvokeMethodPayload& call) {
    // When the map is null, the default iterator is never compared or dereferenced, because the
    // null test on the next line is checked first.
    const auto handler = controlMethods_ ? controlMethods_->constFind(call.controlId)
                                         : MethodHandlers::const_iterator();
    if (!controlMethods_ || handler == controlMethods_->constEnd()) {
        return;  // nobody listens for this control: no answer
    }
    debugPrint(QStringLiteral("Invoke method handler: %1").arg(call.controlId));
    // The method id is copied because the handler may call back later, after `call` is gone. The
    // callback captures this, so PageMethods must outlive every pending handler.
    const QString methodId = call.methodId;
    (*handler)(call.methodName, call.arguments, [this, methodId](MethodOutcome outcome) {
        // An outcome with neither a result nor an error is sent with the result text "null", so
        // the server always receives one of the two.
        if (!outcome.result && !outcome.error) {
            outcome.result = QStringLiteral("null");
        }
        reply(methodId, std::move(outcome));
    });
}
