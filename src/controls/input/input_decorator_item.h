#pragma once

#include <QColor>
#include <QMarginsF>
#include <functional>
#include <memory>
#include <optional>

#include "items/pressable_item.h"
#include "layout/sized_leaf.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/text_entry_formats.h"

class DecorationItem;
class TextEditor;
template <typename T>
class AnimatedValue;
template <typename Node>
class FilledItem;

// The parts a decorated field shows around its editor; an empty ItemNode is no part. Each is a
// layout node the decorator sizes within the room it has.
struct DecoratorParts {
    ItemNode icon;        // outside the box, before it
    ItemNode prefixIcon;  // inside the box, at the start
    ItemNode prefix;      // just before the text
    ItemNode suffix;      // just after the text
    ItemNode suffixIcon;  // inside the box, at the end
    ItemNode label;       // floats above the text, or is a placeholder that text hides
    ItemNode hint;        // shown while the text is empty
    ItemNode helper;      // below the box: the helper, or the error in its place
    ItemNode counter;     // below the box, at the end
};

// How the box around the editor looks now (the focused look already chosen).
struct DecoratorLook {
    FormFieldInputBorder kind = FormFieldInputBorder::outline;
    std::optional<BorderSide> side;  // none: no visible line
    BorderRadius radius;
    std::optional<QColor> fill;
    QMarginsF padding;
    // A whole box decoration in place of the kind, side, radius and fill (the iOS-style field).
    std::optional<BoxDecoration> decoration;
    // Material: the label floats above the text when focused or filled. Otherwise it is a
    // placeholder, shown while the text is empty.
    bool floatingLabel = true;
    bool labelFloated = false;
    // What shows behind the floated label where it crosses an outline.
    QColor labelBackdrop = Qt::transparent;
    bool hintVisible = true;
    bool operator==(const DecoratorLook&) const = default;
};

// The box of a text field: its border or fill, the editor with its prefix and suffix, the
// floating label and the texts below. A tap anywhere in the box focuses the editor.
class InputDecoratorItem final : public PressableItem<LayoutBox> {
    Q_OBJECT

public:
    // The width a field takes when the room offered is unbounded.
    static constexpr double kUnboundedWidth = 300.0;
    static constexpr double kFloatedLabelScale = 0.75;
    static constexpr double kIconGap = 16.0;
    static constexpr double kMinIconExtent = 48.0;
    static constexpr double kSubtextGap = 4.0;
    static constexpr int kLabelFloatMs = 167;

    InputDecoratorItem();
    ~InputDecoratorItem() override;

    void setEditor(TextEditor* editor);
    void setParts(const DecoratorParts& parts);
    void setLook(const DecoratorLook& look);
    // The editor's content or caret moved: re-measure and keep the caret in view.
    void editorChanged();
    // Progress of the label between resting (0) and floated (1).
    double labelProgress() const { return labelProgress_; }
    QRectF boxRect() const { return box_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

private:
    double editorHeight() const;
    void placeEditor();
    void placeLabel();
    void updateBorder();

    TextEditor* editor_ = nullptr;
    QQuickItem* editorItem_ = nullptr;
    DecoratorParts parts_;
    DecoratorLook look_;
    std::unique_ptr<QQuickItem> viewport_;  // clips the editor to its lines
    std::unique_ptr<DecorationItem> border_;
    std::unique_ptr<FilledItem<SizedLeaf>> underline_;
    std::unique_ptr<FilledItem<SizedLeaf>> notch_;
    std::unique_ptr<AnimatedValue<double>> labelFloat_;
    QRectF box_;  // the bordered box, in item coordinates
    QRectF editorArea_;
    double labelProgress_ = 0;
    double scroll_ = 0;
};
