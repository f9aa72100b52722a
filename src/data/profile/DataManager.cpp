/*
 * Reads the save file into one shared set of live data, adds the saved flags to copies of the
 * authored catalogues, and writes both back on request. Load fills the live data, records the
 * build number and only then marks it loaded and tells listeners. Save collects the flags from the
 * live catalogues into the record before writing it. The live data is static, so the accessors
 * work without an instance, while Save needs one and a finished load.
 */
#include "data/profile/DataManager.h"

#include "Base/Saturate.h"
#include "Base/Singleton.h"
#include "Base/utilities/Version.h"
#include "data/catalogues/PartCatalogues.h"
#include "data/catalogues/StageDatas.h"
#include "data/catalogues/VehicleDatas.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/storage/SaveHealth.h"

namespace {

// Flags are changed on the copy, which keeps the authored catalogue as it was for the next load. A
// null catalogue stays null.
template <class Catalogue>
std::shared_ptr<Catalogue> CopyOf(const std::shared_ptr<Catalogue>& asset) {
    return asset ? std::make_shared<Catalogue>(*asset) : nullptr;
}

template <class T>
GameData::List<T> Share(std::vector<T> list) {
    return std::make_shared<std::vector<T>>(std::move(list));
}

/// Calls `action` on each catalogue that is not null.
void ForEach(auto action, const auto&... catalogues) {
    ((catalogues ? action(*catalogues) : void()), ...);
}

} // namespace

void DataManager::Awake() {
    if (KeepFirstInstance(instance, *this))
        DataManagerBase::Awake();
}

void DataManager::Start() {
    // The loaded flag is shared by all instances, so a later one does not read the file again.
    if (loadOnStart && !IsLoaded())
        StartRoutine(Load());
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused && saveOnPause)
        Save();
}

void DataManager::OnApplicationQuit() {
    if (saveOnQuit)
        Save();
}

Routine DataManager::DOLoad() {
    if (instance)
        co_await instance->Load();
}

Routine DataManager::Load() {
    // The routine may belong to another component, and so outlive this one.
    const Ref<DataManager> self = this;
    if (IsLoaded()) {
        // A repeated load announces twice: here with the data already in memory, and again below
        // once the file has been read. Changes not saved by then are lost, because ReadData
        // replaces the live data.
        AnnounceLoad();
        co_await NextFrame{};
    }
    self->ReadData();
    RecordLaunch();
    // Set before the announcement, so that a listener may already call Save.
    live->isLoaded = true;
    AnnounceLoad();
    co_await NextFrame{};
}

Routine DataManager::WaitDataLoaded() {
    while (!IsLoaded())
        co_await NextFrame{};
}

void DataManager::ReadData() {
    live->stages = CopyOf(stageDatas);
    live->vehicles = CopyOf(vehicleDatas);
    live->wheels = CopyOf(wheelDatas);
    live->paints = CopyOf(painDatas);

    const auto saved = DataManagerBase::Load<::GameData>();
    // Without a save file the catalogue copies keep their authored flags, hence the early return.
    live->data = saved ? saved : gameData.Clone();
    if (!saved)
        return;
    if (StageDatas())
        StageDatas()->UpdateFromSaveData(*saved->stageDatas);
    if (VehicleDatas())
        VehicleDatas()->UpdateFromSaveData(*saved->vehicleDatas);
    if (WheelDatas())
        WheelDatas()->UpdateFromSaveData(*saved->wheelDatas);
    if (PaintDatas())
        PaintDatas()->UpdateFromSaveData(*saved->paintDatas);
}

void DataManager::RecordLaunch() {
    ::UserData& profile = *UserData();
    // Must be read before the install version is stored below, which makes it non-zero. This
    // relies on bundleVersion not being 0.
    const bool isFirstLaunch = profile.versionInstall() == 0;
    profile.SetIsFirstTime(isFirstLaunch);
    profile.SetIsNew(isFirstLaunch);
    if (isFirstLaunch)
        profile.SetVersionInstall(bundleVersion);
    profile.SetVersionCurrent(bundleVersion);
}

void DataManager::AnnounceLoad() {
    OnLoaded->Raise();
    onLoadCompleted.Raise();
}

void DataManager::Save() {
    if (!instance)
        return Log::Error("DataManager NULL");
    // Before the first load there is no record to fill, and GameData() is null.
    if (!IsLoaded())
        return Log::Error("DataManager IsLoaded: False");

    ::GameData& data = *GameData();
    // The record gets a new list instead of an edit in place, since the old one may be shared with
    // gameData. A null catalogue leaves the stored list alone.
    if (StageDatas())
        data.stageDatas = Share(StageDatas()->saveDataList());
    if (VehicleDatas())
        data.vehicleDatas = Share(VehicleDatas()->saveDataList());
    if (WheelDatas())
        data.wheelDatas = Share(WheelDatas()->saveList());
    if (PaintDatas())
        data.paintDatas = Share(PaintDatas()->saveList());
    // The file is written only now and then, so after a failure it goes with the next save that
    // works, rather than at the next pause.
    DataManagerBase::Save(
        data, [](const std::exception&) { SaveHealth::RetryLater(*SAVEFILE, &DataManager::Save); });
}

bool DataManager::InReview() {
    if (!GameConfig())
        return true;
    const int released = GameConfig()->bundleVersion;
    Log::Warning("!!! -------- GameConfig.bundleVersion: {} - {} !!!", released, BundleVersion());
    // With 4 in the settings, build 5 gives true and build 4 gives false.
    return released < BundleVersion();
}

bool DataManager::IsForceUpdate() {
    const ::GameConfig* config = GameConfig();
    if (!config) {
        Log::Error("IsForceUpdate: the settings are not loaded");
        return false;
    }
    constexpr size_t kShortestVersion = 3;
    // A text under three characters, such as "1", counts as no demand unless inAppUpdate is set.
    if (!config->inAppUpdate && config->forceVersion.size() < kShortestVersion)
        return false;
    try {
        const Version required = Version::Parse(Strings::Trim(config->forceVersion));
        const Version installed = Version::Parse(Engine::Current().Config().version);
        Log::Info("IsForceUpdate: {} --> {}", installed.ToText(), required.ToText());
        // Equal versions do not force an update, and a version that cannot be parsed is logged and
        // forces none.
        return required > installed;
    } catch (const std::invalid_argument& failure) {
        Log::Error("IsForceUpdate: {}", failure.what());
        return false;
    }
}

int DataManager::SoftCurrencyByReward() {
    if (!UserData())
        return ::GameConfig().rewardByAd();
    const int base = GameConfig()->rewardByAd();
    const float growth =
        static_cast<float>(UserData()->adTotal()) * GameConfig()->rewardLevelScale();
    // With a base of 100, a scale of 0.5 and 3 ads, growth is 1.5 and the reward 250. With 20 ads
    // it would be 1100, which the clamp cuts to 500. The clamp needs a base that is not negative.
    const int reward = Saturate(std::floor((growth + 1) * static_cast<float>(base)));
    return std::clamp(reward, base, Saturate(5.0 * base));
}

void DataManager::ForceLevelVarial(const std::string& varial) {
    if (!instance)
        return;
    const auto variant = varial == "A"   ? instance->stageDatas_A
                         : varial == "B" ? instance->stageDatas_B
                                         : nullptr;
    // A variant that is null falls back to the default catalogue. Pointers taken from StageDatas()
    // earlier are no longer valid after this, and the next Load brings the default back.
    live->stages = CopyOf(variant ? variant : instance->stageDatas);
    // The new copy has authored flags, so the saved ones are applied again, as they stood at the
    // last load or Save.
    if (StageDatas() && GameData())
        StageDatas()->UpdateFromSaveData(*GameData()->stageDatas);
}

void DataManager::UnlockAll() {
    ForEach([](auto& catalogue) { catalogue.UnlockAll(); }, live->stages, live->vehicles,
            live->wheels, live->paints);
    if (::UserData* profile = UserData()) {
        // Goes through the setter, so the gift counts as earned and raises the currency event.
        profile->SetTotalSoftCurrency(SaturatingAdd(profile->totalSoftCurrency(), 100000));
        profile->SetTotalHardCurrency(SaturatingAdd(profile->totalHardCurrency(), 1000));
    }
    Save();
}

void DataManager::ResetData() {
    Reset();
    // Changes the authored catalogues, not the live copies, which show it only once they are
    // copied again.
    ForEach([](auto& asset) { asset.ResetData(); }, stageDatas, vehicleDatas, wheelDatas,
            painDatas);
    ForEach([](auto& asset) { asset.ForceData(); }, vehicleDatas, wheelDatas, painDatas);
    Log::Info("ResetData DONE!");
}
