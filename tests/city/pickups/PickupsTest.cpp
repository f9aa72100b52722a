/*
 * Plays through the free city by script and checks what each sort of pickup gives, how long it
 * stays spent and what survives a reload or relaunch. Visit and Play move the player, while the
 * results are read from the balances, the city's counters and the CollectItem itself. A spent
 * pickup counts currentTime down from coutDownTime, and most tests hinge on that number. Because
 * many of them reload the city midway, pickups are looked up by name each time instead of being
 * held.
 */
#include "city/pickups/Pickups.h"

#include "city/SpawManager.h"
#include "city/missions/MissionCall.h"
#include "city/police/WantedStars.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/WorldText.h"
#include "playtest/runner/Objects.h"
#include "screens/letters/ItemLetter.h"
#include "screens/offers/UICrash.h"
#include "screens/root/UIInstance.h"
#include "support/FreeCityTest.h"

#include <fmt/format.h>
#include <set>

namespace {

constexpr auto kPile = "Pickup_coins_00";
constexpr auto kGem = "Pickup_gem_05";

class PickupsTest : public FreeCityTest {
protected:
    static CollectItem& Pickup(const std::string& name) {
        return playtest::ObjectNamed(name).Get<CollectItem>();
    }
};

TEST_F(PickupsTest, TheCityHoldsWhatThePauseScreenCountsAndEachMissionPointOffersItsKind) {
    EXPECT_EQ(All<Money>().size(), 41u);
    // Type and id must be unique as a pair: emplace reports false for a pair already in the set,
    // so a duplicate fails here.
    std::set<std::pair<CollectItemType, int>> records;
    for (const CollectItem* pickup : All<CollectItem>())
        EXPECT_TRUE(records.emplace(pickup->collectItemType, pickup->id).second);

    using enum MissionType;
    // The slot for RopeBank is empty, which is why the loop leaves that mission out. The enum
    // value doubles as the index into suggestMission.
    EXPECT_FALSE(city().suggestMission.at(static_cast<size_t>(RopeBank)));
    for (const MissionType kind : {Shipper, Rada, MegaRamp, ZigZag}) {
        Visit(city().suggestMission.at(static_cast<size_t>(kind))->name);
        Play("see \"NEW MISSION\" 1");
        EXPECT_EQ(hud().missionCall->missionType, kind);
        Play("tap \"GIVE UP\"\nenter-city\nwait 1\nenter-city");
    }
    Reload();
    EXPECT_EQ(city().missionCollected, 4);
}

TEST_F(PickupsTest, TreasurePaysOnceUntilItHasCooledDown) {
    const int coins = Coins();
    Visit(kGem);
    EXPECT_EQ(Gems(), 5);
    Play("gone \"Bonus coins\" 0");

    // Cut to 4 seconds so the test can wait it out. The second visit falls within the cooldown and
    // must add nothing: 500 coins, not 1000.
    Pickup(kPile).coutDownTime = 4;
    Visit(kPile);
    Visit(kPile);
    game.Wait(1);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Pickup(kPile).txtTime->text(), "00:03");
    // Only the spent pile fades. The other pile staying at 1 shows that the two do not share one
    // material.
    EXPECT_FLOAT_EQ(Pickup(kPile).item->SharedMaterial().color.a, 0.3f);
    EXPECT_EQ(Pickup("Pickup_coins_01").item->SharedMaterial().color.a, 1);
    EXPECT_EQ(city().coinCollected, 2);

    game.Wait(3);
    // The gem and the pile made 2. After 1 + 3 seconds the pile's 4 are over, which leaves the
    // gem.
    EXPECT_EQ(city().coinCollected, 1);
    Visit(kPile);
    EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(PickupsTest, ACooldownOutlastsAReloadAMissionAndARelaunch) {
    Visit(kPile);
    Visit("Pickup_repair_00");
    game.Wait(5);
    int left = Pickup(kPile).currentTime;
    for (const char* detour : {"load BigCity", "mission Shipper 0\nrelaunch", "relaunch 3600"}) {
        Play(std::string(detour) + "\nenter-city");
        const int now = Pickup(kPile).currentTime;
        // Each detour is measured against the one before. The cooldown may lose a few seconds to
        // play but never gains any, and even "relaunch 3600" may take off less than ten.
        EXPECT_LE(now, left) << detour;
        EXPECT_GT(now, left - 10) << detour;
        EXPECT_EQ(city().coinCollected, 0) << detour;
        EXPECT_EQ(Pickup("Pickup_repair_00").currentTime, 0) << detour;
        left = now;
    }
}

TEST_F(PickupsTest, ASavedCooldownNeverOutlastsThePickupsOwn) {
    Visit(kPile);
    Pickup(kPile).currentTime = 1'000'000;
    Reload();
    EXPECT_LE(Pickup(kPile).currentTime, Pickup(kPile).coutDownTime);
}

TEST_F(PickupsTest, APausedAppHasAlreadySavedItsCooldowns) {
    Visit(kPile);
    game.engine().SetPaused(true);
    std::string saved;
    SaveStore::Load("user_data", [&](const std::string& record) { saved = record; });
    // Read straight after the pause, with no frame run in between, so the pause itself must have
    // written the record. If the callback never ran, the string stays empty and this fails.
    EXPECT_NE(saved.find("\"time\":300"), std::string::npos);
}

TEST_F(PickupsTest, TheMissionPointThatAGoalSuggestsIsReadyAtOnce) {
    Visit("Pickup_taxi_00");
    Play("tap \"GIVE UP\"");
    UIInstance::Instance->missionSuggest = static_cast<int>(MissionType::Shipper);
    Reload();
    game.Wait(1.1);
    EXPECT_FALSE(Pickup("Pickup_taxi_00").gbTime->IsActiveSelf());
    EXPECT_EQ(city().missionCollected, 0);
}

TEST_F(PickupsTest, NitroTopsUpAndARepairPointMendsACarWithoutStoppingIt) {
    Player::Vehicle()->nitro = 20;
    Visit("Pickup_nitro_00");
    // Adds about 10 to the 20 instead of filling the tank; the margin allows for change during the
    // visit.
    EXPECT_NEAR(Player::Vehicle()->nitro, 30, 1.5);

    Hp() = 40;
    Play("teleport 486 0.2 -45\nhold throttle 0.1");
    Play("drive Pickup_repair_03\nwait 0.2\nexpect hp == 100\nexpect speed > 15\n"
         "expect position.y < 0.5");
}

TEST_F(PickupsTest, TheAutopilotTakesEveryPickupAndLetterOnTheGround) {
    std::vector<std::string> spots;
    for (const CollectItem* pickup : All<CollectItem>()) {
        // Those in the air are a ramp's, and are reached from it.
        if (pickup->transform().Position().y < 1.5f)
            spots.push_back(pickup->gameObject().name);
    }
    for (size_t i = 0; i < city().spawManager->wordPos.size(); ++i)
        spots.push_back(fmt::format("LetterSpot_{:02}", i));

    for (const std::string& spot : spots) {
        SCOPED_TRACE(spot);
        // The police and the bumps of the last drive must not end this one.
        if (PlayerPreb::WantedStars() > 0)
            hud().wantedStars->EndWanted();
        else if (Hp() < 60)
            hud().uICrash->FixCar();
        // Every drive starts from the same place, so a result does not depend on where the last
        // one ended.
        Play("teleport -2.6 0.2 -253.5\nwait 0.2\ndrive " + spot + " 90\nwait 0.2");
        if (spot.starts_with("Pickup")) {
            EXPECT_TRUE(Pickup(spot).gbTime->IsActiveSelf());
        }
        // A mission point may have opened its offer, which has to be gone before the next drive.
        Play("tap-if \"GIVE UP\" 0");
    }
    for (const ItemLetter* letter : All<ItemLetter>())
        EXPECT_FALSE(letter->gameObject().IsActiveSelf());
}

} // namespace
