#include "base/text_slab.h"

TextSlab::TextSlab(qsizetype utf8Bytes, qsizetype textCount) {
    // UTF-16 never takes more units than UTF-8 takes bytes; one more per text for its
    // terminating zero, which QString::utf16() promises.
    room_ = utf8Bytes + textCount;
    if (room_ > 0) {
        buffer_.reserve(room_);
        next_ = buffer_.data_ptr().data();
    }
}

QString TextSlab::add(std::string_view utf8) {
    if (utf8.empty()) {
        return QString();
    }
    if (qsizetype(utf8.size()) + 1 > room_) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    // Most texts are ASCII: widen them in place; others go through the decoder.
    char16_t* begin = next_;
    char16_t* end = begin;
    for (unsigned char byte : utf8) {
        if (byte >= 0x80) {
            end = reinterpret_cast<char16_t*>(utf8Decoder_.appendToBuffer(
                reinterpret_cast<QChar*>(begin), QByteArrayView(utf8.data(), utf8.size())));
            break;
        }
        *end++ = byte;
    }
    const qsizetype length = end - begin;
    *end = 0;
    next_ += length + 1;
    room_ -= length + 1;
    // A second reference to the buffer, narrowed to this text.
    QString::DataPointer slice(buffer_.data_ptr());
    slice.ptr = begin;
    slice.size = length;
    return QString(std::move(slice));
}
