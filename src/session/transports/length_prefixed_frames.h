#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>

// The stream framing: a 4-byte big-endian body length, then the body. Frames follow each other
// with nothing in between.

// The frame of one body; none for bodies of 4 GiB and more, which a header cannot describe.
std::optional<QByteArray> encodeFrame(const QByteArray& body);

// Cuts a byte stream into frame bodies, whatever the chunks it arrives in.
class FrameReader {
public:
    // Lengths from here on cannot be meant; the stream is broken.
    static constexpr std::uint32_t brokenLength = 0x80000000u;

    enum class Status { ok, broken, stopped };

    // Hands each completed body to onFrame, in order. Empty frames yield nothing. onFrame
    // returns false to stop reading (the rest of the chunk is dropped). After a broken header
    // the reader stays broken.
    Status feed(const char* data, qsizetype size, const std::function<bool(QByteArray)>& onFrame);

private:
    QByteArray buffer_;
    // 0 while a header is being read.
    std::uint32_t expectedLength_ = 0;
    bool broken_ = false;
};
