#pragma once

#include "platform/core/Math.h"
#include "platform/services/ServiceTask.h"

#include <cstdint>

// The ads that an AdNetwork hands out. Their handlers run on the main thread. Using an ad after
// `Destroy` does nothing.

/// What one impression earned.
struct AdValue {
    int64_t micros = 0; ///< Millionths of the currency's unit.
    std::string currencyCode;
    std::string precision;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
};

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// A loaded ad that covers the screen. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    /// Ends in `onFailed` or `onClosed`, even when the ad is destroyed while it is up.
    virtual void Show(std::function<void(const AdReward&)> onRewardEarned = {}) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    std::function<void()> onOpened;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void(const ServiceError&)> onFailed;
};

enum class AdSize {
    Banner,           ///< 320 x 50 points.
    AnchoredAdaptive, ///< As wide as the screen.
    MediumRectangle,  ///< 300 x 250 points.
};

enum class AdPosition { Top, Bottom, Center };

/// A rectangle of advertising laid over the game. It appears once loaded, unless it was hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    virtual void SetPosition(AdPosition position) = 0;
    /// The view's top left corner, in points from that of the safe area.
    virtual void SetPosition(int x, int y) = 0;
    virtual Vec2 SizeInPixels() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const ServiceError&)> onLoadFailed;
    std::function<void()> onClicked;
    std::function<void(const AdValue&)> onPaid;
};
