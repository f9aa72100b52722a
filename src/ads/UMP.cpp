/*
 * Asks the consent service for its decision and boils the outcome down to CanRequestAds.
 * DOGatherConsent starts an update and then waits frame by frame, while OnUpdated, OnFormDismissed
 * and Fail carry the flow on and clear isChecking when it is over. The flags are static, so a
 * caller needs no component, but Awake must have set instance first because the debug settings are
 * read from it.
 */
#include "ads/UMP.h"

#include "ads/AdsManager.h"
#include "ads/Callbacks.h"
#include "ads/ui/AdsToast.h"
#include "analytics/ATTHelper.h"
#include "analytics/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Dispatcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"

namespace Base::Ads {

namespace {

/// A consent service that has said nothing for this many seconds is mentioned in the log.
constexpr double kSilenceWarning = 10;

ConsentClient& Client() {
    return Service<ConsentClient>();
}

std::string StatusName() {
    return NameOf(Client().Status());
}

std::string StatusTag() {
    return UMP::TAG + Strings::Upper(StatusName());
}

// Any other status ends the wait in DOGatherConsent, even while isChecking is still set.
bool IsUndecided() {
    return Client().Status() == ConsentStatus::Required ||
           Client().Status() == ConsentStatus::Unknown;
}

} // namespace

void UMP::Awake() {
    instance = this;
    if (buttonReset)
        buttonReset->onClick.Add(this, ResetConsentInformation);
}

bool UMP::CanRequestAds() {
    return Client().CanRequestAds() || HasError();
}

Routine UMP::DOGatherConsent(bool reset) {
    if (!instance)
        throw std::runtime_error(fmt::format("{} NULL", TAG));
    if (*ATTHelper::status == ATTStatus::DENIED) {
        Log::Error("{}ATT DENIED --> RETURN", TAG);
        // A denied tracking prompt skips the consent question: this flag makes CanRequestAds true
        // without an update.
        m_hasError = true;
        co_return;
    }
    // A second caller does not wait for the gathering under way; its routine just ends.
    if (*isChecking) {
        Log::Error("{} CHECKING --> RETURN", StatusTag());
        co_return;
    }

    // Set before Update, because the answer clears it. Set afterwards, it would undo an answer
    // that came at once.
    isChecking = true;
    if (reset)
        ResetConsentInformation();
    FirebaseManager::LogEvent(reset ? "ump_check_again" : "ump_check");
    Log::Info("{} --> UPDATE", StatusTag());
    Client().Update({false, instance->debugGeography, instance->testDeviceIds}, OnUpdated);
    Log::Info("{} --> WAIT!", StatusTag());

    const double warnAt = Time::RealNow() + kSilenceWarning;
    bool warned = false;
    // Both tests are needed: Fail clears isChecking while the status may still be undecided, and a
    // decided status ends the wait by itself.
    while (*isChecking && IsUndecided()) {
        // Silence means Unknown only; under Required the player may be reading the form. The
        // exchange comes last, so warned is set only when the line is really logged, once per
        // gathering.
        if (Client().Status() == ConsentStatus::Unknown && Time::RealNow() > warnAt &&
            !std::exchange(warned, true))
            Log::Warning("{} --> the consent service has not answered yet", StatusTag());
        co_await NextFrame{};
    }

    FirebaseManager::LogEvent("ump_status_" + StatusName());
    FirebaseManager::LogEvent(
        "ump_can_request_" + FlagText(CanRequestAds()),
        {{"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
    Log::Info("{}", StatusTag());
}

void UMP::QueueConsentReset() {
    auto& dispatcher = Service<Dispatcher>();
    dispatcher.Post(dispatcher, DOGatherConsent(true));
}

void UMP::OnUpdated(const MaybeError& error) {
    if (error) {
        Fail("ump_update_error_" + StatusName(), *error);
    } else if (CanRequestAds()) {
        Log::Info("{}Update {} -- Consent has already been gathered or not required", TAG,
                  Strings::Upper(StatusName()));
        FirebaseManager::LogEvent("ump_update_success_" + StatusName());
        isChecking = false;
    } else {
        Log::Info("{} --> LOAD AND SHOW ConsentForm If Required", StatusTag());
        FirebaseManager::LogEvent("ump_loadshow");
        // isChecking stays set here, so DOGatherConsent goes on waiting until OnFormDismissed or
        // Fail clears it, or the status is decided.
        Client().LoadAndShowConsentFormIfRequired(OnFormDismissed);
    }
}

void UMP::OnFormDismissed(const MaybeError& error) {
    if (error)
        return Fail("ump_loadshow_error", *error);
    Log::Info("{} --> LOAD AND SHOW SUCCESS", StatusTag());
    FirebaseManager::LogEvent("ump_loadshow_success");
    isChecking = false;
}

void UMP::Fail(const std::string& eventName, const ServiceError& error) {
    Log::Error("{} --> {}", StatusTag(), error.what());
    FirebaseManager::LogEvent(eventName, {{"errordescription", error.what()},
                                          {"internet", AdsManager::InternetStatus()},
                                          {"status", StatusName()}});
    // Frees DOGatherConsent from its loop and lets a later gathering begin.
    isChecking = false;
    m_hasError = true;
}

// Serves both the reset button and DOGatherConsent(true). It asks nothing itself, and m_hasError
// keeps its value.
void UMP::ResetConsentInformation() {
    AdsToast::ShowNotice(
        "Ooop...! \"We\" want asks for your consent to improve the best experience!", 3);
    FirebaseManager::LogEvent("ump_reset");
    Client().Reset();
}

// Stands apart from the gathering: it touches neither isChecking nor m_hasError, so an error here
// does not open ads.
void UMP::ShowPrivacyOptionsForm(Ref<Button> privacyButton,
                                 std::function<void(const std::string&)> onComplete) {
    Log::Info("{}Showing privacy options form...", TAG);
    FirebaseManager::LogEvent("ump_option_show");
    // The button and the callback are captured by copy, since the answer may come after this
    // method has returned.
    Client().ShowPrivacyOptionsForm([privacyButton, onComplete](const MaybeError& error) {
        if (error) {
            Log::Error("{}Showing privacy options form - ERROR {}", TAG, error->what());
            Answer(onComplete, error->what());
            FirebaseManager::LogEvent("ump_option_show_error", {{"error", error->what()}});
            return;
        }
        if (privacyButton)
            privacyButton->interactable =
                Client().PrivacyOptionsRequirement() == PrivacyOptionsRequirementStatus::Required;
        Log::Info("{}Showing privacy options form - SUCCESS", TAG);
        Answer(onComplete, "");
        FirebaseManager::LogEvent("ump_option_show_success");
    });
}

} // namespace Base::Ads
