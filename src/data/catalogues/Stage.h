#pragma once

#include "Base/catalogue/Selection.h"
#include "data/Enums.h"
#include "data/catalogues/Reward.h"
#include "data/catalogues/StageData.h"

class Template;

/// A target within a stage level, and what reaching it pays.
struct Mission {
    std::string name;
    std::string id;
    Asset<Sprite> thumbnail;
    int index = 0;
    int target = 1;
    std::vector<Reward> rewards{{CurrencyType::Soft, 1000}, {CurrencyType::Level, 100}};

    static constexpr auto kTypeName = "Mission";
    void Fields(RecordView& fields);
};

/// A level of a stage. Its `index` runs on across the stages.
class StageLevel : public StageLevelData {
public:
    GameMode mode = GameMode::Time;
    Asset<Sprite> thumbnail;
    std::vector<Mission> missions;

    /// The template at the path `id`; empty when there is none.
    Template objectTemplate() const;
    bool HasMode(GameMode wanted) const { return wanted == GameMode::All || wanted == mode; }

    /// Null until `GetMission` has been called.
    Mission* currentMission() { return m_currentMission.In(missions); }
    /// Makes the first mission whose target is at least `value` current, or else the first of all.
    Mission* GetMission(int value);
    /// Of the current mission; 0 when it pays nothing of that type.
    float GetRewardValue(CurrencyType type);

    static constexpr auto kTypeName = "StageLevel";
    void Fields(RecordView& fields);

private:
    Selection m_currentMission;
};

/// A group of levels, of which one is current.
class Stage : public StageData {
public:
    Asset<Sprite> thumbnail;
    Asset<Sprite> icon;
    std::vector<StageLevel> levels;

    /// Reading it marks it selected. Null when there are no levels.
    StageLevel* currentLevel();
    /// `level` must be one of `levels`.
    void SetCurrentLevel(StageLevel& level);

    static constexpr auto kTypeName = "Stage";
    void Fields(RecordView& fields);

private:
    Selection _currentLevel;
};
