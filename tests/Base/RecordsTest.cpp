/*
 * Checks the arithmetic of two progress records, LevelData and UpgradeItem, on plain values
 * without an engine.
 */
#include "Base/records/LevelData.h"
#include "Base/records/UpgradeItem.h"

#include <gtest/gtest.h>

TEST(LevelData, RisesOneLevelAtATimeAndStopsGrowingAtTheTop) {
    LevelData bar(2);
    bar.processStep = 100;
    bar.SetProcess(3000);
    // The first step costs 1200 (3000 to 1800) and the second 1400 (1800 to 400). The third call
    // changes nothing, since 400 is too little.
    for (const auto& [level, left] : {std::pair(2, 1800), {3, 400}, {3, 400}}) {
        bar.LevelUp();
        EXPECT_EQ(bar.level(), level);
        EXPECT_EQ(bar.process(), left);
    }
    bar.SetLevel(12);
    EXPECT_EQ(bar.processComplete(), 3000);
}

TEST(UpgradeItem, PriceAndValueFollowTheLevel) {
    UpgradeItem upgrade;
    upgrade.priceScale = 1.5f;
    upgrade.SetCurrentLevel(3);
    EXPECT_EQ(upgrade.price(), 1450);
    EXPECT_EQ(upgrade.currentValue(), 256);
    EXPECT_EQ(upgrade.changedValue(), 2);
    EXPECT_FALSE(upgrade.isMax());
    upgrade.SetCurrentLevel(10);
    EXPECT_TRUE(upgrade.isMax());
}
