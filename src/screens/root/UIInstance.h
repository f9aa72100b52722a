#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <array>
#include <functional>

class AdmobNativeUI;
struct BaseItemData;
class Camera;
class Image;
class UIChooseCar;
class UIDailyHunt;
class UIDailyReward;
class UIGaraCustom;
class UIGaraManager;
class UILoading;
class UILose;
class UINoti;
class UIPause;
class UIRate;
class UISetting;
class UIShop;
class UISuggestCursor;
class UIWinTalk;

/// The screens that the city and the garage share, and what they remember between scene loads.
/// It sits on the UI root and lasts for the whole run.
class UIInstance : public Component {
public:
    /// Indexes of `suggestCursor`.
    enum Hint { kUpgradeHint, kUnlockHint, kCustomiseHint, kFreeGemsHint, kHintCount };
    static constexpr int kNoSuggestion = -1;

    static inline Ref<UIInstance> Instance;

    Ref<Camera> uiCam;
    Ref<UIGaraCustom> uiGaraCustom;
    Ref<UIGaraManager> uiGara;
    Ref<UIPause> uIPause;
    Ref<UIShop> uIShop;
    Ref<UIDailyReward> uIDailyRewardFirstWeek;
    Ref<UIDailyReward> uIDailyReward;
    Ref<UIWinTalk> uiWin;
    Ref<UILose> uiLose;
    Ref<UILoading> uiLoading;
    Ref<UISetting> uISetting;
    Ref<UIChooseCar> uIChooseCar;
    Ref<UIDailyHunt> uIDailyHunt;
    MissionType currentMission = MissionType::None; ///< What the next load of the city plays.
    Ref<Image> layerBlack;
    /// Raised with the car or part that the player is looking at in the garage.
    Event<const BaseItemData&> onItemChanged;
    bool stopBreakCar = false; ///< A result screen is up, so collisions do no damage.
    WaitRealSeconds waitTime{0.6f};
    std::array<Ref<UISuggestCursor>, kHintCount> suggestCursor;
    bool nitroCursor = false;           ///< The HUD should point at the nitro button.
    int missionSuggest = kNoSuggestion; ///< The `MissionType` to draw a route to.
    Ref<UINoti> uINoti;
    float countForWantedStar = 0; ///< Hits toward the next star.
    Ref<UIRate> uIRate;
    Ref<AdmobNativeUI> nativeAds;
    bool isInterCityNext = false; ///< The run's first, longer, wait for an ad break is over.
    bool isWanted = false;        ///< While set, the wanted level is left alone.

    static bool IsFreeCity() { return Instance->currentMission == MissionType::None; }

    /// Closes at once every screen that is up or on its way out. A screen belongs to the scene it
    /// was opened in, so each change of scene does this before the old one is taken down.
    void CloseScreens();
    /// Ignores every touch for `waitTime`.
    void BtnDelay();
    void ShowNativeAd();
    /// Fades to black, runs `atBlack` and fades back, on game time. `atBlack` ends with `owner`;
    /// the picture comes back regardless.
    void DipToBlack(float outSeconds, float inSeconds, Ref<Object> owner = {},
                    std::function<void()> atBlack = {});

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Routine Delay();
};
