/*
 * Works out the consent status afresh on each call from two sources: the answer stored in the
 * preferences, which wins, and the requirement that a successful update left in memory. Without a
 * stored answer, an update must succeed before the status can leave Unknown. The form writes its
 * answer to the preferences, so the status is Obtained from then on and in later runs, until
 * Reset.
 */
#include "host/services/LocalConsent.h"

#include "host/services/ServiceConditions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AdDisplay.h"
#include "platform/storage/Prefs.h"

namespace host {

namespace {
constexpr int kYes = 1;
constexpr int kNo = 2;
} // namespace

std::optional<bool> LocalConsent::StoredAnswer() {
    const int stored = Prefs::GetInt(kPrefKey);
    // A number other than 1 or 2 counts as no answer, so a stray value leads to the player being
    // asked again.
    return stored == kYes || stored == kNo ? std::optional(stored == kYes) : std::nullopt;
}

ConsentStatus LocalConsent::Status() const {
    if (StoredAnswer().has_value())
        return ConsentStatus::Obtained;
    if (!m_required.has_value())
        return ConsentStatus::Unknown;
    return *m_required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool LocalConsent::CanRequestAds() const {
    // A stored no also passes: Obtained means that the player has answered, not that the answer
    // was yes.
    return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus LocalConsent::PrivacyOptionsRequirement() const {
    switch (Status()) {
    case ConsentStatus::Unknown: return PrivacyOptionsRequirementStatus::Unknown;
    case ConsentStatus::NotRequired: return PrivacyOptionsRequirementStatus::NotRequired;
    // Covers Required and Obtained alike, so a player who has answered can still reach the form to
    // change it.
    default: return PrivacyOptionsRequirementStatus::Required;
    }
}

void LocalConsent::Update(const ConsentRequestParameters& parameters, Callback done) {
    if (StoredAnswer().has_value())
        return done(std::nullopt);
    const bool required = parameters.debugGeography != DebugGeography::NotRegulated;
    Conditions().consent.Answer([this, required, done](const MaybeError& error) {
        // After an error the earlier requirement stands, so a failed update does not take back
        // what a former one found.
        if (!error)
            m_required = required;
        done(error);
    });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Callback done) {
    if (Status() == ConsentStatus::Required)
        ShowPrivacyOptionsForm(std::move(done));
    else
        done(std::nullopt);
}

void LocalConsent::ShowPrivacyOptionsForm(Callback done) {
    Conditions().consent.Answer([this, done](const MaybeError& error) {
        if (error)
            done(error);
        else
            OpenForm(done);
    });
}

void LocalConsent::OpenForm(const Callback& done) {
    AdDisplay* display = Engine::Current().Find<AdDisplay>();
    // A form that is still open blocks a second one, and the caller gets an error at once.
    if (!display || m_form || Conditions().consent.behaviour == Behaviour::FailedShow)
        return done(ServiceError("The form cannot be shown."));

    m_form = display->ShowConsentForm(StoredAnswer(), [this, done](bool allowed) {
        if (!m_form)
            return;
        // Emptied before done runs, so done may open the form again, and a further press on the
        // old form is ignored.
        Destroy(*std::exchange(m_form, nullptr));
        Prefs::SetInt(kPrefKey, allowed ? kYes : kNo);
        Prefs::Save();
        done(std::nullopt);
    });
}

void LocalConsent::Reset() {
    Prefs::DeleteKey(kPrefKey);
    m_required.reset();
}

} // namespace host
