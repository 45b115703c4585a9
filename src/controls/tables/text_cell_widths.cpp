/*
 * Measures plain text cells without building them and caches each distinct text's width for the
 * current style. setStyle has to come first: until then there are no metrics and every width is 0.
 * A new style rebuilds the font metrics and empties the cache, so no width measured in one font is
 * reused in another.
 */
#include "controls/tables/text_cell_widths.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

#include "items/text/text_format.h"

namespace {

// A text with any of these is drawn in a style of its own, or from spans: not estimated.
constexpr const char* kOwnStyleAttributes[] = {"style",  "theme_style", "size",  "weight",
                                               "italic", "fontFamily",  "spans", "maxLines"};

// Only a childless "text" with none of the listed attributes set counts as plain; any one of them
// rules it out.
bool isPlainText(const Control& content) {
    if (content.type() != QStringLiteral("text") || !content.childIds().isEmpty()) {
        return false;
    }
    return std::none_of(std::begin(kOwnStyleAttributes), std::end(kOwnStyleAttributes),
                        [&](const char* name) {
                            return content.attrString(QString::fromLatin1(name)).has_value();
                        });
}

}  // namespace

void TextCellWidths::setStyle(const TextStyle& style) {
    // An equal style keeps the cache, since the widths would not change.
    if (style_ == style) {
        return;
    }
    style_ = style;
    metrics_.emplace(fontForStyle(style, ParagraphStyle{}));
    widths_.clear();
}

double TextCellWidths::width(const std::optional<Control>& content) {
    if (!content || !metrics_ || !isPlainText(*content)) {
        return 0;
    }
    return textWidth(content->attrString(QStringLiteral("value")).value_or(QString()));
}

double TextCellWidths::textWidth(const QString& text) {
    // The cache is keyed by the exact text, so equal values in many rows are measured once.
    if (const auto found = widths_.constFind(text); found != widths_.constEnd()) {
        return *found;
    }
    double widest = 0;
    // A multi-line text is as wide as its widest line: "ab\nabcd" measures as "abcd".
    for (const QStringView line : QStringView(text).split(u'\n')) {
        widest = std::max(widest, metrics_->horizontalAdvance(line.toString()));
    }
    // Whole pixels up, as the laid-out text rounds its width.
    widest = std::ceil(widest);
    widths_.insert(text, widest);
    return widest;
}
