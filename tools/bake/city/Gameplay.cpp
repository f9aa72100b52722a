/*
 * Turns the plan's garages, zones, pickups, ramps and viewpoints into fixture nodes, along with
 * the scenery, ground patches, reserved plots and minimap shapes that belong to them.
 * PlaceGameplay is the way in; it hands one Fixtures object to the Place functions, so the
 * numbering of a group runs on from one function to the next. Positions are worked out in a Plot's
 * own frame, with +Z out of the garage or up the ramp, and then turned into plan coordinates.
 * Spots, ramps and speed arrows are set on the floor, so the floor has to be there first.
 */
#include "bake/city/Places.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kPickupClearance = 9;
constexpr float kDrowningDepth = 0.9f;

// A garage is measured from the middle of its doorway, facing out.
constexpr float kDoorTop = 5.6f; // The door hangs from its origin, and rises into the front wall.
constexpr float kForecourt = 25;
constexpr float kExitDistance = 17;
constexpr float kDoorReach = 12;

/// Puts nodes in the model, numbering those of a group from 0.
class Fixtures {
public:
    explicit Fixtures(City& city) : m_city(city) {}

    // The number comes from the group but the name from the stem, so stems that share a group also
    // share its count. The returned reference points into the city's list; finish with it before
    // adding the next fixture.
    Node& Add(const std::string& group, const std::string& stem, Vec3 position, float yaw = 0,
              const std::string& model = "") {
        const Node node{.name = fmt::format("{}_{:02}", stem, m_counts[group]++),
                        .position = position,
                        .rotation = FromEuler({0, yaw, 0})};
        return m_city.fixtures.emplace_back(City::Fixture{group, model, node}).node;
    }

    /// A trigger that stands on `position`.
    Node& AddZone(const std::string& group, const std::string& stem, Vec3 position, float yaw,
                  Vec3 size, const std::string& model = "") {
        Node& node = Add(group, stem, position, yaw, model);
        // The box is centred half its height above the node: one that is 6 high has its centre at
        // 3 and spans 0 to 6. Setting `extras` here replaces the whole set, so further keys must
        // be added afterwards.
        node.extras = {{"collider", std::string("box")},
                       {"trigger", true},
                       {"size", size},
                       {"center", kUp * size.y / 2.0f}};
        return node;
    }

    // Both groups are filled nowhere else in these functions, one node each per call, so a
    // checkpoint and its sign carry the same number.
    void AddCheckPoint(Vec3 position, float yaw, const std::string& sign) {
        AddZone("CheckPoints", "CheckPoint", position, yaw, {14, 6, 16});
        Add("CheckPointSigns", "CheckPointSign", position, yaw, sign);
    }

private:
    City& m_city;
    std::map<std::string, int> m_counts;
};

/// A lane from the door to a chequered starting line at the pavement.
void PaintForecourt(City& city, const Plot& site) {
    constexpr float kHalfLane = 4.8f;
    constexpr float kSquare = 0.8f;
    // Three rows of 0.8 starting at 21.8 end at 24.2, one square short of the forecourt's edge at
    // 25.
    constexpr float kLine = kForecourt - 4 * kSquare;
    const auto spot = [&](float x, float z) {
        return Lift(site.ToPlan({x, z}), kKerbHeight + kPatchLift);
    };
    for (float side : {-kHalfLane, kHalfLane})
        city.AddMarking(spot(side, 0), spot(side, kLine), 0.25f, city.Colour("yellowLine"));
    for (int row = 0; row < 3; ++row) {
        // Odd rows start one square further in, which makes the chequer: -4.8, -3.2 and so on,
        // against -4.0, -2.4 and so on. Both give six squares inside the lane; the 0.1 stops
        // rounding from letting in a seventh at 4.8.
        for (float x = kSquare * (row % 2) - kHalfLane; x < kHalfLane - 0.1f; x += 2 * kSquare) {
            const float z = kLine + kSquare * (row + 0.5f);
            city.AddMarking(spot(x, z), spot(x + kSquare, z), kSquare, city.Colour("whiteLine"));
        }
    }
}

void PlaceGarage(City& city, Fixtures& fixtures, const Content& garage) {
    const Plot site{garage["at"].AsVec2(), {}, garage["yaw"].Float()};
    const auto ahead = [&](float metres) { return Lift(site.ToPlan({0, metres}), kKerbHeight); };
    city.Place(city.kit.Build("garage", garage["colour"].AsColor()), ahead(0), site.yaw);
    // Reaches from 21 behind the doorway to 31 in front, a little beyond the forecourt patch at
    // both ends.
    city.Reserve({site.ToPlan({0, 5}), {36, 52}, site.yaw});
    city.minimap.Fill("landmark", Plot{site.ToPlan({0, -9}), {30, 18}, site.yaw}.Corners());

    // The centre lies at 12.5 - 8.5 = 4 and the length is 42, so the patch runs from 17 behind the
    // doorway, under the building, to kForecourt in front.
    const Plot forecourt{site.ToPlan({0, kForecourt / 2 - 8.5f}), {22, kForecourt + 17}, site.yaw};
    city.AddPatch(FlatRoof(forecourt.Corners(), kKerbHeight, city.Colour("forecourt")),
                  Surface::Grain);
    PaintForecourt(city, site);

    fixtures.Add("GarageExits", "GarageExit", ahead(kExitDistance) + kUp * 0.1f, site.yaw);
    fixtures.AddZone("GarageEntrances", "GarageEntrance", ahead(-8), site.yaw, {10, 5, 10});
    // Centred on the doorway, so it reaches kDoorReach both inside and outside.
    fixtures.AddZone("DoorZones", "DoorZone", ahead(0), site.yaw, {13, 5, kDoorReach * 2});
    fixtures.Add("Doors", "Door", ahead(-0.5f) + kUp * kDoorTop, site.yaw, "garageDoor");
    fixtures.AddCheckPoint(ahead(2.5f), site.yaw, "garageMarker");
}

/// A kicker that starts level with the ground at its origin and curves up towards +Z.
Structure Ramp(const Atlas& atlas, Vec3 size, Color color) {
    // InFlight relies on this count: its 1.4 is the slope of the last of five steps. Change the
    // two together.
    constexpr int kSteps = 5;
    std::vector<Vec2> profile;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        // The height follows t(1 + t)/2, which is 0 at the foot and the full height at the lip. At
        // t = 0.8 it is 0.72, so the last step climbs 0.28 of the height over 0.2 of the length, a
        // slope of 1.4 height / length.
        profile.emplace_back(t * size.z, size.y * t * (1 + t) / 2);
    }
    Structure ramp;
    const float half = size.x / 2;
    Mesh cheek;
    for (int step = 0; step < kSteps; ++step) {
        const Vec3 low(half, profile[step].y, profile[step].x);
        const Vec3 high(half, profile[step + 1].y, profile[step + 1].x);
        ramp.shell.Quad(low, {-half, low.y, low.z}, {-half, high.y, high.z}, high, kWhite,
                        atlas["ramp"].uv);
        cheek.Quad({half, 0, high.z}, {half, 0, low.z}, low, high, color);
    }
    ramp.shell.AppendPair(Plain(cheek));
    ramp.shell.Append(Wall({-half, size.z}, {half, size.z}, 0, size.y, atlas["hazard"], kWhite));
    ramp.solid = ramp.shell;
    return ramp;
}

/// Where a car flies, `beyond` metres past the lip, that leaves the ramp at `speed` km/h.
Vec3 InFlight(Vec3 rampSize, float speed, float beyond) {
    const float slope = 1.4f * rampSize.y / rampSize.z;
    // The speed is along the slope, so its horizontal share is speed / hypot(1, slope). For a ramp
    // 3 high and 14 long the slope is 0.3; at 108 km/h, or 30 m/s, a point 30 past the lip is
    // reached after 1.04 s, having dropped 5.35 to a height of 3 + 9 - 5.35 = 6.65.
    const float seconds = beyond * std::hypot(1.0f, slope) / (speed / 3.6f);
    return {0, rampSize.y + slope * beyond - kGravity * seconds * seconds / 2, rampSize.z + beyond};
}

void PlaceRamp(City& city, Fixtures& fixtures, const Content& entry) {
    const Content kind = city.plan["rampKinds"][entry["kind"].String()];
    const Vec3 size = kind["size"].AsVec3();
    const Plot site{entry["at"].AsVec2(), {}, entry["yaw"].Float()};
    const Vec3 foot = city.OnFloor(site.centre);
    city.Place(Ramp(city.atlas, size, kind["colour"].AsColor()), foot, site.yaw);
    const Vec2 clear = entry["clear"].Or(kind["clear"].AsVec2());
    // `clear` holds the run-up before the foot and the landing room after it, both measured from
    // the foot. With (20, 60) the centre is at 20 and the length 80, so the plot spans -20 to 60.
    city.Reserve(
        {site.ToPlan({0, (clear.y - clear.x) / 2}), {size.x + 6, clear.x + clear.y}, site.yaw});
    city.minimap.Fill("ramp", Plot{site.ToPlan({0, size.z / 2}), Flat(size), site.yaw}.Corners());
    if (entry["prize"].Or(false)) {
        // The prize hangs on the path of a car leaving at `prizeSpeed`, so changing the size of a
        // ramp kind moves it too.
        const Vec3 local = InFlight(size, kind["prizeSpeed"].Float(), kind["prizeBeyond"].Float());
        fixtures.Add("Treasures", "Treasure", foot + FromEuler({0, site.yaw, 0}) * local, site.yaw)
            .extras = {{"jump", true}};
    }
}

void PlaceSpots(City& city, Fixtures& fixtures, const std::string& group, const std::string& stem,
                const Content& spots) {
    for (Vec2 spot : ReadPoints(spots)) {
        fixtures.Add(group, stem, city.OnFloor(spot));
        // The clearance is the full width of the square, so 4.5 to either side of the spot.
        city.Reserve({spot, Vec2(kPickupClearance)});
    }
}

void PlaceZones(City& city, Fixtures& fixtures) {
    const Vec3 sea(8000, 60, 8000);
    // A zone stands on its position, so the box is sunk by its own height to bring its top to sea
    // level. The next one lies kDrowningDepth lower, so a sinking car meets the surface before it
    // meets the deadly water.
    fixtures.AddZone("SplashZones", "Surface", kUp * (kSeaLevel - sea.y), 0, sea);
    fixtures.AddZone("DeathZones", "Water", kUp * (kSeaLevel - kDrowningDepth - sea.y), 0, sea);
    const Plot docks = Plot::Between(city.plan["docks"]["zone"]);
    fixtures.AddZone("DockZones", "DockZone", Lift(docks.centre), 0, Lift(docks.size, 8));
    for (const Content& gate : city.plan["docks"]["checkPoints"].Items())
        fixtures.AddCheckPoint(city.OnFloor(gate["at"].AsVec2()), gate["yaw"].Float(),
                               "stuntMarker");
    for (const Content& arrow : city.plan["speedArrows"].Items()) {
        const Vec3 position = city.OnFloor(arrow["at"].AsVec2()) + kUp * 0.06f;
        // The tag is added to the trigger's extras by key; assigning a new set would lose the
        // collider and its size.
        fixtures.AddZone("SpeedArrows", "SpeedArrow", position, arrow["yaw"].Float(), {6, 2, 9})
            .extras["tag"] = std::string("ArrowSpeed");
    }
}

} // namespace

void PlaceGameplay(City& city) {
    Fixtures fixtures(city);
    for (const Content& garage : city.plan["garages"].Items())
        PlaceGarage(city, fixtures, garage);
    PlaceZones(city, fixtures);

    const Content spots = city.plan["spots"];
    PlaceSpots(city, fixtures, "Treasures", "Treasure", spots["treasures"]);
    PlaceSpots(city, fixtures, "MissionSpots", "MissionSpot", spots["missions"]);
    PlaceSpots(city, fixtures, "NitroSpots", "NitroSpot", spots["nitro"]);
    PlaceSpots(city, fixtures, "RepairSpots", "RepairSpot", spots["repairs"]);
    PlaceSpots(city, fixtures, "LetterSpots", "LetterSpot", spots["letters"]);
    // Prizes of ramps join the group of the plain treasures and are numbered after them, so adding
    // a plain treasure shifts their numbers.
    for (const Content& ramp : city.plan["ramps"].Items())
        PlaceRamp(city, fixtures, ramp);

    for (const auto& [name, view] : city.plan["viewpoints"].Members()) {
        Node& node = fixtures.Add("Viewpoints", name, view["from"].AsVec3());
        // Replaces the numbered name that Add gave, so the plan's own name identifies the view.
        node.name = "View_" + name;
        // `from` and `to` must differ, or there is no direction to look in. Both are used as
        // given, without being set on the floor.
        node.rotation = LookRotation(view["to"].AsVec3() - node.position);
    }
}

} // namespace bake
