#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "items/messenger_layer.h"

// A control's message on its page's messenger (a snack bar, a banner): shown after the build
// that asked, from the page the control's item lies in; taken away with the control.
class MessageSlot {
public:
    MessageSlot() = default;
    ~MessageSlot();
    MessageSlot(const MessageSlot&) = delete;
    MessageSlot& operator=(const MessageSlot&) = delete;

    // After the build: `show` puts the message on the messenger around `anchor`, then `shown`
    // runs. `what` names the message in the debug line when there is no page.
    using Show = std::function<MessengerLayer::Handle(MessengerLayer&)>;
    void showAfterBuild(QQuickItem* anchor, const QString& what, Show show,
                        std::function<void()> shown = {});
    // Lets the message go out with its motion (after the build, when `afterBuild`).
    void hide(bool afterBuild = false);

private:
    QPointer<MessengerLayer> messenger_;
    MessengerLayer::Handle handle_ = 0;
    // Scheduled work dies with the slot.
    QObject guard_;
};
