/*
 * Hands the framework's settings and then the game's own to the record, as raw fields: values out
 * of range are replaced later, in the getters. The names are the stored keys.
 */
#include "data/profile/GameConfig.h"

#include "platform/storage/Record.h"

void GameConfig::Fields(RecordView& fields) {
    GameConfigBase::Fields(fields);
    fields("adNative", adNative);
    fields("adNativeTimeReLoad", adNativeTimeReLoad);
    fields("_carPriceRepairScale", _carPriceRepairScale);
    fields("_adUseBannerSwitch", _adUseBannerSwitch);
    fields("_adUseNativeBannerSwitch", _adUseNativeBannerSwitch);
    fields("_adUseNativeBannerHeight", _adUseNativeBannerHeight);
    fields("_adUseBannerTimeReLoad", _adUseBannerTimeReLoad);
}
