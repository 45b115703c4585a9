#pragma once

#include <QString>
#include <memory>

#include "controls/markdown/code_highlighter.h"
#include "controls/markdown/code_theme.h"
#include "items/layout_item.h"
#include "layout/padding_box.h"
#include "style/decoration.h"
#include "style/geometry.h"
#include "style/text_style.h"

class DecorationItem;
class InteractiveTextItem;
class ThemeScope;

// What a code block shows.
struct HighlightViewSettings {
    // Tabs already replaced (see markdownCodeText).
    QString code;
    QString language;
    CodeTheme theme;
    EdgeInsets padding;
    // Only its corner radii are used.
    std::optional<BoxDecoration> decoration;
    TextStyle textStyle;
    bool selectable = false;
};

// A code block: the code in the theme's colors on the theme's "root" background. The code
// shows plain at once and takes its colors when the highlighter thread has done it.
class HighlightView final : public LayoutItem<PaddingBox> {
public:
    HighlightView();
    ~HighlightView() override;
    void setSettings(const HighlightViewSettings& settings, const ThemeScope& theme);
    InteractiveTextItem* textItem() const { return text_.get(); }
    // Whether the highlighter's colors are shown.
    bool highlighted() const { return highlighted_; }

protected:
    void applyGeometry() override;

private:
    void showRuns(const HighlightRuns& runs);

    std::unique_ptr<DecorationItem> background_;
    std::unique_ptr<InteractiveTextItem> text_;
    HighlightViewSettings settings_;
    TextStyle base_;
    CodeHighlighter::Ticket ticket_ = 0;
    bool highlighted_ = false;
};

// The text style of a highlight class path: the base style with the theme's style of each
// class laid over it, outermost first.
TextStyle highlightRunStyle(const TextStyle& base, const CodeTheme& theme,
                            const QStringList& classes);
