#pragma once

#include "Base/catalogue/ItemDatas.h"
#include "data/catalogues/Stage.h"

/// The framework's catalogue of stages, their levels and the way from one level to the next.
class StageDatas : public ItemDatas<Stage> {
public:
    std::vector<Asset<Sprite>> thumbSprites;

    static std::shared_ptr<StageDatas> Read(const Content& json);

    /// Every stage with every level.
    std::vector<StageData> saveDataList();
    /// A saved level stays unlocked only when the one before it has been passed.
    void UpdateFromSaveData(const std::vector<StageData>& saved);

    StageLevel* currentLevel();
    /// Also makes its stage current, and both owned.
    void SetCurrentLevel(StageLevel& level);
    int totalLevel() const;

    /// These two fall back on the very first level.
    StageLevel* GetNextLevel(const StageLevel& from, GameMode mode = GameMode::All);
    StageLevel* GetLevelById(const std::string& id, GameMode mode = GameMode::All);
    /// Within the level's own stage; null when it is the first there.
    StageLevel* GetPrevLevel(const StageLevel& from, GameMode mode = GameMode::All);

    void UpdateIndex() override;
    void UpdateIdByName() override;
    void ResetData() override;
    /// Numbers the levels and deals `thumbSprites` out among them.
    void UpdateThumb();
    void UnlockAll();

private:
    Stage* FirstStageWith(const std::function<bool(const StageLevel&)>& matches);
    StageLevel* OrFirstLevel(StageLevel* level);
};
