#pragma once

#include <QImage>
#include <functional>
#include <optional>

#include "style/decoration.h"
#include "items/image/image_loader.h"

// Loads the picture of a decoration image (Base64 bytes, a file or a network address) through
// the shared image loader, for a decoration item to paint.
class DecorationImageSource {
public:
    using Loaded = std::function<void(const QImage&)>;

    DecorationImageSource() = default;
    ~DecorationImageSource();
    DecorationImageSource(const DecorationImageSource&) = delete;
    DecorationImageSource& operator=(const DecorationImageSource&) = delete;

    // A source other than the last one clears the picture (`onLoaded` with a null image) and
    // loads the new one; `onLoaded` then gets the decoded picture. A source that does not load
    // or decode leaves the picture empty.
    void setSource(const std::optional<ImageSource>& source, Loaded onLoaded);

private:
    void cancel();

    std::optional<ImageSource> source_;
    ImageLoader::Ticket ticket_ = 0;
};
