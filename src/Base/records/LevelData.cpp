/*
 * Computes what a level needs and moves the bar on; with base 1000, step 100 and scale 1.5, level
 * 3 needs 1450.
 */
#include "Base/records/LevelData.h"

#include "Base/Saturate.h"
#include "platform/storage/Record.h"

#include <cmath>

float LevelData::processComplete() const {
    const float growth = static_cast<float>(processStep) * static_cast<float>(level());
    return static_cast<float>(processBase) + std::floor(processScale * growth);
}

void LevelData::LevelUp() {
    if (!isLevelUp())
        return;
    // Must come before the level changes, because `processComplete()` depends on the level.
    _process -= processComplete();
    _level = SaturatingAdd(level(), 1);
}

void LevelData::Fields(RecordView& fields) {
    fields("_process", _process);
    fields("_level", _level);
    fields("levelMax", levelMax);
    fields("processBase", processBase);
    fields("processStep", processStep);
    fields("processScale", processScale);
}
