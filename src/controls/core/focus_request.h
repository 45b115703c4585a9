#pragma once

#include <QString>
#include <optional>

// The server moves keyboard focus by setting "focus" (or "blur") to a new
// value each time; the same value seen again on a later build must not
// request focus a second time. One of these per attribute per control.
class FocusRequest {
public:
    // True when `value` is present and differs from the last value acted on;
    // the value is then remembered.
    bool take(const std::optional<QString>& value) {
        if (!value || value == last_) return false;
        last_ = value;
        return true;
    }

private:
    std::optional<QString> last_;
};
