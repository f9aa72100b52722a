/*
 * Turns a car shape and a paint colour into a model. The Assembler first builds the coachwork in
 * the coordinates of the shape, then one of two paths packs it into nodes. The player car keeps
 * its bumpers and bonnet as separate nodes and gets detailed wheels; traffic is merged into few
 * meshes with its colour in the vertices. Both paths share the steps for shadows, brake light and
 * hubs. An assembler serves one car, since a path changes the coachwork and moves the model out.
 */
#include "bake/cars/CarModel.h"

#include "bake/cars/Body.h"
#include "bake/cars/EffectMeshes.h"
#include "bake/cars/Fittings.h"
#include "bake/cars/Marks.h"
#include "bake/cars/WheelParts.h"

namespace bake {
namespace {

constexpr float kPaintGloss = 0.85f;
constexpr float kContactShadowDistance = 70;
constexpr float kTrafficWheelDistance = 160; ///< Beyond it a wheel is a few pixels.

const Extras kCastsNoShadow{{"castShadow", false}};
const Extras kSwitchedLight{{"runTimeOnly", true}, {"castShadow", false}};

// Body and cabin come before the kits, because marks are laid on skins that must already be there.
Coachwork BuildCoachwork(const BodySurface& surface, const Workshop& workshop, Detail detail) {
    Coachwork car;
    const Cabin cabin(surface);
    BuildBody(surface, workshop.finishes, detail, car);
    cabin.Build(workshop.finishes, detail, car);
    for (const std::string& kit : surface.Shape().kits) {
        for (const Content& item : workshop.kits[kit].Items()) {
            if (detail == Detail::Coarse && item["fine"].Or(false))
                continue;
            // The key "on" is all that tells a mark from a fitting, so a fitting must not carry
            // it.
            if (item.Has("on"))
                AddMark(item, surface, workshop.finishes, detail, car);
            else
                AddFitting(item, surface, cabin, workshop.finishes, detail, car);
        }
    }
    return car;
}

/// What player cars and traffic have in common, and the change from shape to model coordinates.
class Assembler {
public:
    // The shape is held by reference and must outlive the assembler. With axles at z 0.8 and 3.4
    // the origin is (0, 0, 2.1), so the tail ends up at z -2.1 while the road stays at y 0.
    Assembler(const CarShape& shape, const Workshop& workshop, Detail detail)
        : m_shape(shape), m_surface(shape), m_car(BuildCoachwork(m_surface, workshop, detail)),
          m_origin(0, 0, (shape.axles.x + shape.axles.y) / 2),
          m_trim(m_model.AddMaterial({.name = "trim", .gloss = 1})),
          m_lamps(m_model.AddMaterial({.name = "lamps", .extras = {{"unlit", true}}})),
          m_glow(m_model.AddMaterial({.name = "glow",
                                      .alpha = Alpha::Blend,
                                      .doubleSided = true,
                                      .extras = {{"unlit", true}, {"additive", true}}})) {}

    Model PlayerCar(Color color, const Content& wheels) {
        const int paint = m_model.AddMaterial({.name = "paint",
                                               .color = color,
                                               .gloss = kPaintGloss,
                                               .doubleSided = true,
                                               .extras = {{"decal", true}}});
        AddShadows(
            AddPanel({.name = "body", .extras = Measurements()}, m_car.body, m_origin, paint));
        // Pivoting on the middle of its own paint lets a loose panel turn about itself and not
        // about the origin of the car.
        for (const auto& [name, panel] : {std::pair{"front_bumper", &m_car.frontBumper},
                                          {"rear_bumper", &m_car.rearBumper},
                                          {"bonnet", &m_car.bonnet}})
            AddPanel({.name = name, .extras = kCastsNoShadow}, *panel,
                     panel->paint.GetBounds().Centre(), paint);

        // An open car has just a windscreen, which is seen from both sides and is clearer: 0.45
        // opacity against 0.8 for a closed cabin.
        const int glass =
            m_model.AddMaterial({.name = "glass",
                                 .color = Rgb(0x16222f, m_shape.cabin.IsOpen() ? 0.45f : 0.8f),
                                 .gloss = 1,
                                 .alpha = Alpha::Blend,
                                 .doubleSided = m_shape.cabin.IsOpen()});
        m_model.AddNode({.name = "glass", .extras = kCastsNoShadow}, m_car.glass.Move(-m_origin),
                        glass);
        AddBrakeLight();
        // Nodes without a mesh, numbered in the order in which the fittings recorded the outlets;
        // a paired pipe takes two numbers in a row.
        for (size_t i = 0; i < m_car.exhausts.size(); ++i)
            m_model.AddNode(
                {.name = fmt::format("exhaust_{}", i), .position = m_car.exhausts[i] - m_origin});
        // Halfway from the foot of the windscreen to the nose: 2.9 and a length of 4.5 give 3.7.
        const float engineZ = (m_shape.cabin.base.y + m_shape.length) / 2;
        m_model.AddNode(
            {.name = "fire", .position = Vec3(0, m_surface.TopAt(0, engineZ), engineZ) - m_origin});
        AddPlayerWheels(wheels);
        return std::move(m_model);
    }

    Model TrafficCar(Color color) {
        const Extras measurements = Measurements();
        Mesh body = m_car.glass.Paint(Rgb(0x1f3042));
        Mesh lamps;
        for (Panel* panel : m_car.Panels()) {
            // The opacity of a vertex is its gloss, and the trim material that draws this mesh has
            // gloss 1. A finish of gloss 1 therefore comes out at 0.85, the gloss of the player's
            // paint material.
            for (Vertex& vertex : panel->paint.vertices)
                vertex.color *= WithAlpha(color, kPaintGloss);
            body.Append(panel->paint).Append(panel->trim);
            lamps.Append(panel->lamps);
        }
        const int mesh = m_model.AddMesh("body", {{body.SetUv({}).Move(-m_origin), m_trim},
                                                  {lamps.SetUv({}).Move(-m_origin), m_lamps}});
        const int node = m_model.AddNode({.name = "body", .mesh = mesh, .extras = measurements});
        AddShadows(node);
        AddBeacons(node);
        AddBrakeLight();
        const int wheel = m_model.AddMesh("wheel", PlainWheelMesh(), m_trim);
        for (const Node& hub : AddHubs())
            m_model.AddNode({.name = "tire",
                             .parent = hub.parent,
                             .mesh = wheel,
                             .rotation = hub.rotation,
                             .scale = hub.scale,
                             .extras = {{"drawDistance", kTrafficWheelDistance}}});
        return std::move(m_model);
    }

private:
    Extras Measurements() const {
        // Tall trim raises the hull, but its top 0.35 m is left out. Over a cabin of 1.4, trim
        // that reaches 1.9 gives 1.55, while trim that reaches 1.6 gives 1.25 and the cabin
        // decides.
        const float top = std::max(m_shape.cabin.height, m_car.body.trim.GetBounds().max.y - 0.35f);
        return {{"mass", m_shape.mass},
                {"wheelRadius", m_shape.wheelRadius},
                {"wheelWidth", m_shape.wheelWidth},
                {"hullMin", Vec3(-m_shape.halfWidth, m_shape.floor, 0) - m_origin},
                {"hullMax", Vec3(m_shape.halfWidth, top, m_shape.length) - m_origin}};
    }

    // The meshes move back by the pivot and the node moves forward by it, so the panel stays in
    // place. With the origin at z 2.1 and a pivot at 4.2, a point at 4.5 becomes 0.3 below a node
    // at 2.1, which is 2.4 in the model.
    int AddPanel(Node node, Panel& panel, Vec3 pivot, int paint) {
        node.position = pivot - m_origin;
        node.mesh = m_model.AddMesh(node.name, {{panel.paint.Move(-pivot), paint},
                                                {panel.trim.Move(-pivot), m_trim},
                                                {panel.lamps.Move(-pivot), m_lamps}});
        return m_model.AddNode(std::move(node));
    }

    // Both callers put the body's node at zero, so shifting the silhouette by the origin is enough
    // to place it as a child. The contact shadow has no parent and does not inherit the body's
    // motion.
    void AddShadows(int body) {
        m_model.AddNode({.name = "silhouette",
                         .parent = body,
                         .extras = {{"shadowProxy", true}, {"runTimeOnly", true}}},
                        Silhouette(m_surface).Move(-m_origin), m_trim);
        const int shade = m_model.AddMaterial(
            {.name = "shade", .alpha = Alpha::Blend, .extras = {{"unlit", true}}});
        m_model.AddNode({.name = "contact_shadow",
                         .extras = {{"runTimeOnly", true},
                                    {"castShadow", false},
                                    {"drawDistance", kContactShadowDistance}}},
                        ContactShade(m_shape).Move(-m_origin), shade);
    }

    void AddBrakeLight() {
        Mesh glows;
        // Smaller z is further back, so the halo floats 3 cm behind the lamp and does not lie in
        // its face. The pair adds the mirror image, so a glow is listed for the left side alone.
        for (Vec3 lamp : m_car.brakeGlows)
            glows.AppendPair(Glow({0.3f, 0.2f}, Rgb(0xff1a0c, 0.6f)), At(lamp - Vec3(0, 0, 0.03f)));
        const int mesh = m_model.AddMesh(
            "brake_light", {{m_car.brakeLamps.Paint(Rgb(0xff4034)).Move(-m_origin), m_lamps},
                            {glows.Move(-m_origin), m_glow}});
        m_model.AddNode({.name = "brake_light", .mesh = mesh, .extras = kSwitchedLight});
    }

    void AddBeacons(int body) {
        for (size_t i = 0; i < m_car.beacons.size(); ++i) {
            const Vertex& beacon = m_car.beacons[i];
            // Three discs at right angles to each other show a halo from whichever side the beacon
            // is seen.
            const Mesh disc = Glow({0.75f, 0.55f}, beacon.color);
            Mesh star = disc;
            star.Append(disc, At({}, Vec3(0, 90, 0))).Append(disc, At({}, Vec3(90, 0, 0)));
            m_model.AddNode({.name = fmt::format("beacon_{}", i),
                             .parent = body,
                             .position = beacon.position - m_origin,
                             .extras = kSwitchedLight},
                            star, m_glow);
        }
    }

    /// Adds a node at each hub, and gives the node that a unit wheel part takes below it.
    std::vector<Node> AddHubs() {
        const int wheels = m_model.AddNode({.name = "wheels", .extras = kCastsNoShadow});
        // Sets the outer face of the wheel 5 mm inside the arch lip. A half width of 0.9, a flare
        // of 0.02 and a wheel 0.27 wide put the hub at 0.78 and that face at 0.915.
        const float x = m_shape.halfWidth + m_shape.flare - m_shape.wheelWidth / 2 - 0.005f;
        // A unit part has radius 1 and its width along x. The scale goes on the part, so the hub
        // node itself stays unscaled.
        const Vec3 scale(m_shape.wheelWidth / kUnitWheelWidth, Vec2(m_shape.wheelRadius));
        std::vector<Node> parts;
        for (const std::string_view corner : {"fl", "fr", "rl", "rr"}) {
            const bool left = corner[1] == 'l';
            const Vec3 hub(left ? x : -x, m_shape.wheelRadius,
                           corner[0] == 'f' ? m_shape.axles.y : m_shape.axles.x);
            const int node = m_model.AddNode({.name = fmt::format("wheel_{}", corner),
                                              .parent = wheels,
                                              .position = hub - m_origin});
            // Right wheels get a half turn about z and not a mirror image: the outer face points
            // outwards and the triangles keep their winding.
            parts.push_back(
                {.parent = node, .rotation = FromEuler({0, 0, left ? 0 : 180}), .scale = scale});
        }
        return parts;
    }

    // Four meshes are added once and shared by the four hubs, which makes sixteen nodes. The first
    // rim, tyre and disc of the tables are used.
    void AddPlayerWheels(const Content& wheels) {
        const Content rim = wheels["rims"].Items().at(0);
        const std::map<std::string, int> meshes{
            {"tire",
             m_model.AddMesh("tire", TireMesh(),
                             AddTireMaterial(m_model, "tire", wheels["tires"].Items().at(0)))},
            {"rim", m_model.AddMesh("rim", RimMesh(rim), AddRimMaterial(m_model, "rim", rim))},
            {"disc",
             m_model.AddMesh("disc", DiscMesh(),
                             AddDiscMaterial(m_model, "disc", wheels["discs"].Items().at(0)))},
            {"caliper",
             m_model.AddMesh("caliper", CaliperMesh().Paint(Rgb(0xe02a1e, 0.5f)), m_trim)}};
        for (Node part : AddHubs()) {
            for (const auto& [name, mesh] : meshes) {
                part.name = name;
                part.mesh = mesh;
                m_model.AddNode(part);
            }
        }
    }

    // Members are initialised in this order, whatever the constructor's list says: the coachwork
    // needs the surface, and the three material indices need the model.
    const CarShape& m_shape;
    const BodySurface m_surface;
    Coachwork m_car;
    const Vec3 m_origin;
    Model m_model;
    const int m_trim;
    const int m_lamps;
    const int m_glow;
};

} // namespace

Workshop Workshop::Read(const std::filesystem::path& folder) {
    return {Finishes(Content::Read(folder / "finishes.json")), Content::Read(folder / "kits.json"),
            Content::Read(folder / "wheels.json")};
}

Model BuildPlayerCar(const CarShape& shape, Color paint, const Workshop& workshop) {
    return Assembler(shape, workshop, Detail::Fine).PlayerCar(paint, workshop.wheels);
}

Model BuildTrafficCar(const CarShape& shape, Color paint, const Workshop& workshop) {
    return Assembler(shape, workshop, Detail::Coarse).TrafficCar(paint);
}

} // namespace bake
