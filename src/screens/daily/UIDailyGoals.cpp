/*
 * Draws the current combo of goals, moves on to the next when its time is over, and counts
 * completed combos towards the big gift. The combo, its start and the count live in PlayerPreb and
 * are read afresh for each draw. CheckDoneAll relies on the rows' own isClaimed flags, so a row
 * has to set its flag before the check can count it.
 */
#include "screens/daily/UIDailyGoals.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "screens/daily/ChildGoal.h"
#include "screens/daily/Countdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr float kStampFromScale = 2;
constexpr float kStampSeconds = 0.3f;

double SecondsLeft() {
    return Countdown::SecondsLeft(PlayerPreb::TimeDailyGoal(), 16 * Countdown::kHour);
}

const std::vector<Goal>& CurrentGoals() {
    return GameDataManager::Instance->DailyGoalData.goalCombos[UIDailyGoals::CurrentCombo()].goals;
}

} // namespace

int UIDailyGoals::CurrentCombo() {
    const int stored = PlayerPreb::DaiLyGoals();
    return stored >= 0 && stored < DailyGoalData::kComboCount ? stored : 0;
}

void UIDailyGoals::Init() {
    CheckTime();
    Base::FirebaseManager::LogEvent(FirebaseEvent::DAILY_GOAL, {{FirebaseEvent::PARAM_OPEN, 1}});
    SetData();
}

void UIDailyGoals::CheckTime() {
    if (SecondsLeft() <= 0) {
        // The new start is stored first, so that the text at the end shows the fresh period and
        // not 0.
        PlayerPreb::SetTimeDailyGoal(Calendar::Now().ToText());
        PlayerPreb::SetStartCountTimeDailyGoal(1);
        PlayerPreb::ResetDailyGoal();
        // The remainder leads from the last combo back to the first. This has to precede SetData,
        // which draws whichever combo is stored.
        PlayerPreb::SetDaiLyGoals((CurrentCombo() + 1) % DailyGoalData::kComboCount);
        SetData();
    }
    txtTime->SetText(Countdown::HoursAndMinutes(SecondsLeft()));
}

void UIDailyGoals::SetData() {
    txtGoalCombo->SetText(fmt::format("GOAL COMBO {}", CurrentCombo() + 1));
    const std::vector<Goal>& goals = CurrentGoals();
    for (size_t i = 0; i < childGoals.size(); ++i) {
        // Spare rows are hidden: with five rows and three goals, rows 3 and 4 go.
        childGoals[i]->gameObject().SetActive(i < goals.size());
        if (i < goals.size())
            childGoals[i]->Init(goals[i]);
    }
    ShowBigGift();
}

void UIDailyGoals::CheckDoneAll() {
    const auto isClaimed = [](const Ref<ChildGoal>& row) { return row->isClaimed; };
    // Only as many rows as the combo has goals are asked, because a hidden row may still hold a
    // flag from an earlier combo.
    const int done = PlayerPreb::GoalComboDone();
    if (done == kBigGiftGiven ||
        !std::all_of(childGoals.begin(), childGoals.begin() + std::ssize(CurrentGoals()),
                     isClaimed))
        return;
    // The clamp keeps the new count from 1 to 4: 0 becomes 1, 3 becomes 4, and 4 stays 4.
    PlayerPreb::SetGoalComboDone(std::clamp(done, 0, kCombosForBigGift - 1) + 1);
    ShowBigGift();
}

void UIDailyGoals::ShowBigGift() {
    const int done = PlayerPreb::GoalComboDone();
    const bool given = done == kBigGiftGiven;
    for (int i = 0; i < std::ssize(comboMarks); ++i)
        comboMarks[i]->SetActive(given || i < done);

    claimed->SetActive(given);
    if (!given)
        return;
    Transform& stamp = claimed->transform();
    Tween::KillAll(stamp);
    stamp.SetLocalScale(Vec3(kStampFromScale));
    TweenScale(stamp, 1.0f, kStampSeconds).SetEase(Ease::OutBack).SetRealTime();
}
