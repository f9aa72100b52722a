#pragma once

#include "platform/storage/EnumNames.h"

#include <functional>
#include <string>

namespace Base::Ads {

/// A step in an ad's life, and the result of every ad request. Only `ShowSuccess` earns a reward.
enum class AdEvent {
    None,
    LoadRequest,
    LoadAvaiable,
    LoadNotAvaiable,
    LoadNoInternet,
    LoadTimeOut,
    Offer,
    ShowRequest,
    Show,
    ShowFailed,
    ShowSuccess,
    ShowNoInternet,
    ShowNotAvailable,
    ShowNotTime,
    Click,
    Close,
    Cancel,
    Exception,
};

enum class AdType {
    Inter,
    Reward,
    Banner,
    AppOpen,
    Mrec,
    RewardInter,
    InterOpen,
    MrecOpen,
    MrecInter,
    InGame,
    Native,
    NativeInter,
};

/// The ad networks, as flags.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

enum class BannerPos { None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter };

/// Answers an ad request, possibly several times. May be empty.
using AdResult = std::function<void(AdEvent, AdType)>;

constexpr AdMediation operator|(AdMediation a, AdMediation b) {
    return static_cast<AdMediation>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EnumNames NamesOf(AdEvent) {
    return {"AdEvent", "None LoadRequest LoadAvaiable LoadNotAvaiable LoadNoInternet LoadTimeOut "
                       "Offer ShowRequest Show ShowFailed ShowSuccess ShowNoInternet "
                       "ShowNotAvailable ShowNotTime Click Close Cancel Exception"};
}
constexpr EnumNames NamesOf(AdType) {
    return {"AdType", "Inter Reward Banner AppOpen Mrec RewardInter InterOpen MrecOpen MrecInter "
                      "InGame Native NativeInter"};
}
constexpr EnumNames NamesOf(AdMediation) {
    return {"AdMediation", "NONE IRON MAX ADMOB=4"};
}
constexpr EnumNames NamesOf(BannerPos) {
    return {"BannerPos", "None Center TopCenter BottomCenter LeftCenter RightCenter"};
}

/// For a placement, an item or an id that a caller left empty.
inline std::string OrDefault(const std::string& text, const std::string& fallback = "default") {
    return text.empty() ? fallback : text;
}

bool IsRewarded(AdType type);
/// Covers the screen and pays the player nothing.
bool IsInterstitialLike(AdType type);
bool IsFullScreen(AdType type);

} // namespace Base::Ads
