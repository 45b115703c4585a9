/*
 * A plain static counter: each Token raises it when constructed and lowers it once, when a Token
 * that still holds its share is destroyed or overwritten. Moving a Token hands the share over, so
 * each load is counted only once.
 */
#include "main/pending_loads.h"

namespace {
int pending = 0;
}  // namespace

int PendingLoads::count() {
    return pending;
}

PendingLoads::Token::Token() {
    ++pending;
}

PendingLoads::Token::~Token() {
    if (held_) --pending;
}

PendingLoads::Token::Token(Token&& other) noexcept : held_(other.held_) {
    other.held_ = false;
}

PendingLoads::Token& PendingLoads::Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        if (held_) --pending;
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}
