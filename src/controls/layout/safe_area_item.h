#pragma once

#include "items/layout_item.h"
#include "layout/padding_box.h"
#include "style/geometry.h"

// Which sides avoid the window's system intrusions, and the least padding on every side.
struct SafeAreaSettings {
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
    EdgeInsets minimum;
    bool operator==(const SafeAreaSettings&) const = default;
};

// Pads its child by the parts of the window that the system covers (notches, system bars) on
// the chosen sides, and by at least the minimum everywhere. The window tells its intrusions
// through its platform window; a plain desktop window has none.
class SafeAreaItem final : public LayoutItem<PaddingBox> {
public:
    void setSettings(const SafeAreaSettings& settings);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updatePadding();

    SafeAreaSettings settings_;
};
