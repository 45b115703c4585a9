#pragma once

#include <QString>

// Whether the font database knows `family` (aliases included). The answer is remembered until
// the database changes (fonts added or removed), since asking fontconfig for every paragraph
// laid out costs far more than the layout itself.
bool isKnownFontFamily(const QString& family);
