#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "controls/core/control_widget.h"
#include "controls/core/role_slot.h"
#include "controls/navigation/destination_item.h"

// The destinations of a navigation bar, a rail or an iOS tab bar, matched to their items by
// id: each keeps its item (and its indicator's animation) while the server reorders or edits
// the destinations. A destination's "icon" child (or "selected_icon" while selected) is shown
// instead of its icon glyph, and its "badge" over the icon.
class DestinationViews {
public:
    struct Settings {
        std::optional<int> selectedIndex;
        // Whether a tap on an enabled destination selects it.
        bool selectable = true;
        std::function<void(int index)> select;
        std::optional<ImplicitAnimationDetails> indicatorAnimation;
    };
    // The look of one destination, its glyphs, label and badge already filled in.
    using LookOf = std::function<void(DestinationItem::Look& look, const Control& destination,
                                      bool selected, bool disabled)>;

    DestinationViews();
    ~DestinationViews();

    std::vector<ItemNode> update(const ControlBuild& build,
                                 const std::vector<Control>& destinations, const Settings& settings,
                                 const LookOf& lookOf);
    size_t size() const { return order_.size(); }
    DestinationItem* item(size_t index) const;

private:
    struct View;
    void focusNeighbour(size_t from, int step);

    std::unordered_map<QString, std::unique_ptr<View>> views_;
    std::vector<View*> order_;
    // Destinations dropped at the last update, kept until their items have left the bar.
    std::unordered_map<QString, std::unique_ptr<View>> retired_;
};

// The visible children of a bar that are its destinations: those without a name.
std::vector<Control> unnamedChildren(const ControlBuild& build);
