#pragma once

#include "data/catalogues/StageData.h"
#include "data/catalogues/VehicleData.h"
#include "data/profile/GameConfig.h"
#include "data/profile/UserData.h"

/// The root of the framework save file. No member is ever null.
struct GameData {
    template <class T>
    using List = std::shared_ptr<std::vector<T>>;

    GameData();

    /// A shallow copy: it shares all six members with this one.
    std::shared_ptr<GameData> Clone() const { return std::make_shared<GameData>(*this); }

    static constexpr auto kTypeName = "GameData";
    void Fields(RecordView& fields);

    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<UserData> userData;
    List<StageData> stageDatas;
    List<VehicleData> vehicleDatas;
    List<ItemData> wheelDatas;
    List<ItemData> paintDatas;
};
