#pragma once

#include "host/services/LocalAdNetwork.h"

namespace host {

/// The pieces of a house ad. It pays after a second on screen, and a tap on any registered view is
/// a click.
class LocalNativeAd : public NativeAd, public LiveAd {
public:
    LocalNativeAd(const HouseAd& ad, std::function<void()> onClicked);

    const NativeAssets& Assets() const override { return m_assets; }
    bool Register(NativeAsset asset, GameObject& view) override;
    void Destroy() override { m_listener.reset(); }

    bool Tick() override;

private:
    NativeAssets m_assets;
    std::function<void()> m_onClicked;
    /// Owns the click handlers; gone once the ad is destroyed.
    std::unique_ptr<Object> m_listener = std::make_unique<Object>();
    std::vector<Ref<GameObject>> m_views;
    float m_secondsSeen = 0;
};

class LocalNativeAdLoader : public NativeAdLoader,
                            public std::enable_shared_from_this<LocalNativeAdLoader> {
public:
    LocalNativeAdLoader(LocalAdNetwork& network, std::string unitId)
        : m_network(network), m_unitId(std::move(unitId)) {}

    void Load(const AdRequest& request) override;

private:
    void Deliver(const HouseAd& ad);

    LocalAdNetwork& m_network;
    std::string m_unitId;
};

} // namespace host
