#pragma once

#include "platform/services/AdFormats.h"

#include <memory>

class GameObject;
class Texture;

enum class NativeAsset {
    Icon,
    Headline,
    Body,
    CallToAction,
    AdChoices,
    Advertiser,
    Image,
    Store,
    Price
};

/// The pieces of a native ad. Any of them may be missing.
struct NativeAssets {
    std::string headline;
    std::string body;
    std::string advertiser;
    std::string callToAction;
    std::string store;
    std::string price;
    float starRating = 0; ///< Out of 5.
    std::shared_ptr<Texture> icon;
    std::shared_ptr<Texture> adChoicesLogo;
    std::vector<std::shared_ptr<Texture>> images;
};

/// An ad that the game draws with its own widgets.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual const NativeAssets& Assets() const = 0;
    /// Says which object shows a piece, so that the network can count impressions and clicks.
    virtual bool Register(NativeAsset asset, GameObject& view) = 0;
    virtual void Destroy() = 0;

    std::function<void(const AdValue&)> onPaid;
};

/// One request for a native ad. Dropping the loader drops its handlers.
class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;

    virtual void Load(const AdRequest& request) = 0;

    std::function<void(std::shared_ptr<NativeAd>)> onLoaded;
    std::function<void(const ServiceError&)> onFailed;
    std::function<void()> onClicked;
};
