#pragma once

#include "Base/CurrencyType.h"

class RecordView;

/// The settings that remote configuration can tune; they last between runs in the save file. A
/// getter that is not const replaces a value that is out of range by a fallback, and keeps that.
/// Times are in seconds.
class GameConfigBase {
public:
    /// Seconds. An ad that has not loaded by then will not, and a longer wait would keep a player
    /// with no connection at the splash for minutes: each opening ad is tried three times, and a
    /// new player waits twice as long.
    static constexpr float kLongestAdWait = 30;

    int bundleVersion = 999999999;      ///< The released build; a newer one counts as in review.
    std::string forceVersion = "0.0.0"; ///< The oldest app version that may still be played.
    bool inAppUpdate = true;            ///< Check for an update even when none is forced.
    bool checkUPM = true;
    bool FTUE_Play = true;
    int adShowInterFTUE = 1; ///< How many opening interstitials a new player may see.
    bool adUseBackup = false;
    bool adUseBackupRewardInter = false;
    bool adUseBackupBannerInter = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;
    bool adUseNativeClickReLoad = true;
    float adUseNativeTimeReLoad = 60; ///< 0 never reloads.
    bool adUseInPlay = false;
    bool forceInterToReward = false;

    const std::string& FTUE_Character() const { return _FTUE_Character; }
    void SetFTUE_Character(std::string value) { _FTUE_Character = std::move(value); }
    bool FTUE_CharacterSelect() const { return _FTUE_CharacterSelect; }
    void SetFTUE_CharacterSelect(bool value) { _FTUE_CharacterSelect = value; }
    const std::string& FTUE_Level() const { return _FTUE_Level; }
    void SetFTUE_Level(std::string value) { _FTUE_Level = std::move(value); }
    const std::string& FTUE_LevelVariant() const { return _FTUE_LevelVariant; }
    void SetFTUE_LevelVariant(std::string value) { _FTUE_LevelVariant = std::move(value); }

    /// The least time between interstitials. A negative time reads as 15.
    float timePlayToShowAd() { return NonNegative(_timePlayToShowAd, 15.0f); }
    void SetTimePlayToShowAd(float value) { _timePlayToShowAd = value; }
    /// Added to that time for each ad watched so far, counting two at most. A negative time reads
    /// as 15.
    float timePlayToShowAdReduce() { return NonNegative(_timePlayToShowAdReduce, 15.0f); }
    void SetTimePlayToShowAdReduce(float value) { _timePlayToShowAdReduce = value; }
    /// How long the opening ads may take to load, and the app-open ad on return. 0 or below keeps
    /// the splash's own time and shows no app-open ad. A longer time than `kLongestAdWait` reads
    /// as that, and a NaN as 8.6.
    float timeToWaitOpenAd();
    void SetTimeToWaitOpenAd(float value) { _timeToWaitOpenAd = value; }
    /// The least time from a full-screen ad to an app-open ad. A negative time reads as 15.
    float timePlayToShowOpenAd() { return NonNegative(_timePlayToShowOpenAd, 15.0f); }
    void SetTimePlayToShowOpenAd(float value) { _timePlayToShowOpenAd = value; }
    int adShowFromLevel() { return NonNegative(_adShowFromLevel, 0); }
    void SetAdShowFromLevel(int value) { _adShowFromLevel = value; }
    bool adInterOnStart() const { return _adInterOnStart; }
    void SetAdInterOnStart(bool value) { _adInterOnStart = value; }
    bool adInterOnComplete() const { return _adInterOnComplete; }
    void SetAdInterOnComplete(bool value) { _adInterOnComplete = value; }

    int rewardLevel() { return Positive(_rewardLevel, 10); }
    void SetRewardLevel(int value) { SetIfPositive(_rewardLevel, value); }
    int rewardByAd() { return Positive(_rewardByAd, 100); }
    void SetRewardByAd(int value) { SetIfPositive(_rewardByAd, value); }
    float rewardLevelScale() { return Positive(_rewardLevelScale, 0.05f); }
    void SetRewardLevelScale(float value) { SetIfPositive(_rewardLevelScale, value); }

    int reviceCountDown() { return NonNegative(_reviceCountDown, 5); }
    void SetReviceCountDown(int value) { _reviceCountDown = value; }
    int reviceCountMax() { return NonNegative(_reviceCountMax, 0); }
    void SetReviceCountMax(int value) { _reviceCountMax = value; }
    int reviceNoThankCountDown() { return NonNegative(_reviceNoThankCountDown, 2); }
    void SetReviceNoThankCountDown(int value) { _reviceNoThankCountDown = value; }
    int reviceFree() const { return _reviceFree; }
    void SetReviceFree(int value) { _reviceFree = value; }
    CurrencyType reviceType() const { return _reviceType; }
    void SetReviceType(CurrencyType value) { _reviceType = value; }

    static constexpr auto kTypeName = "GameConfigBase";
    void Fields(RecordView& fields);

protected:
    template <class T>
    static T Positive(T& field, T fallback) {
        return field = field > 0 ? field : fallback;
    }
    /// A NaN counts as out of range too.
    template <class T>
    static T NonNegative(T& field, T fallback) {
        return field = field >= 0 ? field : fallback;
    }

private:
    template <class T>
    static void SetIfPositive(T& field, T value) {
        if (value > 0)
            field = value;
    }

    std::string _FTUE_Character = "masarati";
    bool _FTUE_CharacterSelect = false;
    std::string _FTUE_Level;
    std::string _FTUE_LevelVariant;
    float _timePlayToShowAd = 15;
    float _timePlayToShowAdReduce = 15;
    float _timeToWaitOpenAd = 8.6f;
    float _timePlayToShowOpenAd = 15;
    int _adShowFromLevel = 0;
    bool _adInterOnStart = true;
    bool _adInterOnComplete = true;
    int _rewardLevel = 50;
    int _rewardByAd = 500;
    float _rewardLevelScale = 0.05f;
    int _reviceCountDown = 5;
    int _reviceCountMax = 3;
    int _reviceNoThankCountDown = 2;
    int _reviceFree = 1;
    CurrencyType _reviceType = CurrencyType::Level;
};
