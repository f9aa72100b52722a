#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <span>

class Mesh;

/// The geometry of a collider in its object's own space, as the physics world reads it.
struct CollisionForm {
    enum class Kind { Box, Sphere, Capsule, Hull, MeshHull, Triangles };

    Kind kind = Kind::Box;
    Vec3 size{1}; ///< Of the box around a box, a sphere or a capsule.
    std::span<const Vec3> points;
    std::shared_ptr<const Mesh> mesh;
};
