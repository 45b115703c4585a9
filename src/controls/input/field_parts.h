#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "items/layout_item.h"
#include "base/control.h"
#include "style/icons.h"
#include "style/text_style.h"

class IconItem;
class TextLayoutItem;
class ThemeScope;

// A text part: made when there is text, dropped when there is none.
ItemNode textPart(std::unique_ptr<TextLayoutItem>& item, const std::optional<QString>& text,
                  const TextStyle& style);

// An icon part: made when there is a glyph, dropped when there is none.
ItemNode iconPart(std::unique_ptr<IconItem>& item, const std::optional<IconGlyph>& glyph,
                  const QColor& color);

std::optional<QString> childId(const std::optional<Control>& child);

QColor withOpacity(QColor color, double opacity);
