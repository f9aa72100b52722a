/*
 * Starts the managers at a chosen build number and runs the framework load, so a test begins with
 * loaded data and can do the same again after a relaunch.
 */
#pragma once

#include "data/catalogues/PartCatalogues.h"
#include "data/catalogues/StageDatas.h"
#include "data/catalogues/VehicleDatas.h"
#include "data/profile/DataManager.h"
#include "scenes/DataManagers.h"
#include "support/EngineTest.h"

/// The game's data managers with the framework save file loaded.
class LoadedDataTest : public EngineTest {
protected:
    LoadedDataTest() { Boot(); }

    void Boot(int build = 1) {
        scenes::CreateDataManagers();
        // Set before the load starts, since the profile's current version comes from it.
        DataManager::instance->bundleVersion = build;
        DataManager::instance->StartRoutine(DataManager::DOLoad());
    }

    void Restart(int build = 1) {
        Relaunch();
        Boot(build);
    }

    const std::filesystem::path saveFile = dataDir.Path() / "com.halvren.okandra.gd";
};
