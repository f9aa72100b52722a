/*
 * Picks the ad for one interstitial or rewarded request from an ordered table of networks and
 * formats. Run reports the request, then takes the first row that Applies accepts; Take shows it
 * and logs an extra event if it is a fallback. When no row fits, the default network is still
 * asked to show, so that the caller gets an answer, and Rescue tries to get AdMob going for later
 * requests. The outcome of a show reaches the caller through the adapter, which is given the
 * result callback.
 */
#include "ads/FallbackChain.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"
#include "ads/UMP.h"
#include "ads/networks/AdmobHelper.h"
#include "data/profile/GameConfig.h"
#include "platform/core/Log.h"

namespace Base::Ads {

using enum AdMediation;
using enum AdType;

// One row of the table: for this request and default network, show this format of that network. An
// empty eventSuffix marks the default network's own ad of the requested format, which Applies and
// Take treat differently from a fallback.
struct FallbackChain::Step {
    AdType request;
    AdMediation defaultNetwork;
    AdMediation network;
    AdType format;
    /// Reports rely on these, even those that name the wrong network or format.
    std::string_view eventSuffix;
    std::string_view logLine;
};

// The default network is fixed here, so the rows, reports and rescue of one request agree even if
// the default changes meanwhile.
FallbackChain::FallbackChain(AdType type, AdResult result, const std::string& placement,
                             const std::string& item)
    : m_type(type), m_default(AdsManager::DefaultMediation()), m_result(std::move(result)),
      m_placement(OrDefault(placement)), m_item(OrDefault(item)) {}

// Needs an adapter for the network, as the pointer is used unchecked.
bool FallbackChain::IsReady(AdMediation network, AdType format) {
    return AdsManager::Adapter(network)->IsReady(format);
}

bool FallbackChain::IsAnyReady(AdType format) {
    return IsReady(IRON, format) || IsReady(MAX, format) || IsReady(ADMOB, format);
}

void FallbackChain::LogReadiness() const {
    Warn(fmt::format(
        "IRON {} MAX {} ADMOB {}{} ADMOB InterReward {} LastAdEvent {} Placement {} Item {}",
        FlagText(IsReady(IRON, m_type)), FlagText(IsReady(MAX, m_type)),
        m_type == Reward ? "Reward " : "", FlagText(IsReady(ADMOB, m_type)),
        FlagText(IsReady(ADMOB, RewardInter)), NameOf(AdsManager::LastAdEvent()), m_placement,
        m_item));
}

// Leaves by one of three ways: no adapter, a row taken, or nothing ready.
void FallbackChain::Run() const {
    // The order of rows within one request and default network is the order of preference. With
    // IRON as default, an interstitial request tries IRON, then MAX, then the two AdMob formats
    // and last a rewarded video from IRON.
    static constexpr Step kSteps[] = {
        {Inter, IRON, IRON, Inter, "", "IRON Show"},
        {Inter, IRON, MAX, Inter, "_iron_max", "IRON --> MAX Show"},
        {Inter, IRON, ADMOB, Inter, "_iron_admob_inter", "IRON --> ADMOB Show Inter"},
        {Inter, IRON, ADMOB, RewardInter, "_iron_admob_reward_inter",
         "IRON --> ADMOB Show Reward Inter"},
        {Inter, IRON, IRON, Reward, "_Reward", "IRON --> IRON Reward"},

        {Inter, MAX, MAX, Inter, "", "MAX Show"},
        {Inter, MAX, IRON, Inter, "_max_iron", "MAX --> IRON Show"},
        {Inter, MAX, ADMOB, Inter, "_max_admob_reward", "MAX --> ADMOB Show"},
        {Inter, MAX, ADMOB, RewardInter, "_max_admob_reward_inter", "MAX --> ADMOB Show"},
        {Inter, MAX, MAX, Reward, "_Reward", "MAX --> MAX Reward"},

        {Inter, ADMOB, ADMOB, Inter, "", "ADMOB show"},
        {Inter, ADMOB, ADMOB, RewardInter, "_admob_reward_inter", "ADMOB --> ADMOB Show"},
        {Inter, ADMOB, ADMOB, Reward, "_Reward", "ADMOB Inter --> ADMOB Reward"},

        {Reward, IRON, IRON, Reward, "", ""},
        {Reward, IRON, MAX, Reward, "_iron_max", "IRON --> MAX"},
        {Reward, IRON, ADMOB, Reward, "_iron_admob_reward", "IRON --> ADMOB"},
        {Reward, IRON, ADMOB, RewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB"},

        {Reward, MAX, MAX, Reward, "", ""},
        {Reward, MAX, IRON, Reward, "_max_iron", "MAX --> IRON"},
        {Reward, MAX, ADMOB, Reward, "_max_admob_reward", "MAX --> ADMOB"},
        {Reward, MAX, ADMOB, RewardInter, "_max_admob_reward_inter", "MAX --> ADMOB RewardInter"},

        {Reward, ADMOB, ADMOB, Reward, "", "ADMOB Show"},
        {Reward, ADMOB, ADMOB, RewardInter, "_iron_admob_reward_inter",
         "ADMOB --> ADMOB RewardInter"},
    };

    // Reported before any check, so a request that fails is counted as a request too.
    AdsManager::SetStatus(m_type, AdEvent::ShowRequest, m_placement, m_item, m_default);
    if (!AdsManager::Adapter(m_default)) {
        Log::Error("{}{}--> NOT AVAIABLE ------------------------------", Tag(),
                   m_type == Inter ? "Show " : "");
        AdsManager::SetStatus(m_type, AdEvent::ShowNotAvailable, m_placement, m_item, m_default);
        // No adapter exists to call back, so the caller is answered from here.
        Answer(m_result, AdEvent::ShowNotAvailable, m_type);
        return;
    }

    // One row at most is taken. If IRON has no interstitial, MAX is not in the settings and AdMob
    // has one, the third row shows it and logs a name ending in "_iron_admob_inter".
    for (const Step& step : kSteps)
        if (Applies(step))
            return Take(step);

    // With nothing ready, the default network is the one to tell the caller.
    if (m_default == ADMOB) {
        Rescue();
        Warn(fmt::format("ADMOB {}--> NOT AVAIABLE --> Try call show again",
                         m_type == Inter ? "Inter " : ""));
        Show(m_default, m_type);
    } else {
        Warn(fmt::format("{} {}--> NOT AVAIABLE --> Try init AdUseBackup", NameOf(m_default),
                         m_default == MAX && m_type == Reward ? "Inter " : ""));
        // Rescue comes after the show here, so its look at StatusInter sees whatever the show has
        // set by then.
        Show(m_default, m_type);
        Rescue();
    }
}

bool FallbackChain::Applies(const Step& step) const {
    if (step.request != m_type || step.defaultNetwork != m_default)
        return false;
    // The forced-backup test skips the default network's own ad to exercise the fallbacks. ADMOB
    // as default is exempt and keeps its first row.
    if (step.eventSuffix.empty() && m_default != ADMOB && *AdsManager::TestForceBackup)
        return false;
    // Giving a full rewarded video to someone who asked for an interstitial needs the
    // interToReward switch; RewardInter does not.
    if (m_type == Inter && step.format == Reward && !AdsManager::m_state->interToReward)
        return false;
    // The settings are asked first, so the adapter of a network the game does not use is never
    // asked from here.
    return AdsManager::SettingsAds().Uses(step.network) && IsReady(step.network, step.format);
}

void FallbackChain::Take(const Step& step) const {
    if (!step.logLine.empty())
        Warn(std::string(step.logLine));
    Show(step.network, step.format);
    // Logged for fallbacks only; the plain case is covered by the usual status reports.
    if (!step.eventSuffix.empty())
        AdsManager::LogEvent(
            m_type, fmt::format("ad_{}{}", NameOf(m_type), step.eventSuffix),
            AdsManager::ParamsBase(Inter, m_placement, m_item, step.network, "none"));
}

// The adapter runs the routine, so the show does not depend on this chain to keep it going.
void FallbackChain::Show(AdMediation network, AdType format) const {
    AdsAdapter& adapter = *AdsManager::Adapter(network);
    adapter.StartRoutine(adapter.Show(format, m_result, m_placement, m_item));
}

// The checks go from cheapest remedy to dearest: wait for a load under way, ask for consent again,
// then start AdMob. Nothing here answers the caller or runs the chain again, so a backup helps
// only later requests.
void FallbackChain::Rescue() const {
    const std::string name = NameOf(m_default);
    const bool admobIsDefault = m_default == ADMOB;
    // An interstitial that is still loading may soon be ready, so no backup is started beside it.
    if (!admobIsDefault && m_type == Inter &&
        AdsManager::Adapter(m_default)->StatusInter() == AdEvent::LoadRequest) {
        Warn(name + " Inter --> IS LOADING");
        return;
    }
    // AdMob may not request ads without consent, so starting it now would bring nothing; the reset
    // is queued and the backup waits for another request.
    if (!UMP::CanRequestAds()) {
        Warn((admobIsDefault ? "" : name + " --> ") + "ADMOB --> CanRequestAds: FALSE --> RESET");
        UMP::QueueConsentReset();
        return;
    }
    if (!AdsManager::SettingsAds().Uses(ADMOB))
        return;

    const AdmobHelper& admob = *AdsManager::ADMOB();
    const GameConfig& config = AdsManager::GameConfig();
    const bool started = m_type == Inter ? admob.IsInitInter() : admob.IsInitReward();
    const std::string line = name + " --> NOT AVAIABLE --> ADMOB Init ";
    // As the default network AdMob is no backup, so it does not need adUseBackup. If MAX is the
    // default and AdMob's rewarded format has already started, the other branch may still start
    // RewardInter, given its own flag and that it has not started.
    if ((admobIsDefault || config.adUseBackup) && !started) {
        Warn(line + NameOf(m_type));
        AdsManager::StartBackup(m_type);
    } else if (config.adUseBackupRewardInter && !admob.IsInitRewardInter()) {
        Warn(line + (m_default == IRON && m_type == Inter ? "InterReward" : "Reward Inter"));
        AdsManager::StartBackup(RewardInter);
    }
}

const char* FallbackChain::Tag() const {
    return m_type == Inter ? "[AdsManager] ShowInterstitial " : "[AdsManager] ShowVideoReward ";
}

void FallbackChain::Warn(const std::string& text) const {
    Log::Warning("{}{}", Tag(), text);
}

} // namespace Base::Ads
