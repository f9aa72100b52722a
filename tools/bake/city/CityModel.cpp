/*
 * Sorts the laid-out city into the cells of a grid and writes it as one model, with a draw
 * distance on most scenery nodes so that far cells can be dropped. A `Writer` reads the city
 * without changing it and gathers nodes, meshes and materials in a single `Model`. They refer to
 * one another by the indices which that model hands out, so a material, parent node or mesh has to
 * be added before whatever names it. Group nodes, kit meshes and the arrow pad are made on first
 * use and then shared.
 */
#include "bake/city/CityModel.h"

#include "bake/city/GroundTextures.h"

#include <fmt/format.h>

namespace bake {
namespace {

using Cell = std::pair<int, int>;

const Color kMeanGrain = Rgb(0xeeeeee); ///< So that plain and grained ground of one colour match.

// Rounds down rather than towards zero, so that cells are equally large on both sides of the
// origin: with cells of 100, x = -10 falls in cell -1 and x = 10 in cell 0. Truncation would put
// both in cell 0.
Cell CellOf(Vec3 position, Vec2 size) {
    const glm::ivec2 cell = glm::floor(Flat(position) / size);
    return {cell.x, cell.y};
}

std::string NameOf(const std::string& stem, Cell cell) {
    return fmt::format("{}_{}_{}", stem, cell.first, cell.second);
}

// Sends whole triangles to the cell of their centroid. None is cut or duplicated, so a chunk may
// stick out past its cell by part of a triangle. Cells without triangles get no entry. The indices
// must come in threes.
std::map<Cell, Mesh> Split(const Mesh& mesh, Vec2 size) {
    std::map<Cell, Mesh> chunks;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        chunks[CellOf((a.position + b.position + c.position) / 3.0f, size)].Triangle(a, b, c);
    }
    return chunks;
}

/// Only the positions matter to a collider, and without the rest far more corners weld.
Mesh Bare(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices)
        vertex = {.position = vertex.position};
    return mesh;
}

// Keeps a reference to the city, which must outlive it. `Build` is meant for one call, since a
// second would add the scenery and colliders to the same model again.
class Writer {
public:
    explicit Writer(const City& city) : m_city(city), m_budget(city.plan["drawing"]) {
        // These two materials are shared by several of the steps below, so they have to exist
        // before `Build` runs.
        m_atlas = m_model.AddMaterial(
            {.name = "city", .gloss = 0.55f, .texture = m_model.AddTexture(city.atlas.Pixels())});
        m_plain = m_model.AddMaterial({.name = "plain"});
    }

    // The result is a reference to a member and is valid only as long as the writer itself.
    const Model& Build() {
        AddGround();
        AddBuildings();
        AddShrubs();
        AddColliders();
        for (const City::Fixture& fixture : m_city.fixtures)
            AddFixture(fixture);
        return m_model;
    }

private:
    // Creates the group's node when it is first asked for, so a group that nothing uses leaves no
    // empty node in the model.
    int Group(const std::string& name) {
        if (!m_groups.contains(name))
            m_groups[name] = m_model.AddNode({.name = name});
        return m_groups[name];
    }

    void AddUnshadowed(const std::string& name, const Mesh& mesh, int material,
                       Extras extras = {}) {
        // Set on the function's own copy, and after the caller's extras, so it wins over a value
        // passed in.
        extras["castShadow"] = false;
        m_model.AddNode({.name = name, .parent = Group("Scenery"), .extras = extras}, mesh,
                        material);
    }

    // The budget entry supplies both the cell size ("chunk") and how far the resulting nodes are
    // drawn ("distance"), so ground, patches and markings can be tuned separately.
    void AddInChunks(const std::string& stem, const Mesh& whole, int material,
                     const Content& budget) {
        for (const auto& [cell, mesh] : Split(whole, budget["chunk"].AsVec2()))
            AddUnshadowed(NameOf(stem, cell), mesh, material,
                          {{"drawDistance", budget["distance"].Float()}});
    }

    void AddGround() {
        const std::map<Surface, Material> surfaces{
            {Surface::Plain, {.name = "Streets", .color = kMeanGrain}},
            {Surface::Grain, {.name = "Ground", .texture = m_model.AddTexture(GrainTexture())}},
            {Surface::Slabs, {.name = "Paving", .texture = m_model.AddTexture(SlabsTexture())}},
            {Surface::Lawn, {.name = "Lawn", .texture = m_model.AddTexture(LawnTexture())}}};
        for (const auto& [surface, look] : surfaces) {
            const int material = m_model.AddMaterial(look);
            // `at` throws std::out_of_range when the city has no ground of this surface, so the
            // layout must have laid all four kinds. Patches are optional and are looked up first.
            AddInChunks(look.name, m_city.ground.at(surface), material, m_budget["ground"]);
            if (m_city.patches.contains(surface))
                AddInChunks(look.name + "Patches", m_city.patches.at(surface), material,
                            m_budget["patches"]);
        }
        const int paint = m_model.AddMaterial({.name = "marking", .extras = {{"marking", true}}});
        AddInChunks("Markings", m_city.markings, paint, m_budget["markings"]);
        // Sea and horizon stay in one piece and get no draw distance, as they have to be there
        // behind everything else.
        AddUnshadowed("Sea", m_city.water,
                      m_model.AddMaterial({.name = "water", .extras = {{"water", true}}}));
        AddUnshadowed("Horizon", m_city.horizon, m_plain);
    }

    void AddBuildings() {
        std::map<Cell, Structure> chunks;
        for (const Structure& structure : m_city.structures) {
            // The shell decides the cell, with the detail standing in where there is no shell. A
            // structure with neither is not drawn here, though its solids still reach the
            // colliders. It goes into one chunk whole, even if it straddles a border.
            const Mesh& body = structure.shell.Empty() ? structure.detail : structure.shell;
            if (!body.Empty())
                chunks[CellOf(body.GetBounds().Centre(), m_budget["chunk"].AsVec2())].Append(
                    structure, Mat4(1));
        }
        for (auto& [cell, chunk] : chunks) {
            // The shell belongs to both versions, whereas detail is for near and `distant` for
            // far. The appends change the chunk itself, which is why the loop takes it by
            // non-const reference.
            const Mesh near = chunk.detail.Append(chunk.shell);
            const Mesh far = chunk.distant.Append(chunk.shell);
            // The taller a chunk, the farther it stands out above those in front of it.
            const float reach = m_budget["lowDistance"].Float() +
                                m_budget["distancePerHeight"].Float() * near.GetBounds().max.y;
            const std::string name = NameOf("Block", cell);
            const int node = m_model.AddNode(
                {.name = name, .parent = Group("Scenery"), .extras = {{"drawDistance", reach}}},
                near, m_atlas);
            // When there is no far mesh to add, the index is `kNone` and the block keeps its near
            // mesh at every distance, without a shadow proxy.
            const int cheap = m_model.AddMesh(name + "_far", far, m_atlas);
            if (cheap == kNone)
                continue;
            // Both children use the same mesh index, so the far geometry is added once and serves
            // for the distant view and for the shadow.
            m_model.AddNode({.name = "Far",
                             .parent = node,
                             .mesh = cheap,
                             .extras = {{"lodFrom", m_budget["detailDistance"].Float()}}});
            m_model.AddNode({.name = "Shadow",
                             .parent = node,
                             .mesh = cheap,
                             .extras = {{"shadowProxy", true}}});
        }
    }

    /// Drawn as a material of their own, which lies flat under the player's car, and as far as the
    /// detail of the buildings. Each plant goes whole into the chunk of its middle.
    void AddShrubs() {
        std::map<Cell, Mesh> chunks;
        for (const Structure& structure : m_city.structures)
            if (!structure.shrubs.Empty())
                chunks[CellOf(structure.shrubs.GetBounds().Centre(), m_budget["chunk"].AsVec2())]
                    .Append(structure.shrubs);
        const int leaves = m_model.AddMaterial({.name = "shrubs", .extras = {{"bends", true}}});
        // The cells have the same size as those of the buildings, so a shrub chunk and a block
        // with the same numbers cover the same area.
        for (const auto& [cell, chunk] : chunks)
            AddUnshadowed(NameOf("Shrubs", cell), chunk, leaves,
                          {{"drawDistance", m_budget["detailDistance"].Float()}});
    }

    void AddColliders() {
        Mesh floor = m_city.floor;
        // `floor` holds the ground alone. Without the patches, cars would roll on the ground
        // beneath the paths and sink into them by `kPatchLift`.
        for (const auto& [surface, patches] : m_city.patches)
            floor.Append(patches);
        Mesh walls;
        Mesh canopies;
        Mesh screens;
        for (const Structure& structure : m_city.structures) {
            walls.Append(structure.solid);
            canopies.Append(structure.canopy);
            screens.Append(structure.screen);
        }
        // The base for all four colliders. Canopies and screens extend copies of it, so their
        // flags don't spread to the floor and the walls.
        const Extras collider{{"collider", std::string("mesh")}, {"hidden", true}};
        m_model.AddNode({.name = "Floor", .parent = Group("Colliders"), .extras = collider},
                        Bare(floor), m_plain);
        m_model.AddNode({.name = "Walls", .parent = Group("Colliders"), .extras = collider},
                        Bare(walls), m_plain);
        Extras leaves = collider;
        leaves["canopy"] = true;
        m_model.AddNode({.name = "Canopies", .parent = Group("Colliders"), .extras = leaves},
                        Bare(canopies), m_plain);
        Extras bushes = collider;
        bushes["screen"] = true;
        // The camera sees past them where they lie flat.
        bushes["tag"] = std::string("Shrubs");
        m_model.AddNode({.name = "Screens", .parent = Group("Colliders"), .extras = bushes},
                        Bare(screens), m_plain);
    }

    // Fixtures of one model share a mesh, and so does debris that names the same model. Only the
    // shell of the kit's structure is used.
    int KitMesh(const std::string& model) {
        if (!m_kitMeshes.contains(model))
            m_kitMeshes[model] = m_model.AddMesh(model, m_city.kit.Build(model).shell, m_atlas);
        return m_kitMeshes[model];
    }

    // Made on demand, so a city without speed arrows carries neither the chevron texture nor its
    // material.
    int ArrowMesh() {
        if (m_arrow == kNone) {
            const int material =
                m_model.AddMaterial({.name = "speedArrow",
                                     .texture = m_model.AddTexture(ChevronTexture()),
                                     .extras = {{"unlit", true}, {"scroll", Vec2(0, 2)}}});
            Mesh pad;
            // A flat pad 6 wide and 9 long, centred on the node. The texture coordinates run to 1
            // one way and to 3 the other, so the chevrons repeat three times.
            pad.Quad({3, 0, -4.5f}, {-3, 0, -4.5f}, {-3, 0, 4.5f}, {3, 0, 4.5f}, kWhite,
                     {{0, 0}, {1, 3}});
            m_arrow = m_model.AddMesh("speedArrow", pad, material);
        }
        return m_arrow;
    }

    // Handles three cases: a node without a kit model, a fixed model, and a model with a mass,
    // which the game can move. The first two return early.
    void AddFixture(const City::Fixture& fixture) {
        // A copy, as the city is const. The parent it arrives with is replaced by the group's
        // node.
        Node node = fixture.node;
        node.parent = Group(fixture.group);
        if (fixture.group == "SpeedArrows") {
            node.mesh = ArrowMesh();
            node.extras["castShadow"] = false;
        }
        if (fixture.model.empty()) {
            m_model.AddNode(node);
            return;
        }
        const Content& description = m_city.kit.Description(fixture.model);
        node.mesh = KitMesh(fixture.model);
        // A kit entry must state its draw distance, while a missing "castShadow" counts as false.
        node.extras["drawDistance"] = description["drawDistance"].Float();
        node.extras["castShadow"] = description["castShadow"].Or(false);
        if (!description.Has("mass")) {
            m_model.AddNode(node);
            return;
        }
        node.extras["mass"] = description["mass"].Float();
        node.extras["body"] = description["body"].AsVec3();
        // Added before its debris, which needs the prop's index as its parent.
        const int prop = m_model.AddNode(node);
        if (description.Has("debris"))
            m_model.AddNode({.name = "Debris",
                             .parent = prop,
                             .mesh = KitMesh(description["debris"].String())});
    }

    const City& m_city;
    Content m_budget;
    Model m_model;
    int m_atlas = kNone;
    int m_plain = kNone;
    // Stays `kNone` until the first speed arrow is added, which is how `ArrowMesh` knows whether
    // to build it.
    int m_arrow = kNone;
    std::map<std::string, int> m_groups;
    std::map<std::string, int> m_kitMeshes;
};

} // namespace

// The temporary writer lives to the end of the full expression, so the reference from `Build` is
// still valid while `Write` runs.
void WriteCityModel(const City& city, const std::filesystem::path& file) {
    Writer(city).Build().Write(file);
}

} // namespace bake
