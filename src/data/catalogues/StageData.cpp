/*
 * Turns a level's results into a record for saving and puts them back. ToSaved and Restore both go
 * through CopyResults, so the two directions cover the same results.
 */
#include "data/catalogues/StageData.h"

#include "platform/storage/Record.h"

StageLevelData StageLevelData::ToSaved() {
    StageLevelData saved;
    saved.CopyResults(*this);
    saved.isOwnerBy = ItemData().isOwnerBy;
    // Written straight to the field, since the setter would flush the preferences for each level
    // saved.
    saved._timeTrial = timeTrial().ticks;
    return saved;
}

void StageLevelData::Restore(StageLevelData saved) {
    CopyResults(saved);
    // Setting it flushes the preferences, which most levels can be spared.
    if (saved.timeTrial() != timeTrial())
        SetTimeTrial(saved.timeTrial());
}

// A new result needs a line here and in Fields, or it is lost on saving.
void StageLevelData::CopyResults(const StageLevelData& other) {
    CopySavedFlags(other);
    _currentRank = other._currentRank;
    bestRecord = other.bestRecord;
    totalLose = other.totalLose;
    totalWin = other.totalWin;
    totalPlay = other.totalPlay;
    totalComplete = other.totalComplete;
}

void StageLevelData::Fields(RecordView& fields) {
    ItemData::Fields(fields);
    fields("_currentRank", _currentRank);
    fields("bestRecord", bestRecord);
    fields("totalLose", totalLose);
    fields("totalWin", totalWin);
    fields("totalPlay", totalPlay);
    fields("totalComplete", totalComplete);
}

void StageData::Fields(RecordView& fields) {
    ItemData::Fields(fields);
    fields("saveLevels", saveLevels);
}
