#pragma once

#include <QString>
#include <utility>
#include <variant>

// Why a piece of outside input could not be read. The caller decides what to do with it.
struct DecodeError {
    QString message;
};

// A decoded value or the reason it could not be decoded.
template <typename T>
class DecodeResult {
public:
    DecodeResult(T value) : result_(std::in_place_index<0>, std::move(value)) {}
    DecodeResult(DecodeError error) : result_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return result_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only valid when ok().
    const T& value() const& { return std::get<0>(result_); }
    T&& value() && { return std::get<0>(std::move(result_)); }
    const T* operator->() const { return &std::get<0>(result_); }
    const T& operator*() const& { return std::get<0>(result_); }

    // Only valid when !ok().
    const DecodeError& error() const { return std::get<1>(result_); }

private:
    std::variant<T, DecodeError> result_;
};
