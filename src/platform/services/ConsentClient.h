#pragma once

#include "platform/services/ServiceTask.h"
#include "platform/storage/EnumNames.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

/// Where a test device pretends to be.
enum class DebugGeography { Disabled, Regulated, NotRegulated };

constexpr EnumNames NamesOf(ConsentStatus) {
    return {"ConsentStatus", "Unknown NotRequired Required Obtained"};
}

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

/// Asks the player about personalised ads and remembers the answer. Callbacks run on the main
/// thread.
class ConsentClient {
public:
    using Callback = std::function<void(const MaybeError&)>;

    virtual ~ConsentClient() = default;

    virtual ConsentStatus Status() const = 0;
    /// True once the question is settled, whichever way.
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;

    /// Finds out whether the player has to be asked.
    virtual void Update(const ConsentRequestParameters& parameters, Callback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Callback done) = 0;
    virtual void ShowPrivacyOptionsForm(Callback done) = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;
};
