/*
 * Wraps one Qt Quick text editor: a QQuickTextInput when single-line, or a QQuickTextEdit when
 * multi-line or obscured text is not involved. The editor is rebuilt with its text, focus and
 * parent kept whenever the kind changes. Every text change runs through the formatters and the
 * length limit against the last accepted value, and the result is reported through onEdit.
 * syncValue writes values from outside into the buffer, holding them back while the input method
 * is composing. Key, tap and window-press hooks route Enter handling, submit, tap and tap-outside
 * callbacks.
 */
#include "controls/input/text_editor.h"

#include <QFontMetricsF>
#include <QQuickWindow>

#include "items/text/caret_item.h"

namespace {

bool isEnter(const QKeyEvent* event) {
    // Both the main Return key and the keypad Enter key count.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Keeps an over-long edit to the maximum, or the previous value when that was already full.
TextEditingValue limitLength(const TextEditingValue& oldValue, TextEditingValue newValue,
                             std::optional<int> maxLength) {
    // For example, with a maximum of 5 and "abcde" with no selection, typing "f" keeps the old
    // value. Pasting into "abc" to make "abcdefg" gives "abcde", with the selection clamped to 5.
    if (!maxLength || *maxLength < 0 || newValue.text.size() <= *maxLength) {
        return newValue;
    }
    if (oldValue.text.size() == *maxLength && oldValue.selectionBase == oldValue.selectionExtent) {
        return oldValue;
    }
    newValue.text.truncate(*maxLength);
    newValue.selectionBase = std::min(newValue.selectionBase, *maxLength);
    newValue.selectionExtent = std::min(newValue.selectionExtent, *maxLength);
    return newValue;
}

template <typename Editor>
typename Editor::HAlignment editorAlignment(Qt::AlignmentFlag flag) {
    switch (flag) {
        case Qt::AlignRight:
            return Editor::AlignRight;
        case Qt::AlignHCenter:
            return Editor::AlignHCenter;
        case Qt::AlignJustify:
            // The single-line editor has no justification: one line starts at the left.
            if constexpr (requires { Editor::AlignJustify; }) {
                return Editor::AlignJustify;
            } else {
                return Editor::AlignLeft;
            }
        default:
            return Editor::AlignLeft;
    }
}

}  // namespace

template <typename F>
auto TextEditor::visit(F&& f) const {
    if (edit_) {
        return f(static_cast<QQuickTextEdit*>(edit_.get()));
    }
    return f(static_cast<QQuickTextInput*>(input_.get()));
}

TextEditor::TextEditor() {
    // The hooks capture `this`, so they must not outlive this object.
    hooks_.keyPress = [this](QKeyEvent* event) { return keyPressed(event); };
    hooks_.keyRelease = [this](QKeyEvent* event) { return keyReleased(event); };
    // The callback is copied before the call so that the call runs even if it replaces
    // `callbacks_`.
    hooks_.tapped = [this] {
        if (const auto onTap = callbacks_.onTap)
            onTap();
    };
    hooks_.windowPressed = [this](QPointF scene) { windowPressed(scene); };
    hooks_.userInput = [this](bool started) {
        inUserInput_ = started;
        if (started) {
            return;
        }
        // Edits made during a user input event are processed once, when it ends.
        if (std::exchange(editedDuringInput_, false)) {
            textChanged();
            // The user's edit is newer than a value held back during the composition.
            pendingValue_.reset();
        }
        // A value held back during composition may be applied now that the event is over.
        composingChanged();
    };
    // Single-line until the settings say otherwise.
    createEditor();
}

TextEditor::~TextEditor() {
    // The caret lives in the editor item: it goes first.
    caret_.reset();
}

QQuickItem* TextEditor::item() const {
    return edit_ ? static_cast<QQuickItem*>(edit_.get()) : static_cast<QQuickItem*>(input_.get());
}

void TextEditor::apply(const EditorSettings& settings) {
    // Obscured text forces a single-line editor because only it has a password echo mode.
    const bool multiline = settings.multiline && !settings.obscured;
    const bool kindChanges = multiline != bool(edit_);
    // `settings_` is set before createEditor, which reads the multi-line flag from it.
    settings_ = settings;
    settings_.multiline = multiline;
    if (kindChanges) {
        createEditor();
    }
    applyToEditor();
}

void TextEditor::createEditor() {
    // On the first call there is no previous editor, so the text is empty and there is no parent.
    const QString kept = created_ ? text() : QString();
    const bool hadFocus = created_ && hasFocus();
    QQuickItem* parent = created_ ? item()->parentItem() : nullptr;
    // The caret is released before the editor item it is parented to.
    caret_.reset();
    input_.reset();
    edit_.reset();
    if (settings_.multiline) {
        edit_ = std::make_unique<FieldTextEdit>(&hooks_);
        edit_->setTextFormat(QQuickTextEdit::PlainText);
        edit_->setWrapMode(QQuickTextEdit::WrapAtWordBoundaryOrAnywhere);
    } else {
        input_ = std::make_unique<FieldTextInput>(&hooks_);
    }
    caret_ = std::make_unique<CaretItem>();
    caret_->setParentItem(item());
    created_ = true;
    connectEditor();
    item()->setParentItem(parent);
    // The kept text is restored with the cursor at its end, and `accepted_` is reset to match.
    replaceBuffer(kept, int(kept.size()));
    if (hadFocus)
        requestFocus();
}

void TextEditor::connectEditor() {
    // Each connection uses the editor as its context, so it is dropped when the editor is
    // replaced.
    visit([this](auto* editor) {
        using Editor = std::remove_pointer_t<decltype(editor)>;
        QObject::connect(editor, &Editor::textChanged, editor, [this] {
            // Writes made by this class are ignored here, so they do not run the formatters again.
            if (replacing_)
                return;
            if (inUserInput_) {
                editedDuringInput_ = true;
            } else {
                textChanged();
            }
        });
        QObject::connect(editor, &Editor::cursorPositionChanged, editor,
                         [this] { selectionChanged(); });
        QObject::connect(editor, &Editor::selectionStartChanged, editor,
                         [this] { selectionChanged(); });
        QObject::connect(editor, &Editor::selectionEndChanged, editor,
                         [this] { selectionChanged(); });
        QObject::connect(editor, &Editor::inputMethodComposingChanged, editor,
                         [this] { composingChanged(); });
        QObject::connect(editor, &QQuickItem::activeFocusChanged, editor,
                         [this] { focusChanged(); });
        QObject::connect(editor, &Editor::cursorRectangleChanged, editor, [this] {
            updateCaret();
            if (callbacks_.onContentSizeChanged)
                callbacks_.onContentSizeChanged();
        });
        QObject::connect(editor, &Editor::contentSizeChanged, editor, [this] {
            if (callbacks_.onContentSizeChanged)
                callbacks_.onContentSizeChanged();
        });
    });
    if (input_) {
        // The single-line editor submits through Qt's accepted signal, and the multi-line editor
        // handles Enter in keyPressed.
        QObject::connect(input_.get(), &QQuickTextInput::accepted, input_.get(), [this] {
            if (const auto onSubmit = callbacks_.onSubmit)
                onSubmit(text());
        });
    }
}

void TextEditor::applyToEditor() {
    visit([this](auto* editor) {
        using Editor = std::remove_pointer_t<decltype(editor)>;
        // The font is set only when it differs, which avoids a reflow on every apply.
        if (editor->font() != settings_.font)
            editor->setFont(settings_.font);
        editor->setColor(settings_.color);
        editor->setSelectionColor(settings_.selectionColor);
        editor->setSelectedTextColor(settings_.selectedTextColor);
        editor->setReadOnly(settings_.readOnly);
        editor->setEnabled(settings_.enabled);
        editor->setSelectByMouse(settings_.selectByMouse);
        editor->setInputMethodHints(settings_.inputHints);
        editor->setHAlign(editorAlignment<Editor>(settings_.horizontalAlign));
    });
    if (input_) {
        input_->setEchoMode(settings_.obscured ? QQuickTextInput::Password
                                               : QQuickTextInput::Normal);
        input_->setPasswordCharacter(settings_.obscuringCharacter);
    }
    caret_->setColor(settings_.cursorColor);
    caret_->setCaretWidth(settings_.cursorWidth);
    caret_->setFixedHeight(settings_.cursorHeight);
    // A disabled editor gives up focus so it cannot be typed into.
    if (!settings_.enabled && hasFocus()) {
        removeFocus();
    }
    updateCaret();
}

void TextEditor::setFormatters(std::vector<std::unique_ptr<TextInputFormatter>> formatters) {
    formatters_ = std::move(formatters);
}

void TextEditor::syncValue(const QString& value) {
    // An equal value leaves the buffer and caret alone.
    if (value == value_) {
        // The store holds what the buffer produced: buffer and caret stay. A value held back
        // during composition is superseded.
        pendingValue_.reset();
        return;
    }
    if (isComposing()) {
        pendingValue_ = value;
        return;
    }
    value_ = value;
    // A value from outside replaces the buffer with the cursor at its end.
    replaceBuffer(value, int(value.size()));
}

void TextEditor::clearByUser() {
    // Clearing goes through the editor as a user edit, so textChanged runs the formatters and
    // reports the empty text through onEdit.
    visit([](auto* editor) { editor->clear(); });
}

QString TextEditor::text() const {
    return visit([](auto* editor) { return editor->text(); });
}

int TextEditor::cursorPosition() const {
    return visit([](auto* editor) { return editor->cursorPosition(); });
}

bool TextEditor::hasFocus() const {
    return item()->hasActiveFocus();
}

bool TextEditor::isComposing() const {
    return visit([](auto* editor) { return editor->isInputMethodComposing(); });
}

void TextEditor::requestFocus() {
    item()->forceActiveFocus(Qt::OtherFocusReason);
}

void TextEditor::removeFocus() {
    item()->setFocus(false);
}

double TextEditor::lineHeight() const {
    return QFontMetricsF(settings_.font).lineSpacing();
}

double TextEditor::contentHeight() const {
    return visit([](auto* editor) { return editor->contentHeight(); });
}

TextEditingValue TextEditor::editingValue() const {
    return visit([](auto* editor) {
        // Qt keeps the cursor at one end of the selection: the other end is the base.
        const int cursor = editor->cursorPosition();
        const int start = editor->selectionStart();
        const int end = editor->selectionEnd();
        // For example, a selection from 2 to 5 with the cursor at 2 gives base 5 and extent 2.
        const int base = start == end ? cursor : (cursor == start ? end : start);
        return TextEditingValue{editor->text(), base, cursor};
    });
}

void TextEditor::replaceBuffer(const QString& text, std::optional<int> cursor) {
    // `replacing_` stops the editor's textChanged signal from treating this write as a user edit.
    replacing_ = true;
    visit([&](auto* editor) {
        if (editor->text() != text)
            editor->setText(text);
        if (cursor)
            editor->setCursorPosition(std::clamp(*cursor, 0, int(text.size())));
    });
    replacing_ = false;
    accepted_ = editingValue();
}

void TextEditor::textChanged() {
    const TextEditingValue typed = editingValue();
    // The formatters see the last accepted value next to the typed one and may rewrite it.
    TextEditingValue kept = applyFormatters(formatters_, accepted_, typed);
    kept = limitLength(accepted_, kept, settings_.maxLength);
    if (kept != typed) {
        replacing_ = true;
        visit([&](auto* editor) {
            editor->setText(kept.text);
            const int length = int(kept.text.size());
            // A negative selection from a formatter means the end of the text.
            const int base = kept.selectionBase < 0 ? length : std::min(kept.selectionBase, length);
            const int extent =
                kept.selectionExtent < 0 ? length : std::min(kept.selectionExtent, length);
            editor->select(base, extent);
        });
        replacing_ = false;
    }
    accepted_ = editingValue();
    // The store is only told about text that differs from the value it already holds.
    if (accepted_.text == value_) {
        return;
    }
    value_ = accepted_.text;
    // A copy: the store update it makes may rebuild the field and replace the callbacks.
    if (const auto onEdit = callbacks_.onEdit)
        onEdit(value_);
}

void TextEditor::selectionChanged() {
    // Only caret and selection moves over the accepted text are recorded, so an unprocessed edit's
    // old value stays intact for the formatters.
    if (!replacing_ && text() == accepted_.text) {
        accepted_ = editingValue();
    }
}

void TextEditor::composingChanged() {
    // Within the user's own input event, its edit is looked at first (see userInput).
    if (!inUserInput_ && !isComposing() && pendingValue_) {
        const QString value = *std::exchange(pendingValue_, std::nullopt);
        syncValue(value);
    }
}

void TextEditor::focusChanged() {
    const bool focused = hasFocus();
    visit([&](auto* editor) {
        static_cast<HookedEditor<std::remove_pointer_t<decltype(editor)>>*>(editor)
            ->watchWindowPresses(focused && bool(callbacks_.onTapOutside));
    });
    updateCaret();
    if (const auto onFocusChanged = callbacks_.onFocusChanged)
        onFocusChanged(focused);
}

void TextEditor::updateCaret() {
    const QRectF rect = visit([](auto* editor) { return editor->cursorRectangle(); });
    caret_->setPosition(rect.topLeft());
    caret_->setSize({settings_.cursorWidth, rect.height()});
    // The caret is shown only when focused, allowed by "showCursor", editable and enabled.
    caret_->setShown(hasFocus() && settings_.showCursor && !settings_.readOnly &&
                     settings_.enabled);
}

bool TextEditor::keyPressed(QKeyEvent* event) {
    // Only the multi-line editor handles Enter here. Returning false lets the single-line editor
    // process it and emit accepted.
    if (!edit_ || !isEnter(event)) {
        return false;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A multi-line field without "shiftEnter" breaks the line on Enter. A "shiftEnter" field
    // breaks the line only on Shift+Enter.
    if (settings_.enterBreaksLine || (settings_.shiftEnter && shift)) {
        // A plain line break: Qt would insert a line separator for Shift+Enter.
        const int start = edit_->selectionStart();
        edit_->remove(start, edit_->selectionEnd());
        edit_->insert(start, QStringLiteral("\n"));
        edit_->setCursorPosition(start + 1);
        return true;
    }
    // A "shiftEnter" field submits on the press alone, without data; a single-line field that
    // wraps its lines submits its text.
    if (const auto onSubmit = callbacks_.onSubmit; !event->isAutoRepeat() && onSubmit) {
        onSubmit(settings_.shiftEnter ? std::nullopt : std::optional<QString>(text()));
    }
    return true;
}

bool TextEditor::keyReleased(QKeyEvent* event) {
    // The release is consumed to match a press that keyPressed consumed.
    return edit_ && isEnter(event);
}

void TextEditor::windowPressed(QPointF scenePosition) {
    // The whole field counts as inside when it is set. Otherwise only the editor item counts.
    QQuickItem* area = field_ != nullptr ? field_ : item();
    if (const auto onTapOutside = callbacks_.onTapOutside;
        onTapOutside && !area->contains(area->mapFromScene(scenePosition))) {
        onTapOutside();
    }
}
