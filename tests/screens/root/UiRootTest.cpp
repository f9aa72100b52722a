/*
 * Overlaps calls on the screens' root in a loaded city: the input lock asked for twice, and two
 * scene switches requested back to back.
 */
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "screens/root/UILoading.h"
#include "support/CityTest.h"

using UiRootTest = CityTest;

TEST_F(UiRootTest, TheInputLockEndsOnRealTimeAndIsNotExtended) {
    Time::SetScale(0);
    screens().BtnDelay();
    game.Wait(0.3);
    screens().BtnDelay();
    // This reaches 0.55 s after the first call, with the lock still on; it must be off by 0.65 s,
    // where a lock restarted at 0.3 s would hold on.
    game.Wait(0.25);
    EXPECT_FALSE(Service<UISystem>().AcceptsInput());
    game.Wait(0.1);
    EXPECT_TRUE(Service<UISystem>().AcceptsInput());
}

TEST_F(UiRootTest, TheLoaderCoversEachSwitchAndTheLastOfTwoWins) {
    const size_t loads = Logged("x_screen_loading").size();
    const Ref<GameManager> before = city();
    screens().countForWantedStar = 3;
    screens().uiLoading->LoadScence(UILoading::kCity);
    screens().uiLoading->LoadScence(UILoading::kGarage);
    EXPECT_TRUE(IsOn(screens().uiLoading));
    EXPECT_FALSE(IsOn(hud().gameUi));
    Play("wait 1\nexpect scene == Garage 0");
    EXPECT_FALSE(before);
    EXPECT_FALSE(IsOn(screens().uiLoading));

    screens().uiLoading->LoadScence(UILoading::kCity);
    Play("wait 1\nsee \"Speedometer\" 0");
    // The overtaken city request is logged too: two overlapping loads and the later one make 3.
    EXPECT_EQ(Logged("x_screen_loading").size(), loads + 3);
    EXPECT_EQ(screens().countForWantedStar, 3);
}
