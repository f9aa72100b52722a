#pragma once

#include "platform/graphics/Frame.h"
#include "platform/graphics/Frustum.h"

/// What a `Drawable` sees of the frame being put together.
class FrameBuilder {
public:
    /// The camera, environment and quality of `frame` must be set already.
    FrameBuilder(Frame& frame, Quat cameraRotation);

    Vec3 Eye() const { return m_frame.eye; }
    Quat CameraRotation() const { return m_cameraRotation; }
    bool Sees(const Bounds& box) const { return m_frustum.Touches(box); }
    /// The distance from the camera, stretched or shrunk by the quality level, to compare with
    /// draw distances.
    float DetailDistance(const Bounds& box) const;

    void Add(const std::shared_ptr<Mesh>& mesh, uint32_t subMesh, const Material& material,
             const Mat4& world, const Bounds& worldBounds);
    /// Adds the first sub-mesh, if it has one and it is in view.
    void AddIfSeen(const std::shared_ptr<Mesh>& mesh, const Material& material,
                   const Mat4& world = Mat4(1));
    /// The same for a world-space mesh that is one layer of an effect at `origin`: the layers are
    /// drawn in the order they are added, whichever way they drift.
    void AddLayer(const std::shared_ptr<Mesh>& mesh, const Material& material, Vec3 origin);
    /// Keeps the addresses of `mesh` and `world`.
    void AddCaster(const std::shared_ptr<Mesh>& mesh, const Mat4& world, const Bounds& worldBounds,
                   bool moves);

    void Sort();

private:
    bool IsMovingShadowWorthDrawing(const Bounds& worldBounds) const;

    Frame& m_frame;
    Frustum m_frustum;
    Quat m_cameraRotation;
    float m_distanceScale = 1;
};
