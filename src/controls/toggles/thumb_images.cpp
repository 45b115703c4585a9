/*
 * Keeps one picture per side of an iOS switch thumb, each loaded from its attribute text, and
 * hands the side currently shown to the callback given at the last update. Loads run through the
 * shared image loader. A finished fetch stores its picture and re-sends the shown side; a failed
 * one reports "image_error" through the sender made at the last update.
 */
#include "controls/toggles/thumb_images.h"

#include "base/asset_source.h"
#include "base/vanu_control_backend.h"
#include "state/view_models.h"

// Cancels fetches still pending; a ticket of zero means none is pending for that side.
ThumbImages::~ThumbImages() {
    for (const Source* source : {&active_, &inactive_}) {
        if (source->ticket != 0) {
            ImageLoader::instance().cancel(source->ticket);
        }
    }
}

void ThumbImages::update(const ControlBuild& build, Shown onShown) {
    onShown_ = std::move(onShown);
    sendError_ = [backend = &build.env.backend, id = build.id()](const QString& error) {
        backend->triggerControlEvent(id, QStringLiteral("image_error"), error);
    };
    const Control& control = build.control();
    load(active_, control.attrString(QStringLiteral("activeThumbImage")).value_or(QString()),
         build);
    load(inactive_, control.attrString(QStringLiteral("inactiveThumbImage")).value_or(QString()),
         build);
}

void ThumbImages::show(bool active) {
    showsActive_ = active;
    refresh();
}

void ThumbImages::refresh() {
    if (onShown_) {
        onShown_(showsActive_ ? active_.image : inactive_.image);
    }
}

void ThumbImages::load(Source& source, const QString& text, const ControlBuild& build) {
    // Same text as last time: the picture or pending fetch is kept, so repeated builds do not
    // reload.
    if (text == source.text) {
        return;
    }
    if (source.ticket != 0) {
        ImageLoader::instance().cancel(source.ticket);
        source.ticket = 0;
    }
    source.text = text;
    source.image = QImage();
    // Empty text leaves the side without a picture, after any pending fetch was cancelled above.
    if (text.isEmpty()) {
        return;
    }
    // Text that decodes as Base64 and then as image data is used at once; anything else falls
    // through to loading as an asset source, resolved against the page's URI and assets directory.
    const auto base64 =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (base64) {
        const QImage image = QImage::fromData(*base64);
        if (!image.isNull()) {
            source.image = image;
            return;
        }
    }
    const PageArgsModel page = PageArgsModel::fromStore(build.env.store);
    const AssetSrc asset = getAssetSrc(text, page.pageUri.value_or(QUrl()), page.assetsDir);
    source.ticket = ImageLoader::instance().fetch(asset, [this, &source](const ImageFetch& fetch) {
        // The ticket is cleared first, so a later change of text does not try to cancel a fetch
        // that has already finished.
        source.ticket = 0;
        if (!fetch.ok()) {
            failed(fetch.error);
            return;
        }
        source.image = QImage::fromData(*fetch.bytes);
        if (source.image.isNull()) {
            failed(QStringLiteral("The image could not be decoded"));
            return;
        }
        refresh();
    });
}

void ThumbImages::failed(const QString& error) {
    if (sendError_) {
        sendError_(error);
    }
}
