/*
 * Creates an object for each of the six members, so that callers can use them without a null
 * check, and names the same six for the record that is stored.
 */
#include "data/profile/GameData.h"

GameData::GameData()
    : gameConfig(std::make_shared<GameConfig>()), userData(std::make_shared<UserData>()),
      stageDatas(std::make_shared<std::vector<StageData>>()),
      vehicleDatas(std::make_shared<std::vector<VehicleData>>()),
      wheelDatas(std::make_shared<std::vector<ItemData>>()),
      paintDatas(std::make_shared<std::vector<ItemData>>()) {
    userData->name = "YOU";
}

void GameData::Fields(RecordView& fields) {
    fields("gameConfig", gameConfig);
    fields("userData", userData);
    fields("stageDatas", stageDatas);
    fields("vehicleDatas", vehicleDatas);
    fields("wheelDatas", wheelDatas);
    fields("paintDatas", paintDatas);
}
