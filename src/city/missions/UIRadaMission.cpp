#include "city/missions/UIRadaMission.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "screens/common/TextExtension.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/hud/UISpeedDetail.h"

using TextExtension::FormatNumber;

void UIRadaMission::Plus() {
    UIGamePlayManager::Instance->PlayFlash();
    const float speed = UIGamePlayManager::Instance->uISpeedDetail->speed;
    txtPlus->SetText("+" + FormatNumber(speed, "0") + "KM");
    score += speed;

    const auto showScore = [this] { txtScore->SetText(FormatNumber(score, "0") + "KM"); };
    TweenLocalMoveY(gbPlus->transform(), -50, 0.5f).OnComplete(this, [this, showScore] {
        TweenLocalMoveY(gbPlus->transform(), 0, 0.5f).SetDelay(1).OnComplete(this, showScore);
    });
}

void UIRadaMission::OnDisable() {
    Tween::KillAll(gbPlus->transform());
}
