#pragma once

#include "platform/scene/Resources.h"
#include "platform/ui/Rect.h"

class Texture;

/// A picture for the UI. Components name one with an `Asset<Sprite>`.
struct Sprite {
    /// The whole of `picture`, one pixel to a canvas unit.
    explicit Sprite(std::shared_ptr<Texture> picture);

    /// Any baked picture. Those under "ui/" have the size and border of their drawing.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    /// As `Load(path)->size`, but a drawing of the theme is not decoded for it.
    static Vec2 NativeSize(const std::string& path);

    float AspectRatio() const { return size.x / size.y; }

    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 size;            ///< Its native size, in canvas units.
    Edges border;         ///< The rim that a sliced image does not stretch.
    bool inAtlas = false; ///< Shares a texture with the text and the rest of the theme.
};
