#pragma once

#include "platform/physics/CollisionForm.h"

#include <unordered_map>
#include <vector>

class btCollisionShape;

/// Turns collider geometry into Bullet shapes, and keeps the costly ones for as long as their mesh
/// is loaded.
class ShapeCache {
public:
    /// Null when the form has no geometry. A shape made of triangles keeps its mesh alive.
    std::shared_ptr<btCollisionShape> Make(const CollisionForm& form, Vec3 scale,
                                           bool mustBeConvex);

private:
    struct Triangles;

    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        uint32_t version = 0;
        std::vector<Vec3> hull;
        std::shared_ptr<Triangles> triangles;
    };

    Entry& EntryOf(const std::shared_ptr<const Mesh>& mesh);
    std::shared_ptr<btCollisionShape> MakeTriangles(const std::shared_ptr<const Mesh>& mesh,
                                                    Vec3 scale);
    const std::vector<Vec3>& HullOf(const std::shared_ptr<const Mesh>& mesh);

    std::unordered_map<const Mesh*, Entry> m_entries;
};
