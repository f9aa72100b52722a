/*
 * Tests the catalogue template ItemDatas with three items: how the current one is chosen and
 * announced, what is saved and restored, how the pickers filter, and how a trial is stored. The
 * fixture derives ids from names, and the tests then address items by those ids or by list
 * position.
 */
#include "Base/catalogue/ItemDatas.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

#include <set>

namespace {

class ItemDatasTest : public EngineTest {
protected:
    ItemDatasTest() {
        for (const char* name : {"Super Car-X", "B", "C"})
            items.list.emplace_back().name = name;
        items.UpdateIdByName();
    }

    ItemDatas<ItemData> items;
};

TEST_F(ItemDatasTest, TheCurrentItemIsOwnedAndItsChangeAnnouncedOnce) {
    std::string announced;
    items.OnChanged->Add(Spawn<Component>(), [&](ItemData* item) { announced += item->id; });
    // An unknown id falls back to the first item here, which ends up owned and selected.
    EXPECT_EQ(items.GetById("unknown")->id, "super_car_x");
    EXPECT_TRUE(items.list[0].isOwner && items.list[0].isSelected);

    items.SetCurrent(items.GetByname("C"));
    items.SetCurrent(&items.list[2]);
    // The second SetCurrent names the item that is already current, so one "c" is heard and not
    // "cc".
    EXPECT_EQ(announced, "c");
    EXPECT_FALSE(items.list[0].isSelected);
    // Selecting does not grant ownership by itself; the call to current() on the next line does.
    EXPECT_FALSE(items.list[2].isOwner);
    EXPECT_TRUE(items.current()->isOwner);
    EXPECT_EQ(ItemDatas<ItemData>().GetById("c"), nullptr);
}

TEST_F(ItemDatasTest, SavedFlagsCarryOverToAFreshCopy) {
    items.current();
    ItemDatas<ItemData> fresh = items;
    fresh.ResetData();
    items.ResetData();
    items.list[1].isOwnerPay = 5;
    items.list[2].isOwner = items.list[2].isSelected = true;

    std::vector<ItemData> saved = items.saveList();
    // The first item was reset and has nothing to save, so two of three are kept, without their
    // names.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, "");
    // An id the catalogue does not hold must be passed over when the save is read back.
    saved.emplace_back().id = "withdrawn";
    fresh.UpdateFromSaveData(saved);
    EXPECT_EQ(fresh.list[1].isOwnerPay, 5);
    EXPECT_EQ(fresh.current()->id, "c");
}

TEST_F(ItemDatasTest, PickersFilterByStateAndUnlockType) {
    items.list[0].isUnlocked = true;
    items.list[2].unlock = CurrencyType::Ad;
    EXPECT_EQ(items.GetNotUnlockedBy(CurrencyType::Soft, false)->id, "b");
    EXPECT_EQ(items.GetNotUnlockedBy(CurrencyType::Ad, false)->id, "c");
    EXPECT_EQ(items.GetUnlockedBy(CurrencyType::Ad, true), nullptr);
    EXPECT_EQ(items.GetDiffirentBy(&items.list[1], false)->id, "c");

    std::set<std::string> picked;
    // If both items are equally likely, 30 draws miss one of them with a chance of 2 / 2^30, about
    // two in a billion.
    for (int i = 0; i < 30; ++i)
        picked.insert(items.GetNotUnlocked(true)->id);
    EXPECT_EQ(picked, (std::set<std::string>{"b", "c"}));
}

TEST_F(ItemDatasTest, ATrialLivesInThePreferencesAndNonsenseThereIsNoTrial) {
    // Each call asks a new copy, so the answer has to come from the preferences and not from a
    // value remembered in an item.
    const auto freshRead = [&] { return ItemData(items.list[1]).isTrial(); };
    ItemData(items.list[1]).SetTimeTrial(startTime.AddSeconds(60));
    EXPECT_TRUE(freshRead());
    engine->SkipRealTime(61);
    EXPECT_FALSE(freshRead());

    // Covers a word, an empty text, digits followed by a letter, and a number too long for 64
    // bits.
    for (const char* text : {"soon", "", "999999999999999999x", "99999999999999999999999"}) {
        Prefs::SetString("b", text);
        EXPECT_FALSE(freshRead()) << text;
    }
}

} // namespace
