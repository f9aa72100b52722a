/*
 * Sets up one load of the city and then serves the pieces that need its car, cut scenes or ad
 * countdown. Start either builds the free city, with letters, car, route and stars, or switches on
 * the object of the current mission. Each path that creates a car ends in HandCarToHud, which
 * points the HUD and the minimap at it. The kind of mission is read from UIInstance on each use
 * and not stored here. Cut scenes run from PlayCutScene to CutSceneDone, which share cutSceneType.
 */
#include "city/GameManager.h"

#include "Base/Find.h"
#include "Base/state/GameStateManager.h"
#include "Base/ui/UIAnim.h"
#include "ads/AdsManager.h"
#include "ads/units/AdmobNativeUI.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/Player.h"
#include "city/SpawManager.h"
#include "city/car/CarComponent.h"
#include "city/car/NitroView.h"
#include "city/cutscenes/UIAfterCutScene.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionBankManager.h"
#include "city/missions/UIStartMission.h"
#include "city/police/WantedStars.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/design/RewardTables.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PostVolume.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/ui/MiniMap.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "screens/common/Panel.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/letters/ItemLetter.h"
#include "screens/letters/UIGroupWord.h"
#include "screens/offers/UIRate.h"
#include "screens/offers/UIShowInterInCity.h"
#include "screens/root/UIInstance.h"

using Base::FirebaseManager;

namespace {

// The selected id serves as an index into the catalogue, after ValidIndex, so the order of
// playerCar decides which car a save brings up.
VehicleController& SpawnCurrentCar(Vec3 position, Quat rotation, bool controllable) {
    const auto& cars = GameDataManager::Instance->carGameData.playerCar;
    const int id = UserDataManager::Instance->GetCurrentItemUserUse(ItemType::Car);
    const CarItemData& car = cars[ValidIndex(id, cars)];
    return Service<VehicleRegistry>().SpawnPlayer(car.itemObject, position, rotation, controllable);
}

} // namespace

// The first manager to wake keeps the role; a later one destroys its own object and leaves
// Instance alone.
void GameManager::Awake() {
    if (Instance)
        Destroy(gameObject());
    else
        Instance = this;
}

void GameManager::Start() {
    UIGamePlayManager::Instance->wantedStars->warning->SetActive(false);
    SoundControl::Instance->OnCarSound();

    if (UIInstance::IsFreeCity()) {
        StartFreeCity();
    } else if (const auto mission = CurrentMission()) {
        // The state is already Play when the mission's object becomes active, so code that wakes
        // with it sees a running game.
        GameStateManager::Play();
        mission->gameObject().SetActive(true);
        // The robber chase brings its own music when the countdown ends.
        if (UIInstance::Instance->currentMission != MissionType::RopeBank)
            SoundControl::Instance->ChangeMusic();
    }

    camGame->stack.push_back(UIInstance::Instance->uiCam);
    lensDistortion = volume->Find<LensDistortion>();
    chromaticAberration = volume->Find<ChromaticAberration>();
    colorAdjustments = volume->Find<ColorAdjustments>();
    StartCountTime();
}

// The argument is ignored, so progress is saved both on going to the background and on coming
// back.
void GameManager::OnApplicationPause(bool) {
    UserDataManager::Instance->SaveData();
}

void GameManager::OnDisable() {
    UserDataManager::Instance->SaveData();
    // Otherwise the countdown could still open the ad panel after the city has been left.
    countDown.Stop();
}

// The default case gives an empty reference, which Start tests. SpawnCarInMission doesn't test it
// and may be called only while one of these five missions is current.
Ref<MissionManager> GameManager::CurrentMission() const {
    switch (UIInstance::Instance->currentMission) {
    case MissionType::RopeBank: return missionBankManager;
    case MissionType::Shipper: return missionShipperManager;
    case MissionType::Rada: return missionCheckPointManager;
    case MissionType::MegaRamp: return missionMegaRampManager;
    case MissionType::ZigZag: return missionZigZagManager;
    default: return {};
    }
}

void GameManager::StartFreeCity() {
    UIGamePlayManager& hud = *UIGamePlayManager::Instance;
    FirebaseManager::LogEvent(FirebaseEvent::SCREEN_MAIN_CITY);
    GameStateManager::Play();
    hud.currencyManager->SetActive(true);
    hud.btnDailyhunt->SetActive(true);
    SpawnLetterItem();
    // Has to come before DrawSuggestedRoute, which draws through the carComponent that
    // HandCarToHud sets during this call.
    SpawnCar();
    SoundControl::Instance->ChangeMusic();
    DrawSuggestedRoute();
    hud.wantedStars->Init();
}

// An index outside the list, such as -1, or an empty slot means that no route is drawn.
void GameManager::DrawSuggestedRoute() {
    const int kind = UIInstance::Instance->missionSuggest;
    if (kind >= 0 && kind < std::ssize(suggestMission) && suggestMission[kind])
        UIGamePlayManager::Instance->carComponent->DrawPath(suggestMission[kind]->transform());
}

// Letter i belongs to position i, and a stored 1 marks it as already taken. For a four-letter word
// with the marks 1, 0, 0, 1, pickups appear at positions 1 and 2 only. Without a current word the
// loop doesn't run; a word longer than wordPos makes at() throw.
void GameManager::SpawnLetterItem() {
    const Word* word = UIGroupWord::CurrentWord();
    for (int i = 0; word && i < std::ssize(word->letter); ++i) {
        if (PlayerPreb::GetLetterPos(i) == 1)
            continue;
        GameObject& pickup = itemLetter.Instantiate(&spawManager->wordPos.at(i)->gameObject());
        pickup.Get<ItemLetter>().Init(word->letter[i]);
    }
}

const Transform& GameManager::GarageExit() const {
    return *spawManager->garaPos[ValidIndex(PlayerPreb::GaraChoose(), spawManager->garaPos)];
}

void GameManager::SpawnCar() {
    const Transform& exit = GarageExit();
    VehicleController& car = SpawnCurrentCar(exit.Position(), exit.Rotation(), true);
    // The traffic gets its player before its object is switched on, so it doesn't start without a
    // car to follow.
    trafficComponent->player = car.transform();
    trafficComponent->gameObject().SetActive(true);
    HandCarToHud(car);
}

// Places the car at the level's start without control. The mega ramp and zigzag levels also hide
// the game UI first and play the level's timeline as an intro.
void GameManager::SpawnCarInMission() {
    UIGamePlayManager& hud = *UIGamePlayManager::Instance;
    const MissionType kind = UIInstance::Instance->currentMission;
    const LevelManager& level = *CurrentMission()->levelManager;
    const bool hasIntro = kind == MissionType::MegaRamp || kind == MissionType::ZigZag;

    if (hasIntro)
        hud.OffGameUI();
    VehicleController& car =
        SpawnCurrentCar(level.startPos->Position(), level.startPos->Rotation(), false);
    if (hasIntro)
        level.timeline->Play();
    // The first robber chase opens with a cut scene, whose card starts the countdown.
    if (kind != MissionType::RopeBank || PlayerPreb::FirstWanted() != 0)
        hud.uIStartMission->gameObject().SetActive(true);

    // The pickups belong to the free city's play, so their common parent goes, and all of them
    // with it.
    Destroy(*collectItems);
    hud.btnPause->SetActive(false);
    trafficComponent->player = car.transform();
    HandCarToHud(car);
}

// The pose is worked out before the old car is destroyed, since it may depend on that car. On the
// spot, pitch and heading are kept and roll is dropped: a car on its side at (5, 90, 170) returns
// at (5, 90, 0), lifted by 3 units so that it doesn't start inside the ground.
void GameManager::TurnCar(bool isGara) {
    GameObject& old = Player::Vehicle()->gameObject();
    const Vec3 angles = ToEuler(old.transform().Rotation());
    const Vec3 position =
        isGara ? GarageExit().Position() : old.transform().Position() + 3.0f * kUp;
    const Quat rotation = isGara ? GarageExit().Rotation() : FromEuler({angles.x, angles.y, 0});
    Destroy(old);

    VehicleController& car = SpawnCurrentCar(position, rotation, true);
    if (UIInstance::Instance->currentMission != MissionType::MegaRamp)
        trafficComponent->Retarget(car.transform());
    HandCarToHud(car);
    // The old car may have gone in mid-boost. The new car's StopNitro ends the nitro view only if
    // its own flames are burning, so the view is ended here.
    if (chromaticAberration)
        NitroView::End(38, 56);
}

// Must follow every spawn, or the HUD and the minimap would keep referring to the car that was
// replaced.
void GameManager::HandCarToHud(VehicleController& car) {
    UIGamePlayManager& hud = *UIGamePlayManager::Instance;
    hud.carComponent = car.gameObject().Get<CarComponent>();
    miniMap->target = car.transform();
    hud.vitrualCamera->SetActive(false);
}

void GameManager::StartCountTime() {
    countDown = StartRoutine(CountTime());
}

// Counts down once, opens the ad panel and ends, so another break needs a new StartCountTime. The
// step at zero waits too: a setting of 3 gives four waits of one second, and -5 is raised to 0 and
// gives one.
Routine GameManager::CountTime() {
    int left = UIInstance::Instance->isInterCityNext ? PlayerPreb::TimeShowInterCityNext()
                                                     : PlayerPreb::TimeShowInterCity();
    // At least one step, so that a negative setting cannot reopen the panel as it closes.
    for (left = std::max(left, 0); left >= 0; --left)
        co_await oneSecondtimeReal;
    // From now on the other interval applies. The flag is kept in UIInstance, not in this object.
    UIInstance::Instance->isInterCityNext = true;
    PanelOf(*UIGamePlayManager::Instance->uIShowInterInCity).Show();
}

void GameManager::StartCountWanted() {
    countDownWanted = StartRoutine(UIGamePlayManager::Instance->wantedStars->PoliceCarOnDelay());
}

void GameManager::ShowUIRate() {
    UIGamePlayManager::Instance->OffGameUI();
    Reopen(PanelOf(*UIInstance::Instance->uIRate));
    Time::SetScale(0);
    PlayerPreb::SetShowUIRate(true);
}

// Switching on cutSceneHold makes IsInCutScene true at once, so CarHP ignores collisions from here
// on. Each case then chooses the timeline's asset, which has to be set before Play.
void GameManager::PlayCutScene(CutSceneType type) {
    cutSceneType = type;
    cutSceneHold->SetActive(true);
    if (const auto& ad = UIInstance::Instance->nativeAds)
        ad->gameObject().SetActive(false);
    SoundControl::Instance->PlayShot(SoundControl::Instance->CameraFlash);

    switch (type) {
    case CutSceneType::PoliceWanted:
        // The instance is kept because this method doesn't remove it; whoever ends the scene needs
        // the reference.
        policeCutsceneInstance = policeCutscene.Instantiate();
        missionBankManager->ShowAiCars(false);
        timeline->asset = playableWanted;
        break;
    case CutSceneType::DemoCarFirstOpen:
        timeline->asset = playableDemoCar;
        // Marked as seen at the start, so a scene that is cut short still counts. The dock scene
        // does the same.
        PlayerPreb::SetFirstTimeOpenGame(1);
        UIGamePlayManager::Instance->OffGameUI();
        break;
    case CutSceneType::Dock:
        timeline->asset = playableDock;
        PlayerPreb::SetFirstTimeDock(1);
        UIGamePlayManager::Instance->OffGameUI();
        break;
    }

    Base::Ads::AdsManager::HideBanner();
    timeline->gameObject().SetActive(true);
    timeline->Play();
}

// Stops the timeline and leaves the rest to the fade's callback, where cutSceneType tells the card
// which scene has ended. cutSceneHold is not switched off in this method.
void GameManager::CutSceneDone() {
    timeline->Stop();
    timeline->gameObject().SetActive(false);
    SoundControl::Instance->PlayShot(SoundControl::Instance->CameraFlash);
    UIInstance::Instance->DipToBlack(0.3f, 0.2f, this, [this] {
        UIGamePlayManager::Instance->uiAfterCutScene->Init(cutSceneType);
        UIGamePlayManager::Instance->uiCutScene->SetActive(false);
    });
}
