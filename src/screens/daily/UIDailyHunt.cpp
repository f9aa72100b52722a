/*
 * Switches between the two tabs and closes the panel. A tab's page is set up before it is shown,
 * and Open goes through the goals tab's click handler, so each opening also refreshes the goals.
 */
#include "screens/daily/UIDailyHunt.h"

#include "Base/ui/UIAnim.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/common/Panel.h"
#include "screens/daily/Overlay.h"
#include "screens/daily/UIDailyAchievements.h"
#include "screens/daily/UIDailyGoals.h"
#include "screens/garage/GaraManager.h"

#include <utility>

void UIDailyHunt::Open() {
    Reopen(PanelOf(*this));
    Click_DailyGoal();
}

void UIDailyHunt::Click_DailyGoal() {
    uIDailyGoals->Init();
    SelectTab(true);
}

void UIDailyHunt::Click_Achievements() {
    uIDailyAchievements->Init();
    SelectTab(false);
}

void UIDailyHunt::Back() {
    PanelOf(*this).Hide();
    Overlay::Leave();
    // The state is tested first, so a flag set outside the garage survives until Back is pressed
    // there. The exchange clears it while reading, so the camera call runs once.
    if (Overlay::IsInGarage() && std::exchange(isUnlockcar, false))
        GaraManager::Instance->UnlockCarCamera();
}

void UIDailyHunt::SelectTab(bool goals) {
    DrawTab(*btnDailyGoal, goals);
    DrawTab(*btnAchiment, !goals);
    uIDailyGoals->gameObject().SetActive(goals);
    uIDailyAchievements->gameObject().SetActive(!goals);
}

void UIDailyHunt::DrawTab(RectTransform& tab, bool selected) {
    Button& button = tab.gameObject().Get<Button>();
    button.image().SetSprite(selected ? btnOn : btnOff);
    // The selected tab cannot be pressed, so its page is not set up twice in a row.
    button.interactable = !selected;
    tab.anchoredPosition.y = selected ? -12 : -10.5f;
    tab.sizeDelta = {384, selected ? 104 : 101};
}
