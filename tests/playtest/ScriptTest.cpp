/*
 * Runs playtest scripts and checks how they fail, what they leave in the saves and that they
 * repeat. The fixture's tests feed lines to `Play`; `FailureOf` turns the exception of a bad line
 * into text that can be compared with a table. The last two tests build a `playtest::Game` of
 * their own, one to fix its seed and one to run a component that throws.
 */
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

namespace {

class ScriptTest : public GameTest {
protected:
    // Catches `playtest::Failure` alone, so another exception still fails the test. A script that
    // runs through gives "no failure", which does not start with the expected position and is
    // reported too.
    std::string FailureOf(const std::string& lines) {
        try {
            Play(lines);
        } catch (const playtest::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

// Throws something other than `playtest::Failure`, so the failure that the test expects has to be
// made from it by the game.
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
        // The comment and the blank line are counted though they do nothing, so the tested line is
        // the third: "wait soon" has to give a message that starts with "script:3: wait soon".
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
    // The 600 seconds in the background and the 3000 before the relaunch add up to 3600; the
    // margin of 10 leaves room for the time the script itself takes.
    EXPECT_NEAR(Calendar::Now().SecondsSince(start), 3600, 10);
}

TEST_F(ScriptTest, APreferenceIsSetWithTheTypeThatTheGameReadsItWith) {
    // A script line gives no type, and similar names can differ: DailyGoal3 is read as a float but
    // DailyGoals as an integer, so going by the start of the name would get one of them wrong.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"pref Sound 1", [] { return Prefs::GetFloat("Sound") == 1; }},
        {"pref unlockitempercent 2", [] { return Prefs::GetFloat("unlockitempercent") == 2; }},
        {"pref DailyGoal3 5", [] { return Prefs::GetFloat("DailyGoal3") == 5; }},
        {"pref AchievementDaily2 7", [] { return Prefs::GetFloat("AchievementDaily2") == 7; }},
        {"pref AchievementDailyLV2 1", [] { return Prefs::GetInt("AchievementDailyLV2") == 1; }},
        {"pref LetterPos0 1", [] { return Prefs::GetFloat("LetterPos0") == 1; }},
        {"pref DailyGoals 4", [] { return Prefs::GetInt("DailyGoals") == 4; }},
        {"pref TimeDailyGoal 2026-01-31T08:00",
         [] { return Prefs::GetString("TimeDailyGoal") == "2026-01-31T08:00"; }},
        // A key already stored keeps its type.
        {"pref Trial 0\npref Trial 12", [] { return Prefs::GetString("Trial") == "12"; }},
    };
    for (const auto& [lines, readsBack] : cases) {
        SCOPED_TRACE(lines);
        // Stored as a string first, so that the plain numbers 0 and 12 must be written as text
        // too.
        if (lines.starts_with("pref Trial"))
            Prefs::SetString("Trial", "5");
        Play(lines);
        EXPECT_TRUE(readsBack());
        EXPECT_FALSE(std::filesystem::exists(game.options().dataDir / "prefs.db.damaged-1"));
    }
}

TEST(PlaytestTest, TheSameSeedReplaysExactly) {
    const LogCapture log;
    // Each call builds a new game from seed 7, so nothing carries over from the first run to the
    // second.
    const auto play = [] {
        std::ostringstream printed;
        std::istringstream script("enter-city\nhold throttle 4\nhold throttle+left 3\nstate");
        playtest::Game game({.seed = 7, .output = &printed});
        playtest::RunScript(game, script, "script");
        // The next random number is part of the result, so two runs that print the same but drew a
        // different count of numbers still differ.
        printed << Random::Stream().Next();
        game.Quit();
        return printed.str();
    };
    EXPECT_EQ(play(), play());
}

TEST(PlaytestTest, AnExceptionCaughtByTheFrameLoopFailsTheRun) {
    const LogCapture log;
    playtest::Game game({});
    // Kept across loads so that a scene load cannot remove the object before its `Update` has
    // thrown.
    GameObject::Create("Thrower").AddComponent<Thrower>().gameObject().KeepAcrossLoads();
    EXPECT_THROW(game.Wait(1), playtest::Failure);
}

} // namespace
