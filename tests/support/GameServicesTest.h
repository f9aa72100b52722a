#pragma once

#include "support/GameTest.h"
#include "support/LoggedEvents.h"

#include <fstream>

/// The whole game, and the files through which its local services are steered and heard.
class GameServicesTest : public GameTest {
protected:
    std::vector<Content> Logged(const std::string& name) {
        return LoggedEvents(game.options().dataDir, name);
    }

    void RelaunchWith(const std::string& file, const std::string& text) {
        game.Quit();
        std::ofstream(game.options().dataDir / file) << text;
        game.Relaunch();
    }
};
