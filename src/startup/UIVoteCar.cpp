/*
 * Runs the car vote on the splash: the tick button stays hidden until a car has been chosen, and
 * tapping it records the vote and passes the gate.
 */
#include "startup/UIVoteCar.h"

#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ChildVoteCar::On() {
    ticker->SetActive(true);
    imgState->SetSprite(select);
}

void ChildVoteCar::Off() {
    ticker->SetActive(false);
    imgState->SetSprite(unselect);
}

void UIVoteCar::WireGate() {
    btnTick->gameObject().SetActive(false);
    btnTick->onClick.Add(this, &UIVoteCar::Confirm);
}

void UIVoteCar::ResetVote() {
    // The argument is ignored, so carType keeps its value.
    SetCarSelect("");
    for (const auto& card : childVoteCars)
        card->Off();
}

void UIVoteCar::ShowBtnYear() {
    if (!carType.empty())
        btnTick->gameObject().SetActive(true);
}

// Passes the gate with or without a choice; the vote and the banner flag are set just when carType
// is filled.
void UIVoteCar::Confirm() {
    btnTick->gameObject().SetActive(false);
    if (!carType.empty()) {
        Base::FirebaseManager::LogEvent("car_vote_confirm_click", {{"car", carType}});
        PlayerPreb::SetVoteCarType(true);
        SetIsShowBanner(true);
    } else {
        Base::FirebaseManager::LogEvent("year_confirm_click_none");
    }
    PassGate();
}
