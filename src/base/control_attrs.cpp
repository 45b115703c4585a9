/*
 * Keeps a control's attributes in a vector sorted by name, so look-up, replacement and removal all
 * binary-search through lowerBound. insert keeps the order that find and remove rely on.
 */
#include "base/control_attrs.h"

#include <algorithm>

namespace {

template <typename Attrs>
auto lowerBound(const Attrs& attrs, QStringView name) {
    // Orders by QString's code-unit comparison, the same order insert uses.
    return std::lower_bound(
        attrs.begin(), attrs.end(), name,
        [](const ControlAttr& attr, QStringView key) { return QStringView(attr.name) < key; });
}

}  // namespace

// Each entry goes through insert, so a repeated name keeps its last value and the list ends up
// sorted whatever the given order.
ControlAttrs::ControlAttrs(std::initializer_list<ControlAttr> attrs) {
    attrs_.reserve(qsizetype(attrs.size()));
    for (const ControlAttr& attr : attrs) {
        insert(attr.name, attr.value);
    }
}

const QString* ControlAttrs::find(QStringView name) const {
    const auto it = lowerBound(attrs_, name);
    if (it == attrs_.end() || it->name != name) {
        return nullptr;
    }
    return &it->value;
}

QString ControlAttrs::value(QStringView name, const QString& fallback) const {
    const QString* found = find(name);
    return found ? *found : fallback;
}

void ControlAttrs::insert(QString name, QString value) {
    // Attributes mostly arrive in order already, so appending is the common case.
    if (attrs_.isEmpty() || attrs_.back().name < name) {
        attrs_.push_back({std::move(name), std::move(value)});
        return;
    }
    const auto it = lowerBound(attrs_, name);
    const qsizetype index = it - attrs_.cbegin();
    if (index < attrs_.size() && attrs_[index].name == name) {
        attrs_[index].value = std::move(value);
        return;
    }
    attrs_.insert(attrs_.cbegin() + index, ControlAttr{std::move(name), std::move(value)});
}

bool ControlAttrs::remove(QStringView name) {
    const auto it = lowerBound(attrs_, name);
    if (it == attrs_.end() || it->name != name) {
        return false;
    }
    attrs_.erase(it);
    return true;
}
