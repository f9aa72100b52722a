#pragma once

#include "Base/save/DataManagerBase.h"
#include "data/profile/GameData.h"

class PaintDatas;
class StageDatas;
class VehicleDatas;
class WheelDatas;

/// Loads and saves the framework save file: the settings, the player profile and the flags of the
/// four catalogues. The player's progress in the game belongs to UserDataManager.
class DataManager : public DataManagerBase {
public:
    using LoadedDelegate = Event<>::Handler;

    static inline Ref<DataManager> instance;
    static inline PerRun<Event<>> OnLoaded;

    int bundleVersion = 1; ///< This build's number.
    ::GameData gameData;   ///< Used when there is no save file.
    /// As authored; each load works on fresh copies. Any may be null.
    std::shared_ptr<::StageDatas> stageDatas;
    std::shared_ptr<::StageDatas> stageDatas_A;
    std::shared_ptr<::StageDatas> stageDatas_B;
    std::shared_ptr<::VehicleDatas> vehicleDatas;
    std::shared_ptr<::WheelDatas> wheelDatas;
    std::shared_ptr<::PaintDatas> painDatas;
    Event<> onLoadCompleted;

    /// The live data. Null until the first load and replaced by each, so do not keep the pointers.
    static ::GameData* GameData() { return live->data.get(); }
    static ::GameConfig* GameConfig() {
        return GameData() ? GameData()->gameConfig.get() : nullptr;
    }
    static ::UserData* UserData() { return GameData() ? GameData()->userData.get() : nullptr; }
    static ::StageDatas* StageDatas() { return live->stages.get(); }
    static ::VehicleDatas* VehicleDatas() { return live->vehicles.get(); }
    static ::WheelDatas* WheelDatas() { return live->wheels.get(); }
    static ::PaintDatas* PaintDatas() { return live->paints.get(); }

    static bool IsLoaded() { return live->isLoaded; }
    static int BundleVersion() { return instance ? instance->bundleVersion : 0; }

    /// Runs `Load` on the instance, if there is one.
    static Routine DOLoad();
    /// When the data is loaded already, announces that and loads again a frame later.
    Routine Load();
    static Routine WaitDataLoaded();
    static void Save();

    /// This build is newer than the released one, or no settings are loaded.
    static bool InReview();
    /// The settings ask for a newer version of the app.
    static bool IsForceUpdate();
    /// What a watched ad pays: it grows with the ads watched, up to five times the base.
    static int SoftCurrencyByReward();

    /// Switches to the stage catalogue "A" or "B"; any other text gives the default one.
    static void ForceLevelVarial(const std::string& varial);
    void UnlockAll();
    void ResetData();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Live {
        std::shared_ptr<::GameData> data;
        std::shared_ptr<::StageDatas> stages;
        std::shared_ptr<::VehicleDatas> vehicles;
        std::shared_ptr<::WheelDatas> wheels;
        std::shared_ptr<::PaintDatas> paints;
        bool isLoaded;
    };

    void ReadData();
    void RecordLaunch();
    void AnnounceLoad();

    static inline PerRun<Live> live;
};
