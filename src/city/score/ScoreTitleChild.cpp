/*
 * Shows one running count as a title that slides into a free place of the column and out again.
 * `Show` claims a place, `Init` adds to the count and rewrites the text, and `Done` banks air
 * time, frees the place and hides the object. The titles share the places through their `isUse`
 * flags, and `index` remembers which one this title holds. An obstacle title ends itself one
 * second after its last hit, while the others wait for `Done` to be called.
 */
#include "city/score/ScoreTitleChild.h"

#include "city/score/UIScoreTitle.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/common/TextExtension.h"
#include "screens/hud/UIGamePlayManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

using TextExtension::FormatNumber;

namespace {

constexpr float kHiddenX = 50;

std::string TitleText(ScoreTitleType type, float value) {
    switch (type) {
    case ScoreTitleType::AirTime: return "AIR TIME: " + FormatNumber(value, "F2") + " s";
    case ScoreTitleType::NitroTime: return "NITRO POWER: " + FormatNumber(value, "F2") + "N";
    case ScoreTitleType::DestroyObstacle:
        return fmt::format("DESTROY OBSTACLE<b><size=32> X{}</size></b>", value);
    case ScoreTitleType::Drift: return "DRIFT DISTANCE: " + FormatNumber(value, "F1") + " M";
    }
    return {};
}

// Looked up through the HUD on each call, so the HUD manager and its `uIScoreTitle` must exist
// before a title is shown or ended.
const std::vector<Ref<ScoreChildPos>>& Slots() {
    return UIGamePlayManager::Instance->uIScoreTitle->scoreChildPos;
}

} // namespace

// Adds to the count instead of replacing it, so air time can be fed frame by frame: 1.5 plus a
// frame of 0.02 reads as 1.52 s.
void ScoreTitleChild::Init(ScoreTitleType type, float amount) {
    value += amount;
    scoreTitle = type;
    txtTitle->SetText(TitleText(type, value));
    RestartEndTimer();
}

// Each hit replaces the running timer, so hits half a second apart keep one title up, and it
// leaves a second after the last. When `Show` activates a fresh title, `OnEnable` gets here with
// `value` still 0 and starts no timer; `Init` does that once the hit is counted.
void ScoreTitleChild::RestartEndTimer() {
    m_endTimer.Stop();
    if (scoreTitle == ScoreTitleType::DestroyObstacle && value > 0 && IsActiveAndEnabled())
        m_endTimer = StartRoutine(OffScoreObstacle());
}

Routine ScoreTitleChild::OffScoreObstacle() {
    co_await WaitSeconds{1};
    Done();
}

void ScoreTitleChild::Show() {
    const auto slot =
        std::ranges::find_if(Slots(), [](const auto& place) { return !place->isUse; });
    if (index != kNoSlot || slot == Slots().end())
        return;
    (*slot)->isUse = true;
    // Set before the object is activated, because `OnEnable` reads `index` to tell a title on show
    // from a hidden one.
    index = static_cast<int>(slot - Slots().begin());
    gameObject().SetParent(&(*slot)->gameObject());
    rectTransform->anchoredPosition = {kHiddenX, 0};
    gameObject().SetActive(true);
    Slide(1, 0);
}

// A second call in a row finds `value` at 0 and no place held, so it banks nothing and frees
// nothing.
void ScoreTitleChild::Done() {
    if (scoreTitle == ScoreTitleType::AirTime && value > 0) {
        PlayerPreb::AddDailyGoal(GoalType::AirTime, value);
        PlayerPreb::AddDailyAchievement(AchievementType::AirTime, value);
    }
    // Reads and clears `index` in one step, so that a later `Done` cannot free a place that
    // another title has taken since.
    if (index != kNoSlot)
        Slots().at(std::exchange(index, kNoSlot))->isUse = false;
    Slide(0, kHiddenX).OnComplete(this, [this] { gameObject().SetActive(false); });
    value = 0;
}

Tween ScoreTitleChild::Slide(float alpha, float x) {
    Tween::KillAll(canvasGroup);
    Tween::KillAll(rectTransform);
    TweenAnchoredX(*rectTransform, x, 0.2f).SetRealTime();
    return TweenFade(*canvasGroup, alpha, 0.2f).SetRealTime();
}

void ScoreTitleChild::OnEnable() {
    // Hiding the HUD stopped whatever it was doing, and it must not stay on screen for good.
    if (index == kNoSlot) {
        canvasGroup->alpha = 0;
    } else {
        // `OnDisable` may have cut the slide short, so it runs again to its end, and an obstacle
        // title gets a full new second.
        Slide(1, 0);
        RestartEndTimer();
    }
}

void ScoreTitleChild::OnDisable() {
    Tween::KillAll(canvasGroup);
    Tween::KillAll(rectTransform);
    m_endTimer.Stop();
}
