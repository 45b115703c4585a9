/*
 * Joins the runs into one string and lays it out with QTextLayout into lines that wrap, take a
 * line-height factor from the first run, leave a gap between blocks and stop at a line limit,
 * cutting to an ellipsis when the box is bounded. setRuns and setStyle both go through rebuild,
 * which drops the laid-out lines, the cached intrinsic widths and the size, so layout must run
 * again before size, textLayout, the baseline or hit tests reflect new content. layout fills a
 * fresh layout, places its lines, measures overflow, may rebuild the text with an ellipsis and
 * place it again, and then narrows the lines to the box width. The intrinsic widths and
 * heightForWidth work on scratch layouts, so they never disturb the laid-out one.
 */
#include "items/text/styled_paragraph.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "layout/box_constraints.h"
#include "items/text/text_format.h"

namespace {

// A line width that never wraps; QTextLayout keeps widths in 26.6 fixed point, so it must
// stay well inside that range.
constexpr double kNoWrapWidth = 1.0e6;
constexpr QChar kEllipsis(0x2026);

// "start" and "end" follow the paragraph's direction; the others are absolute.
Qt::Alignment alignmentFor(TextAlign align, Qt::LayoutDirection direction) {
    const bool rtl = direction == Qt::RightToLeft;
    switch (align) {
        case TextAlign::left:
            // AlignAbsolute stops Qt from mirroring left and right in a right-to-left paragraph,
            // so "left" stays on the left.
            return Qt::AlignLeft | Qt::AlignAbsolute;
        case TextAlign::right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case TextAlign::center:
            return Qt::AlignHCenter;
        case TextAlign::justify:
            return Qt::AlignJustify;
        case TextAlign::start:
            return (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
        case TextAlign::end:
            return (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute;
    }
    // Reached only for a value outside the enumerators.
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

// naturalTextWidth is the glyphs' extent, not the width set on the line, so this can exceed the
// wrap width of an unwrapped line; it is 0 when there are no lines.
double longestLineOf(const QTextLayout& layout) {
    double longest = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        longest = std::max(longest, layout.lineAt(i).naturalTextWidth());
    }
    return longest;
}

// The paragraph's own layout keeps its shaped glyphs past endLayout: the box width is set on its
// lines afterwards, and the glyph node draws from them, both without shaping again.
std::unique_ptr<QTextLayout> glyphKeepingLayout() {
    // A fresh layout has no lines; callers place them through placeLines or the ellipsis path.
    auto layout = std::make_unique<QTextLayout>();
    layout->setCacheEnabled(true);
    return layout;
}

}  // namespace

StyledParagraph::StyledParagraph() : layout_(glyphKeepingLayout()) {}
StyledParagraph::~StyledParagraph() = default;

void StyledParagraph::setRuns(std::vector<StyledRun> runs) {
    runs_ = std::move(runs);
    rebuild();
}

void StyledParagraph::setStyle(const ParagraphStyle& style) {
    style_ = style;
    rebuild();
}

void StyledParagraph::rebuild() {
    text_.clear();
    runStarts_.clear();
    stylesNeedPainter_ = false;
    for (const StyledRun& run : runs_) {
        // Starts never decrease, and an empty run shares its start with the next run: runs "ab",
        // "" and "c" give starts 0, 2, 2.
        runStarts_.push_back(int(text_.size()));
        text_ += run.text;
        // One run the glyph node cannot draw is enough to send the whole paragraph to the painter,
        // with its decoration lines left out of the fonts.
        stylesNeedPainter_ = stylesNeedPainter_ || !glyphNodeCanDraw(run);
    }
    // QTextLayout breaks lines at line separators, not at newlines.
    text_.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // Only the first run's height factor is kept, and it applies to every line.
    lineHeightFactor_ = runs_.empty() ? std::nullopt : runs_.front().style.height;
    minIntrinsic_.reset();
    maxIntrinsic_.reset();
    // A new layout with no lines, with size_ zeroed below, marks the paragraph as not laid out
    // until layout runs.
    layout_ = glyphKeepingLayout();
    size_ = {};
}

QFont StyledParagraph::runFont(int index) const {
    // Any index out of range, including run 0 of an empty paragraph, gets the default text style
    // under the paragraph's settings.
    if (index < 0 || std::size_t(index) >= runs_.size()) {
        return fontForStyle(TextStyle{}, style_);
    }
    return fontForStyle(runs_[std::size_t(index)].style, style_);
}

void StyledParagraph::fillLayout(QTextLayout& layout, const QString& text, int formatsEnd) const {
    layout.setText(text);
    // The run-0 font covers any text no format range reaches.
    layout.setFont(runFont(0));
    QTextOption option(alignmentFor(style_.align, style_.direction));
    option.setTextDirection(style_.direction);
    option.setWrapMode(style_.softWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                       : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const int start = runStarts_[i];
        // formatsEnd clips the ranges at an ellipsis cut: with a cut at 5, a run from 3 to 8 gets
        // offset 3 and length 2, and a run from 6 gets no range.
        const int end = std::min<int>(start + int(runs_[i].text.size()), formatsEnd);
        if (start < end) {
            formats.append(
                {start, end - start, charFormatForRun(runs_[i], style_, !stylesNeedPainter_)});
        }
    }
    // The ellipsis takes the format of the character it follows.
    if (formatsEnd < text.size() && !formats.isEmpty()) {
        formats.append({formatsEnd, int(text.size()) - formatsEnd, formats.back().format});
    }
    layout.setFormats(formats);
}

double StyledParagraph::lineBoxHeight(const QTextLine& line) const {
    if (!lineHeightFactor_ || *lineHeightFactor_ <= 0) {
        return line.height();
    }
    return *lineHeightFactor_ * runFont(0).pixelSize();
}

std::pair<double, double> StyledParagraph::lineBox(const QTextLine& line) const {
    const double box = lineBoxHeight(line);
    // placeLines put the glyphs half the spare height below the box top, so this recovers the top:
    // a box of 21 around glyphs 17 high sitting at y 102 has its top at 100 and its bottom at 121.
    const double top = line.y() - (box - line.height()) / 2;
    return {top, top + box};
}

bool StyledParagraph::startsBlock(const QTextLayout& layout, int offset) const {
    // A gap applies only where the previous character came from a "\n" and a run starts exactly at
    // this offset; a break inside a run keeps plain spacing.
    if (style_.blockGap == 0 || offset <= 0 ||
        layout.text().at(offset - 1) != QChar::LineSeparator) {
        return false;
    }
    // binary_search relies on runStarts_ being sorted, which rebuild keeps.
    return std::binary_search(runStarts_.begin(), runStarts_.end(), offset);
}

StyledParagraph::Placement StyledParagraph::placeLines(QTextLayout& layout, double wrapWidth,
                                                       std::optional<int> maxLines) const {
    Placement placement;
    layout.beginLayout();
    int count = 0;
    int laidOutEnd = 0;
    for (;;) {
        // A maxLines of zero or less still keeps one line; with no maxLines the loop runs until
        // the text is used up.
        if (maxLines && count >= std::max(1, *maxLines)) {
            break;
        }
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(wrapWidth);
        // The gap is never added above the first line.
        if (count > 0 && startsBlock(layout, line.textStart())) {
            placement.height += style_.blockGap;
        }
        const double box = lineBoxHeight(line);
        // Extra line height is shared evenly above and below the glyphs.
        line.setPosition(QPointF(0, placement.height + (box - line.height()) / 2));
        placement.height += box;
        // End of the last placed line; any text past it was cut by maxLines.
        laidOutEnd = line.textStart() + line.textLength();
        ++count;
    }
    layout.endLayout();
    placement.textRemains = laidOutEnd < layout.text().size();
    return placement;
}

StyledParagraph::Placement StyledParagraph::narrowLines(double width, Placement placement) {
    // A lone line keeps its break at any width from its own: setting the width keeps the shaped
    // glyphs, where laying out again (beginLayout) would shape the whole text a second time.
    if (layout_->lineCount() == 1) {
        // Qt aligns the line's glyphs within this new width.
        layout_->lineAt(0).setLineWidth(width);
        return placement;
    }
    // With several lines the text is placed again at the new width.
    return placeLines(*layout_, width, style_.maxLines);
}

void StyledParagraph::layout(double minWidth, double maxWidth) {
    const bool bounded = maxWidth < kUnbounded;
    // Unbounded falls back to the no-wrap width; a negative maximum is treated as 0.
    const double limit = bounded ? std::max(0.0, maxWidth) : kNoWrapWidth;
    // Without soft wrap even a bounded paragraph never wraps, so its lines can pass the limit and
    // set overflowsWidth_.
    const double wrapWidth = style_.softWrap ? limit : kNoWrapWidth;
    layout_ = glyphKeepingLayout();
    ellipsisOffset_.reset();
    fillLayout(*layout_, text_, int(text_.size()));
    Placement placement = placeLines(*layout_, wrapWidth, style_.maxLines);
    exceededMaxLines_ = placement.textRemains;
    // Measured before any ellipsis, so the flags describe the full text.
    overflowsWidth_ = longestLineOf(*layout_) > limit;
    // An unbounded paragraph cut by maxLines gets no ellipsis.
    if (style_.overflow == TextOverflow::ellipsis && bounded &&
        (exceededMaxLines_ || overflowsWidth_)) {
        applyEllipsis(limit, wrapWidth);
        // applyEllipsis swapped in a fresh layout with no lines, so they are placed again.
        placement = placeLines(*layout_, wrapWidth, style_.maxLines);
    }
    // The box is as wide as the longest line; alignment then works within that width.
    const double width = std::clamp(longestLineOf(*layout_), std::min(minWidth, limit), limit);
    if (width != wrapWidth) {
        placement = narrowLines(width, placement);
    }
    size_ = QSizeF(width, placement.height);
}

void StyledParagraph::applyEllipsis(double maxWidth, double wrapWidth) {
    // The line that ends in the ellipsis: the last kept one, or the first too wide one.
    int cutLine = layout_->lineCount() - 1;
    // When maxLines cut the text the last kept line takes the ellipsis; otherwise the first line
    // wider than the limit, or the last line when none is wider.
    if (!exceededMaxLines_) {
        for (int i = 0; i < layout_->lineCount(); ++i) {
            if (layout_->lineAt(i).naturalTextWidth() > maxWidth) {
                cutLine = i;
                break;
            }
        }
    }
    // Only when the layout has no lines.
    if (cutLine < 0) {
        return;
    }
    const int lineStart = layout_->lineAt(cutLine).textStart();
    // The ellipsis is measured in the font of the run holding the text's last character, run 0's
    // for empty text.
    const QFont lastFont = runFont(runAtOffset(std::max(0, int(text_.size()) - 1)).value_or(0));
    // room can be negative for a very narrow box; it counts as 0 below.
    const double room = maxWidth - QFontMetricsF(lastFont).horizontalAdvance(kEllipsis);

    // Everything from the cut line on, unwrapped: how much of it fits before the ellipsis.
    QTextLayout probe;
    fillLayout(probe, text_, int(text_.size()));
    QTextOption option = probe.textOption();
    // Left alignment keeps the positions from being shifted across the very wide cut line; x0
    // below is subtracted anyway.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    probe.setTextOption(option);
    probe.beginLayout();
    for (int i = 0; i <= cutLine; ++i) {
        QTextLine line = probe.createLine();
        if (!line.isValid()) {
            break;
        }
        // Earlier lines wrap as in the laid-out paragraph, so the cut line starts at lineStart.
        line.setLineWidth(i < cutLine ? wrapWidth : kNoWrapWidth);
    }
    probe.endLayout();
    if (probe.lineCount() == 0) {
        return;
    }
    const QTextLine rest = probe.lineAt(probe.lineCount() - 1);
    const double x0 = rest.cursorToX(lineStart);
    // xToCursor can round to the nearer boundary past room: with room 52 and a character from 45
    // to 55, it returns the boundary at 55, and the loop below steps back to 45.
    int cut = rest.xToCursor(x0 + std::max(0.0, room), QTextLine::CursorBetweenCharacters);
    cut = std::clamp(cut, lineStart, int(text_.size()));
    while (cut > lineStart && rest.cursorToX(cut) - x0 > room) {
        --cut;
    }
    // Trailing spaces are dropped so the ellipsis follows the last visible character.
    while (cut > lineStart && text_.at(cut - 1).isSpace()) {
        --cut;
    }
    ellipsisOffset_ = cut;
    layout_ = glyphKeepingLayout();
    // Text before cut is unchanged, so offsets below ellipsisOffset_ still index text_; the
    // ellipsis takes the format of the character before it.
    fillLayout(*layout_, text_.left(cut) + kEllipsis, cut);
}

double StyledParagraph::maxIntrinsicWidth() const {
    if (!maxIntrinsic_) {
        QTextLayout scratch;
        fillLayout(scratch, text_, int(text_.size()));
        // Unlimited lines at the no-wrap width, so only line separators break lines; cached until
        // rebuild.
        placeLines(scratch, kNoWrapWidth, std::nullopt);
        maxIntrinsic_ = longestLineOf(scratch);
    }
    return *maxIntrinsic_;
}

double StyledParagraph::minIntrinsicWidth() const {
    // Without soft wrap the text only breaks at line separators, so both intrinsic widths are the
    // same.
    if (!style_.softWrap) {
        return maxIntrinsicWidth();
    }
    if (!minIntrinsic_) {
        // At width zero every line holds one unbreakable piece.
        QTextLayout scratch;
        fillLayout(scratch, text_, int(text_.size()));
        QTextOption option = scratch.textOption();
        // WordWrap rather than the layout's break-anywhere mode, so a zero width puts one word on
        // a line, not one character.
        option.setWrapMode(QTextOption::WordWrap);
        scratch.setTextOption(option);
        placeLines(scratch, 0, std::nullopt);
        minIntrinsic_ = longestLineOf(scratch);
    }
    return *minIntrinsic_;
}

double StyledParagraph::heightForWidth(double width) const {
    // Not cached: each call lays the whole text out again, honouring maxLines but with no
    // ellipsis.
    QTextLayout scratch;
    fillLayout(scratch, text_, int(text_.size()));
    const double wrapWidth = style_.softWrap && width < kUnbounded ? width : kNoWrapWidth;
    return placeLines(scratch, wrapWidth, style_.maxLines).height;
}

std::optional<double> StyledParagraph::firstBaseline() const {
    // Until layout runs after a change the layout has no lines, so this is none.
    if (layout_->lineCount() == 0) {
        return std::nullopt;
    }
    const QTextLine first = layout_->lineAt(0);
    return first.y() + first.ascent();
}

bool StyledParagraph::needsPainter() const {
    const bool overflowing = overflowsWidth_ || exceededMaxLines_;
    // Fade needs the painter only when something actually overflows.
    return stylesNeedPainter_ || (style_.overflow == TextOverflow::fade && overflowing);
}

int StyledParagraph::offsetAt(QPointF point) const {
    const int lines = layout_->lineCount();
    if (lines == 0) {
        return 0;
    }
    int index = lines - 1;
    // The first line whose box reaches below the point; points below every line go to the last
    // one, and points in a block gap go to the line after it.
    for (int i = 0; i < lines; ++i) {
        if (point.y() < lineBox(layout_->lineAt(i)).second) {
            index = i;
            break;
        }
    }
    const int offset = layout_->lineAt(index).xToCursor(point.x());
    // Offsets on or past the ellipsis fall back to the cut, so they stay offsets in text_.
    return ellipsisOffset_ ? std::min(offset, *ellipsisOffset_) : offset;
}

std::optional<int> StyledParagraph::runAt(QPointF point) const {
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const auto [top, bottom] = lineBox(line);
        if (point.y() < top || bottom <= point.y()) {
            continue;
        }
        const QRectF glyphs = line.naturalTextRect();
        if (point.x() < glyphs.left() || glyphs.right() <= point.x()) {
            return std::nullopt;
        }
        int offset = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        if (ellipsisOffset_ && offset >= *ellipsisOffset_) {
            offset = std::max(0, *ellipsisOffset_ - 1);  // the ellipsis belongs to its run
        }
        return runAtOffset(offset);
    }
    return std::nullopt;
}

std::optional<int> StyledParagraph::runAtOffset(int offset) const {
    if (offset < 0 || text_.size() <= offset) {
        return std::nullopt;
    }
    // With starts 0, 2, 2 (runs "ab", "" and "c"), offset 2 finds the bound past both 2s, index 3,
    // and gives run 2.
    const auto after = std::upper_bound(runStarts_.begin(), runStarts_.end(), offset);
    // Empty runs share their start with the next run; the last run starting there holds it.
    return int(after - runStarts_.begin()) - 1;
}
