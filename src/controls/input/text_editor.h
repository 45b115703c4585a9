#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/input/field_editors.h"
#include "style/text_input_formatters.h"

class CaretItem;

// How a field's editor edits and looks.
struct EditorSettings {
    bool multiline = false;        // "multiline" or "shiftEnter": the multi-line editor
    bool shiftEnter = false;       // Enter submits, Shift+Enter breaks the line
    bool enterBreaksLine = false;  // "multiline" without "shiftEnter": Enter never submits
    int minLines = 1;
    std::optional<int> maxLines = 1;  // none: unlimited
    std::optional<int> maxLength;
    bool obscured = false;  // a password that is not revealed
    QString obscuringCharacter = QStringLiteral("\u2022");
    bool readOnly = false;
    bool enabled = true;
    QFont font;
    QColor color;
    QColor selectionColor;
    QColor selectedTextColor;
    Qt::AlignmentFlag horizontalAlign = Qt::AlignLeft;
    Qt::InputMethodHints inputHints;
    bool showCursor = true;
    QColor cursorColor;
    double cursorWidth = 2.0;
    std::optional<double> cursorHeight;
    bool selectByMouse = true;
    bool operator==(const EditorSettings&) const = default;
};

// What the editor reports to its field.
struct EditorCallbacks {
    // A user edit, after the formatters, that changed the text.
    std::function<void(const QString& text)> onEdit;
    // Enter: the text for a single-line field, nothing for a "shiftEnter" one.
    std::function<void(std::optional<QString> text)> onSubmit;
    std::function<void(bool focused)> onFocusChanged;
    std::function<void()> onTap;
    // A press in the window outside `outsideOf` while the editor has focus.
    std::function<void()> onTapOutside;
    // The editor's content height or its caret moved (a line was added, the caret went on).
    std::function<void()> onContentSizeChanged;
};

// The editing buffer of a text field: Qt's single-line or multi-line editor, with the field's
// formatters, caret, keys and value synchronisation.
//
// The buffer and the value last exchanged with the store are kept apart: a store value equal to
// it (the echo of what the user typed) leaves the buffer and caret alone, and a new value that
// arrives during input-method composition waits until the composition ends.
class TextEditor {
public:
    TextEditor();
    ~TextEditor();
    TextEditor(const TextEditor&) = delete;
    TextEditor& operator=(const TextEditor&) = delete;

    // The editor item; it changes when the field switches between single and multi-line.
    QQuickItem* item() const;
    void setCallbacks(EditorCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    // The item whose area does not count as outside the field.
    void setFieldItem(QQuickItem* field) { field_ = field; }
    void apply(const EditorSettings& settings);
    void setFormatters(std::vector<std::unique_ptr<TextInputFormatter>> formatters);
    // The store's value, at the start of every build.
    void syncValue(const QString& value);

    // Empties the buffer as a user edit would (the clear button).
    void clearByUser();
    QString text() const;
    const QString& value() const { return value_; }
    int cursorPosition() const;
    bool hasFocus() const;
    bool isComposing() const;
    void requestFocus();
    void removeFocus();
    double lineHeight() const;
    double contentHeight() const;
    const EditorSettings& settings() const { return settings_; }

private:
    template <typename F>
    auto visit(F&& f) const;
    void createEditor();
    void connectEditor();
    void applyToEditor();
    void replaceBuffer(const QString& text, std::optional<int> cursor);
    void textChanged();
    void selectionChanged();
    void composingChanged();
    void focusChanged();
    void updateCaret();
    bool keyPressed(QKeyEvent* event);
    bool keyReleased(QKeyEvent* event);
    void windowPressed(QPointF scenePosition);
    TextEditingValue editingValue() const;

    EditorSettings settings_;
    EditorHooks hooks_;
    EditorCallbacks callbacks_;
    std::vector<std::unique_ptr<TextInputFormatter>> formatters_;
    std::unique_ptr<FieldTextInput> input_;
    std::unique_ptr<FieldTextEdit> edit_;
    std::unique_ptr<CaretItem> caret_;
    QQuickItem* field_ = nullptr;
    QString value_;                        // last exchanged with the store
    TextEditingValue accepted_;            // the buffer after the last accepted edit or selection
    std::optional<QString> pendingValue_;  // a store value held back during composition
    bool replacing_ = false;               // the buffer is being set by the field, not the user
    bool inUserInput_ = false;             // inside the editor's handling of a key or IME event
    bool editedDuringInput_ = false;
    bool created_ = false;
};
