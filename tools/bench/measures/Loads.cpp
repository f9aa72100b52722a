/*
 * Times scene changes and car selection, and watches memory over a long run of scene changes. Both
 * measures go through Change, which asks for a scene by way of the game's loading screen and runs
 * the game until two pictures of it are finished. The load measure ends its rounds in the garage
 * because the car selection timed last looks for its cars on the screen it finds.
 */
#include "bench/measures/Drives.h"
#include "bench/measures/Gauges.h"
#include "bench/measures/Measures.h"
#include "data/progress/UserDataManager.h"
#include "host/AudioOutput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "playtest/runner/Finger.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

#include <fmt/format.h>

namespace bench {
namespace {

using playtest::Game;

constexpr int kSceneChanges = 200;
constexpr MissionType kMissions[] = {MissionType::RopeBank, MissionType::Shipper, MissionType::Rada,
                                     MissionType::MegaRamp, MissionType::ZigZag};

/// Milliseconds from asking for a scene, as the game does, to the end of its second picture: some
/// things only appear once the first frame has run.
double Change(Game& game, const char* scene, MissionType mission = MissionType::None) {
    const Stopwatch watch;
    // Set before the load on every change, so that the default of None also clears the mission
    // left by the change before.
    UIInstance::Instance->currentMission = mission;
    UIInstance::Instance->uiLoading->LoadScence(scene);
    game.WaitUntil(1, [] { return !Service<SceneManager>().IsLoading(); });
    DrawAndFinish(game);
    game.RunFrames();
    DrawAndFinish(game);
    return watch.Wall();
}

void PrintTimes(std::string_view label, const Samples& times) {
    PrintRow(fmt::format("  {}", label),
             fmt::format("{:6.0f}{:7.0f}", times.Median(), times.Percentile(100)));
}

/// The longest frame, drawn, that follows a tap on each car in view.
Samples TimeCarSelection(Game& game) {
    Samples times;
    for (int car = 0; car < std::ssize(UserDataManager::Instance->GetUserCarList()); ++car) {
        const auto place = playtest::FindTouchable(fmt::format("Car {}", car));
        // A car without a touchable place on the screen is passed over; only when that holds for
        // all of them does the measure fail.
        if (!place)
            continue;
        Samples frames;
        // The hook wraps each frame that Tap and the five frames after it run, so the cost is
        // caught whichever of them it falls in.
        game.aroundFrame = [&](const auto& simulate) {
            const Stopwatch watch;
            simulate();
            DrawAndFinish(game);
            frames.Add(watch.Wall());
        };
        playtest::Tap(game, *place);
        game.RunFrames(5);
        // Cleared before the pause, whose frames are not part of the answer, and before the local
        // samples that the hook refers to go away.
        game.aroundFrame = nullptr;
        times.Add(frames.Percentile(100));
        game.Wait(1);
    }
    if (times.Count() == 0)
        throw playtest::Failure("no car can be selected; " + playtest::DescribeScreen());
    return times;
}

/// Goes round the city, the garage and a mission, each time of another kind and level.
void ChangeScene(Game& game, int change) {
    // Four changes make a round: a mission, the city twice, then the garage. Change 48 is round
    // 12, which gives mission index 2 at level 2. The level moves on after five rounds, so 100
    // changes go through all 25 pairs of mission and level.
    const int round = change / 4;
    const MissionType mission = kMissions[round % std::size(kMissions)];
    UserDataManager::Instance->SetMissionLevel(mission, round / std::size(kMissions) % 5);
    if (change % 2 == 0)
        Change(game, UILoading::kCity, change % 4 == 0 ? mission : MissionType::None);
    else
        Change(game, change % 4 == 1 ? UILoading::kCity : UILoading::kGarage);
}

} // namespace

void MeasureLoads(const Options& options) {
    Game game(options.game);
    Play(game, "pref LastDailyClaim 2026-01-31T08:00");
    EnterCity(game);
    // The first picture of the city is finished here, outside the timed changes.
    DrawAndFinish(game);

    Samples city, missions, garage;
    for (const MissionType mission : kMissions) {
        // The order fixes where each change starts from: the city is reached from a mission, the
        // garage from the city, and every mission but the first from the garage. Five samples of
        // each make the median the third smallest.
        missions.Add(Change(game, UILoading::kCity, mission));
        city.Add(Change(game, UILoading::kCity));
        garage.Add(Change(game, UILoading::kGarage));
    }
    game.Wait(3);
    DrawAndFinish(game);

    PrintRow("Until it is on screen, ms", "median  worst");
    PrintTimes("Reloading the city", city);
    PrintTimes("Starting a mission", missions);
    PrintTimes("Loading the garage", garage);
    PrintTimes("Selecting a car", TimeCarSelection(game));
}

void MeasureMemory(const Options& options) {
    Game game(options.game);
    EnterCity(game);
    host::AudioOutput sound(host::AudioOutput::Target::Memory);
    PrintRow("Memory, MB", "resident  allocated");
    for (int change = 1; change <= kSceneChanges; ++change) {
        ChangeScene(game, change);
        // Sound is updated once for each scene change, not for each frame.
        sound.Update();
        if (change % 40 == 0)
            PrintRow(fmt::format("  After {} scene changes", change),
                     fmt::format("{:8.1f}{:11.1f}", ResidentMegabytes(), AllocatedMegabytes()));
    }
    // The kernel's high-water mark covers the whole life of the process, so it includes whatever
    // ran before this measure.
    PrintRow("  At most", fmt::format("{:8.1f}", PeakResidentMegabytes()));
}

} // namespace bench
