/*
 * Logs the opening of the tab, sets up its rows from the design data and writes how many can be
 * claimed.
 */
#include "screens/daily/UIDailyAchievements.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/design/GameDataManager.h"
#include "platform/ui/Text.h"
#include "screens/daily/ChildDailyAchievements.h"

#include <fmt/format.h>

void UIDailyAchievements::Init() {
    Base::FirebaseManager::LogEvent(FirebaseEvent::ACHIEVEMENT_DAILY,
                                    {{FirebaseEvent::PARAM_OPEN, 1}});
    // Cleared before the rows are set up, since they keep this count; otherwise a second opening
    // would start from the old number.
    canClaim = 0;
    const auto& achievements = GameDataManager::Instance->dailyAchievementData.achievements;
    for (size_t i = 0; i < childDailyAchievements.size(); ++i)
        childDailyAchievements[i]->Init(achievements.at(i));
}

void UIDailyAchievements::ShowClaimNumber() {
    txtClaim->SetText(fmt::format(" <color=#A66EEF>{}</color> ACHIEVEMENT(S) TO CLAIM", canClaim));
}
