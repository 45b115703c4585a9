// Feeds a byte stream to the frame reader in chunks chosen by the input, and checks that the
// chunking changes nothing: the same bodies, in order, and the same end state as reading the
// stream in one piece.
#include "session/transports/length_prefixed_frames.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome {
    QList<QByteArray> bodies;
    FrameReader::Status status = FrameReader::Status::ok;
};

Outcome readAtOnce(const char* data, qsizetype size) {
    Outcome outcome;
    FrameReader reader;
    outcome.status = reader.feed(data, size, [&](QByteArray body) {
        outcome.bodies.append(body);
        return true;
    });
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t inputSize) {
    // The first byte seeds the chunk sizes; the rest is the stream.
    if (inputSize < 1) {
        return 0;
    }
    unsigned seed = input[0];
    const char* stream = reinterpret_cast<const char*>(input + 1);
    const qsizetype size = qsizetype(inputSize - 1);

    const Outcome whole = readAtOnce(stream, size);
    Outcome chunked;
    FrameReader reader;
    qsizetype offset = 0;
    while (offset < size) {
        seed = seed * 1103515245u + 12345u;
        const qsizetype chunk = std::min<qsizetype>(1 + (seed >> 16) % 7, size - offset);
        chunked.status = reader.feed(stream + offset, chunk, [&](QByteArray body) {
            chunked.bodies.append(body);
            return true;
        });
        offset += chunk;
        if (chunked.status != FrameReader::Status::ok) {
            break;
        }
    }
    if (chunked.bodies != whole.bodies || chunked.status != whole.status) {
        std::abort();
    }
    // Every body that came out is whole: re-framing them reads back the same.
    QByteArray reframed;
    for (const QByteArray& body : whole.bodies) {
        reframed += *encodeFrame(body);
    }
    if (readAtOnce(reframed.constData(), reframed.size()).bodies != whole.bodies) {
        std::abort();
    }
    return 0;
}
