/*
 * Turns ad reports into saved counters, player notices, analytics events and, after some failed
 * loads, the start of an AdMob backup. SetStatus copies a report and posts it to the Dispatcher;
 * ApplyReport then updates the state for full-screen formats, raises OnStateChanged and logs, in
 * that order, so listeners and event parameters see the new state. The logging methods post a job
 * of their own, as do LogImpressionData and PauseApp. The jobs share what they know through
 * m_state and the player's saved data.
 */
#include "ads/AdsManager.h"

#include "ads/AdsSettings.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/ui/AdsToast.h"
#include "analytics/FirebaseManager.h"
#include "data/profile/DataManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Dispatcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/AdFormats.h"

namespace Base::Ads {

using enum AdEvent;

// Holds its own strings, because the posted job may run after the references given to SetStatus
// have gone.
struct AdsManager::Report {
    AdType type;
    AdEvent event;
    std::string placement;
    std::string item;
    AdMediation mediation;
    std::string adUnitId;
};

namespace {

constexpr float kToastSeconds = 1.5f;
// Totals that get an extra event of their own. The match is exact, so a total of 4 or 100 gets
// none.
constexpr int64_t kMilestones[] = {1, 2, 3, 5, 10, 25, 50, 99};

/// Null when the player need not be told.
const char* ToastFor(AdType type, AdEvent event) {
    constexpr auto kThanks = "Thanks for watching video...!";
    switch (event) {
    case ShowFailed:
    case ShowNotAvailable: return "Video not ready, please try again...!";
    case ShowNoInternet: return "Please check your internet connection...!";
    // An app-open ad is not a video that the player asked for, so its success brings no thanks.
    case ShowSuccess: return type == AdType::AppOpen ? nullptr : kThanks;
    case Close: return kThanks;
    default: return nullptr;
    }
}

} // namespace

void AdsManager::SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& itemName, AdMediation mediation,
                           const std::string& adUnitId) {
    // Without a manager there is no state to update and no owner for the job, so the report is
    // dropped.
    if (!instance)
        return;
    const Report report{adType, adEvent, placementName, itemName, mediation, adUnitId};
    Service<Dispatcher>().Post(instance, [report] { ApplyReport(report); });
}

// The full-screen part has to come first: it refreshes the internet status and the saved ad
// counters that ParamsBase reads for this same event. OnStateChanged is raised for every report,
// even one with the event None, which is not logged.
void AdsManager::ApplyReport(const Report& report) {
    if (IsFullScreen(report.type))
        ApplyFullScreenReport(report);
    OnStateChanged->Raise(report.type, report.event, report.placement, report.item);
    if (report.event != None)
        LogEvent(report.type, report.event,
                 ParamsBase(report.type, report.placement, report.item, report.mediation,
                            report.adUnitId));
}

void AdsManager::ApplyFullScreenReport(const Report& report) {
    m_state->lastAdEvent = report.event;
    m_state->lastAdType = report.type;
    m_state->lastMediation = report.mediation;

    if (const char* toast = ToastFor(report.type, report.event))
        AdsToast::ShowNotice(toast, kToastSeconds);
    switch (report.event) {
    case LoadRequest:
    // Sampled on requests only; later events of the same ad repeat this value through
    // InternetStatus.
    case ShowRequest: m_state->internetStatus = Service<Device>().Reachability(); break;
    case LoadNotAvaiable: StartBackupAfterFailedLoad(report); break;
    case ShowSuccess: CountSuccess(report); break;
    // Closing stamps the time again after CountSuccess did, so the time since the last ad runs
    // from its end rather than from its success.
    case Close: SetLastTimeShowAd(Calendar::Now()); break;
    default: break;
    }
    ::Log::Info("----------{} {} {} {}", NameOf(report.mediation), NameOf(report.type),
                NameOf(report.event), report.adUnitId);
}

// Anything that IsRewarded turns down counts as an interstitial, whatever its exact format. The
// counters go up before LogEventTotalAds, whose job reads the saved total to look for a milestone.
void AdsManager::CountSuccess(const Report& report) {
    if (IsRewarded(report.type)) {
        ++m_state->totalRewardSuccess;
        UserData().SetAdRewarded(UserData().adRewarded() + 1);
    } else {
        ++m_state->totalInterSuccess;
        UserData().SetAdInterstitial(UserData().adInterstitial() + 1);
    }
    SetLastTimeShowAd(Calendar::Now());
    ++m_state->totalSuccess;
    LogEventTotalAds(report.type, report.placement, report.item, report.mediation, report.adUnitId);
}

// AdMob is the backup, so its own failures end here, as does a game whose settings leave it out. A
// failed Inter whose AdMob counterpart has not started starts that one if adUseBackup is on. If it
// has started already, or the flag is off, RewardInter is started instead, provided
// adUseBackupRewardInter allows it.
void AdsManager::StartBackupAfterFailedLoad(const Report& report) {
    if (report.mediation == AdMediation::ADMOB || !SettingsAds().Uses(AdMediation::ADMOB))
        return;
    const bool notStarted = (report.type == AdType::Inter && !ADMOB()->IsInitInter()) ||
                            (report.type == AdType::Reward && !ADMOB()->IsInitReward());
    if (GameConfig().adUseBackup && notStarted)
        StartBackup(report.type);
    else if (GameConfig().adUseBackupRewardInter)
        StartBackup(AdType::RewardInter);
}

// The format starts only from the callback of DOInit, and only when that reports success; a failed
// init leaves the backup off.
void AdsManager::StartBackup(AdType format) {
    Service<Dispatcher>().Post(ADMOB(), ADMOB()->DOInit([format](bool started) {
        if (started)
            ADMOB()->StartFormat(format);
    }));
}

// Reads the counters at the moment of the call, so a caller that wants them up to date must change
// them first. Empty names become "default" and an empty unit id becomes "empty"; a placement
// "Shop_Main" is sent as "shop_main".
ServiceValues AdsManager::ParamsBase(AdType adType, const std::string& placementName,
                                     const std::string& itemName, AdMediation mediation,
                                     const std::string& adUnitId) {
    ::UserData& profile = UserData();
    return {{"internet", InternetStatus()},
            {"in_session", std::to_string(TotalSuccess())},
            {"session", std::to_string(profile.session())},
            {"ad_interstitial", std::to_string(profile.adInterstitial())},
            {"ad_rewarded", std::to_string(profile.adRewarded())},
            {"ad_total", std::to_string(profile.adTotal())},
            {"ad_platform", NameOf(mediation)},
            {"placement", Strings::Lower(OrDefault(placementName))},
            {"item", Strings::Lower(OrDefault(itemName))},
            {"id", Strings::Lower(OrDefault(adUnitId, "empty"))},
            {"type", NameOf(adType)}};
}

// Gives the status saved at the last full-screen request, not a fresh reading.
std::string AdsManager::InternetStatus() {
    switch (m_state->internetStatus) {
    case NetworkReachability::ViaLocalAreaNetwork: return "Wifi";
    case NetworkReachability::ViaCarrierDataNetwork: return "Carrier";
    default: return "None";
    }
}

// Builds the name from the type and the event, all in lower case: names "Inter" and "Close" give
// "ad_inter_close".
void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<ServiceValues> parameters) {
    LogEvent(adType, Strings::Lower("ad_" + NameOf(adType) + "_" + NameOf(adEvent)),
             std::move(parameters));
}

void AdsManager::LogEvent(AdType adType, const std::string& eventName,
                          std::optional<ServiceValues> parameters) {
    // Captures by value, as the arguments may be gone when the job runs. Without parameters the
    // defaults are built inside the job and so show the counters of that later moment.
    Service<Dispatcher>().Post([=] {
        FirebaseManager::LogEvent(eventName, parameters ? *parameters
                                                        : ParamsBase(adType, "default", "default",
                                                                     AdMediation::NONE, "none"));
    });
}

void AdsManager::LogEventTotalAds(AdType adType, const std::string& placementName,
                                  const std::string& itemName, AdMediation mediation,
                                  const std::string& adUnitId) {
    Service<Dispatcher>().Post([=] {
        const ServiceValues parameters =
            ParamsBase(adType, placementName, itemName, mediation, adUnitId);
        FirebaseManager::LogEvent("ad_success", parameters);
        // Two digits keep the names in order: a total of 3 also sends "ad_success_03", and 25
        // sends "ad_success_25".
        if (const int64_t total = UserData().adTotal(); std::ranges::count(kMilestones, total))
            FirebaseManager::LogEvent(fmt::format("ad_success_{:02}", total), parameters);
    });
}

void AdsManager::LogImpressionData(AdMediation mediation, const std::string& placement,
                                   const AdValue* data, const std::string& adUnitId) {
    // Copies what the pointer refers to before posting, since the data need only live as long as
    // this call. Null travels on as an empty optional, which the report handles.
    const auto value = data ? std::optional(*data) : std::nullopt;
    Service<Dispatcher>().Post(
        [=] { m_state->impressions.Send(mediation, placement, value, adUnitId); });
}

void AdsManager::PauseApp(bool pause) {
    Service<Dispatcher>().Post([pause] {
        ::Log::Info("PauseApp {}", FlagText(pause));
        Service<AudioListener>().paused = pause;
        std::optional<float>& before = m_state->timeScaleBeforeAd;
        if (pause) {
            // A second pause in a row must not save the 0 set by the first. From a scale of 1, two
            // pauses keep 1, and one resume brings it back.
            before = before.value_or(Time::Scale());
            Time::SetScale(0);
        } else if (const auto scale = std::exchange(before, {}); scale && Time::Scale() == 0) {
            Time::SetScale(*scale);
        }
    });
}

} // namespace Base::Ads
