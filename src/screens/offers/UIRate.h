#pragma once

#include "platform/scene/Component.h"

#include <functional>

/// Asks the player to rate the game: in the store's own dialog, or failing that on its web page.
class UIRate : public Component {
public:
    std::string iphoneAppId;
    std::string storePage;       ///< The address of a store page, up to the app's identifier.
    std::string iphoneStorePage; ///< The same in the other platform's store, up to `iphoneAppId`.

    static const std::string& androidAppId();
    /// The app's page in the store of the device it runs on; empty when that has no identifier.
    std::string StorePage() const;

    void SubmitRate();
    /// Tells `onDone` whether the store's dialog was shown.
    Routine RequestReview(std::function<void(bool)> onDone);
    void CloseRateButton();
};
