#pragma once

#include "platform/scene/Component.h"

#include <string>

class Button;
class Toggle;

namespace Base::Ads {

/// A toggle or a button of the ads debug panel.
class AdsManagerUI : public Component {
public:
    Ref<Toggle> toggle; ///< Both default to the one on this object.
    Ref<Button> button;
    std::string eventName; ///< A name that `AdsManager::TriggerEvent` knows.

    void Awake() override;
    void OnEnable() override;
};

} // namespace Base::Ads
