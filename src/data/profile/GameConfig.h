#pragma once

#include "Base/records/GameConfigBase.h"

/// The game's settings: the framework's, and the tuning of banners and native ads.
class GameConfig : public GameConfigBase {
public:
    bool adNative = false;
    float adNativeTimeReLoad = 30;

    float carPriceRepairScale() { return Positive(_carPriceRepairScale, 0.1f); }
    void SetCarPriceRepairScale(float value) { _carPriceRepairScale = value; }
    /// Paid impressions after which the banner moves on to its next unit id.
    int adUseBannerSwitch() { return Positive(_adUseBannerSwitch, 2); }
    void SetAdUseBannerSwitch(int value) { _adUseBannerSwitch = value; }
    /// Shows after which a native ad moves on to its next unit id.
    int adUseNativeBannerSwitch() { return NonNegative(_adUseNativeBannerSwitch, 2); }
    void SetAdUseNativeBannerSwitch(int value) { _adUseNativeBannerSwitch = value; }
    /// The height of a native ad's touch area; 0 leaves it as it is.
    int adUseNativeBannerHeight() { return NonNegative(_adUseNativeBannerHeight, 54); }
    void SetAdUseNativeBannerHeight(int value) { _adUseNativeBannerHeight = value; }
    /// The delay of the reload that goes with a unit switch; 0 never switches.
    int adUseBannerTimeReLoad() { return NonNegative(_adUseBannerTimeReLoad, 30); }
    void SetAdUseBannerTimeReLoad(int value) { _adUseBannerTimeReLoad = value; }

    static constexpr auto kTypeName = "GameConfig";
    void Fields(RecordView& fields);

private:
    float _carPriceRepairScale = 0;
    int _adUseBannerSwitch = 3;
    int _adUseNativeBannerSwitch = 3;
    int _adUseNativeBannerHeight = 54;
    int _adUseBannerTimeReLoad = 30;
};
