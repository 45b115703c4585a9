#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "controls/core/child_slots.h"
#include "controls/pickers/wheel_item.h"
#include "items/proxy_item.h"
#include "style/text_style.h"

class TextLayoutItem;

// Rows that are texts, made while they show: the columns of the date and timer pickers.
class TextWheelRows final : public WheelRows {
public:
    TextWheelRows();
    ~TextWheelRows() override;

    // Rows shown again take their new text.
    void setTexts(int count, std::function<QString(int)> textAt, const TextStyle& style);
    int count() const override { return count_; }
    ItemNode row(int index) override;
    void keepOnly(int first, int last) override;

private:
    int count_ = 0;
    std::function<QString(int)> textAt_;
    TextStyle style_;
    std::map<int, std::unique_ptr<TextLayoutItem>> made_;
};

// Rows that are child controls, each in a holder of its own so the wheel can turn it.
class ControlWheelRows final : public WheelRows {
public:
    ControlWheelRows();
    ~ControlWheelRows() override;

    void update(ControlEnvironment& env, const std::vector<Control>& children,
                const ControlInputs& inputs);
    int count() const override { return count_; }
    ItemNode row(int index) override;

private:
    struct Row {
        ProxyItem holder;
        ChildSlots child;
    };
    // Kept when the children grow fewer: the wheel may still hold their holders.
    std::vector<std::unique_ptr<Row>> rows_;
    int count_ = 0;
};
