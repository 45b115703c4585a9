/*
 * Drives the editor and decorated box shared by both text fields from a build. update applies
 * settings and formatters, syncs the store's value, and rebuilds the callbacks that turn edits,
 * focus, taps and submits into backend state updates and control events. Autofocus and the focus
 * and blur attributes are handled here, with focus deferred when the box has no window yet. User
 * edits, focus changes and reveal toggles notify the owning control through the look callback.
 */
#include "controls/input/text_field_core.h"

#include <QMetaObject>

#include "base/vanu_control_backend.h"

namespace {

// Focus can only become active in a window; a field not yet placed asks once it is.
void whenInWindow(QQuickItem* item, std::function<void()> action) {
    // Otherwise the action is queued once on the item's event loop and runs after the current
    // build; it is not retried if the item still has no window then.
    if (item->window() != nullptr) {
        action();
    } else {
        QMetaObject::invokeMethod(item, std::move(action), Qt::QueuedConnection);
    }
}

}  // namespace

QString fieldValue(const Control& control) {
    return control.attrString(QStringLiteral("value")).value_or(QString());
}

TextFieldCore::TextFieldCore() : box_(std::make_unique<InputDecoratorItem>()) {}

TextFieldCore::~TextFieldCore() = default;

void TextFieldCore::update(const ControlBuild& build, const EditorSettings& settings,
                           std::vector<std::unique_ptr<TextInputFormatter>> formatters) {
    const Control& control = build.control();
    editor_.apply(settings);
    editor_.setFormatters(std::move(formatters));
    editor_.setFieldItem(box_.get());
    box_->setEditor(&editor_);
    // syncValue leaves the buffer and caret alone when the value equals the one last exchanged, so
    // the echo of a user edit does not disturb typing.
    editor_.syncValue(fieldValue(control));

    VanuControlBackend* backend = &build.env.backend;
    const QString id = build.id();
    const bool onChange = control.attrBool(QStringLiteral("onChange"), false).value_or(false);
    const bool onTapOutside =
        control.attrBool(QStringLiteral("onTapOutside"), false).value_or(false);
    // Submit events are wired only when Enter can submit; a multiline field where Enter always
    // breaks the line gets no onSubmit.
    const bool submits = !settings.enterBreaksLine;
    EditorCallbacks callbacks;
    callbacks.onEdit = [=, this](const QString& text) {
        // The store first, so the rebuild it causes finds its own value: the echo.
        backend->updateControlState(id, {ControlAttr{QStringLiteral("value"), text}});
        if (onChange) {
            backend->triggerControlEvent(id, QStringLiteral("change"), text);
        }
        lookChanged();
    };
    if (submits) {
        callbacks.onSubmit = [=](std::optional<QString> text) {
            backend->triggerControlEvent(id, QStringLiteral("submit"), text);
        };
    }
    callbacks.onFocusChanged = [=, this](bool focused) {
        backend->triggerControlEvent(id,
                                     focused ? QStringLiteral("focus") : QStringLiteral("blur"));
        lookChanged();
    };
    callbacks.onTap = [=] { backend->triggerControlEvent(id, QStringLiteral("click")); };
    if (onTapOutside) {
        callbacks.onTapOutside = [=] {
            backend->triggerControlEvent(id, QStringLiteral("tapOutside"));
        };
    }
    callbacks.onContentSizeChanged = [this] { box_->editorChanged(); };
    editor_.setCallbacks(std::move(callbacks));

    PointerCallbacks pointer;
    if (settings.enabled) {
        // A tap on the decoration focuses the editor and also sends click; a disabled field gets
        // an empty set of pointer callbacks.
        pointer.onTap = [=, this] {
            editor_.requestFocus();
            backend->triggerControlEvent(id, QStringLiteral("click"));
        };
    }
    box_->setPointerCallbacks(std::move(pointer));

    // built_ is set at the end of update, so autofocus acts only on the first update and later
    // builds ignore it.
    const bool autofocus =
        !built_ && control.attrBool(QStringLiteral("autofocus"), false).value_or(false);
    const bool focusAsked = focusRequest_.take(control.attrString(QStringLiteral("focus")));
    if ((autofocus || focusAsked) && settings.enabled) {
        whenInWindow(box_.get(), [this] { editor_.requestFocus(); });
    }
    // Blur needs no window and acts at once.
    if (blurRequest_.take(control.attrString(QStringLiteral("blur")))) {
        editor_.removeFocus();
    }
    built_ = true;
}

void TextFieldCore::toggleReveal() {
    // Changes the editor settings directly, without a build: obscuring and the hidden-text input
    // hint follow the new reveal state, and the box is handed the editor again after apply, as
    // update does.
    revealPassword_ = !revealPassword_;
    EditorSettings settings = editor_.settings();
    settings.obscured = !revealPassword_;
    settings.inputHints.setFlag(Qt::ImhHiddenText, settings.obscured);
    editor_.apply(settings);
    box_->setEditor(&editor_);
    lookChanged();
}

void TextFieldCore::lookChanged() {
    if (onLookChanged_) {
        onLookChanged_();
    }
}
