#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/AdFormats.h"

class GameObject;

/// An ad for something in the game itself.
struct HouseAd {
    std::string title;
    std::string tagline;
    std::string picture; ///< An asset path.
    int stars = 0;       ///< Out of 5.
    int look = 0;        ///< Picks among the display's colour schemes.
};

/// Draws ads and consent forms for services that have no screens of their own, as the local ones
/// do not. The game provides it, so that they share its theme. The service that asks for a page
/// destroys its object.
class AdDisplay {
public:
    using Action = std::function<void()>;

    struct FullScreenPage {
        Ref<GameObject> object;
        /// Of a rewarded ad; with no time left it shows that the reward is earned.
        std::function<void(float secondsLeft, float secondsInAll)> showCountdown;
    };

    struct BannerPage {
        Ref<GameObject> object;
        /// In pixels, from the screen's top left corner.
        std::function<void(Vec2 corner, Vec2 size)> place;
    };

    virtual ~AdDisplay() = default;

    virtual HouseAd NextAd() = 0;
    virtual FullScreenPage ShowFullScreen(const HouseAd& ad, FullScreenFormat format,
                                          Action onClick, Action onClose) = 0;
    virtual BannerPage ShowBanner(const HouseAd& ad, AdSize size, Action onClick) = 0;
    /// `current` is the earlier answer, when the player is changing it.
    virtual GameObject& ShowConsentForm(std::optional<bool> current,
                                        std::function<void(bool)> onAnswer) = 0;
};
