#include "platform/scene/Time.h"
#include "support/GameTest.h"

namespace {

class ScriptTest : public GameTest {
protected:
    std::string FailureOf(const std::string& lines) {
        try {
            Play(lines);
        } catch (const playtest::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("broken"); }
};

TEST_F(ScriptTest, ALineThatFailsIsNamedWithItsReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"wait soon", "'soon' is not a number"},
        {"wait -1", "cannot be negative"},
        {"wait 0 0", "too many words"},
        {"see \"Open", "a quote is not closed"},
        {"see \"No # such text\" 0.1", "it never showed"},
        {"tap \"No such button\" 0.1", "it is not on screen"},
        {"hold throttle+wings 1", "the controls are"},
        {"load Moon", "the scene did not load"},
        {"give car 24", "there is no such car"},
        {"expect gems < 0", "gems is "},
        {"expect scene > 1", "scene is "},
        {"expect luck == 1", "no such field"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string failure = FailureOf("# A comment.\n\n" + line);
        EXPECT_TRUE(failure.starts_with("script:3: " + line)) << failure;
        EXPECT_NE(failure.find(reason), std::string::npos) << failure;
    }
}

TEST_F(ScriptTest, RelaunchKeepsTheSavesAndMovesTheCalendarOn) {
    const DateTime start = Calendar::Now();
    Play(R"(give car 7
            pref Note "two words"
            background 600
            relaunch 3000
            expect car == 7 5
            expect pref.Note == "two words")");
    EXPECT_NEAR(Calendar::Now().SecondsSince(start), 3600, 10);
}

TEST(PlaytestTest, TheSameSeedReplaysExactly) {
    const LogCapture log;
    const auto play = [] {
        std::ostringstream printed;
        std::istringstream script("enter-city\nhold throttle 4\nhold throttle+left 3\nstate");
        playtest::Game game({.seed = 7, .output = &printed});
        playtest::RunScript(game, script, "script");
        printed << Random::Stream().Next();
        game.Quit();
        return printed.str();
    };
    EXPECT_EQ(play(), play());
}

TEST(PlaytestTest, AnExceptionCaughtByTheFrameLoopFailsTheRun) {
    const LogCapture log;
    playtest::Game game({});
    GameObject::Create("Thrower").AddComponent<Thrower>().gameObject().KeepAcrossLoads();
    EXPECT_THROW(game.Wait(1), playtest::Failure);
}

} // namespace
