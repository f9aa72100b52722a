/*
 * Sends toggle changes and button clicks to AdsManager under eventName, with a click always sent
 * as true.
 */
#include "ads/ui/AdsManagerUI.h"

#include "ads/AdsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Base::Ads {

void AdsManagerUI::Awake() {
    if (!toggle)
        toggle = gameObject().GetComponent<Toggle>();
    if (toggle)
        toggle->onValueChanged.Add(this,
                                   [this](bool on) { AdsManager::TriggerEvent(eventName, on); });

    if (!button)
        button = gameObject().GetComponent<Button>();
    if (button)
        button->onClick.Add(this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
    // Set without notifying, or showing the current value would trigger the event again; when
    // there is no value, the toggle stays as it is.
    if (const std::optional<bool> on = AdsManager::SwitchValue(eventName); toggle && on)
        toggle->SetIsOnWithoutNotify(*on);
}

} // namespace Base::Ads
