#pragma once

#include <QString>
#include <QStringDecoder>
#include <string_view>

// Many short texts in one allocation. Each text is an ordinary QString that shares the slab's
// buffer (copy-on-write protects it like any shared QString); the buffer lives as long as any of
// them. Decoding a control puts its id, parent id, child ids and values in one slab instead of
// one allocation each.
class TextSlab {
public:
    // Room for texts of the given total UTF-8 size, and for as many texts.
    TextSlab(qsizetype utf8Bytes, qsizetype textCount);

    // Up to the room reserved; beyond it, a text of its own.
    QString add(std::string_view utf8);

private:
    QString buffer_;
    char16_t* next_ = nullptr;
    qsizetype room_ = 0;
    QStringDecoder utf8Decoder_{QStringDecoder::Utf8};
};
