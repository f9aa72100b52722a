#include "bench/measures/Drives.h"
#include "bench/measures/FrameLines.h"
#include "bench/measures/Framing.h"
#include "bench/measures/Gauges.h"
#include "bench/measures/Measures.h"
#include "bench/measures/Sightline.h"
#include "host/Display.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Objects.h"
#include "playtest/runner/Prompts.h"

#include <fmt/format.h>

namespace bench {
namespace {

/// These put the scene's meshes, pictures and shadows in place, which the load times pay for.
constexpr int kFramesToSettle = 10;
constexpr const char* kQualityNames[] = {"Low", "Default", "High", "Very high"};

struct FrameLog {
    Samples wall, mainCpu, allCpu, simulation, triangles, drawCalls, speed;
    int hidden = 0; ///< Frames in which scenery stood between the camera and the car's roof.
    int cut = 0;    ///< Frames in which some of the car lay outside the picture.

    double Percent(int frames) const { return wall.Count() ? 100.0 * frames / wall.Count() : 0; }
};

FrameCost Measure(playtest::Game& game, const std::function<void()>& simulate) {
    FrameCost cost;
    const Stopwatch watch;
    simulate();
    cost.simulation = watch.Wall();
    game.display().Draw();
    cost.issue = watch.Wall() - cost.simulation;
    game.display().renderer.Finish();
    cost.wall = watch.Wall();
    cost.finish = cost.wall - cost.simulation - cost.issue;
    cost.mainCpu = watch.ThreadCpu();
    cost.allCpu = watch.ProcessCpu();
    cost.render = game.display().renderer.Stats();
    return cost;
}

/// Whether the picture just drawn lost sight of the car.
bool IsCarHidden(const Camera& camera, const VehicleController& car, const Sightline& scenery) {
    const Vec3 roof = car.transform().Position() + car.transform().Up() * car.size.y;
    return scenery.IsBlocked(camera.transform().Position(), roof);
}

void CheckView(const Sightline& scenery, FrameLog& log) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const VehicleController& car = playtest::PlayerCar();
    log.hidden += IsCarHidden(*camera, car, scenery);
    log.cut += IsCarCut(*camera, car);
}

FrameLog Record(playtest::Game& game, const Drive& drive, double seconds, int quality,
                FrameLines& lines) {
    FrameLog log;
    const Sightline scenery(playtest::ObjectNamed("Scenery"));
    int frames = 0;
    game.aroundFrame = [&](const auto& simulate) {
        const FrameCost cost = Measure(game, simulate);
        if (++frames <= kFramesToSettle)
            return;
        lines.Add(drive.name, quality, frames - kFramesToSettle, cost);
        log.wall.Add(cost.wall);
        log.mainCpu.Add(cost.mainCpu);
        log.allCpu.Add(cost.allCpu);
        log.simulation.Add(cost.simulation);
        log.triangles.Add(cost.render.triangles);
        log.drawCalls.Add(cost.render.drawCalls);
        log.speed.Add(playtest::PlayerCar().Speed());
        CheckView(scenery, log);
    };
    game.RunFrames(kFramesToSettle);
    drive.run(game, seconds);
    game.aroundFrame = nullptr;
    if (!playtest::CanDrive())
        throw playtest::Failure(
            fmt::format("{} was cut short; {}", drive.name, playtest::DescribeScreen()));
    return log;
}

void Print(const char* name, const FrameLog& log) {
    const double median = log.wall.Median();
    const double slow = log.wall.Percentile(99);
    PrintRow(fmt::format("  {}", name),
             fmt::format(
                 "{:6.1f}{:7.1f}{:7.2f}{:7.1f}{:7.2f}{:9.1f}{:9.1f}{:11}{:7}{:6.0f}{:10.1f}{:7.1f}",
                 median, slow, slow / median, log.wall.Percentile(100), log.simulation.Median(),
                 log.mainCpu.Median(), log.allCpu.Median(), log.triangles.Median(),
                 log.drawCalls.Median(), log.speed.Mean(), log.Percent(log.hidden),
                 log.Percent(log.cut)));
}

void MeasureDrive(const Options& options, const Drive& drive, int quality, FrameLines& lines) {
    playtest::Game game(options.game);
    Play(game, fmt::format("pref Quality {}", quality));
    EnterCity(game);
    Play(game, drive.start);
    Print(drive.name, Record(game, drive, options.seconds, quality, lines));
    if (options.pictures.empty())
        return;
    const auto file = options.pictures / fmt::format("{} {}.png", drive.name, quality);
    Play(game, fmt::format("shot \"{}\"", file.string()));
}

} // namespace

void MeasureFrames(const Options& options) {
    FrameLines lines(options.frameLines);
    for (const int quality : options.qualities) {
        PrintRow(fmt::format("Frames at {} quality, ms", kQualityNames[quality - Quality::kLow]),
                 "median   99th  ratio  worst   sim. main CPU  all CPU  triangles  draws  km/h  "
                 "hidden %  cut %");
        for (const Drive& drive : AllDrives())
            if (std::string_view(drive.name).find(options.only) != std::string_view::npos)
                MeasureDrive(options, drive, quality, lines);
    }
}

} // namespace bench
