#pragma once

#include <memory>

class Announcer;
class Control;
class VanuControlBackend;

// The engine of a "semanticsservice" control: answers "announce_message" (arguments
// "message", "rtl", "assertiveness") and "announce_tooltip" ("message") by handing the message
// to the announcer. Every call is answered with the result "null".
class SemanticsService {
public:
    // The announcer must outlive this service.
    SemanticsService(VanuControlBackend& backend, Announcer& announcer);
    ~SemanticsService();

    // Called on every build of the control: (re)subscribes its methods.
    void update(const Control& control);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
