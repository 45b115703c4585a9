#pragma once

#include <QString>
#include <QStringList>

// A double-quoted Python string literal that denotes exactly `text`.
QString pythonStringLiteral(const QString& text);

// The literal of a list of texts, for sys.argv: ["a","b"]. An empty list gives [""], so the
// program still sees one (empty) program name.
QString pythonArgvLiteral(const QStringList& arguments);
