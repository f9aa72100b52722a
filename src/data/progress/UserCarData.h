#pragma once

#include <vector>

class RecordView;

/// An owned car or part.
struct UserItemBaseData {
    int id = 0;
    bool isUnlocked = false;

    static constexpr auto kTypeName = "UserItemBaseData";
    void Fields(RecordView& fields);
};

/// One car in the game save: what it wears, how far it is upgraded and which parts it owns.
struct UserCarData : UserItemBaseData {
    /// Of a record that was stored without its colour.
    static constexpr int kNoColor = -1;
    /// Each upgrade runs from level 0 to this; the garage sells none beyond it.
    static constexpr int kMaxUpgradeLevel = 5;
    static constexpr int kUndamaged = 100; ///< Hit points.

    UserCarData() = default;
    UserCarData(int carId, bool isOwned, int defaultColorID, UserItemBaseData defaultColor);

    void UnlockAll();
    /// Puts upgrade levels and hit points that are out of range back to their nearest limit; true
    /// when there were any.
    bool Repair();

    static constexpr auto kTypeName = "UserCarData";
    void Fields(RecordView& fields);

    int brakeID = 0;
    int tireID = 0;
    int rimID = 0;
    int skinID = 0;
    int colorID = kNoColor;
    int smokeID = 1;
    int dishBrakeID = 0;
    int topSpeedLv = 0;
    int accelLv = 0;
    int handlingLv = 0;
    int nitroLv = 0;
    int hp = kUndamaged;
    std::vector<UserItemBaseData> skin{{0, true}};
    std::vector<UserItemBaseData> color; ///< The first is the car's default colour.
    std::vector<UserItemBaseData> smoke{{1, true}};
    std::vector<UserItemBaseData> tires{{0, true}};
    std::vector<UserItemBaseData> rims{{0, true}};
    std::vector<UserItemBaseData> dishBrakes{{0, true}};
};
