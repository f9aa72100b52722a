/*
 * Turns a collision form into a Bullet shape at the scale asked for. Boxes, spheres, capsules and
 * hulls of given points are built afresh, while work derived from a mesh is cached unscaled, so
 * one result serves different scales. EntryOf decides whether cached work still holds, and HullOf
 * and MakeTriangles fill it in when first needed.
 */
#include "platform/physics/backend/ShapeCache.h"

#include "platform/graphics/Mesh.h"
#include "platform/physics/backend/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

namespace {

/// Bullet grows a hull by its margin, so the default of 4 cm would show as a gap.
constexpr float kHullMargin = 0.015f;

std::shared_ptr<btCollisionShape> MakeHull(std::span<const Vec3> points, Vec3 scale) {
    if (points.empty())
        return nullptr;
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    for (const Vec3& point : points)
        hull->addPoint(ToBullet(point * scale), false);
    // The points were added without updating the box, so it is worked out once here.
    hull->recalcLocalAabb();
    return hull;
}

// Bullet reads the mesh's own arrays through these pointers, so the mesh must outlive the view and
// keep its arrays in place. It needs at least one vertex.
btIndexedMesh View(const Mesh& mesh) {
    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(mesh.Indices().size() / 3);
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices().data());
    view.m_triangleIndexStride = 3 * sizeof(uint32_t);
    view.m_numVertices = static_cast<int>(mesh.Vertices().size());
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.Vertices()[0].position);
    view.m_vertexStride = sizeof(MeshVertex);
    return view;
}

} // namespace

/// Reads the mesh's own vertices, and knows which edges are only seams.
struct ShapeCache::Triangles {
    explicit Triangles(const Mesh& mesh) {
        source.addIndexedMesh(View(mesh));
        shape = std::make_unique<btBvhTriangleMeshShape>(&source, true);
        btGenerateInternalEdgeInfo(shape.get(), &seams);
    }

    btTriangleIndexVertexArray source;
    btTriangleInfoMap seams;
    // Points into both members above, so it comes last and is destroyed first.
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> ShapeCache::Make(const CollisionForm& form, Vec3 scale,
                                                   bool mustBeConvex) {
    using Kind = CollisionForm::Kind;
    const Vec3 half = glm::abs(form.size * scale) * 0.5f;
    const float radius = std::max(half.x, half.z);
    switch (form.kind) {
    case Kind::Box: return std::make_shared<btBoxShape>(ToBullet(half));
    case Kind::Sphere: return std::make_shared<btSphereShape>(std::max(radius, half.y));
    case Kind::Capsule:
        // Bullet's height runs between the centres of the caps: a half.y of 1 and a radius of 0.3
        // give 1.4, which is 2 with both caps. A form wider than it is tall becomes a sphere.
        return std::make_shared<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.0f));
    case Kind::Hull: return MakeHull(form.points, scale);
    case Kind::MeshHull:
    case Kind::Triangles: break;
    }
    if (!form.mesh || form.mesh->Indices().size() < 3)
        return nullptr;
    if (mustBeConvex || form.kind == Kind::MeshHull)
        return MakeHull(HullOf(form.mesh), scale);
    return MakeTriangles(form.mesh, scale);
}

ShapeCache::Entry& ShapeCache::EntryOf(const std::shared_ptr<const Mesh>& mesh) {
    // The key is an address, which a new mesh may reuse after the old one is gone, so the weak
    // pointer must still be alive and the version must match.
    const auto found = m_entries.find(mesh.get());
    if (found != m_entries.end() && !found->second.mesh.expired() &&
        found->second.version == mesh->Version())
        return found->second;
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.mesh.expired(); });
    return m_entries[mesh.get()] = {.mesh = mesh, .version = mesh->Version()};
}

std::shared_ptr<btCollisionShape> ShapeCache::MakeTriangles(const std::shared_ptr<const Mesh>& mesh,
                                                            Vec3 scale) {
    struct Use {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<Triangles> triangles;
        std::unique_ptr<btScaledBvhTriangleMeshShape> scaled;
    };

    Entry& entry = EntryOf(mesh);
    if (!entry.triangles)
        entry.triangles = std::make_shared<Triangles>(*mesh);
    // The shape returned is an address inside what Use holds; sharing ownership of Use keeps the
    // mesh, its triangles and any scaled wrapper alive as long as the shape.
    auto use = std::make_shared<Use>(Use{mesh, entry.triangles});
    btBvhTriangleMeshShape* shape = entry.triangles->shape.get();
    if (glm::distance(scale, Vec3(1)) < 1e-4f)
        return {use, shape};
    use->scaled = std::make_unique<btScaledBvhTriangleMeshShape>(shape, ToBullet(scale));
    return {use, use->scaled.get()};
}

const std::vector<Vec3>& ShapeCache::HullOf(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = EntryOf(mesh);
    // Empty means not worked out yet, as EntryOf gives a changed mesh a blank entry.
    if (entry.hull.empty()) {
        btConvexHullComputer computer;
        computer.compute(&mesh->Vertices()[0].position.x, sizeof(MeshVertex),
                         static_cast<int>(mesh->Vertices().size()), 0, 0);
        for (int i = 0; i < computer.vertices.size(); ++i)
            entry.hull.push_back(FromBullet(computer.vertices[i]));
    }
    return entry.hull;
}
