/*
 * Loads the image of a decoration from inline bytes or from an asset and reports it through
 * onLoaded. A new source cancels any pending fetch and first reports a null image, so the old
 * picture clears before the new one arrives. Inline bytes are decoded at once. Assets are fetched
 * through the shared loader, and the ticket of that fetch is kept until it completes.
 */
#include "items/decoration_image_source.h"

#include "base/debug_print.h"

DecorationImageSource::~DecorationImageSource() {
    // The fetch callback captures `this`, so any pending fetch is cancelled before the object
    // goes.
    cancel();
}

void DecorationImageSource::cancel() {
    if (ticket_ != 0) {
        ImageLoader::instance().cancel(ticket_);
        ticket_ = 0;
    }
}

void DecorationImageSource::setSource(const std::optional<ImageSource>& source, Loaded onLoaded) {
    // An equal source does nothing, even when the callback is a different one.
    if (source == source_) {
        return;
    }
    cancel();
    source_ = source;
    onLoaded(QImage());
    if (!source) {
        return;
    }
    ImageLoader& loader = ImageLoader::instance();
    // Bytes that fail to decode leave the null image reported above in place.
    if (const auto* bytes = std::get_if<QByteArray>(&*source)) {
        const QImage image = loader.decoded(imageKey(*bytes), *bytes, {});
        if (!image.isNull()) {
            onLoaded(image);
        }
        return;
    }
    const AssetSrc asset = std::get<AssetSrc>(*source);
    const QString key = imageKey(asset);
    ticket_ = loader.fetch(asset, [this, key, onLoaded](const ImageFetch& fetch) {
        // The ticket is cleared first, so a later cancel does not target a fetch that has already
        // finished.
        ticket_ = 0;
        if (!fetch.ok()) {
            // On a failed fetch, the key is printed and the decoration keeps the null image.
            debugPrint(QStringLiteral("Decoration image failed: ") + key);
            return;
        }
        const QImage image = ImageLoader::instance().decoded(key, *fetch.bytes, {});
        if (!image.isNull()) {
            onLoaded(image);
        }
    });
}
