#pragma once

#include <functional>
#include <memory>

#include "controls/core/focus_request.h"
#include "controls/core/control_widget.h"
#include "controls/input/input_decorator_item.h"
#include "controls/input/text_editor.h"

// What both text fields share: the editor in its decorated box, the value exchanged with the
// store, the events, and the server's focus requests.
class TextFieldCore {
public:
    TextFieldCore();
    ~TextFieldCore();

    TextEditor& editor() { return editor_; }
    InputDecoratorItem& box() { return *box_; }
    bool focused() const { return editor_.hasFocus(); }

    // Called whenever focus or the text changes the look (label, counter, colors).
    void setOnLookChanged(std::function<void()> onLookChanged) {
        onLookChanged_ = std::move(onLookChanged);
    }
    // The password's reveal button: shows or hides the text without a build. A field that
    // cannot reveal forgets a reveal.
    bool revealPassword() const { return revealPassword_; }
    void setCanReveal(bool canReveal) { revealPassword_ = revealPassword_ && canReveal; }
    void toggleReveal();
    // Settings first, then the store's value, then the events and the focus requests.
    void update(const ControlBuild& build, const EditorSettings& settings,
                std::vector<std::unique_ptr<TextInputFormatter>> formatters);

private:
    void lookChanged();

    // Destroyed before the editor: the box lets go of the editor item first.
    TextEditor editor_;
    std::unique_ptr<InputDecoratorItem> box_;
    FocusRequest focusRequest_;
    FocusRequest blurRequest_;
    std::function<void()> onLookChanged_;
    bool built_ = false;
    bool revealPassword_ = false;
};

// The text of a field's attribute "value", "" when absent.
QString fieldValue(const Control& control);
