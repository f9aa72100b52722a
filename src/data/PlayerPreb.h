#pragma once

#include "data/Enums.h"

#include <string>

/// The one place that names the game's stored preferences. Nothing is cached.
class PlayerPreb {
public:
    /// The number at the end of a key, given as it is or as the enumerator it stands for.
    template <class Enum>
    struct Id {
        Id(int number) : value(number) {}
        Id(Enum kind) : value(static_cast<int>(kind)) {}
        int value;
    };

    /// The progress of a goal whose reward has been taken.
    static constexpr int kClaimed = -1;

    // First steps. Each is 1 once its cut scene has started or the first car has been chosen.
    static int FirstTimeOpenGame();
    static void SetFirstTimeOpenGame(int value);
    static int FirstTimeDock();
    static void SetFirstTimeDock(int value);
    static int FirstWanted();
    static void SetFirstWanted(int value);
    static int FirstTimeTryCar();
    static void SetFirstTimeTryCar(int value);

    // Daily reward and free reward track. Dates are `DateTime::ToText`, or empty.
    static int ShowDaily(); ///< 1 once claimed in this run.
    static void SetShowDaily(int value);
    static int EndFirstWeek();
    static void SetEndFirstWeek(int value);
    static int DailyReward(); ///< Index of the next day.
    static void SetDailyReward(int value);
    static std::string LastDailyClaim();
    static void SetLastDailyClaim(const std::string& value);
    static int ShopReward(); ///< Rewards taken in this cycle.
    static void SetShopReward(int value);
    static std::string TimeClaimShop(); ///< When the cycle began.
    static void SetTimeClaimShop(const std::string& value);

    // Garage.
    static int FirstCarShow(); ///< The car that the list opens on; -1 is the car in use.
    static void SetFirstCarShow(int value);
    static int GaraChoose(); ///< The city entrance used last.
    static void SetGaraChoose(int value);

    // Settings. Volumes run from 0 to 1.
    static float Sound();
    static void SetSound(float value);
    static float Music();
    static void SetMusic(float value);
    static int Quality(); ///< A `QualityType`.
    static void SetQuality(int value);
    static int CarControl(); ///< On-screen steering scheme, 0 to 2.
    static void SetCarControl(int value);

    // Tuned remotely. Times are in seconds and above 0: a setter ignores 0 or below, and a getter
    // puts such a stored time back to its default. The mission offer's time also has a floor in
    // the city's tuning, so that there is always time to drive between offers: a time below it
    // is stored, and read, as the floor.
    static int TimeShowInterCity();
    static void SetTimeShowInterCity(int value);
    static int TimeShowInterCityNext();
    static void SetTimeShowInterCityNext(int value);
    static int TimeToShowPopUpMission();
    static void SetTimeToShowPopUpMission(int value);
    static bool ShowInterUiWin();
    static void SetShowInterUiWin(bool value);
    static int TimeBreakInterShow();
    static void SetTimeBreakInterShow(int value);
    static int TimeBreakUiOff();
    static void SetTimeBreakUiOff(int value);

    // Daily goals and the letter hunt.
    static int DaiLyGoals(); ///< Index of the current combo.
    static void SetDaiLyGoals(int value);
    static std::string TimeDailyGoal(); ///< When that combo began.
    static void SetTimeDailyGoal(const std::string& value);
    static int StartCountTimeDailyGoal();
    static void SetStartCountTimeDailyGoal(int value);
    static int GoalComboDone(); ///< Combos completed; -1 once the big gift has been given.
    static void SetGoalComboDone(int value);
    static int WordNumber();
    static void SetWordNumber(int value);
    static int LetterPos();
    static void SetLetterPos(int value);

    // Counters and marks.
    static int PassKM(); ///< The last distance milestone reported.
    static void SetPassKM(int value);
    static int RemoveAds(); ///< When 1, rewards are granted without a video.
    static void SetRemoveAds(int value);
    static int MoneyPlayerSpend();
    static void SetMoneyPlayerSpend(int value);
    static int PlayerSession(); ///< Mission starts, counted up to 10.
    static void SetPlayerSession(int value);
    static int WantedStars();
    static void SetWantedStars(int value);
    static bool ShowUIRate();
    static void SetShowUIRate(bool value);
    static bool VoteCarType();
    static void SetVoteCarType(bool value);
    static float UnlockItemPercent(); ///< The win screen's part-chest counter.
    static void SetUnlockItemPercent(float value);

    /// A claimed goal ignores what is set until `ResetDailyGoal`.
    static float GetDailyGoal(Id<GoalType> id);
    static void SetDailyGoal(Id<GoalType> id, float value);
    static int GetGoalMission(Id<MissionType> id);
    static void SetGoalMission(Id<MissionType> id, int value);
    static void ResetDailyGoal();

    static float GetDailyAchievement(Id<AchievementType> id);
    static void SetDailyAchievement(Id<AchievementType> id, float value);
    static int GetDailyAchievementLV(Id<AchievementType> id);
    static void SetDailyAchievementLV(Id<AchievementType> id, int value);

    /// Adds to the progress so far.
    static void AddDailyGoal(GoalType type, float amount = 1);
    static void AddDailyAchievement(AchievementType type, float amount = 1);

    /// 1 once that letter of the current word has been collected.
    static float GetLetterPos(int position);
    static void SetLetterPos(int position, float value);
};
