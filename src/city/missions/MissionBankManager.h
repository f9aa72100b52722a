#pragma once

#include "city/missions/MissionManager.h"
#include "platform/scene/Template.h"

#include <vector>

class VehicleController;

/// The robber chase: the police ram the player, and outlasting the clock wins.
class MissionBankManager : public MissionManager {
public:
    Template policeAICar; ///< Its engine is off.
    std::vector<Ref<VehicleController>> carAiList;
    bool isEnd = false;

    void StartAiCar() { SetEngines(true); }
    void StopAICar() { SetEngines(false); }
    /// They make way for the squad of the cut scene.
    void ShowAiCars(bool shown);
    void PlayCutSceneWanted();

    void Start() override;
    void EndTime() override;

private:
    void SetEngines(bool running);
};
