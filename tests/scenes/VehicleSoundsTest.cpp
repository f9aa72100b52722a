/*
 * Drives a car with its sounds attached and checks the engine's pitch and volume and which other
 * clips can be heard. The fixture adds the sounds to the car it gets from `DrivingTest`.
 * `HeardDuring` then collects clip paths while an input is held, and the tests compare that set
 * with the one expected for the manoeuvre.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/vehicle/DrivingTest.h"
#include "platform/vehicle/VehicleAudio.h"
#include "scenes/Sounds.h"

#include <set>

namespace {

using Names = std::set<std::string>;

class VehicleSoundsTest : public DrivingTest {
protected:
    VehicleSoundsTest() {
        const BuildScope scope;
        scenes::AddVehicleSounds(*car);
    }

    /// All but the engine that is heard while `input` is held.
    Names HeardDuring(DrivingInput input, double seconds) {
        Names heard;
        HoldUntil(
            input,
            [&] {
                // The listener rides along, so distance does not push a voice below the gain that
                // counts as heard.
                Service<AudioListener>().position = Position();
                for (const Voice& voice : Service<AudioSystem>().Voices()) {
                    if (voice.Gain() > 0.05f &&
                        voice.clip->path.find("Engine") == std::string::npos)
                        heard.insert(voice.clip->path);
                }
                // Never true, so the hold lasts its full time and the condition serves to sample
                // the voices as it goes.
                return false;
            },
            seconds);
        return heard;
    }

    const AudioSource& EngineSound() {
        return *car->gameObject().Get<VehicleAudio>().engineCoasting;
    }
};

TEST_F(VehicleSoundsTest, EnginePitchFollowsTheRevsAndFallsSilentWithTheGame) {
    Hold({}, 1);
    const float idle = EngineSound().pitch;
    HoldUntil({.throttle = 1}, [&] { return car->Revs() > 0.85f; });
    EXPECT_GT(EngineSound().pitch, 2.5f * idle);
    EXPECT_GT(EngineSound().volume, 0.1f);

    Time::SetScale(0);
    // With game time stopped, the volume still has to fall from above 0.1 to under 0.01.
    RunSeconds(0.5);
    EXPECT_LT(EngineSound().volume, 0.01f);
}

TEST_F(VehicleSoundsTest, NitroSkidsAndCrashesAreEachHeardOnlyWhenTheyHappen) {
    Hold({.throttle = 1}, 3);
    EXPECT_EQ(HeardDuring({.throttle = 1}, 1), Names{});
    EXPECT_EQ(HeardDuring({.throttle = 1, .boost = 1}, 1),
              (Names{"Sounds/Nitro", "Sounds/NitroStart"}));
    // A second without boost, so that the nitro clips do not run on into the set gathered for the
    // skid.
    Hold({.throttle = 1}, 1);
    EXPECT_EQ(HeardDuring({.throttle = 1, .steer = 1, .handbrake = 1}, 1), Names{"Sounds/Skid"});

    Hold({.throttle = 1}, 3);
    GameObject& wall = AddBlock(Position() + car->transform().Forward() * 15.0f, {30, 10, 2});
    // The skid has turned the car, so the wall takes its rotation to stand square across its path.
    wall.transform().SetRotation(car->transform().Rotation());
    EXPECT_TRUE(HeardDuring({.throttle = 1}, 1).contains("Sounds/ImpactHeavy"));
}

} // namespace
