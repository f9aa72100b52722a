/*
 * Places pieces of the level kit and gives them the behaviour that the model file asks for in its
 * extras. AddKitPiece instantiates a node of the kit, adds colliders, then runs Rig over every
 * part; the two Mark functions add a minimap marker to an object.
 */
#include "scenes/missions/LevelKit.h"

#include "city/props/moveObstacle.h"
#include "platform/graphics/Model.h"
#include "platform/physics/ModelColliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/MiniMap.h"
#include "platform/ui/WorldText.h"

namespace scenes {
namespace {

// Reads "text", "spin" and "collider" independently. Where there is "text", the part should also
// carry "textSize" and "ink", which are read without a check.
void Rig(GameObject& object, const Content& extras) {
    if (extras.Has("text")) {
        auto& words = object.AddComponent<WorldText>();
        words.SetText(extras["text"].String());
        words.style.size = extras["textSize"].Float();
        words.color = Color(extras["ink"].AsVec3(), 1);
    }
    if (extras.Has("spin")) {
        object.AddComponent<moveObstacle>().speed = extras["spin"].Float();
        // Plain scenery has no speed of its own to knock a car aside with.
        if (extras.Has("collider"))
            object.AddComponent<RigidBody>().SetKinematic(true);
    }
}

// Returns the marker so that the caller can set what differs, the size for a finish and the colour
// for a checkpoint.
MiniMapMarker& Mark(GameObject& object, const std::string& sprite) {
    auto& marker = object.AddComponent<MiniMapMarker>();
    marker.sprite = {sprite};
    marker.keepOnRim = true;
    return marker;
}

} // namespace

GameObject& AddKitPiece(GameObject& parent, std::string_view piece) {
    const auto kit = Resources::Load<Model>("levels/kit");
    GameObject& object = kit->Instantiate(kit->RequireNode(piece), &parent);
    AddModelColliders(object);
    // Covers the piece and its descendants, so extras on a nested part count too.
    for (ModelPart* part : object.GetComponentsInChildren<ModelPart>())
        Rig(part->gameObject(), part->Node().extras);
    return object;
}

void MarkAsFinish(GameObject& object) {
    Mark(object, "ui/map_flag").size = 52;
}

void MarkAsCheckpoint(GameObject& object) {
    Mark(object, "ui/map_dot").color = Rgb(0x19c8ff);
}

} // namespace scenes
