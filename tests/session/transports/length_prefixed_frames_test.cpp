/*
 * Tests FrameReader, which splits a byte stream into frame bodies, each a 4-byte big-endian byte
 * length followed by that many bytes. The same bodies must come out however the stream is chunked.
 * A length of 2^31 or more breaks the reader for good. A handler that returns false stops the
 * current feed but leaves the framing intact. encodeFrame writes the header that the reader
 * expects.
 */
#include "session/transports/length_prefixed_frames.h"

#include <gtest/gtest.h>

#include <QList>
#include <string>
#include <vector>

namespace {

// The small bodies used here are assumed to encode, so the result is dereferenced without a check.
QByteArray frameOf(const QByteArray& body) {
    return *encodeFrame(body);
}

// Each case is a named stream, the sizes it is fed in and the bodies it must yield, in order.
struct ChunkCase {
    const char* name;
    QByteArray stream;
    std::vector<int> chunkSizes;  // the rest of the stream forms the last chunk
    QList<QByteArray> expected;
};

TEST(FrameReader, YieldsWholeBodiesWhateverTheChunks) {
    const QByteArray twoFrames = frameOf("first") + frameOf("second");
    const QByteArray accented = QStringLiteral("héllo ✓").toUtf8();
    const ChunkCase cases[] = {
        {"one frame", frameOf("hello"), {}, {"hello"}},
        {"two frames in one chunk", twoFrames, {}, {"first", "second"}},
        {"header split 1+3", frameOf("abc"), {1, 3}, {"abc"}},
        {"header split 3+1", frameOf("abc"), {3, 1}, {"abc"}},
        {"body over many chunks", frameOf("abcdefghij"), {4, 2, 2, 2, 2, 1}, {"abcdefghij"}},
        {"byte by byte", twoFrames, std::vector<int>(twoFrames.size() - 1, 1), {"first", "second"}},
        {"frame and a half", twoFrames, {12}, {"first", "second"}},
        {"empty frame between", frameOf("a") + frameOf("") + frameOf("b"), {}, {"a", "b"}},
        {"empty frame alone", frameOf(""), {2}, {}},
        {"header counts bytes", frameOf(accented), {5}, {accented}},
    };
    for (const ChunkCase& c : cases) {
        FrameReader reader;
        QList<QByteArray> bodies;
        qsizetype offset = 0;
        std::vector<int> sizes = c.chunkSizes;
        // The appended full stream size is clipped by take to whatever remains, so the tail
        // arrives as one chunk. If nothing remains, feed gets zero bytes and must still report ok.
        sizes.push_back(int(c.stream.size()));
        for (int size : sizes) {
            const qsizetype take = std::min<qsizetype>(size, c.stream.size() - offset);
            const auto status = reader.feed(c.stream.constData() + offset, take, [&](QByteArray b) {
                bodies.append(b);
                return true;
            });
            EXPECT_EQ(status, FrameReader::Status::ok) << c.name;
            offset += take;
        }
        EXPECT_EQ(bodies, c.expected) << c.name;
    }
}

TEST(FrameReader, LengthOf2To31OrMoreBreaksTheStream) {
    // Both headers have the top bit set. The "ok" frame before them is still delivered, and later
    // feeds stay broken even with a valid frame.
    for (const char* header : {"\x80\x00\x00\x00", "\xff\xff\xff\xff"}) {
        FrameReader reader;
        int frames = 0;
        const QByteArray stream = frameOf("ok") + QByteArray(header, 4) + "rest";
        const auto count = [&](QByteArray) { return ++frames, true; };
        EXPECT_EQ(reader.feed(stream.constData(), stream.size(), count),
                  FrameReader::Status::broken);
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(reader.feed("\0\0\0\1x", 5, count), FrameReader::Status::broken);
        EXPECT_EQ(frames, 1);
    }
    // The largest allowed length is only a promise: nothing is reserved for it.
    FrameReader reader;
    // 0x7fffffff is 2^31−1, the largest accepted length, and the reader keeps waiting for its
    // body.
    EXPECT_EQ(reader.feed("\x7f\xff\xff\xff", 4, [](QByteArray) { return true; }),
              FrameReader::Status::ok);
}

// The handler stops after "a". The rest of that chunk is dropped rather than kept, so the next
// body seen is "d", not "b".
TEST(FrameReader, HandlerCanStopAndFramingSurvivesIt) {
    FrameReader reader;
    QList<QByteArray> bodies;
    const QByteArray stream = frameOf("a") + frameOf("b") + frameOf("c");
    EXPECT_EQ(reader.feed(stream.constData(), stream.size(),
                          [&](QByteArray body) {
                              bodies.append(body);
                              return false;
                          }),
              FrameReader::Status::stopped);
    EXPECT_EQ(bodies, QList<QByteArray>({"a"}));
    // The state was reset before the handler ran: a fresh frame reads normally.
    const QByteArray next = frameOf("d");
    reader.feed(next.constData(), next.size(), [&](QByteArray body) {
        bodies.append(body);
        return true;
    });
    EXPECT_EQ(bodies, QList<QByteArray>({"a", "d"}));
}

TEST(EncodeFrame, WritesBigEndianByteLength) {
    // é is 2 UTF-8 bytes, so its length is 2, and 258 = 0x0102 gives the bytes 00 00 01 02.
    EXPECT_EQ(frameOf("é"), QByteArray("\x00\x00\x00\x02\xc3\xa9", 6));
    EXPECT_EQ(frameOf(QByteArray(258, 'x')).left(4), QByteArray("\x00\x00\x01\x02", 4));
}

}  // namespace
