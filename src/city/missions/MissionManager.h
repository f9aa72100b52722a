#pragma once

#include "data/Enums.h"
#include "data/design/GameLevelData.h"

#include <vector>

class LevelManager;

/// Sets up a level of one kind of mission and runs its clock. Its object starts inactive, and the
/// city switches on the one that is being played.
class MissionManager : public Component {
public:
    Ref<LevelManager> levelManager;
    WaitSeconds oneSecondtime{1};
    int time = 0; ///< Seconds on the clock.
    RoutineHandle countDown;

    void StartCountTime();
    void EndCountTime() { countDown.Stop(); }

    /// Reports the player's first ten mission starts.
    void Start() override;
    virtual void EndTime();
    void OnDisable() override { EndCountTime(); }

protected:
    /// Creates the saved level of `kind`, starting over after the last of `levels`, and puts the
    /// car on it.
    void StartLevel(MissionType kind, const std::vector<Level>& levels);

private:
    Routine CountTime();
};

class MissionShipperManager : public MissionManager {
public:
    void Start() override;
};

class MissionCheckPointManager : public MissionManager {
public:
    void Start() override;
};

class MissionMegaRampManager : public MissionManager {
public:
    void Start() override;
    void OnDisable() override {} // It has no clock.
};

class MissionZigZagManager : public MissionManager {
public:
    void Start() override;
};
