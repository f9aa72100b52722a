#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"
#include "platform/services/ConsentClient.h"

class Button;

namespace Base::Ads {

/// Gathers the player's consent, without which nothing is requested from the ad network.
class UMP : public Component {
public:
    static constexpr auto TAG = "UMP ";

    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
    Ref<Button> buttonReset;

    static inline Ref<UMP> instance;

    void Awake() override;

    /// An error in the consent flow opens ads for the rest of the run.
    static bool CanRequestAds();
    static bool HasError() { return m_hasError; }

    /// Ends once the question is settled or has failed; the player may take as long as they like.
    static Routine DOGatherConsent(bool reset);
    /// Asks the question again, from the dispatcher.
    static void QueueConsentReset();
    static void ResetConsentInformation();
    /// `onComplete` receives the error, or an empty text.
    static void ShowPrivacyOptionsForm(Ref<Button> privacyButton,
                                       std::function<void(const std::string&)> onComplete);

private:
    static void OnUpdated(const MaybeError& error);
    static void OnFormDismissed(const MaybeError& error);
    static void Fail(const std::string& eventName, const ServiceError& error);

    static inline PerRun<bool> m_hasError;
    static inline PerRun<bool> isChecking;
};

} // namespace Base::Ads
