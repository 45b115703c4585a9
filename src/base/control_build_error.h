#pragma once

#include <QString>
#include <stdexcept>

// Thrown while a control is being built when one of its attributes breaks a rule that leaves
// nothing sensible to show. The control factory catches it and shows an error in its place.
class ControlBuildError : public std::runtime_error {
public:
    explicit ControlBuildError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};
