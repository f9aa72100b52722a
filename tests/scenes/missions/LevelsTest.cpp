#include "city/Player.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionTriggers.h"
#include "platform/core/Content.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/results/UILose.h"
#include "screens/root/UIInstance.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

constexpr int kSlowestCar = 0;
constexpr int kTrialCar = 10;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kEveryLevel = false;
#else
constexpr bool kEveryLevel = true;
#endif

class LevelTest : public GameTest {
protected:
    void Begin(const std::string& kind, int level, int car = kSlowestCar) {
        Play(fmt::format("pref FirstTimeOpen 1\npref first_time_wanted 1\ngive car {}\n"
                         "enter-city\nmission {} {}",
                         car, kind, level));
    }
};

struct Attempt {
    std::string kind;
    int level;
    int car;
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << attempt.kind << '_' << attempt.level << "_car_" << attempt.car;
}

/// Every level in the slowest car, and the hardest of each kind in the car of a new player.
std::vector<Attempt> Attempts() {
    const std::pair<std::string, int> kinds[] = {
        {"RopeBank", 10}, {"Shipper", 10}, {"Rada", 10}, {"ZigZag", 10}, {"MegaRamp", 30}};
    std::vector<Attempt> attempts;
    for (const auto& [kind, count] : kinds) {
        for (int level = 0; level < (kEveryLevel ? count : 1); ++level)
            attempts.push_back({kind, level, kSlowestCar});
        attempts.push_back({kind, count - 1, kTrialCar});
    }
    return attempts;
}

class WinningTest : public LevelTest, public testing::WithParamInterface<Attempt> {};

TEST_P(WinningTest, TheAutopilotWinsAndComesToRest) {
    Begin(GetParam().kind, GetParam().level, GetParam().car);
    const float startHeight = Player::Vehicle()->transform().Position().y;

    Play("drive finish 115");

    const LevelManager& level = The<LevelManager>();
    EXPECT_TRUE(level.shipPos.empty());
    for (const ZigZagPoint* gate : All<ZigZagPoint>())
        EXPECT_FALSE(gate->gameObject().IsActiveSelf());
    if (startHeight > 15) {
        Play("expect speed < 2 4");
        EXPECT_NEAR(Player::Vehicle()->transform().Position().y, level.endPos->Position().y, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WinningTest, testing::ValuesIn(Attempts()));

struct Defeat {
    std::string kind;
    std::string reason;
    std::string script; ///< What the player does first, before waiting.
    double within;      ///< Seconds of waiting.
};

void PrintTo(const Defeat& defeat, std::ostream* out) {
    *out << defeat.kind << '_' << defeat.reason;
}

const std::string kOffTheQuay = "teleport 60 0.5 290 0\nhold throttle 4";

const Defeat kDefeats[] = {
    {"RopeBank", "car_broke_misson", "", 40},
    {"RopeBank", "dead_zone", kOffTheQuay, 3},
    {"Shipper", "time_out", "", 115},
    {"Shipper", "dead_zone", kOffTheQuay, 3},
    {"Rada", "time_out", "", 115},
    {"Rada", "dead_zone", kOffTheQuay, 3},
    {"ZigZag", "time_out", "", 115},
    {"ZigZag", "dead_zone", "hold throttle 7", 2},
    {"MegaRamp", "dead_zone", "", 2.5},
};

class LosingTest : public LevelTest, public testing::WithParamInterface<Defeat> {};

TEST_P(LosingTest, EndsOnTheLoseScreenForThatReason) {
    const Defeat& defeat = GetParam();
    Begin(defeat.kind, 0);
    if (defeat.kind == "MegaRamp") {
        // Over the rail: the sea is too far below to end it in time.
        Transform& car = Player::Vehicle()->transform();
        car.SetPosition(car.Position() + car.Rotation() * kRight * 25.0f);
    }

    Play(defeat.script);

    const auto isLost = [] { return UIInstance::Instance->uiLose->gameObject().IsActiveSelf(); };
    ASSERT_TRUE(game.WaitUntil(defeat.within, isLost));
    game.Wait(1);
    EXPECT_NE(ReadFile(game.options().dataDir / "events.jsonl").find(defeat.reason),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Levels, LosingTest, testing::ValuesIn(kDefeats));

} // namespace
