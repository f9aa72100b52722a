#include "scenes/missions/StreetLevels.h"

#include "Base/state/GameStateListener.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionTriggers.h"
#include "city/missions/RacingLine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/traffic/RoadNetwork.h"
#include "scenes/missions/LevelKit.h"

#include <sstream>

namespace scenes {
namespace {

constexpr float kMidBlock = 58;       ///< Metres from a junction at which things stand.
constexpr float kLane = 3;            ///< Right of the centre line.
constexpr float kKitSpan = 20;        ///< The width of road that the kit's arches are made for.
constexpr float kStartArchAhead = 36; ///< Far enough for the camera to show its banner.
constexpr float kPoliceGap = 13;      ///< Between the rows of police behind the start.

/// A way along the middle of the streets, through junctions named as in "E3 E5 G5".
class Route {
public:
    explicit Route(const Content& names) : m_roads(Resources::Load<RoadNetwork>("city/roads")) {
        std::istringstream words(names.String());
        std::vector<Vec3> points;
        for (std::string name; words >> name;) {
            const int junction = m_roads->FindJunction(name);
            if (junction == RoadNetwork::kNone)
                names.Fail("there is no junction " + name);
            const Vec3 stop = m_roads->Junctions()[junction].position;
            const Polyline leg =
                points.empty() ? Polyline({stop}) : m_roads->Route(points.back(), stop);
            points.insert(points.end(), leg.Points().begin(), leg.Points().end());
            path = Polyline(points);
            stops.push_back(path.Length());
        }
        if (stops.size() < 2)
            names.Fail("needs two junctions or more");
    }

    /// A new child of `parent` that stands on the route and faces along it.
    GameObject& AddSpot(GameObject& parent, const std::string& name, float distance,
                        float right = 0) const {
        const Quat heading = LookRotation(path.DirectionAt(distance));
        GameObject& spot = parent.CreateChild(name);
        spot.transform().SetPose(path.PointAt(distance) + heading * kRight * right, heading);
        return spot;
    }

    Transform& AddCarSpot(GameObject& parent, const std::string& name, float distance,
                          float right) const {
        Transform& spot = AddSpot(parent, name, distance, right).transform();
        spot.SetPosition(spot.Position() + kUp * 0.2f);
        return spot;
    }

    /// A piece of the kit, scaled to reach from kerb to kerb.
    GameObject& AddAcross(GameObject& parent, const std::string& piece, float distance) const {
        GameObject& spot = AddSpot(parent, piece, distance);
        spot.transform().SetLocalScale(Vec3(WidthAt(distance) / kKitSpan));
        return AddKitPiece(spot, piece);
    }

    float WidthAt(float distance) const {
        const int lane = m_roads->NearestLane(path.PointAt(distance)).lane;
        return m_roads->Roads().at(m_roads->Lanes().at(lane).road).width;
    }

    float Finish() const { return path.Length() - kMidBlock; }

    Polyline path;
    std::vector<float> stops; ///< Metres along the path to each junction that was named.

private:
    std::shared_ptr<const RoadNetwork> m_roads;
};

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

Content Describe(const std::string& path) {
    return Resources::Table("levels/streets")[NameOf(path)];
}

LevelManager& CreateLevel(const std::string& path, const Route& route) {
    GameObject& root = GameObject::Create(NameOf(path));
    root.AddComponent<RacingLine>().path =
        route.path.Section(kMidBlock, route.path.Length()).Offset(kLane);
    auto& level = root.AddComponent<LevelManager>();
    level.startPos = route.AddCarSpot(root, "Start", kMidBlock, kLane);
    return level;
}

GameObject& AddFinish(LevelManager& level, const Route& route, const std::string& piece,
                      MissionType kind) {
    GameObject& finish = route.AddAcross(level.gameObject(), piece, route.Finish());
    finish.AddComponent<EndShipPoint>().missionType = kind;
    MarkAsFinish(finish);
    level.endPos = finish.transform();
    return finish;
}

} // namespace

GameObject& BuildRobberLevel(const std::string& path) {
    const Content description = Describe(path);
    const Route route(description["route"]);
    LevelManager& level = CreateLevel(path, route);
    GameObject& root = level.gameObject();
    for (int car = 0; car < description["behind"].Int(); ++car) {
        const int row = 2 + car / 2;
        const float distance = kMidBlock - kPoliceGap * static_cast<float>(row);
        level.spawnAICar.emplace_back(
            route.AddCarSpot(root, "Police", distance, car % 2 ? -kLane : kLane));
    }
    for (const Content& street : description["waiting"].Items())
        level.spawnAICar.emplace_back(Route(street).AddCarSpot(root, "Police", kMidBlock, kLane));
    return root;
}

GameObject& BuildTaxiLevel(const std::string& path) {
    const Route route(Describe(path)["route"]);
    LevelManager& level = CreateLevel(path, route);
    GameObject& bay = AddFinish(level, route, "taxi_bay", MissionType::Shipper);
    // The win camera circles inside its column of light, which would tint the whole picture.
    auto& onWin = bay.AddComponent<GameStateListener>();
    onWin.state = GameState::Complete;
    onWin.onStateChanged.Add(bay, [&bay] { bay.SetActive(false); });
    const float pavement = route.WidthAt(route.Finish()) / 2 + 1.2f;
    Transform& stand = route.AddCarSpot(level.gameObject(), "Stand", route.Finish() + 8, pavement);
    AddKitPiece(stand.gameObject(), "taxi_stand");
    return level.gameObject();
}

GameObject& BuildTimeTrialLevel(const std::string& path) {
    const Route route(Describe(path)["route"]);
    LevelManager& level = CreateLevel(path, route);
    GameObject& root = level.gameObject();
    route.AddAcross(root, "start_arch", kMidBlock + kStartArchAhead);
    // Just past each junction, so that the arrow shows the turn before it comes.
    for (size_t stop = 1; route.stops[stop] + 2 * kMidBlock < route.Finish(); ++stop) {
        GameObject& arch = route.AddAcross(root, "checkpoint_arch", route.stops[stop] + kMidBlock);
        arch.AddComponent<ShipPoint>();
        MarkAsCheckpoint(arch);
        arch.SetActive(level.shipPos.empty());
        level.shipPos.emplace_back(arch.transform());
    }
    AddFinish(level, route, "finish_arch", MissionType::Rada).SetActive(level.shipPos.empty());
    return root;
}

} // namespace scenes
