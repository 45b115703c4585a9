#pragma once

#include <private/qquicktextedit_p.h>
#include <private/qquicktextinput_p.h>

#include <QKeyEvent>
#include <functional>

// What a field adds to Qt's editors: its own key handling ahead of theirs, taps, and presses
// anywhere in the window (for taps outside the field).
struct EditorHooks {
    // True when the field consumed the key.
    std::function<bool(QKeyEvent*)> keyPress;
    std::function<bool(QKeyEvent*)> keyRelease;
    std::function<void()> tapped;
    std::function<void(QPointF scenePosition)> windowPressed;
    // Around each key and input-method event the user sends: true before, false after. Edits
    // are checked once the editor has finished with the event, not inside its text signals.
    std::function<void(bool started)> userInput;
};

// Qt's editor with the field's hooks; it watches the window's mouse presses while focused.
template <typename Editor>
class HookedEditor : public Editor {
public:
    explicit HookedEditor(const EditorHooks* hooks) : hooks_(hooks) {}

    void watchWindowPresses(bool watch) {
        QQuickWindow* window = this->window();
        if (watch && window != nullptr && watched_ == nullptr) {
            window->installEventFilter(this);
            watched_ = window;
        } else if (!watch && watched_ != nullptr) {
            watched_->removeEventFilter(this);
            watched_ = nullptr;
        }
    }
    ~HookedEditor() override { watchWindowPresses(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        hooks_->userInput(true);
        if (hooks_->keyPress && hooks_->keyPress(event)) {
            event->accept();
        } else {
            Editor::keyPressEvent(event);
        }
        hooks_->userInput(false);
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        hooks_->userInput(true);
        Editor::inputMethodEvent(event);
        hooks_->userInput(false);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (hooks_->keyRelease && hooks_->keyRelease(event)) {
            event->accept();
            return;
        }
        Editor::keyReleaseEvent(event);
    }
    // The field draws its own caret (its color and width): Qt's stays hidden.
    void focusInEvent(QFocusEvent* event) override {
        Editor::focusInEvent(event);
        this->setCursorVisible(false);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Editor::mouseReleaseEvent(event);
        if (hooks_->tapped && this->contains(event->position())) {
            hooks_->tapped();
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == watched_ && event->type() == QEvent::MouseButtonPress &&
            hooks_->windowPressed) {
            hooks_->windowPressed(static_cast<QMouseEvent*>(event)->scenePosition());
        }
        return Editor::eventFilter(watched, event);
    }

private:
    const EditorHooks* hooks_;
    QObject* watched_ = nullptr;
};

using FieldTextInput = HookedEditor<QQuickTextInput>;
using FieldTextEdit = HookedEditor<QQuickTextEdit>;
