#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "controls/core/control_widget.h"
#include "items/image/image_loader.h"

// The pictures an iOS-style switch shows on its thumb: "activeThumbImage" while on,
// "inactiveThumbImage" while off. Each is tried as Base64 image data first, then as an image
// source of the app (a file, an asset or a network address). One that does not load or decode
// sends "image_error" with the reason, once per source given.
class ThumbImages {
public:
    using Shown = std::function<void(const QImage&)>;

    ThumbImages() = default;
    ~ThumbImages();
    ThumbImages(const ThumbImages&) = delete;
    ThumbImages& operator=(const ThumbImages&) = delete;

    // Loads what changed since the last build; `onShown` gets the picture for the thumb.
    void update(const ControlBuild& build, Shown onShown);
    // Shows the picture of this side (none when it has none or has not loaded yet).
    void show(bool active);

private:
    struct Source {
        QString text;
        QImage image;
        ImageLoader::Ticket ticket = 0;
    };
    void load(Source& source, const QString& text, const ControlBuild& build);
    void failed(const QString& error);
    void refresh();

    Source active_;
    Source inactive_;
    bool showsActive_ = false;
    Shown onShown_;
    std::function<void(const QString&)> sendError_;
};
