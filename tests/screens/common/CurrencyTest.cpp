/*
 * Checks that the currency bar rolls its numbers to the stored balance, and that starting a count
 * on a text completes the one already running there. The bar keeps counting at time scale zero,
 * while a plain count stands still.
 */
#include "data/progress/UserDataManager.h"
#include "scenes/DataManagers.h"
#include "scenes/widgets/CurrencyBar.h"
#include "screens/common/TextExtension.h"
#include "support/UITest.h"

namespace {

using Currency = UITest;

TEST_F(Currency, TheBarCountsToEachNewAmountWhileItIsShown) {
    scenes::CreateDataManagers();
    UserDataManager& user = *UserDataManager::Instance;
    // SetUserCoin adds to the balance, so passing the difference from 5000 leaves exactly 5000.
    user.SetUserCoin(5000 - user.GetUserCoin());
    user.SetUserKm(12.46f);
    Time::SetScale(0);
    const auto bar = scenes::CurrencyBar(root);
    const Text& coins = bar["Coins"].Get<Text>();
    EXPECT_EQ(bar["Distance"].Get<Text>().text(), "12.5Km");

    RunSeconds(0.25);
    EXPECT_EQ(coins.text(), "3750");
    user.SetUserCoin(-2000);
    EXPECT_EQ(coins.text(), "5000");
    RunSeconds(1);
    EXPECT_EQ(coins.text(), "3000");

    bar.Inactive();
    // 3000 + 16774217 = 16777217, which is 2^24 + 1, the first whole number a float cannot hold,
    // so the amount must not pass through one.
    user.SetUserCoin(16774217);
    RunSeconds(1);
    EXPECT_EQ(coins.text(), "3000");
    bar.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(coins.text(), "16777217");
}

TEST_F(Currency, ACountEndsWithAPunchAndANewOneFinishesItFirst) {
    Text& text = ui::Label(root, "").Get<Text>();
    int done = 0;
    TextExtension::DONumber(text, 0, 1, "F1", [&] { ++done; });
    RunSeconds(0.63);
    EXPECT_EQ(text.text(), "1.0");
    EXPECT_NEAR(text.transform().LocalScale().x, 1.1, 0.01);

    Time::SetScale(0);
    TextExtension::DONumber(text, 5, 9);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(text.transform().LocalScale(), Vec3(1));
    RunSeconds(1);
    // This count follows the time scale, so a second at scale zero does not bring it to its end.
    EXPECT_NE(text.text(), "9");
    TextExtension::DONumber(nullptr, 0, 1);
}

} // namespace
