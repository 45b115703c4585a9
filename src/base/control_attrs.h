#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <initializer_list>

// One attribute of a control: a lower-case name and a text value.
struct ControlAttr {
    QString name;
    QString value;

    friend bool operator==(const ControlAttr&, const ControlAttr&) = default;
};

// The attributes of a control: names are unique and matched exactly (callers lower-case them).
// A control has a handful of attributes, so a sorted vector beats a hash table in both memory
// and look-up time, and two maps compare entry by entry. The first few live inline, which saves
// an allocation for most controls.
class ControlAttrs {
public:
    using const_iterator = const ControlAttr*;

    ControlAttrs() = default;
    ControlAttrs(std::initializer_list<ControlAttr> attrs);

    // The value of an attribute, or nullptr when it is absent.
    const QString* find(QStringView name) const;
    bool contains(QStringView name) const { return find(name) != nullptr; }
    QString value(QStringView name, const QString& fallback = {}) const;

    // Sets an attribute, replacing the value of one with the same name.
    void insert(QString name, QString value);
    // Returns whether there was such an attribute.
    bool remove(QStringView name);

    qsizetype size() const { return attrs_.size(); }
    bool isEmpty() const { return attrs_.isEmpty(); }
    void reserve(qsizetype count) { attrs_.reserve(count); }

    // In order of name.
    const_iterator begin() const { return attrs_.begin(); }
    const_iterator end() const { return attrs_.end(); }

    friend bool operator==(const ControlAttrs& a, const ControlAttrs& b) {
        return a.attrs_ == b.attrs_;
    }

private:
    static constexpr qsizetype inlineAttrs = 4;
    QVarLengthArray<ControlAttr, inlineAttrs> attrs_;
};
