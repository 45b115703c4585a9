/*
 * Resolves a markdown image URI into an ImageRequest through planImageSource. Base64 data is
 * decoded, and a URL or path is resolved against a directory; anything else is returned as an
 * error string.
 */
#include "controls/markdown/markdown_images.h"

#include <variant>

#include "items/image/image_source.h"

namespace {

// The base64 part of a data URL ("data:image/png;base64,AAAA"); the text itself otherwise.
QString base64Payload(const QString& uri) {
    // Only a "data:" prefix, in any letter case, marks a data URL; bare base64 passes through
    // whole.
    if (!uri.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        return uri;
    }
    const qsizetype comma = uri.indexOf(QLatin1Char(','));
    // A data URL without a comma has no payload and gives empty text.
    return comma < 0 ? QString() : uri.mid(comma + 1);
}

MarkdownImageSource fromPlan(const std::variant<ImageSourcePlan, QString>& plan) {
    // The planner returns either a plan or an error message. An error fills `error` and leaves the
    // request empty.
    if (const auto* error = std::get_if<QString>(&plan)) {
        return {{}, *error};
    }
    return {std::get<ImageSourcePlan>(plan).request, {}};
}

}  // namespace

AssetLocation markdownImageDirectory(const QUrl& pageUri, const QString& assetsDir) {
    if (!assetsDir.isEmpty()) {
        return {pageUri, assetsDir};
    }
    QUrl server;
    server.setScheme(pageUri.scheme());
    server.setHost(pageUri.host());
    server.setPort(pageUri.port());
    return {server, {}};
}

MarkdownImageSource markdownImageSource(const QString& uri, const AssetLocation& directory) {
    // The tests run on the trimmed text, while the error message quotes the URI as given.
    const QString text = uri.trimmed();
    // Base64 first: a short base64 text may also look like a path.
    if (isBase64ImageString(text)) {
        return fromPlan(planImageSource({}, base64Payload(text), directory));
    }
    if (isUrlOrPath(text)) {
        return fromPlan(planImageSource(text, {}, directory));
    }
    return {{}, QStringLiteral("Invalid image URI: ") + uri};
}
