#pragma once

#include "platform/storage/EnumNames.h"

/// The game's shared enums. Their numbers end up in saves and preference keys: only append.

/// `None` is the free city, `RopeBank` the robber chase, `Shipper` the taxi, `Rada` the time trial.
enum class MissionType { None, CatchRob, RopeBank, Shipper, Rada, MegaRamp, ZigZag };
constexpr EnumNames NamesOf(MissionType) {
    return {"MissionType", "None CatchRob RopeBank Shipper Rada MegaRamp ZigZag"};
}

enum class ItemType { None, Car, DishBrake, Brake, Tire, Rim, Smoke, Light, Color, Skin };
constexpr EnumNames NamesOf(ItemType) {
    return {"ItemType", "None Car DishBrake Brake Tire Rim Smoke Light Color Skin"};
}

enum class UpgradeType { None, Speed, Accel, Handling, Nitro };
constexpr EnumNames NamesOf(UpgradeType) {
    return {"UpgradeType", "None Speed Accel Handling Nitro"};
}

enum class GoalType {
    UpgradeCar,
    UseNitro,
    CustomizeCar,
    UnlockCar,
    AirTime,
    PassKM,
    PlayMission,
    WatchAds
};
constexpr EnumNames NamesOf(GoalType) {
    return {"GoalType",
            "UpgradeCar UseNitro CustomizeCar UnlockCar AirTime PassKM PlayMission WatchAds"};
}

enum class AchievementType {
    UseNitro,
    UnlockCar,
    AirTime,
    FinishMission,
    WatchAds,
    UpgradeSpeed,
    UpgradeHandling,
    UpgradeAccel,
    UpgradeNitro,
    CrashObstacles,
    CollectCoin,
    RepairCar
};
constexpr EnumNames NamesOf(AchievementType) {
    return {"AchievementType",
            "UseNitro UnlockCar AirTime FinishMission WatchAds UpgradeSpeed UpgradeHandling "
            "UpgradeAccel UpgradeNitro CrashObstacles CollectCoin RepairCar"};
}

enum class RewardType { None, Coin, Gem, Car, Skin };
constexpr EnumNames NamesOf(RewardType) {
    return {"RewardType", "None Coin Gem Car Skin"};
}

enum class UnlockType { None, Coins, Ads, Km, DailyLogin, Gems };
constexpr EnumNames NamesOf(UnlockType) {
    return {"UnlockType", "None Coins Ads Km DailyLogin Gems"};
}

/// The mode of a stage level; `All` matches any in a search.
enum class GameMode { Time, Destroy, Trial, Jump, Pvp, Free, All = 999 };
constexpr EnumNames NamesOf(GameMode) {
    return {"GameMode", "Time Destroy Trial Jump Pvp Free All=999"};
}

/// Kinds of city pickup; `MoutainMoney` is the coin pile.
enum class CollectItemType { Nitro, MoutainMoney, Gem, Mission, FixCar };

enum class LoseReason { TimeOut, DeadZone, CarBroke };

enum class UIFeeling { None, LowHP, CopChase };

enum class CutSceneType { Dock, DemoCarFirstOpen, PoliceWanted };

enum class ScoreTitleType { AirTime, NitroTime, DestroyObstacle, Drift };

enum class ParCoinType { None, Wanted, Comercial, ComercialX2 };

enum class CameraType { Car, Wheel, DishBrake, FreeLook, Skin };

enum class QualityType { None, Low, Medium, High, VeryHigh };

// clang-format off
enum class LetterType { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };
// clang-format on
