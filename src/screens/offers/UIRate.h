#pragma once

#include "platform/scene/Component.h"

#include <functional>

/// Asks the player to rate the game: in the store's own dialog, or failing that on its web page.
class UIRate : public Component {
public:
    std::string iphoneAppId;
    std::string storePage; ///< The address of a store page, up to the app's identifier.

    static const std::string& androidAppId();

    void SubmitRate();
    /// Tells `onDone` whether the store's dialog was shown.
    Routine RequestReview(std::function<void(bool)> onDone);
    void CloseRateButton();
};
