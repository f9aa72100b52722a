/*
 * Plays the letter hunt, in which collecting the letters of a word pays its gift and the next load
 * lays out the next word. The tests collect by driving or all in one call, and reload the city at
 * awkward moments to show that each gift is paid exactly once.
 */
#include "data/design/GameDataManager.h"
#include "screens/letters/ItemLetter.h"
#include "support/FreeCityTest.h"

namespace {

constexpr int kFirstGift = 1500; // For "CAR"; the second word is "RACE".

class LetterHuntTest : public FreeCityTest {
protected:
    // A letter that was taken is inactive and drops out of the string. The enum counts from A, so
    // a value of 2 becomes 'C'.
    std::string LettersInCity() {
        std::string letters;
        for (const ItemLetter* item : All<ItemLetter>())
            if (item->gameObject().IsActiveSelf())
                letters += static_cast<char>('A' + static_cast<int>(item->letterType));
        return letters;
    }

    void TakeAllAtOnce() {
        for (ItemLetter* item : All<ItemLetter>())
            item->CollectedAction();
    }
};

TEST_F(LetterHuntTest, AWordIsCollectedByDrivingAcrossARelaunch) {
    Play("drive LetterSpot_00\nrelaunch\nenter-city");
    // The C was taken before the relaunch and must not come back.
    EXPECT_EQ(LettersInCity(), "AR");
    Play("teleport -125 0.2 -90\ndrive LetterSpot_01\nteleport -250 0.2 140\ndrive LetterSpot_02");
    const int coins = Coins();
    Play("see \"TAP TO COLLECT\" 3");
    EXPECT_EQ(Coins(), coins + kFirstGift);
    Reload();
    EXPECT_EQ(LettersInCity(), "RACE");
}

TEST_F(LetterHuntTest, AWordWhoseRevealTheSceneCutsShortIsPaidAtTheNextLoad) {
    const int coins = Coins();
    TakeAllAtOnce();
    // One second is too short for the reveal to finish, so the gift is still owed when the scene
    // goes. The first reload pays it and the second must not.
    game.Wait(1);
    Reload();
    EXPECT_EQ(Coins(), coins + kFirstGift);
    Reload();
    EXPECT_EQ(Coins(), coins + kFirstGift);
    EXPECT_EQ(LettersInCity(), "RACE");
}

TEST_F(LetterHuntTest, AWordPaysOnceHoweverFastItsLettersComeAndThenTheHuntIsOver) {
    const auto& words = GameDataManager::Instance->letterData.words;
    // One with repeated letters, and the last.
    for (const int word : {6, static_cast<int>(words.size()) - 1}) {
        // The word number is read when the city loads, so it has to be set before the reload.
        PlayerPreb::SetWordNumber(word);
        Reload();
        // A gift may be in coins or in gems, so the sum of both is compared.
        const int before = Coins() + Gems();
        TakeAllAtOnce();
        game.Wait(6);
        EXPECT_EQ(Coins() + Gems(), before + words[word].gift.reward);
        EXPECT_EQ(PlayerPreb::WordNumber(), word + 1);
    }
    EXPECT_EQ(TimesLogged("x_complete_alphabet"), 2u);
    Reload();
    EXPECT_EQ(LettersInCity(), "");
}

} // namespace
