#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class ControlWidget;

using ControlMaker = std::unique_ptr<ControlWidget> (*)();

template <typename Widget>
std::unique_ptr<ControlWidget> makeControl() {
    return std::make_unique<Widget>();
}

// One type of the dispatch: its name on the wire (in lower case), the kind its builds name in
// the debug log ("Row" in "Row build: <id>"), and how to make its widget. A type without a
// maker is known but not built yet: its controls show "Unknown control".
struct ControlType {
    QString type;
    const char* logName = nullptr;
    ControlMaker make = nullptr;
};

// The dispatch table. Each control family adds its types with one registration function
// (`registerLayoutControls`, ...); the factory calls them all.
class ControlRegistry {
public:
    void add(const char* type, const char* logName, ControlMaker make);
    // A type the protocol names that no family builds yet.
    void addUnbuilt(const char* type);

    // The entry of a type in any letter case, or none.
    const ControlType* find(const QString& type) const;
    // Every entry, in the order they were added.
    const std::vector<ControlType>& types() const { return types_; }

private:
    std::vector<ControlType> types_;
    QHash<QString, size_t> index_;
};
