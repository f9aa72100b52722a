#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

/// A ribbon that lies flat along a row of points. Its texture's u runs along it, one repeat for
/// each width of length.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    std::shared_ptr<Material> material; ///< Nothing is drawn without one.
    bool useWorldSpace = true;
    float width = 1.2f;
    float lift = 0.12f; ///< Metres above the points, to stay clear of the ground.
    Color color = kWhite;

    void Submit(FrameBuilder& frame) override;

private:
    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>();
};
