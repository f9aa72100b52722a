/*
 * Numbers the levels of the stage catalogue, finds the way between them, and moves progress to and
 * from the save. UpdateIndex gives the levels one running number across the stages; the searches
 * by index depend on it, so it has to run again after the list changes. Saved records are matched
 * to stages and levels by id, and the locks are worked out anew from the restored ranks.
 */
#include "data/catalogues/StageDatas.h"

#include "data/catalogues/CatalogueJson.h"

namespace {

constexpr int kTopRank = 3;

const char* ModeWord(GameMode mode) {
    switch (mode) {
    case GameMode::Time: return "TIME";
    case GameMode::Destroy: return "BOOMB";
    case GameMode::Trial: return "STUNT";
    case GameMode::Jump: return "FLY";
    case GameMode::Pvp: return "RACE";
    default: return "FREE";
    }
}

std::string IdOf(const ItemData* item) {
    return item ? item->id : "NULL";
}

} // namespace

std::shared_ptr<StageDatas> StageDatas::Read(const Content& json) {
    auto catalogue = ReadCatalogue<StageDatas>(json);
    for (const Content& path : json["thumbSprites"].Items())
        catalogue->thumbSprites.push_back({path.String()});
    // Comes after the pictures are read, because it deals them out by level index.
    catalogue->UpdateThumb();
    return catalogue;
}

std::vector<StageData> StageDatas::saveDataList() {
    std::vector<StageData> saved;
    for (Stage& stage : list) {
        StageData& record = saved.emplace_back();
        record.CopySavedFlags(stage);
        record.isOwnerBy = ItemData().isOwnerBy;
        for (StageLevel& level : stage.levels)
            record.saveLevels.push_back(level.ToSaved());
    }
    return saved;
}

void StageDatas::UpdateFromSaveData(const std::vector<StageData>& saved) {
    for (const StageData& record : saved) {
        Stage* stage = FindById(list, record.id);
        if (!stage)
            continue;
        stage->CopySavedFlags(record);
        for (const StageLevelData& savedLevel : record.saveLevels) {
            StageLevel* level = FindById(stage->levels, savedLevel.id);
            if (!level)
                continue;
            level->Restore(savedLevel);
            // Looks within one mode: if levels 4 and 6 of a stage are Time and 5 is Destroy, 6
            // opens on the rank of 4. saveDataList writes in list order, so the earlier level's
            // rank has been restored by now.
            const StageLevel* previous = GetPrevLevel(*level, level->mode);
            // Overrides the saved lock; a level with none of its mode before it in the stage is
            // open.
            level->isUnlocked = !previous || level->index == 0 || previous->currentRank() != 0;
        }
    }
}

StageLevel* StageDatas::currentLevel() {
    Stage* stage = current();
    return stage ? stage->currentLevel() : nullptr;
}

void StageDatas::SetCurrentLevel(StageLevel& level) {
    if (&level == currentLevel())
        return;
    // Indexes rise across the stages, so the first stage that reaches this one holds the level:
    // with ten levels a stage, index 12 passes over 0 to 9 and stops at the second.
    Stage* stage = FirstStageWith([&](const StageLevel& l) { return l.index >= level.index; });
    if (!stage)
        return;
    SetCurrent(stage);
    stage->isOwner = true;
    stage->SetCurrentLevel(level);
    level.isOwner = true;
}

int StageDatas::totalLevel() const {
    size_t total = 0;
    for (const Stage& stage : list)
        total += stage.levels.size();
    return static_cast<int>(total);
}

StageLevel* StageDatas::GetNextLevel(const StageLevel& from, GameMode mode) {
    // Wraps at the end, so index 29 of 30 levels leads to 0; the max avoids a division by zero in
    // an empty catalogue.
    const int next = (from.index + 1) % std::max(totalLevel(), 1);
    StageLevel* level = nullptr;
    if (Stage* stage = FirstStageWith([&](auto& l) { return l.index >= next && l.HasMode(mode); }))
        level = FindFirst(stage->levels, [&](const StageLevel& l) { return l.index == next; });
    level = OrFirstLevel(level);
    Log::Info("Get Next Level: {} --> {}", from.id, IdOf(level));
    return level;
}

StageLevel* StageDatas::GetPrevLevel(const StageLevel& from, GameMode mode) {
    const auto isSame = [&](auto& l) { return l.index == from.index && l.HasMode(mode); };
    const auto isEarlier = [&](auto& l) { return l.index < from.index && l.HasMode(mode); };
    // `from` has to match the mode itself, or no stage is found and the result is null.
    Stage* stage = FindLast(list, [&](Stage& s) { return std::ranges::any_of(s.levels, isSame); });
    StageLevel* level = stage ? FindLast(stage->levels, isEarlier) : nullptr;
    Log::Info("Get Prev Level: {} --> {}", from.id, IdOf(level));
    return level;
}

StageLevel* StageDatas::GetLevelById(const std::string& id, GameMode mode) {
    Stage* stage = FirstStageWith([&](auto& l) { return l.id == id && l.HasMode(mode); });
    StageLevel* level = OrFirstLevel(stage ? FindById(stage->levels, id) : nullptr);
    Log::Info("Get Level By Id: {} --> {}", IdOf(current()), IdOf(level));
    return level;
}

void StageDatas::UpdateIndex() {
    ItemDatas::UpdateIndex();
    int running = 0;
    for (Stage& stage : list) {
        for (StageLevel& level : stage.levels) {
            // Not restarted for each stage: stages of 3 and 2 levels get 0 to 2 and 3 to 4.
            level.index = running++;
            for (int index = 0; Mission & mission : level.missions)
                mission.index = index++;
        }
    }
}

void StageDatas::UpdateThumb() {
    UpdateIndex();
    if (thumbSprites.empty())
        return;
    // The pictures repeat when there are more levels than pictures: with 4 of them, level 5 gets
    // the one at 1.
    for (Stage& stage : list)
        for (StageLevel& level : stage.levels)
            level.thumbnail = thumbSprites[level.index % thumbSprites.size()];
}

// Stage ids follow position and saves are matched by id, so a stage that moves takes up the record
// of the stage formerly there.
void StageDatas::UpdateIdByName() {
    for (Stage& stage : list) {
        stage.name = fmt::format("STAGE {}", stage.index + 1);
        stage.id = StringExtend::RegexToId(stage.name);
        for (int number = 1; StageLevel & level : stage.levels) {
            // The number counts all modes together, so a stage's second level, in Jump mode, reads
            // "FLY 002".
            level.description = fmt::format("{} {:03}", ModeWord(level.mode), number++);
            for (Mission& mission : level.missions)
                mission.id = StringExtend::RegexToId(mission.name);
        }
    }
}

void StageDatas::ResetData() {
    ItemDatas::ResetData();
    // UpdateIdByName builds on `stage.index`, so the numbering comes first.
    UpdateIndex();
    for (Stage& stage : list) {
        for (StageLevel& level : stage.levels) {
            level.count = 0;
            level.isUnlocked = level.isOwner = false;
        }
    }
    UpdateIdByName();
}

void StageDatas::UnlockAll() {
    ItemDatas::UnlockAll();
    for (Stage& stage : list) {
        for (StageLevel& level : stage.levels) {
            level.isUnlocked = true;
            // UpdateFromSaveData derives the locks from the ranks; with a rank of 0 here, the next
            // level would be locked again after a load.
            level.SetCurrentRank(kTopRank);
        }
    }
}

Stage* StageDatas::FirstStageWith(const std::function<bool(const StageLevel&)>& matches) {
    return FindFirst(list,
                     [&](Stage& stage) { return std::ranges::any_of(stage.levels, matches); });
}

StageLevel* StageDatas::OrFirstLevel(StageLevel* level) {
    // An empty catalogue gives null, since front() needs an element.
    return level || list.empty() ? level : FirstOf(list.front().levels);
}
