/*
 * Supplies a picker wheel with rows by index. TextWheelRows makes a text item only when a row is
 * first asked for, and drops items outside a kept range. ControlWheelRows keeps one holder per
 * child control and reuses it on each update.
 */
#include "controls/pickers/wheel_rows.h"

#include "items/text/text_layout_item.h"

TextWheelRows::TextWheelRows() = default;

TextWheelRows::~TextWheelRows() = default;

void TextWheelRows::setTexts(int count, std::function<QString(int)> textAt,
                             const TextStyle& style) {
    count_ = std::max(0, count);
    textAt_ = std::move(textAt);
    style_ = style;
    // Rows at or past the new count keep their old text until keepOnly erases them.
    for (auto& [index, item] : made_) {
        if (index < count_) {
            item->setText(textAt_(index), style_);
        }
    }
}

ItemNode TextWheelRows::row(int index) {
    if (index < 0 || index >= count_) {
        return {};
    }
    // Indexing the map inserts an empty slot, which is filled below, so each index has at most one
    // item.
    std::unique_ptr<TextLayoutItem>& item = made_[index];
    if (!item) {
        item = std::make_unique<TextLayoutItem>();
        item->setText(textAt_(index), style_);
    }
    return ItemNode::of(item.get());
}

void TextWheelRows::keepOnly(int first, int last) {
    for (auto it = made_.begin(); it != made_.end();) {
        // Erasing destroys the item, so a node that row returned for that index must not be used
        // afterwards. With count 10, keepOnly(3, 5) keeps rows 3 to 5.
        if (it->first < first || it->first > last || it->first >= count_) {
            it = made_.erase(it);
        } else {
            ++it;
        }
    }
}

ControlWheelRows::ControlWheelRows() = default;

ControlWheelRows::~ControlWheelRows() = default;

void ControlWheelRows::update(ControlEnvironment& env, const std::vector<Control>& children,
                              const ControlInputs& inputs) {
    while (rows_.size() < children.size()) {
        rows_.push_back(std::make_unique<Row>());
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = *rows_[i];
        // Holders past the current children are passed no child.
        row.child.updateSingle(env, ItemNode::of(&row.holder),
                               i < children.size() ? std::optional(children[i]) : std::nullopt,
                               inputs);
    }
    count_ = int(children.size());
}

ItemNode ControlWheelRows::row(int index) {
    if (index < 0 || index >= count_) {
        return {};
    }
    return ItemNode::of(&rows_[size_t(index)]->holder);
}
