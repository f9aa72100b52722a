#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class RectTransform;
struct Sprite;
class UIDailyAchievements;
class UIDailyGoals;

/// The screen with the daily goals on one tab and the daily achievements on the other.
class UIDailyHunt : public Component {
public:
    Ref<UIDailyAchievements> uIDailyAchievements;
    Ref<UIDailyGoals> uIDailyGoals;
    Asset<Sprite> btnOn, btnOff;
    Ref<RectTransform> btnAchiment, btnDailyGoal;
    bool isUnlockcar = false; ///< The big gift has been given, and the garage has yet to show it.
    /// The goals' pictures.
    Asset<Sprite> ramp, rada, robber, shipper, zigzag;
    Asset<Sprite> watchAds, upgradeCar, useNitro, airTime, passKm, unlockCar, customCar;

    /// Shows the panel on its goals tab. The caller hides the HUD or the car list.
    void Open();
    void Click_DailyGoal();
    void Click_Achievements();
    void Back();

private:
    void SelectTab(bool goals);
    void DrawTab(RectTransform& tab, bool selected);
};
