#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

/// An unlit picture standing in the world, centred on its object and read from its +Z side.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Texture> texture;
    Color color = kWhite;
    Vec2 size{1};          ///< Metres.
    bool billboard = true; ///< Always turned to the camera.

    void Submit(FrameBuilder& frame) override;

private:
    Material m_material;
    std::shared_ptr<Mesh> m_mesh;
};
