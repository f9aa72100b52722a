/*
 * Turns the loaded city model into a playable island. The model's named groups act as the data:
 * the code walks a group's children in order, adds the matching components, and reads per-object
 * settings from the extras of their nodes. Garages and zones are rigged first, then the props, and
 * last the transforms of the marked spots are gathered into the Island that other scene code
 * builds on. Several groups are matched purely by position, so reordering children in the model
 * changes what belongs together.
 */
#include "scenes/city/World.h"

#include "city/props/GroupActiveRigid.h"
#include "city/props/TriggerActiveRigid.h"
#include "city/props/moveObstacle.h"
#include "city/zones/CheckPoint.h"
#include "city/zones/CutSceneZone.h"
#include "city/zones/DeathZone.h"
#include "city/zones/Door.h"
#include "city/zones/GaraInGame.h"
#include "city/zones/SplashZone.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Texture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ModelColliders.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefetch.h"
#include "platform/ui/MiniMap.h"

namespace scenes {
namespace {

constexpr auto kModel = "city/city";
// Names both the picture and the table holding its world bounds.
constexpr auto kMiniMap = "city/minimap";
/// More than the fastest car covers in a physics step, so a prop is solid before it is reached.
constexpr float kPropWakeMargin = 2.5f;
constexpr float kSignSpin = 70; // Degrees per second.

const Content& ExtrasOf(const GameObject& object) {
    return object.Get<ModelPart>().Node().extras;
}

/// The objects in one of the model's groups, in order.
std::vector<GameObject*> Members(const GameObject& root, std::string_view group) {
    std::vector<GameObject*> members;
    for (const auto& child : root.Require(group).Children())
        members.push_back(child.get());
    return members;
}

std::vector<Ref<Transform>> Spots(const GameObject& root, std::string_view group) {
    std::vector<Ref<Transform>> spots;
    for (GameObject* member : Members(root, group))
        spots.emplace_back(member->transform());
    return spots;
}

// The centre is raised by half the height, so the box stands on the object's origin: a height of 3
// puts the centre at 1.5.
void AddStandingBox(GameObject& object, Vec3 size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.center = kUp * size.y / 2.0f;
}

void RigProp(GameObject& prop, GameObject& debrisGroup) {
    const Vec3 size = ExtrasOf(prop)["body"].AsVec3();
    prop.tag = "Obstacle";
    prop.layer = PhysicsLayer::kProp;
    AddStandingBox(prop, size);

    GameObject& surroundings = prop.CreateChild("Trigger");
    // The margin is doubled sideways to reach 2.5 out on both sides, but the box stands on the
    // ground and so grows only upwards. A 1 x 2 x 1 body gets a 6 x 4.5 x 6 trigger.
    AddStandingBox(surroundings, size + Vec3(2, 1, 2) * kPropWakeMargin);
    // Until a car comes near, the prop has no solid shape; this stands in for it in the camera's
    // sight, and goes with the trigger when the prop is hit.
    GameObject& standIn = surroundings.CreateChild("Sight");
    standIn.layer = PhysicsLayer::kScreen;
    AddStandingBox(standIn, size);
    auto& trigger = surroundings.AddComponent<TriggerActiveRigid>();
    trigger.mass = ExtrasOf(prop)["mass"].Float();
    if (GameObject* debris = prop.Find("Debris")) {
        // It stays where the prop stood.
        debris->SetParent(&debrisGroup, true);
        trigger.interactiveGameOjects = {debris};
    }
    // Comes after the mass and the debris are set, so that it sees their final values.
    trigger.OnValidate();
}

void RigGarages(const GameObject& root) {
    // Ids follow the order of the group, and garageExits is indexed by them, so the GarageExits
    // group must keep the same order.
    int id = 0;
    for (GameObject* entrance : Members(root, "GarageEntrances"))
        entrance->AddComponent<GaraInGame>().id = id++;

    // The first zone opens the first door, and so on. With fewer doors than zones, at() throws;
    // surplus doors get no zone.
    const std::vector<GameObject*> doors = Members(root, "Doors");
    size_t next = 0;
    for (GameObject* zone : Members(root, "DoorZones")) {
        auto& door = zone->AddComponent<Door>();
        door.door = doors.at(next++);
        door.moveY = door.door->transform().Position().y;
    }
}

void RigZones(const GameObject& root) {
    // Signs are matched to checkpoints by position, as doors are to their zones.
    const std::vector<GameObject*> signs = Members(root, "CheckPointSigns");
    size_t next = 0;
    for (GameObject* zone : Members(root, "CheckPoints")) {
        GameObject& sign = *signs.at(next++);
        sign.AddComponent<moveObstacle>().speed = kSignSpin;
        zone->AddComponent<CheckPoint>().item = sign;
    }
    for (GameObject* zone : Members(root, "SplashZones"))
        zone->AddComponent<SplashZone>().splash =
            zone->CreateChild("Splash").AddComponent<ParticleSystem>("splash");
    for (GameObject* zone : Members(root, "DeathZones"))
        zone->AddComponent<DeathZone>();
    for (GameObject* zone : Members(root, "DockZones"))
        zone->AddComponent<CutSceneZone>();
}

} // namespace

void PrefetchIsland() {
    Resources::Prefetch<Model>(kModel);
    Resources::Prefetch<Texture>(kMiniMap);
}

Island CreateIsland() {
    const BuildScope building;
    GameObject& root = Resources::Load<Model>(kModel)->Instantiate();
    AddModelColliders(root);
    RigGarages(root);
    RigZones(root);
    // Must exist before the props are rigged, since their debris is moved into it, out of the prop
    // that would otherwise carry it along.
    GameObject& debris = root.CreateChild("PropDebris");
    for (GameObject* prop : Members(root, "Props"))
        RigProp(*prop, debris);
    root.Require("Props").AddComponent<GroupActiveRigid>();

    Island island{.root = root,
                  .garageExits = Spots(root, "GarageExits"),
                  .missionSpots = Spots(root, "MissionSpots"),
                  .nitroSpots = Spots(root, "NitroSpots"),
                  .repairSpots = Spots(root, "RepairSpots"),
                  .letterSpots = Spots(root, "LetterSpots"),
                  .viewpoints = Spots(root, "Viewpoints")};
    // A treasure without a "jump" extra counts as reachable from the ground.
    for (GameObject* spot : Members(root, "Treasures"))
        island.treasures.push_back({spot->transform(), ExtrasOf(*spot)["jump"].Or(false)});
    return island;
}

// Call it once for an island, as a further call would add a second marker to the entrances.
void ShowOnMiniMap(const Island& island, MiniMap& map) {
    const Content bounds = Resources::Table(kMiniMap);
    map.picture = {kMiniMap};
    map.worldAtBottomLeft = bounds["bottomLeft"].AsVec2();
    map.worldAtTopRight = bounds["topRight"].AsVec2();
    for (GameObject* entrance : Members(*island.root, "GarageEntrances"))
        entrance->AddComponent<MiniMapMarker>().sprite = {"ui/map_garage"};
}

} // namespace scenes
