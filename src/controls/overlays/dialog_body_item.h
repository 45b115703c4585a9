#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "items/layout_item.h"
#include "layout/layout_types.h"
#include "style/decoration.h"
#include "style/geometry.h"

class DecorationItem;

// The parts of a Material alert dialog and the room around each.
struct DialogParts {
    ItemNode icon;
    ItemNode title;
    ItemNode content;
    std::vector<ItemNode> actions;
};

struct DialogBodyLayout {
    EdgeInsets iconPadding;
    EdgeInsets titlePadding;
    EdgeInsets contentPadding;
    EdgeInsets actionsPadding;
    // Around each action.
    EdgeInsets actionPadding;
    MainAxisAlignment actionsAlignment = MainAxisAlignment::End;
    // Between actions side by side, and between rows when they do not fit side by side.
    double actionSpacing = 8;
    double overflowSpacing = 0;
    double minWidth = 280;
    double maxWidth = 560;
    // The title's line is centred under an icon.
    bool centerTitle = false;
    bool operator==(const DialogBodyLayout&) const = default;
};

// The surface of a Material alert dialog: its icon, title, content and actions in a column on
// the dialog's decoration. It is as wide as its widest part wants, within its minimum and
// maximum widths; the actions go side by side at the end, or one under the other when they do
// not fit. The content gets the height the other parts leave, and is cut to it.
class DialogBodyItem final : public LayoutItem<LayoutBox> {
public:
    DialogBodyItem();
    ~DialogBodyItem() override;

    void setDecoration(const BoxDecoration& decoration);
    void setLayout(const DialogBodyLayout& layout);
    void setParts(const DialogParts& parts);

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    void applyGeometry() override;

private:
    double wantedWidth() const;
    double actionsWidth() const;
    double layoutActions(double width, double top);

    std::unique_ptr<DecorationItem> background_;
    DialogBodyLayout layout_;
    DialogParts parts_;
};
