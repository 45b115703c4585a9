#pragma once

#include "layout/flex_layout.h"
#include "layout/layout_box.h"

struct AppBarSettings {
    double toolbarHeight = 56;
    double leadingWidth = 56;
    double titleSpacing = 16;
    bool centerTitle = false;
    bool rightToLeft = false;
    bool operator==(const AppBarSettings&) const = default;
};

// The toolbar of an app bar: the leading slot (centred in its width) at the start, the actions
// at the end, and the title between them, vertically centred; the title is centred on the bar
// when asked and when it fits. The bar is as wide as allowed and the toolbar height tall.
class AppBarLayout : public LayoutBox {
public:
    struct Parts {
        LayoutBox* leading = nullptr;
        LayoutBox* title = nullptr;
        LayoutBox* actions = nullptr;
        bool operator==(const Parts&) const = default;
    };
    void setParts(const Parts& parts) { updateSetting(parts_, parts); }
    void setSettings(const AppBarSettings& settings) { updateSetting(settings_, settings); }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicHeight(double) const override { return settings_.toolbarHeight; }
    double computeMaxIntrinsicHeight(double) const override { return settings_.toolbarHeight; }

private:
    // Start-based x into the bar's coordinates.
    double place(double start, double extent, double width) const {
        return settings_.rightToLeft ? width - start - extent : start;
    }

    Parts parts_;
    AppBarSettings settings_;
};

// The row of a bar's actions: as narrow as they are, vertically centred, without gaps.
FlexSettings appBarActionsRow();
