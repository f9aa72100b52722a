#pragma once

#include "host/services/LocalAdNetwork.h"

namespace host {

/// A house ad over the whole screen. It can be closed at any time; a rewarded one pays only when
/// its countdown has run out first.
class LocalFullScreenAd : public FullScreenAd,
                          public LiveAd,
                          public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    static constexpr float kRewardSeconds = 5;

    LocalFullScreenAd(LocalAdNetwork& network, FullScreenFormat format, HouseAd ad)
        : m_network(network), m_format(format), m_ad(std::move(ad)) {}

    bool CanShow() const override { return m_stage == Stage::Loaded; }
    void Show(std::function<void(const AdReward&)> onRewardEarned) override;
    void Destroy() override;
    std::string ResponseInfo() const override { return "house ad: " + m_ad.title; }

    bool Tick() override;

private:
    enum class Stage { Loaded, Opening, Open, Closing, Over };

    void Open();
    void CountDown();

    LocalAdNetwork& m_network;
    FullScreenFormat m_format;
    HouseAd m_ad;
    Stage m_stage = Stage::Loaded;
    AdDisplay::FullScreenPage m_page;
    float m_secondsLeft = 0; ///< Until the reward.
    std::function<void(const AdReward&)> m_onRewardEarned;
};

} // namespace host
