/*
 * Builds the model of shared level pieces by wrapping the meshes from KitShapes in nodes with
 * colliders, tags, draw distances and words. Each piece is a top node at the origin, and its
 * lights, lettering and moving parts are children that hang from the index which adding the piece
 * returned. Solid parts share one paint material and glowing parts one blended material. The
 * groups of pieces are added in turn to a single model, which is then handed over.
 */
#include "bake/levels/Kit.h"

#include "bake/common/Shapes.h"
#include "bake/levels/KitShapes.h"

namespace bake {
namespace {

using namespace kit;

constexpr float kBeaconHeight = 220; ///< Shows over the tallest tower.

// The box stands on the road instead of being centred on the origin: a height of 30 puts the
// centre at 15 and covers 0 to 30.
Extras BoxCollider(Vec3 size, bool trigger) {
    return {{"collider", std::string("box")},
            {"size", size},
            {"center", kUp * size.y / 2.0f},
            {"trigger", trigger}};
}

class KitBuilder {
public:
    Model Build() {
        AddArches();
        AddTaxiStop();
        AddTrackFurniture();
        AddDecoration();
        // A member is not moved on return by itself. The builder is spent afterwards, so it is
        // used for one call only.
        return std::move(m_model);
    }

private:
    // Without a parent the node is a top node, hence a piece of the kit. The `drawDistance`
    // argument replaces any such entry in `extras`. The returned index is the parent for the
    // piece's children.
    int AddPiece(const std::string& name, Mesh mesh, Extras extras = {}, float drawDistance = 900) {
        extras["drawDistance"] = drawDistance;
        return m_model.AddNode({.name = name, .extras = extras}, std::move(mesh), m_paint);
    }

    // A node apart from the piece, since it needs the blended material and must not cast a shadow.
    void AddLight(int piece, Mesh mesh) {
        m_model.AddNode({.name = "Light", .parent = piece, .extras = {{"castShadow", false}}},
                        std::move(mesh), m_light);
    }

    /// On both faces of a board that is `depth` thick.
    void AddWords(int piece, const std::string& text, float size, Color color, Vec3 at,
                  float depth) {
        // Each copy is turned outwards and stands 0.08 clear of its face. For a banner 1.2 deep
        // that is 0.68 from the middle.
        for (const float face : {-1.0f, 1.0f}) {
            m_model.AddNode({.name = "Words",
                             .parent = piece,
                             .position = at + kForward * face * (depth / 2 + 0.08f),
                             .rotation = LookRotation(kForward * face),
                             .extras = {{"text", text}, {"textSize", size}, {"ink", Vec3(color)}}});
        }
    }

    int AddArch(const std::string& name, Mesh mesh, const std::string& text, Extras extras) {
        const int arch = AddPiece(name, std::move(mesh), std::move(extras));
        AddWords(arch, text, 2.3f, kWhite, kUp * kBannerHeight, kBannerDepth);
        return arch;
    }

    // `foot` is the height at which the column starts, which keeps the way through a piece clear.
    // The move has to follow LightColumn, because the fade is worked out from y = 0.
    static Mesh Beacon(Color color, float foot) {
        return LightColumn(2.2f, kBeaconHeight, WithAlpha(glm::mix(color, kWhite, 0.25f), 0.7f))
            .Move(kUp * foot);
    }

    void AddArches() {
        // Wide enough to count a car on the pavement, and tall enough for one in flight.
        const Extras line = BoxCollider({kKitSpan + 9, 30, 3}, true);
        AddArch("start_arch", Arch(kGreen).Append(ChequeredLine()), "START", {});
        // The finish and the checkpoint carry the trigger, while the start arch is only scenery.
        const int finish =
            AddArch("finish_arch", Arch(kRed).Append(ChequeredLine()).Append(ArchTrimmings()),
                    "FINISH", line);
        AddLight(finish, Beacon(kYellow, 12));
        const int checkpoint = AddArch("checkpoint_arch", Arch(kCyan), "CHECKPOINT", line);
        AddLight(checkpoint, Beacon(kCyan, 10).Append(LightCurtain(6, WithAlpha(kCyan, 0.55f))));

        // At 195 degrees the hoop goes 7.5 degrees past level on each side, so its open ends lie
        // about 1.3 m below the road.
        const int gate = AddPiece("gate", Hoop(kKitSpan / 2 + 0.3f, 0.65f, 195, kGreen),
                                  BoxCollider({kKitSpan, 10, 3}, true), 300);
        AddLight(gate, LightCurtain(4, WithAlpha(kGreen, 0.6f)));
    }

    void AddTaxiStop() {
        constexpr float kRadius = kKitSpan / 2 - 1;
        const int bay =
            AddPiece("taxi_bay", Lathe({{kRadius, 0.06f}, {kRadius - 0.8f, 0.06f}}, 28, kYellow),
                     BoxCollider({kKitSpan + 4, 12, kKitSpan - 4}, true));
        AddLight(bay,
                 Beacon(kYellow, 12).Append(LightColumn(kRadius, 4, WithAlpha(kYellow, 0.6f))));
        // The pin is a child so that it can spin without the bay and its trigger. It fills the
        // heights from 6 to 10, below the foot of the beacon at 12.
        m_model.AddNode(
            {.name = "Pin", .parent = bay, .position = kUp * 6.0f, .extras = {{"spin", 120.0f}}},
            Pin(kYellow), m_paint);

        const Vec3 larger(1.2f);
        Mesh people = TaxiSign();
        people.Append(Passenger(kRed, Rgb(0x40291c)), At({0.3f, 0, -2}, Vec3(0, 150, 0), larger));
        people.Append(Passenger(kCyan, Rgb(0xe8b84a)), At({-1, 0, -1}, Vec3(0, 170, 0), larger));
        // The words are centred at 4.03, not at the board's middle of 3.8, because the chequers
        // take the board up to 3.55.
        AddWords(AddPiece("taxi_stand", people, {}, 250), "TAXI", 0.9f, kNavy, kUp * 4.03f, 0.3f);
    }

    void AddTrackFurniture() {
        Extras boost = BoxCollider({11, 3, 12}, true);
        boost["tag"] = std::string("ArrowSpeed");
        boost["castShadow"] = false;
        AddPiece("speed_arrow", Arrowheads(), boost, 400);

        // The box is solid, spans both arms and sits on the node that spins, so it belongs to the
        // arms as they turn. Its top at 1.9 is just above theirs at 1.75.
        Extras arms = BoxCollider({2 * kSpinnerReach, kSpinnerArmHeight + 0.9f, 1.2f}, false);
        arms["spin"] = 110.0f;
        AddPiece("spinner", Spinner(), arms, 500);

        AddPiece("end_wall", EndWall(), BoxCollider({kKitSpan, 2.2f, 1.4f}, false), 400);
        AddPiece("chevrons_left", ChevronBoard(), {}, 300);
        // Mirroring in X flips the board's offset and its turn along with the chevrons, so one
        // shape serves both sides.
        AddPiece("chevrons_right", ChevronBoard().Transform(At({}, Vec3(0), {-1, 1, 1})), {}, 300);
    }

    void AddDecoration() {
        const Extras shadowless{{"castShadow", false}};
        // Raising kKitColours needs another entry here, as a list that is too short still
        // compiles.
        const Color colours[kKitColours] = {kRed, Rgb(0xff9420), kGreen, kCyan, Rgb(0xa55cf5)};
        for (int i = 0; i < kKitColours; ++i) {
            const std::string number = "_" + std::to_string(i);
            AddPiece("hoop" + number, Hoop(kKitSpan / 2 + 0.6f, 0.6f, 195, colours[i]), {}, 500);
            AddPiece("flag" + number, Flag(colours[i]), {}, 250);
            AddPiece("balloon" + number, Balloon(colours[i], i % 2 ? kWhite : kYellow), shadowless);
        }
        AddPiece("ring", Hoop(14, 0.9f, 360, Rgb(0xff9420)), shadowless);
        AddPiece("tower", TowerStorey(), shadowless);
        AddPiece("pile", Pile(), shadowless, 450);
    }

    // Must be declared before the two materials, whose initialisers already add to it.
    Model m_model;
    // The glow keeps a marker bright when it stands against the sun.
    int m_paint = m_model.AddMaterial({.name = "paint", .emissive = Rgb(0x1c1c1c)});
    int m_light = m_model.AddMaterial(
        {.name = "light", .alpha = Alpha::Blend, .doubleSided = true, .extras = {{"unlit", true}}});
};

} // namespace

Model BuildKit() {
    return KitBuilder().Build();
}

} // namespace bake
