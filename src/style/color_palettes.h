#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The fixed palettes that color names are looked up in, built once on first use.
// Every key is lower case.

std::optional<QColor> plainColor(const QString& name);

// A Material Design swatch or accent swatch hit: the given shade when the swatch has it, the
// swatch's main color otherwise.
std::optional<QColor> materialSwatchColor(const QString& letters, qint64 shade);
std::optional<QColor> materialAccentColor(const QString& letters, qint64 shade);

// An iOS system color in its light or dark value.
std::optional<QColor> cupertinoSystemColor(const QString& name, bool dark);
