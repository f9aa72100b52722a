/*
 * Turns a baked road model into a playable level. BuildTrack does the work both levels share: it
 * instantiates the model, adds colliders, death zones, a racing line and the LevelManager, and
 * fills the marked spots with kit pieces. The two public builders then put their own component on
 * the object behind endPos, which decides how the level ends.
 */
#include "scenes/missions/TrackLevels.h"

#include "city/missions/LevelManager.h"
#include "city/missions/MissionTriggers.h"
#include "city/missions/RacingLine.h"
#include "city/zones/DeathZone.h"
#include "platform/graphics/Model.h"
#include "platform/physics/ModelColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"
#include "scenes/missions/LevelKit.h"

namespace scenes {
namespace {

void AddFlyOver(LevelManager& level) {
    GameObject& flyOver = level.gameObject().Require("FlyOver");
    auto timeline = std::make_shared<TimelineAsset>();
    for (const ModelNode& shot : flyOver.Get<ModelPart>().Node().children) {
        timeline->shots.push_back({.move = CameraShot::Read(shot.extras)});
        // The timeline lasts as long as its shots together, so shots of 2, 3 and 1.5 seconds give
        // 6.5.
        timeline->duration += timeline->shots.back().move.seconds;
    }
    level.timeline = flyOver.AddComponent<TimelinePlayer>();
    level.timeline->asset = timeline;
    level.timeline->onEnd.Add(&level, [&level] { level.CutSceneDone(); });
}

LevelManager& BuildTrack(const std::string& path) {
    const auto model = Resources::Load<Model>(path);
    GameObject& root = model->Instantiate();
    AddModelColliders(root);
    for (const auto& zone : root.Require("DeathZones").Children())
        zone->AddComponent<DeathZone>();
    root.AddComponent<RacingLine>().path =
        Polyline(ReadCurve(model->RequireNode("RacingLine").extras["points"]));

    auto& level = root.AddComponent<LevelManager>();
    level.startPos = root.Require("Start").transform();
    // A spot's name selects the kit piece, while the branches below test the name of the piece
    // that comes back.
    for (const auto& spot : root.Require("Pieces").Children()) {
        GameObject& piece = AddKitPiece(*spot, spot->name);
        if (piece.name == "gate")
            piece.AddComponent<ZigZagPoint>();
        else if (piece.name == "finish_arch")
            level.endPos = piece.transform();
    }
    // endPos is set by the finish_arch branch above, so the model needs such a piece under
    // "Pieces". With two of them the later one wins. The public builders dereference endPos as
    // well.
    MarkAsFinish(level.endPos->gameObject());
    AddFlyOver(level);
    return level;
}

} // namespace

GameObject& BuildMegaRampLevel(const std::string& path) {
    LevelManager& level = BuildTrack(path);
    level.endPos->gameObject().AddComponent<MegaRampFinnishPoint>();
    return level.gameObject();
}

GameObject& BuildZigZagLevel(const std::string& path) {
    LevelManager& level = BuildTrack(path);
    level.endPos->gameObject().AddComponent<EndShipPoint>().missionType = MissionType::ZigZag;
    return level.gameObject();
}

} // namespace scenes
