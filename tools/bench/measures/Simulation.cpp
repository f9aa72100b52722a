/*
 * Measures what a frame of simulation costs as the city fills up. For each factor a fresh game
 * gets a city builder that multiplies the traffic and copies the props, and then drives the same
 * downtown route. A hook around each simulated frame takes its time and the number of vehicles.
 * Nothing is drawn within the timed span.
 */
#include "bench/measures/Drives.h"
#include "bench/measures/Gauges.h"
#include "bench/measures/Measures.h"
#include "city/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/traffic/TrafficTuning.h"
#include "playtest/runner/Objects.h"
#include "scenes/city/CityScene.h"
#include "scenes/city/World.h"
#include "screens/root/UILoading.h"

#include <fmt/format.h>

namespace bench {
namespace {

constexpr double kSecondsDriven = 15;

/// Stands a copy of every prop beside each of the city's own.
void AddPropCopies(GameObject& props, float offset) {
    // A whole second island is built just for its props. Props and PropDebris are hung beside the
    // city's own before the rest is destroyed, so that they outlive it.
    GameObject& island = *scenes::CreateIsland().root;
    GameObject& copies = island.Require("Props");
    for (const auto& prop : copies.Children())
        prop->transform().SetPosition(prop->transform().Position() + Vec3(offset, 0, offset));
    copies.SetParent(props.Parent());
    island.Require("PropDebris").SetParent(props.Parent());
    Destroy(island);
}

void BuildCrowdedCity(int factor) {
    scenes::BuildCityScene();
    auto& city = playtest::ObjectNamed("GameManager").Get<GameManager>();
    // Multiplies the count of every kind alike, which keeps the mix of vehicles the same.
    for (TrafficSystem::Kind& kind : city.trafficComponent->kinds)
        kind.count *= factor;
    // Looked up before the loop, since each copy brings another object named Props under the same
    // parent.
    GameObject& props = playtest::ObjectNamed("Props");
    // Factor 4 adds three copies, shifted by 0.4, 0.8 and 1.2 along both x and z; factor 1 adds
    // none.
    for (int copy = 1; copy < factor; ++copy)
        AddPropCopies(props, 0.4f * copy);
}

void MeasureWith(const Options& options, int factor) {
    playtest::Game game(options.game);
    // Registered under the city's own scene name, and before the city is entered, so that the
    // drive takes place in the crowded one.
    Service<SceneManager>().Register(UILoading::kCity, [factor] { BuildCrowdedCity(factor); });
    // Or the streets in reach would have no room for the extra vehicles.
    const auto traffic = Resources::Load<TrafficTuning>("tuning/traffic");
    // Area grows with the square of the radius, hence the root: factor 4 doubles the radius and
    // halves the spacing.
    traffic->presence.radius *= std::sqrt(static_cast<float>(factor));
    traffic->presence.spacing /= std::sqrt(static_cast<float>(factor));
    EnterCity(game);
    Play(game, DowntownDrive().start);

    Samples frames, vehicles;
    // Set only after the city is entered and the start of the drive has been played, so neither
    // counts as a frame.
    game.aroundFrame = [&](const auto& simulate) {
        const Stopwatch watch;
        simulate();
        frames.Add(watch.Wall());
        vehicles.Add(TrafficSystem::Instance->Vehicles().size());
    };
    DowntownDrive().run(game, kSecondsDriven);

    // This counts the children of a single Props object; the copies are accounted for by the
    // factor.
    const size_t props = playtest::ObjectNamed("Props").Children().size() * factor;
    PrintRow(fmt::format("  {}x traffic and props", factor),
             fmt::format("{:6.2f}{:7.2f}{:7.2f}{:10}{:7}", frames.Median(), frames.Percentile(99),
                         frames.Mean(), vehicles.Median(), props));
}

} // namespace

void MeasureSimulation(const Options& options) {
    PrintRow("Simulation alone, downtown, ms", "median   99th   mean  vehicles  props");
    for (const int factor : {1, 2, 4})
        MeasureWith(options, factor);
}

} // namespace bench
