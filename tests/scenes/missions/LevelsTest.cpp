/*
 * Plays the missions in the running game, to win them with the autopilot and to lose them on
 * purpose. `Begin` sends the script lines that lead into a mission; then the winning test drives
 * to the finish, while the losing test plays the script of its entry. The entries come from
 * `Attempts`, which reads the level table, and from `kDefeats`, and each becomes a test case of
 * its own.
 */
#include "city/Player.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionTriggers.h"
#include "platform/core/Content.h"
#include "platform/vehicle/VehicleController.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

constexpr int kSlowestCar = 0;
constexpr int kTrialCar = 10;

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer slows the game down, so under it `Attempts` takes only the first level of
// each kind in the slowest car, besides the last one in the trial car.
constexpr bool kEveryLevel = false;
#else
constexpr bool kEveryLevel = true;
#endif

class LevelTest : public GameTest {
protected:
    // The order of the lines counts: preferences and car must be set before the city is entered,
    // and the mission starts from there.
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

// googletest finds this by the type of its argument, so it has to stay in the namespace of
// `Attempt`.
void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << attempt.kind << '_' << attempt.level << "_car_" << attempt.car;
}

/// Every level that levels.json lists in the slowest car, and the hardest of each kind in the car
/// of a new player.
std::vector<Attempt> Attempts() {
    // The cases are made before any engine exists, so the table is read where it is written.
    const Content levels = Content::Read("../content/data/levels.json");
    const std::pair<std::string, std::string> kinds[] = {{"RopeBank", "ropeBankLevel"},
                                                         {"Shipper", "shipperLevel"},
                                                         {"Rada", "radaLevel"},
                                                         {"ZigZag", "zigzagLevel"},
                                                         {"MegaRamp", "megaRampLevel"}};
    std::vector<Attempt> attempts;
    for (const auto& [kind, list] : kinds) {
        const auto count = static_cast<int>(levels[list].Items().size());
        // A list of 5 levels gives levels 0 to 4 in the slowest car and level 4 once more in the
        // trial car, six attempts in all.
        for (int level = 0; level < (kEveryLevel ? count : 1); ++level)
            attempts.push_back({kind, level, kSlowestCar});
        // The last level counts as the hardest, so the table must be in order of difficulty and no
        // list may be empty.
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
    // A level without gates has nothing to check here; in one that has them, a gate still active
    // would mean that the car missed it.
    for (const ZigZagPoint* gate : All<ZigZagPoint>())
        EXPECT_FALSE(gate->gameObject().IsActiveSelf());
    // Missions that start above a height of 15 must also end with the car at rest, within 1 of the
    // height of `endPos`, so it cannot have rolled off after the finish.
    if (startHeight > 15) {
        Play("expect speed < 2 4");
        EXPECT_NEAR(Player::Vehicle()->transform().Position().y, level.endPos->Position().y, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WinningTest, testing::ValuesIn(Attempts()));

struct Defeat {
    std::string kind;
    std::string name;
    std::string script; ///< What the player does, and what then shows why it was lost.
    int level = 0;
};

void PrintTo(const Defeat& defeat, std::ostream* out) {
    *out << defeat.kind << '_' << defeat.name;
}

// The lose text must not be showing yet as the clock reaches zero; the test's own last step then
// waits for it to appear.
const std::string kWaitOutTheClock = "see \"00:00:00\" 115\ngone \"MISSION FAILED\" 0.5";
const std::string kOffTheBeach =
    "teleport -583 0.5 -200 -90\nhold throttle 2.5\nexpect position.y < -3 2";

// An entry without a number plays level 0; only the missed bend names another, level 9.
const Defeat kDefeats[] = {
    {"RopeBank", "standing_still", "expect hp == 0 40"},
    {"RopeBank", "in_the_sea", kOffTheBeach},
    {"Shipper", "out_of_time", kWaitOutTheClock},
    {"Shipper", "in_the_sea", kOffTheBeach},
    {"Rada", "out_of_time", kWaitOutTheClock},
    {"Rada", "in_the_sea", kOffTheBeach},
    {"ZigZag", "out_of_time", kWaitOutTheClock},
    {"ZigZag", "missing_an_open_bend", "drive on 4\nhold throttle 3\nexpect position.y < 15 2", 9},
    {"MegaRamp", "short_of_a_jump", "teleport ring\nwait 1"},
};

class LosingTest : public LevelTest, public testing::WithParamInterface<Defeat> {};

TEST_P(LosingTest, EndsOnTheLoseScreen) {
    Begin(GetParam().kind, GetParam().level);

    // Comes before the look at the lose screen, so an entry that expects a cause, such as hp at 0,
    // fails if the mission was lost in another way.
    Play(GetParam().script);

    Play("see \"MISSION FAILED\" 2");
}

INSTANTIATE_TEST_SUITE_P(Levels, LosingTest, testing::ValuesIn(kDefeats));

} // namespace
