#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "style/text_style.h"

class Control;
class ColorSchemeLookup;

// The colors of highlighted code: a highlight class name ("keyword", "template-variable") to
// its text style. "root" gives the block's own color and background.
using CodeTheme = QHash<QString, TextStyle>;

// The highlighter's built-in theme names, in lower case ("monokai-sublime", "qtcreator_dark").
const QStringList& codeThemeNames();

// A built-in theme by name in any letter case, read from the highlighter's style sheets; an
// empty theme for an unknown name (or a style sheet that cannot be read).
CodeTheme namedCodeTheme(const QString& name);

// The class -> style map of a highlighter style sheet: rules with a single class selector
// (".hljs-keyword"; ".hljs" is "root") and their color, background, weight, slant and
// underline. Later rules add to earlier ones.
CodeTheme codeThemeFromCss(const QString& css);

// The highlight class an object theme's key styles: "class_name" is "class", "built_in" stays
// as it is, and in every other key each "_" becomes "-".
QString codeThemeClassName(const QString& key);

// "codeTheme": a JSON string naming a built-in theme, or an object of class names to text
// style JSON (entries whose style reads as none are dropped). Anything else, or an unknown
// name, gives an empty theme.
CodeTheme parseMarkdownCodeTheme(const Control& control, const ColorSchemeLookup& theme);
