/*
 * Tests the workshop where parts are tried on, bought, earned by video or picked as a gift. A tap
 * on a part changes the model alone, and it is stored for the car once it is paid for or equipped.
 * The tests therefore compare two sources: the stored part and the look of the car in the
 * showroom. They start from the car list, since the workshop and the gift are opened from there.
 */
#include "GarageTest.h"

#include "city/car/CarCustomManager.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/timeline/Animator.h"
#include "screens/garage/ChildOption.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/UIGaraCustom.h"

namespace {

class CustomisationTest : public GarageTest {
protected:
    static UIGaraCustom& custom() { return *UIInstance::Instance->uiGaraCustom; }
    // The stored choice for the own car, which does not change while a part is merely tried on.
    static int Worn(ItemType kind) { return player().GetItemFollowCar(kind, kOwnCar); }
    static Color Paint() {
        return garage().car->Get<CarCustomManager>().bodyMesh->SharedMaterial().color;
    }
};

TEST_F(CustomisationTest, EachTabSetsItsFactoryPartApartAndTurnsTheCamera) {
    OpenList();
    Play("tap \"CUSTOMIZE\"");
    struct Case {
        std::string tab;
        ItemType kind;
        int factoryPart;
        std::string camera;
    };
    // The factory part is not 0 for all kinds: smoke starts at 1, and the colour depends on the
    // car. Several tabs share one camera, so the camera name alone does not tell which tab is
    // open.
    const Case cases[] = {
        {"TIRES", ItemType::Tire, 0, "Wheel"},
        {"COLOR", ItemType::Color, player().GetDefaultColor(kOwnCar), "Skin"},
        {"RIMS", ItemType::Rim, 0, "Wheel"},
        {"SMOKE", ItemType::Smoke, 1, "Skin"},
        {"BRAKES", ItemType::DishBrake, 0, "DishBrake"},
        {"SKIN", ItemType::Skin, 0, "Skin"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tab);
        Play("tap \"" + each.tab + "\"\nsee \"EQUIPPED\" 1\nfits");
        // The factory part has its own place apart from the list, and on an untouched car it is
        // the one shown as equipped.
        const ChildOption& cell = *custom().defaultChild->GetComponentInChildren<ChildOption>();
        EXPECT_EQ(cell.currentItem->itemType, each.kind);
        EXPECT_EQ(cell.currentItem->id, each.factoryPart);
        EXPECT_TRUE(cell.outline->IsActiveSelf());
        EXPECT_EQ(garage().garaVirtualCamera->animator->CurrentState(), each.camera);
    }
}

TEST_F(CustomisationTest, APartThatWasOnlyTriedOnComesOffAgain) {
    OpenList();
    const Color factory = Paint();
    Play("tap \"CUSTOMIZE\"\ntap \"COLOR\"\ntap \"Color 1\"");
    EXPECT_NE(Paint(), factory);
    Play("tap \"Back\"\nsee \"RACE\"");
    // Leaving without paying puts the factory colour back on the model, and the list is still on
    // the same car.
    EXPECT_EQ(Paint(), factory);
    EXPECT_EQ(list().currentItemData->id, kOwnCar);
}

TEST_F(CustomisationTest, APartIsPaidForOnceAndCanBeSwappedForAnOwnedOne) {
    OpenList();
    Play("tap \"CUSTOMIZE\"\ntap \"TIRES\"\ntap \"Tire 1\"\nmash \"BuyWithCoins\" 3");
    custom().ClickCoin();
    // The tyre costs 700. Three taps and a direct click take it once: 2000 - 700 = 1300.
    EXPECT_EQ(player().GetUserCoin(), 1300);
    EXPECT_EQ(Worn(ItemType::Tire), 1);

    Play("tap \"Tire 2\"\ntap \"FREE\"");
    WatchVideo();
    EXPECT_EQ(Worn(ItemType::Tire), 2);
    EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::CustomizeCar), 2);

    // The first tyre is still owned after the second replaced it, so going back to it costs
    // nothing.
    Play("tap \"Tire 1\"\ntap \"EQUIP\"\nsee \"EQUIPPED\" 1\nexpect coins == 1300");
    EXPECT_EQ(Worn(ItemType::Tire), 1);
}

TEST_F(CustomisationTest, TheGiftIsSixPicksOncePerCar) {
    OpenList();
    Play("tap \"GIFT\"");
    using enum ItemType;
    // The kinds come in the order in which the gift offers them. APPLY must be absent until a part
    // is tapped, so the second tap of the mash cannot confirm the next kind with nothing picked.
    for (const ItemType kind : {Tire, DishBrake, Rim, Color, Skin, Smoke}) {
        Play("gone \"APPLY\" 0\ntap \"" + std::string(NameOf(kind)) + " 2\"\nmash \"APPLY\" 2");
        EXPECT_EQ(Worn(kind), 2) << NameOf(kind);
    }
    // The coins still stand at 2000, as the picks are free, and the gift is no longer offered for
    // this car on the next visit.
    Play("gone \"Smoke 0\" 0\ntap \"PLAY\"\nexpect scene == BigCity 5\nexpect coins == 2000\n"
         "load Garage\nsee \"RACE\"\ngone \"GIFT\" 1");
}

TEST_F(CustomisationTest, APartInUseThatDoesNotExistOpensOnTheFactoryOne) {
    OpenList();
    player().SetCurrentItemUserUse(ItemType::Skin, 999);
    // No part matches 999, so the factory one is selected but not yet in use. It offers EQUIP, and
    // tapping that replaces the bad id with 0.
    Play("tap \"CUSTOMIZE\"\ntap \"EQUIP\"\nsee \"EQUIPPED\" 1");
    EXPECT_EQ(player().GetCurrentItemUserUse(ItemType::Skin), 0);
}

} // namespace
