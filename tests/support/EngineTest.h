#pragma once

#include "platform/core/TempDir.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "support/LogCapture.h"

/// An empty engine on simulated time. The test fails if the frame loop caught an exception.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Launch(); }
    ~EngineTest() override { Quit(); }

    void Launch() {
        const auto binDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        engine = std::make_unique<Engine>(EngineConfig{
            .dataDir = dataDir.Path(), .assetsDir = binDir / "assets", .startTime = startTime});
    }

    void Quit() {
        if (!engine)
            return;
        engine->Quit();
        EXPECT_EQ(engine->CaughtCount(), expectedCatches);
        engine.reset();
    }

    /// Keeps the data folder.
    void Relaunch() {
        Quit();
        Launch();
    }

    void RunFrames(long count = 1) {
        for (long i = 0; i < count; ++i)
            engine->Frame(1.0 / 60);
    }

    void RunSeconds(double seconds) { RunFrames(std::lround(seconds * 60)); }

    /// A component on an object of its own.
    template <class T>
    T& Spawn(const std::string& name = "Test") {
        return GameObject::Create(name).AddComponent<T>();
    }

    LogCapture log;
    TempDir dataDir;
    DateTime startTime = DateTime::FromParts(2026, 1, 31, 9);
    std::unique_ptr<Engine> engine;
    int expectedCatches = 0;
};
