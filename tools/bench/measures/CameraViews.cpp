#include "bench/measures/CanopyRows.h"
#include "bench/measures/CarView.h"
#include "bench/measures/Drives.h"
#include "bench/measures/Framing.h"
#include "bench/measures/Gauges.h"
#include "bench/measures/Measures.h"
#include "host/Display.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Quality.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "playtest/runner/Objects.h"
#include "playtest/runner/Prompts.h"

#include <fmt/format.h>

#include <sched.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

namespace bench {
namespace {

using playtest::Game;

/// A tenth of a second between looks, which keeps the whole run to a few minutes on 8 cores.
constexpr int kFramesPerLook = 6;
constexpr double kLongestLevel = 115; ///< Seconds, as the tests allow the autopilot.
constexpr float kAlongSpeed = 35;     ///< km/h, under the awnings.
constexpr float kUnderCanopy = 0.6f;  ///< Metres in from a row's outer edge, where there is room.
constexpr float kBeside = 1.3f;       ///< Metres from a wall to the middle of a car driving past.
constexpr float kRunUp = 7;           ///< Metres out from the wall, where a car turns to it.
constexpr float kAway = 25;           ///< Metres along the street, once it has backed in.

/// The kinds of mission as the `mission` command names them, with their lists in data/levels.
constexpr std::pair<const char*, const char*> kLevels[] = {{"RopeBank", "ropeBankLevel"},
                                                           {"Shipper", "shipperLevel"},
                                                           {"Rada", "radaLevel"},
                                                           {"ZigZag", "zigzagLevel"},
                                                           {"MegaRamp", "megaRampLevel"}};

struct RowLog {
    ViewTally view;
    int cut = 0;
    WorstLook worst;
    std::string note;
};

/// From beneath the canopies, whose lowest corner `place` is as high as: from above, a row
/// under balconies would put the car on the roof.
Vec3 OnGround(Vec3 place) {
    constexpr float kBelow = 0.2f;
    constexpr float kReach = 12;
    const Vec3 from = place - kUp * kBelow;
    const auto hit = Physics::RaycastScenery(from, -kUp, kReach);
    return (hit ? hit->point : from) + kUp * 0.3f;
}

/// How far in from a row's outer edge a car drives past it: under a shop's awning, but beside the
/// wall that stands under the eaves of a house. The wall is looked for from the street, at the
/// row's two ends and its middle, since a ray from inside a house finds no wall.
float InFromEdge(const CanopyRow& row) {
    constexpr float kLook = 4; ///< Metres out from the edge, and in.
    float wallIn = kLook;      ///< Metres in from the edge to the nearest wall.
    for (const float along : {0.0f, 0.5f, 1.0f}) {
        const Vec3 edge = OnGround(glm::mix(row.start, row.end, along)) + kUp * 0.5f;
        const auto wall =
            Physics::RaycastScenery(edge + row.outwards * kLook, -row.outwards, 2 * kLook);
        wallIn = std::min(wallIn, (wall ? wall->distance : 2 * kLook) - kLook);
    }
    return std::min(kUnderCanopy, wallIn - kBeside);
}

/// Looks at the car every so often, while it can be driven, for as long as it lives.
class Onlooker {
public:
    Onlooker(Game& game, RowLog& log) : m_game(game) {
        game.aroundFrame = [this, &log](const std::function<void()>& simulate) {
            simulate();
            if (++m_frames % kFramesPerLook == 0 && !m_resting)
                Look(log);
        };
    }
    ~Onlooker() { m_game.aroundFrame = nullptr; }
    Onlooker(const Onlooker&) = delete;

    /// Puts the car down elsewhere, and looks away until the camera has caught up with it: the
    /// game never moves a car so far at once.
    void Teleport(Vec3 place, Vec3 facing) {
        constexpr double kCatchUp = 1.5; ///< Seconds.
        const Vec3 at = OnGround(place);
        const float yaw = glm::degrees(std::atan2(facing.x, facing.z));
        m_resting = true;
        Play(m_game, fmt::format("teleport {} {} {} {}\nwait {}", at.x, at.y, at.z, yaw, kCatchUp));
        m_resting = false;
    }

private:
    void Look(RowLog& log) {
        const Camera* camera = Camera::Main();
        const auto& car = Service<VehicleRegistry>().activePlayerVehicle;
        if (!camera || !car || !playtest::CanDrive())
            return;
        host::Display& display = m_game.display();
        const CarView view = LookAtCar(display.renderer, *camera, *car);
        log.view.Add(view);
        log.cut += IsCarCut(*camera, *car);
        log.worst.Offer(view, [&] {
            display.Draw();
            return display.renderer.ReadPixels();
        });
    }

    Game& m_game;
    int m_frames = 0;
    bool m_resting = false;
};

struct Row {
    int number = 0; ///< In the whole table, whatever is left out.
    std::string name;
    std::function<void(Game&, RowLog&)> play;
};

/// As the tests that win every level play them: each in the slowest car, the hardest of each kind
/// in a fast one too, and the police explained.
constexpr int kSlowestCar = 0;
constexpr int kTrialCar = 10;

void PlayLevel(Game& game, RowLog& log, const std::string& kind, int level, int car) {
    Play(game, "pref FirstTimeOpen 1\npref first_time_wanted 1");
    EnterCity(game, car);
    Play(game, fmt::format("mission {} {}", kind, level));
    const Onlooker onlooker(game, log);
    try {
        Play(game, fmt::format("drive finish {}", kLongestLevel));
    } catch (const playtest::Failure&) {
        log.note = "not won";
    }
}

/// Along the row under its canopies and back, then into its wall nose first and back out, then
/// backing into it and driving off along the street.
void PlayRow(Game& game, RowLog& log, const CanopyRow& row) {
    EnterCity(game);
    Onlooker onlooker(game, log);
    const Vec3 along = glm::normalize(row.end - row.start);
    const Vec3 in = -row.outwards * InFromEdge(row);
    const double seconds = glm::distance(row.start, row.end) / (kAlongSpeed / 3.6f) + 2;
    for (const float way : {1.0f, -1.0f}) {
        onlooker.Teleport((way > 0 ? row.start : row.end) + in, along * way);
        FollowLine(game, seconds, kAlongSpeed,
                   OnGround((way > 0 ? row.end : row.start) + in + along * way * 5.0f));
    }

    const Vec3 middle = (row.start + row.end) / 2.0f;
    const Vec3 runUp = middle + row.outwards * kRunUp;
    onlooker.Teleport(runUp, -row.outwards);
    Play(game, "hold throttle 1.5\nhold brake 2");
    onlooker.Teleport(runUp, row.outwards);
    Play(game, "hold brake 2");
    FollowLine(game, 3, 40, OnGround(runUp + along * kAway));
}

std::string Compass(Vec3 outwards) {
    if (std::abs(outwards.x) > std::abs(outwards.z))
        return outwards.x > 0 ? "east" : "west";
    return outwards.z > 0 ? "south" : "north";
}

std::string NameOf(const CanopyRow& row) {
    const bool northSouth = std::abs(row.end.z - row.start.z) > std::abs(row.end.x - row.start.x);
    if (northSouth)
        return fmt::format("x {:.0f}, z {:.0f} to {:.0f}, {}", row.start.x, row.start.z, row.end.z,
                           Compass(row.outwards));
    return fmt::format("z {:.0f}, x {:.0f} to {:.0f}, {}", row.start.z, row.start.x, row.end.x,
                       Compass(row.outwards));
}

std::vector<Row> AllRows(const Options& options) {
    std::vector<Row> rows;
    Game city(options.game);
    EnterCity(city);
    const Content levels = Resources::Table("data/levels");
    const auto add = [&](std::string name, std::function<void(Game&, RowLog&)> play) {
        rows.push_back({static_cast<int>(rows.size()), std::move(name), std::move(play)});
    };
    const auto addLevel = [&](const std::string& kind, int level, int car) {
        add(fmt::format("{} {}{}", kind, level, car == kSlowestCar ? "" : ", fast car"),
            [=](Game& game, RowLog& log) { PlayLevel(game, log, kind, level, car); });
    };
    for (const auto& [kind, list] : kLevels) {
        const auto count = static_cast<int>(levels[list].Items().size());
        for (int level = 0; level < count; ++level)
            addLevel(kind, level, kSlowestCar);
        addLevel(kind, count - 1, kTrialCar);
    }
    for (const CanopyRow& row : FindCanopyRows())
        add(NameOf(row), [row](Game& game, RowLog& log) { PlayRow(game, log, row); });
    return rows;
}

std::string Figures(const RowLog& log) {
    const ViewTally& view = log.view;
    return fmt::format("{:6}{:10.1f}{:11.1f}{:7.1f}{:11.1f}  {}", view.looks,
                       view.Percent(view.hidden), view.Percent(view.traffic), view.Percent(log.cut),
                       view.Percent(view.covered), log.note);
}

/// Plays its share of the rows, and prints a line for each: its number and its figures.
void PlayShare(const Options& options, int part, int parts) {
    std::vector<Row> rows = AllRows(options);
    std::erase_if(rows,
                  [&](const Row& row) { return row.name.find(options.only) == std::string::npos; });
    for (int index = part; index < std::ssize(rows); index += parts) {
        const Row& row = rows[index];
        RowLog log;
        try {
            Game game(options.game);
            Play(game, fmt::format("pref Quality {}", Quality::kDefault));
            row.play(game, log);
        } catch (const std::exception& failure) {
            log.note = failure.what();
        }
        std::cout << row.number << '\t' << fmt::format("{:<34}{}", row.name, Figures(log))
                  << std::endl;
        if (!options.pictures.empty())
            log.worst.Save(options.pictures / fmt::format("{:03} {}.png", row.number, row.name));
    }
}

std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs `jobs` copies of this program, each with its share of the rows, and prints their lines in
/// order.
void PlayAll(const Options& options) {
    std::vector<FILE*> jobs;
    for (int part = 0; part < options.jobs; ++part) {
        std::string command;
        for (const std::string& argument : options.command)
            command += Quoted(argument) + ' ';
        command += fmt::format("--part {}/{}", part, options.jobs);
        FILE* job = popen(command.c_str(), "r");
        if (!job)
            throw std::runtime_error("cannot start " + command);
        jobs.push_back(job);
    }
    std::map<int, std::string> lines;
    bool failed = false;
    for (FILE* job : jobs) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, job)) {
            std::istringstream line(buffer);
            int index = 0;
            std::string text;
            if (line >> index && std::getline(line >> std::ws, text))
                lines[index] = text;
        }
        failed |= pclose(job) != 0;
    }
    for (const auto& [index, text] : lines)
        std::cout << text << '\n';
    if (failed)
        throw playtest::Failure("a share of the rows stopped early; see its log");
}

} // namespace

std::optional<std::pair<int, int>> ParsePart(const std::string& text) {
    int part = 0;
    int parts = 0;
    char slash = 0;
    std::istringstream in(text);
    if (in >> part >> slash >> parts && in.peek() == EOF && slash == '/' && part >= 0 &&
        part < parts)
        return std::pair(part, parts);
    return std::nullopt;
}

int CoresAvailable() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

void MeasureCamera(const Options& options) {
    if (options.part) {
        PlayShare(options, options.part->first, options.part->second);
        return;
    }
    const Stopwatch watch;
    PrintRow("The car in view at Default quality", " looks  hidden %  traffic %  cut %  covered %");
    PlayAll(options);
    PrintRow("  Minutes taken", fmt::format("{:6.1f}", watch.Wall() / 60000));
}

} // namespace bench
