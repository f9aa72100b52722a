#pragma once

#include "analytics/ATTHelper.h"
#include "analytics/FirebaseRemote.h"
#include "data/profile/DataManager.h"
#include "host/services/LocalServices.h"
#include "host/services/ServiceConditions.h"
#include "platform/core/Content.h"
#include "scenes/Analytics.h"
#include "scenes/DataManagers.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

#include <fstream>

/// The saved data and analytics, on the real local services.
class ServicesTest : public EngineTest {
protected:
    void WriteDataFile(const std::string& name, const std::string& text) {
        std::ofstream(dataDir.Path() / name) << text;
    }

    /// Reads services.json, and loads the saved data.
    void CreateServices() {
        host::InstallLocalServices(*engine);
        LoadData();
    }

    /// What start-up does once the services are all in place.
    void LoadData() {
        scenes::CreateDataManagers();
        scenes::CreateAnalytics();
        Finish(DataManager::DOLoad());
    }

    /// The analytics steps of start-up.
    void StartServices() {
        Finish(ATTHelper::DOCheckATT());
        Finish(Base::FirebaseRemote::Init());
        Finish(Base::FirebaseRemote::Get());
    }

    RoutineHandle Begin(Routine routine) {
        return Spawn<Component>().StartRoutine(std::move(routine));
    }

    void Finish(const RoutineHandle& routine) {
        for (int frame = 0; routine.IsRunning() && frame < 20 * 60; ++frame)
            RunFrames();
        EXPECT_FALSE(routine.IsRunning());
    }
    void Finish(Routine routine) { Finish(Begin(std::move(routine))); }

    std::vector<Content> Logged(const std::string& name) const {
        return LoggedEvents(dataDir.Path(), name);
    }
};
