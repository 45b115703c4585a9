#pragma once

#include <QString>

// A second reference to a text that no other thread can reach yet, made without the atomic
// increment of an ordinary copy. While a message is decoded, its texts live only in the decoder
// and in the records it is building, on one thread; the atomic instruction would cost more than
// all the rest of a short text's decoding. Once the message is handed on, its texts are
// ordinary shared QStrings again.
// Narrowed to `size` units from `begin`, which must lie inside the text's buffer.
inline QString unpublishedSlice(const QString& text, const char16_t* begin, qsizetype size) {
    auto* header = const_cast<QString&>(text).data_ptr().d_ptr();
    if (!header) {
        return QString(reinterpret_cast<const QChar*>(begin), size);  // static data
    }
    header->ref_.storeRelaxed(header->ref_.loadRelaxed() + 1);
    return QString(QString::DataPointer(header, const_cast<char16_t*>(begin), size));
}

inline QString unpublishedCopy(const QString& text) {
    if (!const_cast<QString&>(text).data_ptr().d_ptr()) {
        return text;  // static data: nothing to count
    }
    return unpublishedSlice(text, reinterpret_cast<const char16_t*>(text.constData()), text.size());
}
