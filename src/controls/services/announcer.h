#pragma once

#include <QString>

// A message for assistive technology.
struct Announcement {
    enum class Kind { Message, Tooltip };
    Kind kind = Kind::Message;
    QString message;
    bool rightToLeft = false;
    // Interrupts what is being spoken instead of waiting for it.
    bool assertive = false;

    friend bool operator==(const Announcement&, const Announcement&) = default;
};

// Hands announcements to the platform's accessibility layer.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(const Announcement& announcement) = 0;
};
