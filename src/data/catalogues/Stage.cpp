/*
 * Keeps track of a stage's current level and a level's current mission. Both are held in a
 * Selection that is looked up in its list on each read. Rewards are read from the current mission,
 * so GetMission has to run before GetRewardValue can give anything but 0.
 */
#include "data/catalogues/Stage.h"

#include "Base/Find.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"

void Mission::Fields(RecordView& fields) {
    fields("name", name);
    fields("id", id);
    fields("thumbnail", thumbnail.path);
    fields("index", index);
    fields("target", target);
    fields("rewards", rewards);
}

Template StageLevel::objectTemplate() const {
    return Service<TemplateLibrary>().Has(id) ? Template::Named(id) : Template();
}

Mission* StageLevel::GetMission(int value) {
    // Relies on missions listed by rising target: with 10, 20 and 30, a value of 15 picks 20,
    // while 40 matches none and picks 10.
    Mission* mission = FindFirst(missions, [&](const Mission& m) { return m.target >= value; });
    return m_currentMission.Select(missions, mission ? mission : FirstOf(missions));
}

float StageLevel::GetRewardValue(CurrencyType type) {
    if (!currentMission())
        return 0;
    const Reward* reward =
        FindFirst(currentMission()->rewards, [&](const Reward& r) { return r.type == type; });
    return reward ? reward->value : 0;
}

void StageLevel::Fields(RecordView& fields) {
    StageLevelData::Fields(fields);
    fields("mode", mode);
    fields("thumbnail", thumbnail.path);
    fields("missions", missions);
}

StageLevel* Stage::currentLevel() {
    // Tries the remembered level, then one flagged as selected, then the first; a level with an
    // empty id counts as not remembered.
    StageLevel* level = _currentLevel.In(levels);
    if (!level || level->id.empty())
        level = FindFirst(levels, &StageLevel::isSelected);
    if (!level)
        level = FirstOf(levels);
    if (level)
        level->isSelected = true;
    return _currentLevel.Select(levels, level);
}

void Stage::SetCurrentLevel(StageLevel& level) {
    StageLevel* previous = currentLevel();
    _currentLevel.Select(levels, &level);
    // Cleared before the new flag is set, so choosing the level that is already current leaves it
    // selected.
    previous->isSelected = false;
    level.isSelected = true;
    Log::Info("StageLevelData Changed: {} - {}", id, level.id);
}

void Stage::Fields(RecordView& fields) {
    StageData::Fields(fields);
    fields("thumbnail", thumbnail.path);
    fields("icon", icon.path);
    fields("levels", levels);
}
