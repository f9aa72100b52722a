#pragma once

#include "platform/graphics/Environment.h"
#include "platform/scene/Component.h"

#include <optional>

class Texture;

/// Looks along its object's +Z. The picture is that of the main camera; the overlay cameras in its
/// stack add their canvases on top.
class Camera : public Component {
public:
    /// The camera enabled last that is not an overlay; null when there is none.
    static Camera* Main();

    float fieldOfView = 50; ///< From top to bottom, in degrees.
    float nearClip = 0.3f;
    float farClip = 1600;
    unsigned cullingMask = ~0u; ///< A bit for each layer that it sees.
    bool overlay = false;       ///< Draws no world, and only counts while it is in a stack.
    std::vector<Ref<Camera>> stack;
    std::optional<Environment> environment; ///< "outdoor" unless set.

    /// True for the main camera and for the enabled cameras in its stack.
    bool IsShown() const;

    Mat4 ViewProjection(float aspect) const;
    /// Whether a sphere reaches into the picture on the screen.
    bool Sees(Vec3 center, float radius = 0) const;
    /// Draws the world, without the UI, into a picture. Null when nothing can draw.
    std::shared_ptr<Texture> Render(int width, int height) const;

    void OnEnable() override;
    void OnDisable() override;
};
