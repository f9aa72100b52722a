#include "screens/garage/GarageTest.h"
#include "screens/garage/UIGaraCustom.h"

namespace {

using SceneChangeTest = GarageTest;

/// A scene change that lands while a lasting screen is still up, as one that races a tap does.
/// The loads here go straight to the scene manager, past the loading panel and the buttons' own
/// hides, so that only the change itself can close what the old scene had open.
TEST_F(SceneChangeTest, TheScreensOfTheSceneThatGoesCloseWithIt) {
    const struct {
        const char* open;
        const char* load;
        const char* then;
    } cases[] = {
        // The new garage opens its car list afresh, with a car on show to customise.
        {"see \"RACE\"", "Garage",
         "tap \"CUSTOMIZE\"\nsee \"EQUIPPED\"\ntap \"Back\"\nsee \"RACE\""},
        {"tap \"CUSTOMIZE\"\nsee \"EQUIPPED\"", "Garage", "tap \"CUSTOMIZE\"\nsee \"EQUIPPED\""},
        // Nothing of the garage stays over the city or in the way of its controls.
        {"tap \"CUSTOMIZE\"\nsee \"EQUIPPED\"", "BigCity",
         "gone \"Customisation\" 0\ngone \"CarList\" 0\nenter-city\ntap \"Pause\"\nsee "
         "\"CONTINUE\""},
        {"tap \"DAILY\"", "BigCity",
         "gone \"DAILY HUNT\" 0\nenter-city\ntap \"Pause\"\nsee \"CONTINUE\""},
        // The pause stopped time, and the garage runs again without it.
        {"tap \"RACE\"\nenter-city\ntap \"Pause\"\nsee \"CONTINUE\"", "Garage",
         "gone \"CONTINUE\" 0\nexpect timeScale == 1 0\ntap \"CUSTOMIZE\"\nsee \"EQUIPPED\""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.open) + " -> " + each.load);
        OpenList();
        Play(each.open);
        Play(std::string("load ") + each.load + "\nwait 0.5");
        Play(each.then);
        if (GaraManager::Instance) {
            EXPECT_TRUE(garage().car);
        } else {
            // Closed for good, not just out of sight, and no longer listening to the garage.
            EXPECT_FALSE(UIInstance::Instance->uiGaraCustom->gameObject().IsActiveSelf());
            EXPECT_FALSE(UIInstance::Instance->onItemChanged.HasHandlers());
        }
    }
}

} // namespace
