/*
 * Lets the player clear the wanted level with coins or a video, and logs what was chosen. Init()
 * opens the popup; both ways of paying check that stars are still owed and finish in
 * DeleteWanted(), which ends the chase and hides the popup.
 */
#include "city/police/UITrafficFine.h"

#include "Base/ui/UIAnim.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/police/WantedStars.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/GameObject.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/hud/UIGamePlayManager.h"

using Base::FirebaseManager;
using namespace FirebaseEvent;

namespace {

/// False once it has been paid, which is what makes a second tap harmless.
bool IsOwed() {
    return PlayerPreb::WantedStars() > 0;
}

void Report(const std::string& event) {
    FirebaseManager::LogEvent(event, {{PARAM_LEVEL, std::to_string(PlayerPreb::WantedStars())}});
}

} // namespace

void UITrafficFine::Init() {
    Reopen(PanelOf(*this));
    btnX->SetActive(!WantedStars::IsAtMost());
    star = PlayerPreb::WantedStars();
    Report(POPUP_TRAFFIC_FINE_SHOW);
}

void UITrafficFine::ClickCoin() {
    if (!IsOwed() || !UserDataManager::Instance->IsEnoughCoin(coin))
        return;
    // The argument is a change to the balance, hence the minus sign.
    UserDataManager::Instance->SetUserCoin(-coin);
    FirebaseManager::LogSpendVirtualCurrency(coin, VALUE_WANTED_5_STARS);
    // Reported before DeleteWanted(), since Report() reads the current stars and would log 0 once
    // they are cleared.
    Report(POPUP_TRAFFIC_FINE_MONEY);
    DeleteWanted();
}

void UITrafficFine::ClickAds() {
    VideoReward::Request(this, POPUP_TRAFFIC_FINE_VIDEO, [this] {
        // Checked when the reward arrives, as the stars may have been cleared since the request.
        if (!IsOwed())
            return;
        Report(POPUP_TRAFFIC_FINE_VIDEO);
        DeleteWanted();
    });
}

void UITrafficFine::ClickX() {
    Report(POPUP_TRAFFIC_FINE_X);
    PanelOf(*this).Hide();
}

void UITrafficFine::DeleteWanted() {
    UIGamePlayManager::Instance->wantedStars->EndWanted();
    PanelOf(*this).Hide();
}
