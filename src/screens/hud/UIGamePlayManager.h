#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class AchievementAnim;
class AnimCollect;
class CanvasGroup;
class CarComponent;
class Image;
class MissionCall;
class Text;
class UIAfterCutScene;
class UICarHeal;
class UICopChase;
class UICormercialGift;
class UICrash;
class UIGameOtherGift;
class UIGroupWord;
class UIParticles;
class UIRadaMission;
class UIScoreTitle;
class UIShowInterInCity;
class UISpeedDetail;
class UIStartMission;
class UISuggestCursor;
class UITrafficFine;
class WantedStars;

/// The driving HUD of one load of the city: it answers its buttons, hides behind every overlay,
/// and holds the widgets and popups that the rest of the city reaches through it.
class UIGamePlayManager : public Component {
public:
    static inline Ref<UIGamePlayManager> Instance;

    Ref<UISpeedDetail> uISpeedDetail;
    Ref<Image> imgNos;
    Ref<GameObject> uiDis;
    Ref<GameObject> btnGift;
    Ref<GameObject> mobileDrag; ///< Where a drag looks around the car.
    Ref<UICrash> uICrash;
    Ref<AnimCollect> animCollect;
    Ref<UIGameOtherGift> uIGameOtherGift;
    Ref<MissionCall> missionCall;
    Ref<UIRadaMission> uiRadaMission;
    Ref<UIShowInterInCity> uIShowInterInCity;
    Ref<GameObject> time;
    Ref<Text> txtTime;
    Ref<CarComponent> carComponent;
    Ref<CanvasGroup> gameUi;
    Ref<GameObject> flash;
    Ref<UICarHeal> uICarHeal;
    Ref<UIStartMission> uIStartMission;
    Ref<AchievementAnim> achievementAnim;
    Ref<GameObject> btnReSpawn;
    Ref<GameObject> btnPause;
    Ref<GameObject> vitrualCamera;
    Ref<UIAfterCutScene> uiAfterCutScene;
    Ref<GameObject> uiCutScene, dockCam, policeCam;
    Ref<Image> layerBlack;
    Ref<UICopChase> uiCopChase;
    RoutineHandle missionShowCall;
    Ref<UIScoreTitle> uIScoreTitle;
    Ref<GameObject> currencyManager;
    Ref<GameObject> btnDailyhunt;
    Ref<UISuggestCursor> nitroSuggestCursor;
    Ref<UIParticles> speedEffect;
    Ref<UIGroupWord> uIGroupWord;
    Ref<UIParticles> parCoin;
    Ref<WantedStars> wantedStars;
    Ref<UITrafficFine> uITrafficFine;
    Ref<UICormercialGift> uICormercialGift;
    ParCoinType parCoinType = ParCoinType::None; ///< What the running coin burst will pay.
    /// Coins paid when a burst of each kind ends.
    int wantedCoins = 0;
    int comercialCoins = 0;
    int comercialX2Coins = 0;

    void OnGameUI();
    void OffGameUI();
    void OffGameUIWitthoutMiMap();
    /// Whichever of the two suits the mission: a mega ramp never shows the minimap.
    void OffGameUIForMission();

    /// Starts the wait for the next mission offer, in the free city and with a working car.
    void StartCountDownShowCall();
    void StopCountDownShowCall() { missionShowCall.Stop(); }
    void GetNosValues();

    void ClickPause();
    void ClickShop();
    void OpenDailyHunt();
    void OpenTrafficFine();
    void ClickRepairCar();
    void Click_ReSpawnCar();

    void PlayFlash();
    void BlackEffect();
    void SpawnParCoin(ParCoinType type);
    /// Pays for the coin burst that has just ended.
    void BonusCoin();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Routine Flash();
    Tween FadeTo(float alpha, float seconds);
};
