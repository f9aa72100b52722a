/*
 * Drives or parks a car at the island's doors, garages, beach and docks, and checks what each zone
 * sets off. Scene changes are only recorded by name in `loaded`, so a test can see which scene was
 * asked for without leaving the island. The sea is also tried in the full game, where it ends a
 * mission.
 */
#include "Base/state/GameStateManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/SceneManager.h"
#include "scenes/city/IslandTest.h"
#include "screens/results/UILose.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"
#include "support/GameTest.h"

namespace {

class ZonesTest : public IslandTest {
protected:
    ZonesTest() {
        for (const char* scene : {UILoading::kCity, UILoading::kGarage})
            Service<SceneManager>().Register(scene, [this, scene] { loaded.push_back(scene); });
        Spawn<GameStateManager>();
        // `screens` is already built here, because member initialisers run before the
        // constructor's body.
        screens.uiLoading = screens.gameObject().CreateChild("Loading").AddComponent<UILoading>();
    }

    UIInstance& screens = Spawn<UIInstance>();
    std::vector<std::string> loaded;
};

TEST_F(ZonesTest, TheDoorLiftsAndTheSignHidesOnlyWhileThePlayerIsNear) {
    const Transform& door = Named("Door_00").transform();
    const float closed = door.Position().y;
    const Vec3 doorstep = Named("CheckPoint_00").transform().Position();

    Park(doorstep);
    // Any tag but the player's must leave the door shut, even right on the doorstep.
    car->gameObject().tag = "Traffic";
    RunSeconds(0.5);
    EXPECT_EQ(door.Position().y, closed);

    Park(doorstep);
    RunSeconds(2.2);
    EXPECT_FLOAT_EQ(door.Position().y, 10);
    EXPECT_FALSE(Named("CheckPointSign_00").IsActiveSelf());

    Park(island.garageExits[0]->Position());
    RunSeconds(2.2);
    EXPECT_FLOAT_EQ(door.Position().y, closed);
    EXPECT_TRUE(Named("CheckPointSign_00").IsActiveSelf());
    // Neither the doorstep nor standing at the garage exit may load a scene.
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ZonesTest, DrivingIntoAGarageRemembersItAndOpensTheGarage) {
    const Transform& exit = *island.garageExits[2];
    // Enters against the exit's forward direction. The garage's index, 2, is what gets stored.
    Drive(exit.Position(), -exit.Forward(), 50);
    RunSeconds(2.5);
    EXPECT_EQ(PlayerPreb::GaraChoose(), 2);
    EXPECT_EQ(loaded, std::vector<std::string>{UILoading::kGarage});
}

TEST_F(ZonesTest, DrivingOffTheBeachReloadsTheFreeCity) {
    Drive({-575, -1, -88}, {-1, 0, 0}, 50);
    RunSeconds(3);
    EXPECT_EQ(loaded, std::vector<std::string>{UILoading::kCity});
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::ReviceCheckPoint);
}

TEST_F(ZonesTest, ASeenDockZoneIsSwitchedOffInMissions) {
    // Both conditions are set: the zone has been seen and a mission is running.
    PlayerPreb::SetFirstTimeDock(1);
    screens.currentMission = MissionType::Rada;
    RunFrames();
    EXPECT_FALSE(Named("DockZone_00").IsActiveSelf());
}

using DeathZoneTest = GameTest;

TEST_F(DeathZoneTest, TheSeaLosesAMissionInsteadOfReloading) {
    Play("enter-city");
    UIInstance::Instance->currentMission = MissionType::Shipper;
    // Well below the surface, the car has gone on sinking and was not put back by a reload.
    Play("teleport 0 1 600\nwait 3\nexpect position.y < -3");
    EXPECT_TRUE(UIInstance::Instance->uiLose->gameObject().IsActiveInHierarchy());
}

} // namespace
