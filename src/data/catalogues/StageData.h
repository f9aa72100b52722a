#pragma once

#include "Base/catalogue/ItemData.h"

#include <vector>

/// The saved part of a level.
class StageLevelData : public ItemData {
public:
    float bestRecord = 0;
    int totalLose = 0;
    int totalWin = 0;
    int totalPlay = 0;
    int totalComplete = 0;

    /// 0 until the level has been passed.
    int currentRank() const { return _currentRank; }
    void SetCurrentRank(int rank) { _currentRank = rank; }

    StageLevelData ToSaved();
    void Restore(StageLevelData saved);

    static constexpr auto kTypeName = "StageLevelData";
    void Fields(RecordView& fields);

private:
    void CopyResults(const StageLevelData& other);

    int _currentRank = 0;
};

/// The saved part of a stage.
class StageData : public ItemData {
public:
    std::vector<StageLevelData> saveLevels;

    static constexpr auto kTypeName = "StageData";
    void Fields(RecordView& fields);
};
