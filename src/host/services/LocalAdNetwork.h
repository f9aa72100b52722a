#pragma once

#include "platform/scene/Engine.h"
#include "platform/services/AdDisplay.h"
#include "platform/services/AdNetwork.h"

namespace host {

class LocalAdNetwork;

/// An ad of the local network that may be on screen.
class LiveAd {
public:
    virtual ~LiveAd() = default;

    /// Once a frame, before the UI is laid out. False when it is over for good.
    virtual bool Tick() = 0;
};

/// Serves house ads, which the AdDisplay draws. Every unit id is good.
class LocalAdNetwork : public AdNetwork, public System {
public:
    void Initialize(Options options, std::function<void(const AdapterStatus&)> done) override;
    void Load(FullScreenFormat format, const std::string& unitId, LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId) override;
    float DeviceScale() const override;
    float DeviceSafeWidth() const override;

    void Step(Phase phase) override;

    /// The unit id of every request so far, refused ones too; the oldest are forgotten.
    const std::vector<std::string>& Requests() const { return m_requests; }

    // For its own ads.

    /// Answers a request with an ad or an error, as the conditions have it.
    void Fill(const std::string& unitId,
              std::function<void(const HouseAd&, const MaybeError&)> done);
    /// Keeps `ad` alive and ticks it until it is over.
    void Keep(std::shared_ptr<LiveAd> ad) { m_live.push_back(std::move(ad)); }
    static AdValue Earnings(int64_t micros) { return {micros, "USD", "Estimated"}; }

    Ref<GameObject> fullScreenPage; ///< Only one ad covers the screen at a time.

private:
    bool m_started = false;
    std::vector<std::string> m_requests;
    std::vector<std::shared_ptr<LiveAd>> m_live;
};

/// Calls a handler that may be unset, and may replace or drop itself.
template <class Handler, class... Args>
void Notify(Handler handler, const Args&... args) {
    if (handler)
        handler(args...);
}

} // namespace host
