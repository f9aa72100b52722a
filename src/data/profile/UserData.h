#pragma once

#include "Base/records/LevelData.h"
#include "data/profile/UserDataBase.h"

/// The player profile in the framework save file, with a skill rating. The player's progress in
/// the game is another record, `Base::Halvren::UserData`.
class UserData : public UserDataBase {
public:
    int totalWin = 0;
    int totalComplete = 0;
    LevelData levelData{2};
    float shield = 0;
    int nitro = 0;

    bool isFirstTime() const { return _isFirstTime; }
    void SetIsFirstTime(bool value) { _isFirstTime = value; }

    /// The skill rating, never below 0.
    float levelPoint() const { return _levelPoint; }
    void SetLevelPoint(float value) { _levelPoint = std::max(0.0f, value); }
    /// Moves the rating by the current streak.
    void SetLevelPoint();

    /// Points per win or loss of a streak. The getters repair a value of the wrong sign.
    float winPoint() { return _winPoint = _winPoint > 0 ? _winPoint : kWinPoint; }
    void SetWinPoint(float value) { _winPoint = value; }
    float losePoint() { return _losePoint = _losePoint < 0 ? _losePoint : kLosePoint; }
    void SetLosePoint(float value) { _losePoint = value; }

    /// Starting one streak ends the other.
    int winStreak() const { return _winStreak; }
    void SetWinStreak(int value);
    int loseStreak() const { return _loseStreak; }
    void SetLoseStreak(int value);

    /// Counts one extra game as won, so that a new player's rate is 1.
    float winRate() const;

    static constexpr auto kTypeName = "UserData";
    void Fields(RecordView& fields);

private:
    static constexpr float kWinPoint = 0.1f;
    static constexpr float kLosePoint = -1;

    bool _isFirstTime = true;
    float _levelPoint = 0.5f;
    float _winPoint = kWinPoint;
    float _losePoint = kLosePoint;
    int _winStreak = 0;
    int _loseStreak = 0;
};
