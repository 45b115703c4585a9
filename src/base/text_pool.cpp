/*
 * Interns UTF-8 texts in an open-addressed table that uses FNV-1a hashing and linear probing. The
 * slot count is always a power of two, so masking replaces the modulo.
 */
#include "base/text_pool.h"

#include "base/unpublished_copy.h"

namespace {

constexpr std::size_t initialSlots = 64;

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

QString TextPool::get(std::string_view utf8) {
    // The table grows before any look-up, even one that will find an existing key, which keeps it
    // at most half full. As a result each probe ends at an empty slot: 64 slots hold 32 texts, and
    // the 33rd call doubles the table to 128.
    if (2 * (used_ + 1) > slots_.size()) {
        grow();
    }
    const std::size_t mask = slots_.size() - 1;
    // Probing stops at an empty slot, where the text is stored once, or at the slot whose key
    // matches.
    for (std::size_t i = fnv1a(utf8) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (!slot.used) {
            slot.used = true;
            slot.key.assign(utf8);
            slot.text = transform_ ? transform_(utf8)
                                   : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            ++used_;
            return unpublishedCopy(slot.text);
        }
        if (slot.key == utf8) {
            return unpublishedCopy(slot.text);
        }
    }
}

void TextPool::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(old.empty() ? initialSlots : 2 * old.size());
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
        if (!slot.used) {
            continue;
        }
        // Keys are already distinct, so reinsertion only needs the first free slot and no
        // comparisons.
        std::size_t i = fnv1a(slot.key) & mask;
        while (slots_[i].used) {
            i = (i + 1) & mask;
        }
        slots_[i] = std::move(slot);
    }
}
