/*
 * Plays a session on a full disk and checks that the player is told once, reminded later in
 * another scene, and loses nothing when room returns. The scope of FullDisk marks how long saving
 * fails.
 */
#include "screens/common/SaveNotice.h"
#include "platform/ui/UIQuery.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace {

bool NoticeIsUp() {
    return !UIQuery::FindVisible(SaveNotice::kLine).empty();
}

class SaveNoticeTest : public GameTest {};

TEST_F(SaveNoticeTest, AFullDiskIsNamedOnScreenAndTheFirstSaveWithRoomKeepsAllOfIt) {
    Play("enter-city\ngive coins 10");
    EXPECT_FALSE(NoticeIsUp());
    {
        const FullDisk full;
        Play(R"(give coins 5
                see "STORAGE FULL" 1
                fits
                gone "STORAGE FULL" 10
                give coins 5
                background 0
                wait 1)");
        EXPECT_FALSE(NoticeIsUp()) << "it is not repeated at every save";

        // A reminder, once it is due, in whichever scene is open.
        Play(R"(load Garage
                wait 90
                give coins 5
                see "STORAGE FULL" 1)");
    }
    // The gifts made while the disk was full must survive the relaunch too: 2000 at the start + 10
    // + 5 + 5 + 5 + 1 = 2026.
    Play(R"(give coins 1
            gone "STORAGE FULL" 1
            relaunch
            enter-city
            expect coins == 2026)");
}

} // namespace
