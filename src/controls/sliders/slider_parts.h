#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "base/control_attrs.h"
#include "controls/core/control_widget.h"
#include "controls/core/debouncer.h"
#include "controls/sliders/slider_item.h"
#include "controls/wrappers/common_wrappers.h"

class VanuControlBackend;

// What every slider keeps and does the same way: its item, the writes of its moving value, the
// "autofocus" of its first build and the common wrappers.
class SliderParts {
public:
    // How long a slider's value must rest before the server hears of it.
    static constexpr int kSettleMs = 10;

    SliderParts();
    ~SliderParts();
    SliderParts(const SliderParts&) = delete;
    SliderParts& operator=(const SliderParts&) = delete;

    SliderItem& item() { return *item_; }

    // The kind to draw: the iOS-style one when asked for, or when the control is adaptive on an
    // iOS or macOS page (then its build also logs under `cupertinoLogName`).
    static SliderKind chooseKind(const ControlBuild& build, bool cupertinoAsked,
                                 const char* cupertinoLogName);
    // "min", "max" and "divisions".
    static SliderRange readRange(const Control& control);

    // Sets what every slider reads alike: kind, colors, range, padding, direction, cursor,
    // interaction, the focus ring and the value label ("label" with "{value}" written with
    // "round" decimals, `labelFor` picking the template of a thumb).
    void dress(const ControlBuild& build, SliderKind kind, const SliderRange& range,
               std::function<QString(int thumb)> labelFor = {});

    // A movement: `attrs` go to the local store at once; once the value has rested, to the
    // store and the server, followed by "change" without data.
    void moved(const std::vector<ControlAttr>& attrs);

    // Takes "autofocus" on the first build and wraps the item in the common wrappers.
    ItemNode finish(const ControlBuild& build);

private:
    std::unique_ptr<SliderItem> item_;
    Debouncer settle_;
    VanuControlBackend* backend_ = nullptr;
    QString id_;
    bool firstBuild_ = true;
    CommonWrappers wrappers_;
};
