#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/ConsentClient.h"

class GameObject;

namespace host {

/// Asks every player, on a form that the AdDisplay draws, and keeps the answer in the preferences.
class LocalConsent : public ConsentClient {
public:
    /// 0 until the player has answered, then 1 for yes and 2 for no.
    static constexpr auto kPrefKey = "LocalConsentAnswer";

    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;

    void Update(const ConsentRequestParameters& parameters, Callback done) override;
    void LoadAndShowConsentFormIfRequired(Callback done) override;
    void ShowPrivacyOptionsForm(Callback done) override;
    void Reset() override;

private:
    static std::optional<bool> StoredAnswer();
    void OpenForm(const Callback& done);

    std::optional<bool> m_required; ///< Unknown until an update has succeeded.
    Ref<GameObject> m_form;
};

} // namespace host
