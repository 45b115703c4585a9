#pragma once

#include <stdexcept>
#include <string>

// Thrown by a property reader when an attribute value breaks its rules in a way that makes
// the whole control unbuildable (malformed JSON, a value of the wrong JSON kind, bad hex
// digits). The control factory catches it and shows the toolkit's error placeholder.
class PropertyBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
