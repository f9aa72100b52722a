#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <vector>

struct AchievementData;
class ChildAchievement;
class MainAchievement;
class RectTransform;
struct Sprite;
class Text;
class VerticalLayoutGroup;

/// The city's pause screen: the player's totals, the distance rewards, and the ways out.
class UIPause : public Component {
public:
    /// The unclaimed distance rewards that have been reached, and those still ahead.
    std::vector<const AchievementData*> unlockAchievements, lockAchievements;
    Ref<MainAchievement> mainAchievement;
    std::vector<Ref<ChildAchievement>> childAchievements; ///< At least three.
    Ref<GameObject> noti;
    Ref<Text> txtNoti;
    Ref<Text> txtCarCollection, txtChallengesComplete, txtDistance, txtgoldCollect;
    Ref<GameObject> btnLeaveMission;
    Ref<RectTransform> up, btnSetting, btnGarage, btnContinue;
    Ref<VerticalLayoutGroup> verticalLayout;
    int carCollection = 0;
    Asset<Sprite> gem, coin;

    void ShowDetail();
    void ShowEffect();
    void NextMainAchievement();
    void ClickContinue();
    void ClickGara();
    void ClickLeaveMission();

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceButtons();
    void SortAchievements();
    void ShowAchievements();
};
