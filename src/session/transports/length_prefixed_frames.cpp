#include "session/transports/length_prefixed_frames.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype headerSize = 4;

}  // namespace

std::optional<QByteArray> encodeFrame(const QByteArray& body) {
    if (quint64(body.size()) > std::numeric_limits<quint32>::max()) {
        return std::nullopt;
    }
    QByteArray frame(headerSize, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), frame.data());
    frame.append(body);
    return frame;
}

FrameReader::Status FrameReader::feed(const char* data, qsizetype size,
                                      const std::function<bool(QByteArray)>& onFrame) {
    if (broken_) {
        return Status::broken;
    }
    qsizetype offset = 0;
    while (offset < size) {
        if (expectedLength_ == 0) {
            const qsizetype take = std::min(headerSize - buffer_.size(), size - offset);
            buffer_.append(data + offset, take);
            offset += take;
            if (buffer_.size() < headerSize) {
                break;
            }
            expectedLength_ = qFromBigEndian<quint32>(buffer_.constData());
            buffer_.clear();
            if (expectedLength_ >= brokenLength) {
                broken_ = true;
                return Status::broken;
            }
            // A header of 0 is an empty frame: on to the next header.
            continue;
        }
        const qsizetype take = std::min(qsizetype(expectedLength_) - buffer_.size(), size - offset);
        // Grow with the data that arrives, not with what the header promises.
        buffer_.append(data + offset, take);
        offset += take;
        if (buffer_.size() < qsizetype(expectedLength_)) {
            break;
        }
        // Reset before handing over, so a failing handler leaves the framing intact.
        QByteArray body = std::move(buffer_);
        buffer_ = QByteArray();
        expectedLength_ = 0;
        if (!onFrame(std::move(body))) {
            return Status::stopped;
        }
    }
    return Status::ok;
}
