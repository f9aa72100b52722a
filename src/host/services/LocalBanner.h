#pragma once

#include "host/services/LocalAdNetwork.h"

namespace host {

/// A house ad in a rectangle. Each ad pays when it is first seen, and gives way to another after a
/// while on screen.
class LocalBanner : public BannerView,
                    public LiveAd,
                    public std::enable_shared_from_this<LocalBanner> {
public:
    static constexpr float kRefreshSeconds = 60;

    LocalBanner(LocalAdNetwork& network, std::string unitId, AdSize size, AdPosition position)
        : m_network(network), m_unitId(std::move(unitId)), m_size(size), m_position(position) {}

    void Load(const AdRequest& request) override;
    void Show() override { m_wanted = true; }
    void Hide() override { m_wanted = false; }
    void Destroy() override { m_destroyed = true; }
    void SetPosition(AdPosition position) override { m_position = position; }
    void SetPosition(int x, int y) override { m_position = Vec2(x, y); }
    Vec2 SizeInPixels() const override;

    bool Tick() override;

private:
    void Take(const HouseAd& ad);
    void RemovePage();
    Vec2 Corner() const;

    LocalAdNetwork& m_network;
    std::string m_unitId;
    AdSize m_size;
    std::variant<AdPosition, Vec2> m_position;
    std::optional<HouseAd> m_ad;
    AdDisplay::BannerPage m_page;
    float m_secondsShown = 0;
    bool m_paid = false;
    bool m_wanted = true;
    bool m_destroyed = false;
};

} // namespace host
