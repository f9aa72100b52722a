/*
 * Keeps the two streaks exclusive and turns them into a rating, so the streak has to be set before
 * the rating is moved.
 */
#include "data/profile/UserData.h"

#include "platform/core/Log.h"

void UserData::SetLevelPoint() {
    // Three wins in a row at 0.1 take 0.5 to 0.8; two losses at -1 would give -1.5, which the
    // other overload raises to 0.
    SetLevelPoint(_levelPoint + winPoint() * static_cast<float>(_winStreak) +
                  losePoint() * static_cast<float>(_loseStreak));
    Log::Info("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak,
              _loseStreak, _levelPoint);
}

void UserData::SetWinStreak(int value) {
    _winStreak = value;
    // Setting 0 leaves the other streak alone.
    if (value > 0)
        _loseStreak = 0;
}

void UserData::SetLoseStreak(int value) {
    _loseStreak = value;
    if (value > 0)
        _winStreak = 0;
}

float UserData::winRate() const {
    // Three wins in four games give 4 / 5 = 0.8.
    return (static_cast<float>(totalWin) + 1) / (static_cast<float>(totalPlay()) + 1);
}

void UserData::Fields(RecordView& fields) {
    UserDataBase::Fields(fields);
    fields("totalWin", totalWin);
    fields("totalComplete", totalComplete);
    fields("_isFirstTime", _isFirstTime);
    fields("_levelPoint", _levelPoint);
    fields("_winPoint", _winPoint);
    fields("_losePoint", _losePoint);
    fields("_winStreak", _winStreak);
    fields("_loseStreak", _loseStreak);
    fields("levelData", levelData);
    fields("shield", shield);
    fields("nitro", nitro);
}
