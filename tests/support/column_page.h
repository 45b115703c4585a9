#pragma once

#include <QString>

#include "support/control_fixture.h"

// A page whose root "root" is a column holding `controls` (records whose parent is "root").
inline QString columnPage(const QString& children, const QString& controls,
                          const QString& pageAttrs = {}) {
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]%1},
        {"i":"root","p":"page","t":"column","c":[%2]},%3])")
        .arg(pageAttrs.isEmpty() ? QString() : "," + pageAttrs, children, controls);
}

// An attribute of a control as the store holds it, "<none>" when absent.
inline QString storedAttr(const MountedTree& tree, const QString& id, const QString& name) {
    return tree.store.state().controls.value(id).attrString(name).value_or(
        QStringLiteral("<none>"));
}
