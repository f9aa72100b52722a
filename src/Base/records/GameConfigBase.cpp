/*
 * Limits the wait for an opening ad and lists the settings for the record code. `Fields` works on
 * the raw members, so an odd value from the save stays in place until its getter replaces it.
 */
#include "Base/records/GameConfigBase.h"

#include "platform/storage/Record.h"

#include <cmath>

float GameConfigBase::timeToWaitOpenAd() {
    // NaN needs its own test, since a comparison with it is false and it would slip past the
    // limit. So 45 becomes 30 and NaN becomes 8.6, while 0 and -1 pass unchanged, as they have a
    // meaning of their own.
    if (std::isnan(_timeToWaitOpenAd))
        _timeToWaitOpenAd = 8.6f;
    else if (_timeToWaitOpenAd > kLongestAdWait)
        _timeToWaitOpenAd = kLongestAdWait;
    return _timeToWaitOpenAd;
}

// No range is checked here: a stored `_rewardLevel` of -5 loads as -5 and turns into 10 at the
// first call of `rewardLevel()`.
void GameConfigBase::Fields(RecordView& fields) {
    fields("bundleVersion", bundleVersion);
    fields("forceVersion", forceVersion);
    fields("inAppUpdate", inAppUpdate);
    fields("checkUPM", checkUPM);
    fields("FTUE_Play", FTUE_Play);
    fields("_FTUE_Character", _FTUE_Character);
    fields("_FTUE_CharacterSelect", _FTUE_CharacterSelect);
    fields("_FTUE_Level", _FTUE_Level);
    fields("_FTUE_LevelVariant", _FTUE_LevelVariant);
    fields("_timePlayToShowAd", _timePlayToShowAd);
    fields("_timePlayToShowAdReduce", _timePlayToShowAdReduce);
    fields("_timeToWaitOpenAd", _timeToWaitOpenAd);
    fields("_timePlayToShowOpenAd", _timePlayToShowOpenAd);
    fields("_adShowFromLevel", _adShowFromLevel);
    fields("_adInterOnStart", _adInterOnStart);
    fields("_adInterOnComplete", _adInterOnComplete);
    fields("adShowInterFTUE", adShowInterFTUE);
    fields("adUseBackup", adUseBackup);
    fields("adUseBackupRewardInter", adUseBackupRewardInter);
    fields("adUseBackupBannerInter", adUseBackupBannerInter);
    fields("adUseOpenBackup", adUseOpenBackup);
    fields("adUseNative", adUseNative);
    fields("adUseNativeClickReLoad", adUseNativeClickReLoad);
    fields("adUseNativeTimeReLoad", adUseNativeTimeReLoad);
    fields("adUseInPlay", adUseInPlay);
    fields("forceInterToReward", forceInterToReward);
    fields("_rewardLevel", _rewardLevel);
    fields("_rewardByAd", _rewardByAd);
    fields("_rewardLevelScale", _rewardLevelScale);
    fields("_reviceCountDown", _reviceCountDown);
    fields("_reviceCountMax", _reviceCountMax);
    fields("_reviceNoThankCountDown", _reviceNoThankCountDown);
    fields("_reviceFree", _reviceFree);
    fields("_reviceType", _reviceType);
}
