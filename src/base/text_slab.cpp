#include "base/text_slab.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/unpublished_copy.h"

namespace {

bool isAscii(std::string_view bytes) {
    // Eight bytes at a time: most texts are short ASCII identifiers and values.
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    std::uint64_t high = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        high |= word;
    }
    for (; p < end; ++p) {
        high |= std::uint8_t(*p);
    }
    return (high & 0x8080808080808080ull) == 0;
}

}  // namespace

void TextSlab::startChunk(qsizetype units) {
    chunk_ = QString();
    chunk_.reserve(units);
    next_ = chunk_.data_ptr().data();
    room_ = units;
}

QString TextSlab::add(std::string_view utf8) {
    if (utf8.empty()) {
        return QString();
    }
    // UTF-16 never takes more units than UTF-8 takes bytes; one more for the terminating zero,
    // which QString::utf16() promises.
    const qsizetype needed = qsizetype(utf8.size()) + 1;
    if (needed > room_) {
        // A long text would waste the rest of a chunk: it gets a buffer of its own.
        if (needed > maxChunkUnits / 4) {
            return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        }
        while (nextChunkUnits_ < needed) {
            nextChunkUnits_ *= 2;
        }
        startChunk(nextChunkUnits_);
        nextChunkUnits_ = std::min(2 * nextChunkUnits_, maxChunkUnits);
    }
    char16_t* begin = next_;
    char16_t* end = begin;
    if (isAscii(utf8)) {
        for (unsigned char byte : utf8) {
            *end++ = byte;
        }
    } else {
        end = reinterpret_cast<char16_t*>(utf8Decoder_.appendToBuffer(
            reinterpret_cast<QChar*>(begin), QByteArrayView(utf8.data(), utf8.size())));
    }
    const qsizetype length = end - begin;
    *end = 0;
    next_ += length + 1;
    room_ -= length + 1;
    return unpublishedSlice(chunk_, begin, length);
}
