#pragma once

#include "platform/services/AdDisplay.h"

namespace scenes {

/// Draws ads for the game's own cars, in the order of content/data/house_ads.json, and the consent
/// form.
class HouseAdDisplay : public AdDisplay {
public:
    /// Throws ContentError.
    HouseAdDisplay();

    HouseAd NextAd() override;
    FullScreenPage ShowFullScreen(const HouseAd& ad, FullScreenFormat format, Action onClick,
                                  Action onClose) override;
    BannerPage ShowBanner(const HouseAd& ad, AdSize size, Action onClick) override;
    GameObject& ShowConsentForm(std::optional<bool> current,
                                std::function<void(bool)> onAnswer) override;

private:
    std::vector<HouseAd> m_ads;
    size_t m_served = 0;
};

} // namespace scenes
