#pragma once

#include <QSizeF>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <vector>

#include "items/text/styled_run.h"

// A paragraph of styled runs laid out with QTextLayout: wrapping, alignment, line height, max
// lines and the ellipsis, measuring and hit testing. Shared by the text item, canvas text and
// markdown; drawing is the caller's (the glyph node or `paintParagraph`).
class StyledParagraph {
public:
    StyledParagraph();
    ~StyledParagraph();
    StyledParagraph(StyledParagraph&&) noexcept = default;
    StyledParagraph& operator=(StyledParagraph&&) noexcept = default;

    void setRuns(std::vector<StyledRun> runs);
    void setStyle(const ParagraphStyle& style);
    const std::vector<StyledRun>& runs() const { return runs_; }
    const ParagraphStyle& style() const { return style_; }
    // The text of all runs, as laid out before any ellipsis.
    const QString& text() const { return text_; }

    // Lays the lines out for a box between `minWidth` and `maxWidth` (kUnbounded for none).
    void layout(double minWidth, double maxWidth);
    // Width: the longest line within the limits; height: the kept lines.
    QSizeF size() const { return size_; }
    // The laid-out lines may be wider than `size` (no wrap) or cut (max lines).
    bool overflowsWidth() const { return overflowsWidth_; }
    bool didExceedMaxLines() const { return exceededMaxLines_; }
    // Offset in `text` where the ellipsis replaced the rest; none when nothing was cut.
    std::optional<int> ellipsisOffset() const { return ellipsisOffset_; }

    // The widest unbreakable piece (a word); the width of the unwrapped text.
    double minIntrinsicWidth() const;
    double maxIntrinsicWidth() const;
    double heightForWidth(double width) const;
    // Top of the box to the first line's baseline; none for an empty paragraph.
    std::optional<double> firstBaseline() const;

    // Character offset in `text` nearest to `point` (item coordinates).
    int offsetAt(QPointF point) const;
    // The run whose glyphs are under `point`; none between or beside the glyphs.
    std::optional<int> runAt(QPointF point) const;
    // The run holding character `offset` of `text`.
    std::optional<int> runAtOffset(int offset) const;

    // Whether some run needs painting with QPainter (decoration styles, shadows, gradients,
    // fade) rather than the glyph node.
    bool needsPainter() const;
    // Whether the decoration lines are left to the painter (the font does not carry them).
    bool drawsOwnDecorations() const { return stylesNeedPainter_; }
    // The laid-out text (after `layout`): what both renderers draw.
    QTextLayout& textLayout() const { return *layout_; }
    // The font of run `index`, as formatted.
    QFont runFont(int index) const;
    // Start of run `index` in `text`.
    int runStart(int index) const { return runStarts_.at(std::size_t(index)); }

    // Top and bottom of the box of a laid-out line (the glyphs sit centred in it).
    std::pair<double, double> lineBox(const QTextLine& line) const;

private:
    struct Placement {
        double height = 0;
        bool textRemains = false;  // lines were cut by max lines
    };
    void rebuild();
    void fillLayout(QTextLayout& layout, const QString& text, int formatsEnd) const;
    Placement placeLines(QTextLayout& layout, double wrapWidth, std::optional<int> maxLines) const;
    // Gives the laid-out lines the box's width (alignment works within it); the breaks stay.
    Placement narrowLines(double width, Placement placement);
    void applyEllipsis(double maxWidth, double wrapWidth);
    double lineBoxHeight(const QTextLine& line) const;
    // Whether a line starting at `offset` begins a run set apart by `blockGap`.
    bool startsBlock(const QTextLayout& layout, int offset) const;

    std::vector<StyledRun> runs_;
    std::vector<int> runStarts_;
    ParagraphStyle style_;
    QString text_;
    std::unique_ptr<QTextLayout> layout_;
    QSizeF size_;
    std::optional<int> ellipsisOffset_;
    mutable std::optional<double> minIntrinsic_;
    mutable std::optional<double> maxIntrinsic_;
    std::optional<double> lineHeightFactor_;
    bool overflowsWidth_ = false;
    bool exceededMaxLines_ = false;
    bool stylesNeedPainter_ = false;
};
