#pragma once

#include "platform/services/AdFormats.h"
#include "platform/services/NativeAd.h"

#include <map>
#include <memory>

/// Supplies ads. Every callback runs on the main thread, on a later frame, or never.
class AdNetwork {
public:
    /// The state of each of the network's own sources, by name.
    using AdapterStatus = std::map<std::string, std::string>;
    /// Receives an ad or an error.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const MaybeError&)>;

    struct Options {
        bool raiseEventsOnMainThread = false;
        bool pauseAppInBackgroundOnIos = false;
    };

    virtual ~AdNetwork() = default;

    /// Loads asked for before this has finished fail.
    virtual void Initialize(Options options, std::function<void(const AdapterStatus&)> done) = 0;

    virtual void Load(FullScreenFormat format, const std::string& unitId, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) = 0;

    /// Pixels per point, and the safe area's width in points. Either may be 0 when unknown.
    virtual float DeviceScale() const = 0;
    virtual float DeviceSafeWidth() const = 0;
};
