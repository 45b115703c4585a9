/*
 * Builds an expansion panel list: one raised column per "expansionpanel" child, each holding a
 * header row over a reveal that opens or shuts its body. Panels are kept by id from build to
 * build, so a panel that moves keeps its items, and its reveal animates only after its first
 * build. Each build reads every panel's "expanded" from its record and sets the gaps and divider
 * lines from the states of neighbouring panels. Each build also wires a toggle that writes the
 * flipped state back through the backend and sends "change" with the panel's index; the list holds
 * no expanded state of its own.
 */
#include "controls/tiles/expansion_panel_list_control.h"

#include "base/vanu_control_backend.h"
#include "controls/core/child_slots.h"
#include "controls/core/named_children.h"
#include "controls/tiles/expand_button_item.h"
#include "controls/tiles/framed_column_item.h"
#include "controls/tiles/reveal_item.h"
#include "controls/tiles/tile_item.h"
#include "items/text/text_layout_item.h"
#include "layout/padding_box.h"
#include "painting/material_elevation.h"
#include "state/view_models.h"
#include "style/colors.h"
#include "style/geometry.h"
#include "style/theme/theme_scope.h"

namespace {

constexpr double kDefaultElevation = 2;
constexpr double kDefaultSpacing = 16;
constexpr double kHeaderHeight = 48;
constexpr EdgeInsets kExpandedHeaderPadding{0, 16, 0, 16};

// A plain tile titled `text`, shown for a panel's missing header or body.
struct PlaceholderTile {
    std::unique_ptr<TextLayoutItem> title = std::make_unique<TextLayoutItem>();
    std::unique_ptr<TileItem> tile = std::make_unique<TileItem>();

    // Called on every build: it sets the title to the material resting look and installs a
    // resolver that recomputes the look for each state, reusing the same two items each time.
    ItemNode show(const QString& text, const TilePalette& palette, bool rightToLeft) {
        const TileLook look = resolveTileLook(TileForm::material, palette, {});
        title->setText(text, look.label);
        tile->setResolver([palette](WidgetStates states) {
            return resolveTileLook(TileForm::material, palette, states);
        });
        TileItem::Layout layout;
        layout.metrics = tileMetrics(TileForm::material);
        layout.rightToLeft = rightToLeft;
        tile->setLayout(layout);
        TileItem::Parts parts;
        parts.title = ItemNode::of(title.get());
        tile->setParts(parts);
        return ItemNode::of(tile.get());
    }
};

}  // namespace

// The items of one panel, owned here. The gap wraps the column, and the column holds the header
// row over the reveal, so the gap is the node placed in the list.
struct ExpansionPanelListControl::Panel {
    std::unique_ptr<LayoutItem<PaddingBox>> headerBox = std::make_unique<LayoutItem<PaddingBox>>();
    std::unique_ptr<LayoutItem<PaddingBox>> contentBox = std::make_unique<LayoutItem<PaddingBox>>();
    ChildSlots header;
    ChildSlots content;
    PlaceholderTile headerPlaceholder;
    PlaceholderTile contentPlaceholder;
    std::unique_ptr<ExpandButtonItem> button = std::make_unique<ExpandButtonItem>();
    std::unique_ptr<TileItem> headerRow = std::make_unique<TileItem>();
    std::unique_ptr<RevealItem> reveal = std::make_unique<RevealItem>();
    std::unique_ptr<FramedColumnItem> column = std::make_unique<FramedColumnItem>();
    // The gap above a panel that is expanded or follows an expanded one.
    std::unique_ptr<LayoutItem<PaddingBox>> gap = std::make_unique<LayoutItem<PaddingBox>>();
    // Lets the first build set the open state without animating.
    bool firstBuild = true;

    Panel() {
        setItemChildren(ItemNode::of(column.get()),
                        {ItemNode::of(headerRow.get()), ItemNode::of(reveal.get())});
        setItemChildren(ItemNode::of(gap.get()), {ItemNode::of(column.get())});
        // The reveal's open fraction drives the chevron, so the arrow turns in step with the
        // animation.
        reveal->setOnFraction(
            [button = button.get()](double fraction) { button->setTurn(fraction); });
    }
};

ExpansionPanelListControl::ExpansionPanelListControl()
    : list_(std::make_unique<FramedColumnItem>()) {}

ExpansionPanelListControl::~ExpansionPanelListControl() {
    // The panels' items go before the list that holds them.
    setItemChildren(ItemNode::of(list_.get()), {});
}

ItemNode ExpansionPanelListControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const bool enabled = !build.disabled();
    const bool rightToLeft = build.direction() == TextDirection::RightToLeft;
    const std::vector<Control> panels = namedChildren(build, {QStringLiteral("expansionpanel")});
    // The panel ids, used to look up each panel's own children in the store.
    QStringList ids;
    for (const Control& panel : panels) {
        ids.push_back(panel.id());
    }
    // The panels' own children: their headers and bodies.
    const ControlsViewModel views = ControlsViewModel::fromStore(build.env.store, ids);
    // This is a linear search per panel; a panel with no view gets no children, so it shows both
    // placeholders.
    const auto childrenOf = [&views](const QString& id) {
        for (const ControlViewModel& view : views.controlViews) {
            if (view.control.id() == id) {
                return view.children;
            }
        }
        return std::vector<Control>{};
    };

    const TilePalette palette = TilePalette::from(theme.theme());
    const double elevation =
        control.attrDouble(QStringLiteral("elevation")).value_or(kDefaultElevation);
    const double spacing = control.attrDouble(QStringLiteral("spacing")).value_or(kDefaultSpacing);
    const QColor divider = parseColor(control, QStringLiteral("dividerColor"), &theme)
                               .value_or(theme.roleColor(ColorRole::outlineVariant));
    const QColor expandedIcon = parseColor(control, QStringLiteral("expandedIconColor"), &theme)
                                    .value_or(palette.onSurfaceVariant);
    const EdgeInsets headerPadding =
        parseEdgeInsets(control, QStringLiteral("expandedHeaderPadding"))
            .value_or(kExpandedHeaderPadding);
    // One set of shadows, computed once from the elevation, is shared by every panel's surface.
    const std::vector<BoxShadow> shadows =
        elevationShadows(elevation, theme.roleColor(ColorRole::shadow));
    const ControlInputs inputs = build.childInputs();
    VanuControlBackend* backend = &build.env.backend;

    // Holds the panels of this build. Entries of the last build that are not reused are destroyed
    // when panels_ is replaced below.
    std::unordered_map<QString, std::unique_ptr<Panel>> kept;
    std::vector<ItemNode> order;
    // Whether the panel just placed above was expanded; this decides the next panel's gap and
    // divider.
    bool previousExpanded = false;
    for (size_t index = 0; index < panels.size(); ++index) {
        const Control& record = panels[index];
        auto found = panels_.find(record.id());
        // The panel from the last build with the same id is reused; otherwise a new one is made.
        std::unique_ptr<Panel> panel =
            found != panels_.end() ? std::move(found->second) : std::make_unique<Panel>();
        const bool expanded = record.attrBool(QStringLiteral("expanded"), false).value_or(false);
        const bool canTapHeader =
            record.attrBool(QStringLiteral("canTapHeader"), false).value_or(false);
        const std::vector<Control> children = childrenOf(record.id());

        // Header and body: the panel's children, built with the list as their parent.
        const std::optional<Control> header = firstVisibleNamed(children, QStringLiteral("header"));
        const std::optional<Control> content =
            firstVisibleNamed(children, QStringLiteral("content"));
        // Both slots are updated on every build, with an empty optional when that child is
        // missing.
        panel->header.updateSingle(build.env, ItemNode::of(panel->headerBox.get()), header, inputs);
        panel->content.updateSingle(build.env, ItemNode::of(panel->contentBox.get()), content,
                                    inputs);
        // A missing header or body shows a placeholder tile in its place, while its slot keeps the
        // padding box.
        const ItemNode headerNode =
            header ? ItemNode::of(panel->headerBox.get())
                   : panel->headerPlaceholder.show(QStringLiteral("Header Placeholder"), palette,
                                                   rightToLeft);
        const ItemNode contentNode =
            content ? ItemNode::of(panel->contentBox.get())
                    : panel->contentPlaceholder.show(QStringLiteral("Body Placeholder"), palette,
                                                     rightToLeft);
        panel->reveal->setContent(contentNode);
        // The first build opens or shuts the panel at once; later builds animate the change.
        panel->reveal->setOpen(expanded, !panel->firstBuild);
        panel->firstBuild = false;

        // The header row: the header, then the expand button.
        TileItem::Layout layout;
        layout.rightToLeft = rightToLeft;
        // All three line heights are 48, so every header row has the same height whatever its line
        // count.
        layout.metrics.oneLineHeight = layout.metrics.twoLineHeight =
            layout.metrics.threeLineHeight = kHeaderHeight;
        // Only an expanded header takes the top and bottom of "expandedHeaderPadding"; its left
        // and right padding stay 0.
        if (expanded) {
            layout.metrics.padding = {0, headerPadding.top, 0, headerPadding.bottom};
        }
        layout.titleAlignment = ListTileTitleAlignment::center;
        TileItem& row = *panel->headerRow;
        row.setLayout(layout);
        TileColors colors;
        colors.splash = parseColor(record, QStringLiteral("splashColor"), &theme);
        // "highlightColor" sets both the focus and the hover colour; if unset, both are left empty
        // for the tile look to resolve.
        colors.focus = colors.hover = parseColor(record, QStringLiteral("highlightColor"), &theme);
        row.setResolver([palette, colors](WidgetStates states) {
            return resolveTileLook(TileForm::material, palette, states, colors);
        });
        row.setFocusRingColor(palette.primary);
        row.setDisabled(!enabled);
        TileItem::Parts parts;
        parts.title = headerNode;
        parts.trailing = ItemNode::of(panel->button.get());
        row.setParts(parts);
        // Only the icon colour depends on the state; the state layer and the ring use fixed
        // palette roles.
        panel->button->setColors(expanded ? expandedIcon : palette.onSurfaceVariant,
                                 palette.onSurface, palette.primary);

        // A toggle writes the panel's new state back, then tells the list which panel it was.
        std::function<void()> toggle;
        // A disabled list leaves the toggle empty, so neither the row nor the button reacts.
        if (enabled) {
            // The toggle captures the state this build showed and writes its opposite. It never
            // touches the reveal, so a panel opens or shuts only on a later build that reads the
            // new value.
            toggle = [backend, listId = build.id(), panelId = record.id(), index, expanded] {
                backend->updateControlState(
                    panelId,
                    {ControlAttr{QStringLiteral("expanded"),
                                 expanded ? QStringLiteral("false") : QStringLiteral("true")}});
                backend->triggerControlEvent(listId, QStringLiteral("change"),
                                             QString::number(index));
            };
        }
        TileItem::Callbacks rowCallbacks;
        ExpandButtonItem::Callbacks buttonCallbacks;
        (canTapHeader ? rowCallbacks : buttonCallbacks).onActivate = toggle;
        row.setCallbacks(std::move(rowCallbacks));
        panel->button->setCallbacks(std::move(buttonCallbacks));

        // Each panel on its own raised surface; collapsed neighbours are told apart by a line.
        BoxDecoration surface;
        surface.color = parseColor(record, QStringLiteral("bgColor"), &theme)
                            .value_or(theme.roleColor(ColorRole::surfaceContainerLow));
        surface.shadows = shadows;
        // Example: collapsed, expanded, collapsed. Panel 1 is separated because it is expanded,
        // and panel 2 because the panel above it was. The first panel is never separated.
        const bool separated = index > 0 && (expanded || previousExpanded);
        panel->column->setDecoration(surface);
        // A divider is drawn only between two collapsed neighbours, and never above the first
        // panel.
        panel->column->setTopLine(index > 0 && !separated ? std::optional<QColor>(divider)
                                                          : std::nullopt);
        // A separated panel gets "spacing" above it, 16 by default; the others sit flush.
        panel->gap->setPadding(QMarginsF(0, separated ? spacing : 0, 0, 0));
        previousExpanded = expanded;

        order.push_back(ItemNode::of(panel->gap.get()));
        kept.emplace(record.id(), std::move(panel));
    }
    // The list takes its new children before panels_ is replaced, so the panels about to be
    // destroyed are already detached from it.
    setItemChildren(ItemNode::of(list_.get()), order);
    panels_ = std::move(kept);
    return wrappers_.constrained(build, ItemNode::of(list_.get()));
}
