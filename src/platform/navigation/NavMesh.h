#pragma once

#include "platform/core/Math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

/// A way across the navigation mesh. No corners means that there is none.
struct NavMeshPath {
    std::vector<Vec3> corners;
};

/// The ground a car can reach, baked with a margin from every wall, and path queries over it.
/// Roads cost less than pavements and grass, so paths keep to the streets where they can.
class NavMesh {
public:
    /// Throws ContentError.
    explicit NavMesh(const std::filesystem::path& file);
    ~NavMesh();

    /// For `Resources::Load`, which keeps it across scene loads.
    static std::shared_ptr<NavMesh> Load(const std::string& path);

    /// Either end may lie a few metres off the mesh. Corners lie on the ground, and follow it over
    /// slopes. An end that cannot be reached gives no path.
    NavMeshPath CalculatePath(Vec3 from, Vec3 to) const;

private:
    struct Detour;
    std::unique_ptr<Detour> m_detour;
};
