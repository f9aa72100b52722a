/*
 * Shared ground for the daily tests: it brings the game to a known state, moves it between city,
 * garage and background, and writes past times as the text the preferences store. The moves wait
 * for the screen to settle, so a test can act right after them.
 */
#pragma once

#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Time.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"
#include "support/GameTest.h"

/// A returning player who owns a car and is driving in the city.
class DailyTest : public GameTest {
protected:
    static constexpr double kHour = 3600;

    void SetUp() override {
        GameTest::SetUp();
        Play("skip-intro\nenter-city\ngive car 0");
    }

    static UserDataManager& User() { return *UserDataManager::Instance; }
    static std::string HoursAgo(double hours) {
        return Calendar::Now().AddSeconds(-hours * kHour).ToText();
    }

    void EnterGarage() {
        UIInstance::Instance->uiLoading->LoadScence(UILoading::kGarage);
        Play("expect gameState == Main 10\ngone \"Loading\"\nwait 0.4");
    }

    void PutAway(double seconds) {
        game.Background(seconds);
        // An ad may or may not greet the return, so it is closed only if it turns up.
        Play("tap-if \"AdClose\" 2\ngone \"AdsToast\"");
    }

    void WatchVideo() { Play("see \"Reward earned\"\ntap \"AdClose\"\nwait 0.5"); }
};
