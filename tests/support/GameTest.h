#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/World.h"
#include "playtest/runner/Game.h"
#include "playtest/runner/Script.h"
#include "support/LogCapture.h"

#include <sstream>

/// The whole game as a player gets it, one frame into a first launch. `Play` runs playtest lines;
/// between them a test may read or change any object. A line that fails, or an exception caught
/// by the frame loop, ends the test.
class GameTest : public testing::Test {
protected:
    /// After the constructors, so that a fixture can store preferences first.
    void SetUp() override { game.Boot(); }

    void TearDown() override {
        if (!HasFailure())
            game.Quit();
    }

    void Play(const std::string& lines) {
        std::istringstream script(lines);
        playtest::RunScript(game, script, "script");
    }

    /// Every `T` in the open scenes, active or not.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> all;
        for (const auto& root : Service<World>().Roots())
            std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(all));
        return all;
    }

    /// The first of them.
    template <class T>
    T& The() {
        return *All<T>().at(0);
    }

    LogCapture log;
    std::ostringstream printed; ///< By `state` and `buttons`.
    playtest::Game game{{.output = &printed}};
};
