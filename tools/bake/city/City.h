#pragma once

#include "bake/city/Kit.h"
#include "bake/city/Minimap.h"
#include "bake/common/Model.h"
#include "platform/core/Polyline.h"

namespace bake {

constexpr float kSeaLevel = -2.5f;
constexpr float kKerbHeight = 0.12f; ///< Pavements and blocks lie this far above the roads.
constexpr float kPatchLift = 0.03f;  ///< And paths this far above those.

/// How the ground is textured. The streets, which fill half of most frames, are not.
enum class Surface { Plain, Grain, Slabs, Lawn };

/// The city while it is being laid out. Each step of the bake adds to it; `WriteCityModel` then
/// cuts it into chunks.
class City {
public:
    /// Something that the game handles as an object of its own.
    struct Fixture {
        std::string group; ///< The node under which the game finds it.
        std::string model; ///< A model of the kit, or empty.
        Node node;
    };

    explicit City(const std::filesystem::path& folder);

    const Content plan;
    const Atlas atlas;
    const Kit kit;
    RandomStream random;
    Minimap minimap;

    std::vector<Structure> structures; ///< In world space.
    std::map<Surface, Mesh> ground;
    std::map<Surface, Mesh> patches;
    Mesh floor; ///< All of `ground` in one.
    Mesh markings;
    Mesh water;
    Mesh horizon;
    std::vector<Fixture> fixtures;

    /// An entry of the plan's "colours".
    Color Colour(const std::string& name) const { return plan["colours"][name].AsColor(); }

    void AddGround(Mesh mesh, Surface surface, float metresPerTile = 0);
    /// A path or forecourt: ground that is laid just above the floor.
    void AddPatch(Mesh mesh, Surface surface);
    /// A painted line.
    void AddMarking(const Polyline& line, float width, Color color);
    void AddMarking(Vec3 from, Vec3 to, float width, Color color);

    void Place(const Structure& structure, Vec3 position, float yaw = 0, float scale = 1);
    /// Adds a knock-over prop unless its spot is taken.
    void AddProp(const std::string& model, Vec3 position, float yaw);

    /// The point of the floor at a spot of the plan. Throws ContentError when that is at sea.
    Vec3 OnFloor(Vec2 point) const;

    /// Keeps whatever is laid out later off a plot.
    void Reserve(const Plot& plot) { m_reserved.push_back(plot); }
    bool IsFree(const Plot& plot) const;
    /// Reserves the plot if it is free.
    bool Claim(const Plot& plot);

private:
    std::vector<Plot> m_reserved;
};

} // namespace bake
