/*
 * Tracks an achievement's progress, announces its changes, and pays it out one level at a time.
 */
#include "data/catalogues/AchievementGameData.h"

#include "Base/Saturate.h"

void AchievementGameData::SetProcess(float value) {
    if (value == process())
        return;
    LevelData::SetProcess(value);
    OnAchievementChanged->Raise(*this);
}

Reward AchievementGameData::reward() const {
    return {rewardBase.type,
            rewardBase.value * scaleRewardOnNextLevel * static_cast<float>(level())};
}

std::optional<Reward> AchievementGameData::Claim() {
    if (!canClaimp())
        return std::nullopt;
    // Worked out before SetLevel, because it multiplies by the level: base 100 and scale 2 pay 600
    // at level 3.
    const Reward paid = reward();
    SetProcess(process() - processComplete());
    SetLevel(SaturatingAdd(level(), 1));
    return paid;
}
