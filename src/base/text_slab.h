#pragma once

#include <QString>
#include <QStringDecoder>
#include <string_view>

// Many short texts in few allocations, for one message decoded on one thread (see
// unpublishedCopy). Each text is an ordinary QString that shares a chunk of
// the slab (copy-on-write protects it like any shared QString); a chunk lives as long as any of
// its texts. Decoding a message puts the ids, child ids and values of all its controls in one
// slab instead of one allocation each.
//
// Chunks grow from small to `maxChunkUnits`, so a message of one short update costs a small
// chunk, and a text that outlives the rest of its message keeps at most one chunk alive.
class TextSlab {
public:
    static constexpr qsizetype firstChunkUnits = 128;
    static constexpr qsizetype maxChunkUnits = 16 * 1024;

    // Invalid UTF-8 reads as U+FFFD, as QString::fromUtf8 reads it.
    QString add(std::string_view utf8);

private:
    void startChunk(qsizetype units);

    QString chunk_;
    char16_t* next_ = nullptr;
    qsizetype room_ = 0;
    qsizetype nextChunkUnits_ = firstChunkUnits;
    // Stateless: a text cut off in the middle of a character must not leak into the next one.
    QStringDecoder utf8Decoder_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};
