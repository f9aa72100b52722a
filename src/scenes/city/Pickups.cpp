/*
 * Fills the city with pickups whose looks, reach and cooldowns come from the table
 * "tuning/pickups". Place builds a pickup at a spot: Stage supplies the trigger, model holder,
 * glow and shaft, and then the collecting component is added and wired to those parts. Letters go
 * through Stage as well, but are made by a template and have no spot or countdown of their own.
 * Repairs also hook a handler to the collection, which swaps the player's car while it moves.
 */
#include "scenes/city/Pickups.h"

#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "city/pickups/PickupShow.h"
#include "city/pickups/Pickups.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/MiniMap.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/builder/Theme.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/city/World.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/letters/ItemLetter.h"
#include "screens/offers/UICrash.h"

#include <fmt/format.h>

namespace scenes {
namespace {

constexpr float kCountdownSize = 0.95f; // Metres.
constexpr float kCountdownSeenFrom = 90;
constexpr float kShaftOpacity = 0.5f;

/// In the order of the island's mission spots.
constexpr std::pair<MissionType, const char*> kMissionPoints[] = {
    {MissionType::Shipper, "taxi"},
    {MissionType::Rada, "time_trial"},
    {MissionType::ZigZag, "zigzag"},
    {MissionType::MegaRamp, "mega_ramp"}};

Content Tuning() {
    return Resources::Table("tuning/pickups");
}

// Copies one named node of the shared pickup model under `parent`. The kind's "seenFrom" sets how
// far away it is drawn, and callers may override that afterwards.
MeshRenderer& AddMesh(GameObject& parent, const std::string& name, const Content& kind) {
    const auto models = Resources::Load<Model>("pickups/pickups");
    auto& renderer = models->Instantiate(models->RequireNode(name), &parent).Get<MeshRenderer>();
    renderer.castShadow = false;
    renderer.drawDistance = kind["seenFrom"].Float();
    return renderer;
}

/// What every pickup has: a trigger, a holder for its model, a glow and a shaft of light.
PickupShow& Stage(GameObject& object, const Content& kind) {
    auto& show = object.AddComponent<PickupShow>();
    show.height = kind["height"].Float();
    show.range = kind["seenFrom"].Float();
    show.model = object.CreateChild("Model").transform();
    // Only the holder is raised to the kind's height; the glow and the shaft stay at the object's
    // origin.
    show.model->SetLocalPosition(kUp * show.height);

    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kind["reach"].Float();
    // The sphere is centred one unit above the spot, so a reach of 3 spans from 2 below it to 4
    // above.
    trigger.center = kUp;

    const Color light = kind["light"].AsColor();
    const Vec2 shaftSize = kind["shaft"].AsVec2();
    show.glow = object.CreateChild("Glow").AddComponent<ParticleSystem>("ground_glow");
    show.glow->tint = light;
    // The glow follows the shaft's width: a shaft 3 wide gives a scale of 2.
    show.glow->scale = shaftSize.x / 1.5f;
    MeshRenderer& shaft = AddMesh(object, "shaft", kind);
    shaft.OwnMaterial().color = WithAlpha(light, kShaftOpacity);
    // The width serves for both x and z, so the shaft is as deep as it is wide.
    shaft.transform().SetLocalScale({shaftSize.x, shaftSize.y, shaftSize.x});
    show.beacon = shaft.gameObject();
    return show;
}

ParticleSystem& AddBurst(GameObject& object, const std::string& preset) {
    GameObject& burst = object.CreateChild("Burst");
    burst.transform().SetLocalPosition(kUp);
    auto& particles = burst.AddComponent<ParticleSystem>(preset);
    particles.scale = 1.5f;
    return particles;
}

MiniMapMarker& AddMarker(GameObject& object, const std::string& art, const Content& kind) {
    auto& marker = object.AddComponent<MiniMapMarker>();
    marker.sprite = ui::Art(art);
    marker.size = kind["mapSize"].Float();
    return marker;
}

WorldText& AddCountdown(GameObject& holder, const Content& kind) {
    // The plate's place follows from the kind's height: a height of 1 puts it 2.5 above its
    // holder. Its draw distance replaces the one that AddMesh took from the kind.
    MeshRenderer& plate = AddMesh(holder, "plate", kind);
    plate.drawDistance = kCountdownSeenFrom;
    // The models hover just off the ground, so their tops are at about twice their centres.
    plate.transform().SetLocalPosition(kUp * (2 * kind["height"].Float() + 0.5f));
    GameObject& object = plate.gameObject().CreateChild("Time");
    // Moves the digits out in front of the plate, so that the two surfaces do not coincide.
    object.transform().SetLocalPosition(kForward * 0.15f);
    // The text has a renderer of its own, so it needs the same distance as the plate for both to
    // vanish together.
    object.AddComponent<MeshRenderer>().drawDistance = kCountdownSeenFrom;
    auto& text = object.AddComponent<WorldText>();
    text.style = ui::kHeading;
    text.style.size = kCountdownSize;
    return text;
}

template <class Pickup>
Pickup& Place(GameObject& group, const Transform& spot, CollectItemType type, size_t id,
              const std::string& kindName, const std::string& burst = "pickup") {
    // A kind's name selects its row in the table and, further down, the model node to show, so the
    // two must match.
    const Content kind = Tuning()["kinds"][kindName];
    // Numbers are padded to two digits: gem 4 becomes "Pickup_gem_04".
    GameObject& object = group.CreateChild(fmt::format("Pickup_{}_{:02}", kindName, id));
    // Only the spot's position is used; its rotation is not.
    object.transform().SetPosition(spot.Position());
    PickupShow& show = Stage(object, kind);
    show.countdown = object.CreateChild("Countdown");
    // A kind without "map" gets no marker. The marker sits on the shaft's object, so it is
    // switched along with the shaft, and only missions keep theirs on the rim.
    if (kind.Has("map"))
        AddMarker(*show.beacon, kind["map"].String(), kind).keepOnRim =
            type == CollectItemType::Mission;

    auto& pickup = object.AddComponent<Pickup>();
    pickup.collectItemType = type;
    pickup.id = static_cast<int>(id);
    pickup.coutDownTime = kind["cooldown"].Int();
    pickup.item = AddMesh(show.model->gameObject(), kindName, kind);
    // The burst hangs on the pickup itself, not on the model holder, so hiding the model does not
    // hide the burst.
    pickup.particle = AddBurst(object, burst);
    // Finds the sphere that Stage added, so Stage must have run first.
    pickup.itemCol = object.Get<Collider>();
    pickup.gbTime = show.countdown;
    pickup.txtTime = AddCountdown(*show.countdown, kind);
    // Decided at compile time for each pickup type. A type with this field receives the glow to
    // control itself. For the others the glow moves under the shaft and starts whenever the shaft
    // is switched on.
    if constexpr (requires { pickup.cirlceGlow; }) {
        pickup.cirlceGlow = show.glow;
    } else {
        show.glow->gameObject().SetParent(show.beacon.Get(), true);
        show.glow->playOnEnable = true;
    }
    return pickup;
}

void AddTreasures(GameObject& group, const Island& island) {
    // At least 1, because the remainder below would otherwise divide by zero. A value of 1 turns
    // every treasure into a gem.
    const size_t gemEvery = std::max(Tuning()["everyNthTreasureIsAGem"].Int(), 1);
    for (size_t i = 0; i < island.treasures.size(); ++i) {
        const auto& [spot, needsJump] = island.treasures[i];
        // With a setting of 5, indices 4, 9 and 14 are gems. Spots that need a jump are gems
        // regardless and still count towards the interval.
        if (needsJump || (i + 1) % gemEvery == 0)
            Place<Money>(group, *spot, CollectItemType::Gem, i, "gem");
        else
            Place<Money>(group, *spot, CollectItemType::MoutainMoney, i, "coins");
    }
}

void AddMissionPoints(GameManager& city, const Island& island) {
    // The list is indexed by the mission's enum value, not by the order of the spots. ZigZag must
    // stay the highest value in kMissionPoints, or the writes below would run past the end. Slots
    // without a point here stay as resize leaves them.
    city.suggestMission.resize(static_cast<size_t>(MissionType::ZigZag) + 1);
    for (size_t i = 0; i < std::size(kMissionPoints); ++i) {
        const auto& [mission, kind] = kMissionPoints[i];
        // The lookup by at() is checked, so an island with fewer spots than mission points fails
        // instead of reading past the end.
        auto& point = Place<MissionPoint>(*city.collectItems, *island.missionSpots.at(i),
                                          CollectItemType::Mission, i, kind);
        point.missionType = mission;
        point.isSuggestMission = true;
        city.suggestMission[static_cast<size_t>(mission)] = point.gameObject();
    }
}

/// A repair replaces the car, so the new one is put where the old one was and drives on.
void RepairOnTheMove() {
    VehicleController& damaged = *Player::Vehicle();
    // A car that has broken down, or has lost no health, is left as it is.
    if (GameManager::Instance->isCarBreak || damaged.gameObject().Get<CarHP>().hp >= CarHP::kWhole)
        return;
    // Copied out before FixCar, since `damaged` refers to the old car and must not be used after
    // it.
    const Vec3 position = damaged.transform().Position();
    const Quat rotation = damaged.transform().Rotation();
    const Vec3 velocity = damaged.rigidBody().Velocity();
    UIGamePlayManager::Instance->uICrash->FixCar();
    // Player::Vehicle() is asked again to get the new car.
    RigidBody& body = Player::Vehicle()->rigidBody();
    body.transform().SetPosition(position);
    body.transform().SetRotation(rotation);
    body.SetVelocity(velocity);
}

GameObject& BuildLetter() {
    const Content kind = Tuning()["kinds"]["letter"];
    GameObject& object = GameObject::Create("Letter");
    PickupShow& show = Stage(object, kind);
    show.glow->playOnEnable = true;
    auto& item = object.AddComponent<ItemLetter>();
    item.particle = AddBurst(object, "pickup");
    // The models go in alphabetically, so a letter's index is its distance from 'a': 'c' is 2. All
    // start hidden, and since the markers sit on the models, showing one letter brings up its own
    // marker. The pickup model needs a node for all 26.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = std::string("letter_") + letter;
        GameObject& model = AddMesh(show.model->gameObject(), name, kind).gameObject();
        model.SetActive(false);
        AddMarker(model, name, kind).keepOnRim = true;
        item.model.emplace_back(model);
    }
    return object;
}

} // namespace

void AddPickups(GameManager& city, const Island& island) {
    GameObject& group = GameObject::Create("Pickups");
    // Must be set before AddMissionPoints, which places its points under city.collectItems rather
    // than taking the group as a parameter.
    city.collectItems = group;
    city.itemLetter = Template(BuildLetter);
    AddTreasures(group, island);
    AddMissionPoints(city, island);
    for (size_t i = 0; i < island.nitroSpots.size(); ++i)
        Place<NitroItem>(group, *island.nitroSpots[i], CollectItemType::Nitro, i, "nitro");
    for (size_t i = 0; i < island.repairSpots.size(); ++i)
        Place<FixPoint>(group, *island.repairSpots[i], CollectItemType::FixCar, i, "repair", "heal")
            .onCollected.Add(city, RepairOnTheMove);
}

} // namespace scenes
