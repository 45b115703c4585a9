/*
 * Keeps a control's attributes in a vector sorted by name, so find, insert and remove
 * binary-search it through lowerBound. insert keeps the order and the names unique, and the
 * constructor routes every entry through insert, so a later duplicate name overrides an earlier
 * one.
 */
#include "models/control_attrs.h"

#include <algorithm>

namespace {

auto lowerBound(const std::vector<ControlAttr>& attrs, QStringView name) {
    return std::lower_bound(
        attrs.begin(), attrs.end(), name,
        [](const ControlAttr& attr, QStringView key) { return QStringView(attr.name) < key; });
}

}  // namespace

ControlAttrs::ControlAttrs(std::initializer_list<ControlAttr> attrs) {
    attrs_.reserve(attrs.size());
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
    if (attrs_.empty() || attrs_.back().name < name) {
        attrs_.push_back({std::move(name), std::move(value)});
        return;
    }
    const auto it = lowerBound(attrs_, name);
    // lowerBound works on a const vector and returns a const iterator; this turns it into a
    // mutable one at the same offset so the value can be assigned or a new entry inserted.
    const auto position = attrs_.begin() + (it - attrs_.cbegin());
    if (position != attrs_.end() && position->name == name) {
        position->value = std::move(value);
        return;
    }
    attrs_.insert(position, {std::move(name), std::move(value)});
}

bool ControlAttrs::remove(QStringView name) {
    const auto it = lowerBound(attrs_, name);
    if (it == attrs_.end() || it->name != name) {
        return false;
    }
    attrs_.erase(it);
    return true;
}
