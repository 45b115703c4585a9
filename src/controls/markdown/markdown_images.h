#pragma once

#include <QString>
#include <QUrl>

#include "base/asset_source.h"
#include "items/image/image_item.h"

// Where a markdown image comes from, or why it cannot be shown.
struct MarkdownImageSource {
    ImageRequest request;
    // Set when the URI is unusable ("Invalid image URI: ...", a base64 decoding error).
    QString error;
};

// The directory relative image paths resolve against: the assets directory, or, when there is
// none, the page's scheme, host and port.
AssetLocation markdownImageDirectory(const QUrl& pageUri, const QString& assetsDir);

// An image's URI: a data URL or bare base64 text is decoded from its bytes (no file or network
// access); a URL or path is resolved against `directory`; anything else is an error.
MarkdownImageSource markdownImageSource(const QString& uri, const AssetLocation& directory);
