#pragma once

#include "data/Enums.h"
#include "platform/scene/Template.h"

#include <vector>

class Camera;
struct ChromaticAberration;
struct ColorAdjustments;
struct LensDistortion;
class MiniMap;
class MissionBankManager;
class MissionCheckPointManager;
class MissionManager;
class MissionMegaRampManager;
class MissionShipperManager;
class MissionZigZagManager;
class PostVolume;
class SpawManager;
struct TimelineAsset;
class TimelinePlayer;
class TrafficSystem;
class VehicleController;

/// Runs one load of the city, free or as a mission, and is the hub through which its pieces meet.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    Ref<TrafficSystem> trafficComponent;
    Ref<SpawManager> spawManager;
    Ref<MissionBankManager> missionBankManager;
    Ref<MissionCheckPointManager> missionCheckPointManager;
    Ref<MissionShipperManager> missionShipperManager;
    Ref<MissionMegaRampManager> missionMegaRampManager;
    Ref<MissionZigZagManager> missionZigZagManager;
    Ref<GameObject> collectItems; ///< The parent of all pickups.
    Ref<Camera> camGame;
    int coinCollected = 0;    ///< Coin piles and gems taken in this load and not yet back.
    int missionCollected = 0; ///< Mission points that are cooling down.
    Ref<PostVolume> volume;
    bool isCarBreak = false; ///< From a wreck until its repair.
    Ref<MiniMap> miniMap;
    Ref<GameObject> virtualCamera; ///< Holds the view while a cut scene fades out.
    CutSceneType cutSceneType = CutSceneType::Dock;
    WaitRealSeconds oneSecondtimeReal{1};
    int time = 0;
    RoutineHandle countDown;
    Ref<TimelinePlayer> timeline;
    std::shared_ptr<const TimelineAsset> playableDemoCar, playableDock, playableWanted;
    std::vector<Ref<GameObject>> suggestMission; ///< By `MissionType`; not every kind has one.
    /// Each is absent when `volume` has none.
    Ref<LensDistortion> lensDistortion;
    Ref<ChromaticAberration> chromaticAberration;
    Ref<ColorAdjustments> colorAdjustments;
    Template itemLetter;
    RoutineHandle countDownWanted;
    Template policeCutscene;
    Ref<GameObject> policeCutsceneInstance;
    Ref<GameObject> cutSceneHold; ///< Active from the start of a cut scene until its card has gone.
    int numberPoliceOn = 0;
    bool isPoliceStarChase = false;

    /// The manager of the mission being played; absent in the free city.
    Ref<MissionManager> CurrentMission() const;

    void SpawnLetterItem();
    void SpawnCar();
    void SpawnCarInMission();
    /// Replaces the car with a fresh one: at the garage exit, or upright above where it was.
    void TurnCar(bool isGara);

    /// Starts the wait for the next ad break.
    void StartCountTime();
    void StartCountWanted();
    void ShowUIRate();

    void PlayCutScene(CutSceneType type);
    void CutSceneDone();
    /// Meanwhile the car takes no damage and no mission clock runs.
    bool IsInCutScene() const { return cutSceneHold && cutSceneHold->IsActiveSelf(); }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    void StartFreeCity();
    void DrawSuggestedRoute();
    const Transform& GarageExit() const;
    void HandCarToHud(VehicleController& car);
    Routine CountTime();
};
