#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Hands out one shared QString per distinct UTF-8 text, so that texts that repeat (attribute
// names, control types) cost one allocation in total. An open-addressing table: look-ups of the
// short, repeating keys it is made for are a hash and one comparison. A pool serves one message
// decoded on one thread (see unpublishedCopy).
class TextPool {
public:
    // transform makes the stored text from the UTF-8 one (for example lower-casing it).
    explicit TextPool(QString (*transform)(std::string_view utf8) = nullptr)
        : transform_(transform) {}

    QString get(std::string_view utf8);

private:
    struct Slot {
        std::string key;
        QString text;
        bool used = false;
    };
    void grow();

    QString (*transform_)(std::string_view);
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};
