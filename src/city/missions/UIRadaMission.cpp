/*
 * Adds the HUD's current speed to a running score and slides the gain out and back. The total's
 * text waits for the gain to return, so `score` runs ahead of it meanwhile; disabling the object
 * updates the text at once.
 */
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

    // A checkpoint passed within the 2 seconds (0.5 + 1 + 0.5) restarts the slide. No gain is
    // lost: after 80 and then 100, the total shown is 180.
    Tween::KillAll(gbPlus->transform());
    TweenLocalMoveY(gbPlus->transform(), -50, 0.5f).OnComplete(this, [this] {
        TweenLocalMoveY(gbPlus->transform(), 0, 0.5f).SetDelay(1).OnComplete(this, [this] {
            ShowScore();
        });
    });
}

void UIRadaMission::ShowScore() {
    txtScore->SetText(FormatNumber(score, "0") + "KM");
}

void UIRadaMission::OnDisable() {
    // The HUD is hidden for every pause, and must not come back with the gain still hanging out.
    Tween::KillAll(gbPlus->transform());
    gbPlus->transform().SetLocalPosition(Vec3(0));
    ShowScore();
}
