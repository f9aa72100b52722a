#pragma once

#include "Base/records/LevelData.h"
#include "data/catalogues/Reward.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

/// An achievement that is claimed level after level, for a reward that grows with the level.
class AchievementGameData : private LevelData {
public:
    /// Raised when the progress changes.
    static inline PerRun<Event<AchievementGameData&>> OnAchievementChanged;

    std::string name;
    std::string id;
    using LevelData::levelMax, LevelData::processBase, LevelData::processStep,
        LevelData::processScale;
    Reward rewardBase;
    float scaleRewardOnNextLevel = 2;

    using LevelData::level, LevelData::SetLevel, LevelData::isLevelMax;
    using LevelData::process, LevelData::processComplete, LevelData::currentProcessPercent;
    void SetProcess(float value);

    bool canClaimp() const { return isLevelUp(); }
    Reward reward() const;
    /// Pays the current level and carries the excess progress over to the next.
    std::optional<Reward> Claim();
};
