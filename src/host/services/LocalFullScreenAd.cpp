/*
 * Takes one ad from Loaded to Over, a stage at a time. Show merely requests the opening and has
 * the network keep the ad; the work happens in later ticks, which open the page, count down to a
 * reward and clean up after the close. The page's close callback just sets the stage, and the next
 * tick does the rest.
 */
#include "host/services/LocalFullScreenAd.h"

#include "host/services/ServiceConditions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace host {

namespace {
constexpr int64_t kRewardedMicros = 12'000;
constexpr int64_t kPlainMicros = 7'500;
} // namespace

void LocalFullScreenAd::Show(std::function<void(const AdReward&)> onRewardEarned) {
    if (!CanShow())
        return;
    // Must come before the ad can be ticked: a tick at Loaded would fall through to the closing
    // branch and end the ad unseen.
    m_stage = Stage::Opening;
    m_onRewardEarned = std::move(onRewardEarned);
    m_network.Keep(shared_from_this());
}

void LocalFullScreenAd::Destroy() {
    // Drops an ad that has not been shown; after Show it runs on until it closes.
    if (CanShow())
        m_stage = Stage::Over;
}

bool LocalFullScreenAd::Tick() {
    if (m_stage == Stage::Opening) {
        Open();
    } else if (m_stage == Stage::Open && m_page.object) {
        CountDown();
    } else if (m_stage != Stage::Over) {
        // Reached from Closing, and also from Open when the page object has gone without its close
        // callback.
        m_stage = Stage::Over;
        if (m_page.object)
            ::Destroy(*m_page.object);
        // Freed before the notice, so a handler of onClosed already finds the slot empty for the
        // next ad.
        m_network.fullScreenPage = nullptr;
        Notify(onClosed);
    }
    return m_stage != Stage::Over;
}

void LocalFullScreenAd::Open() {
    if (m_network.fullScreenPage || Conditions().ads.behaviour == Behaviour::FailedShow) {
        m_stage = Stage::Over;
        Notify(onFailed, ServiceError("The ad could not be shown."));
        return;
    }

    // The network holds this ad for as long as its page exists.
    m_page = Service<AdDisplay>().ShowFullScreen(
        m_ad, m_format, [this] { Notify(onClicked); }, [this] { m_stage = Stage::Closing; });
    m_network.fullScreenPage = m_page.object;
    m_stage = Stage::Open;

    const bool rewarded = m_format == FullScreenFormat::Rewarded ||
                          m_format == FullScreenFormat::RewardedInterstitial;
    if (rewarded) {
        m_secondsLeft = kRewardSeconds;
        m_page.showCountdown(m_secondsLeft, kRewardSeconds);
    }
    Notify(onOpened);
    Notify(onImpression);
    Notify(onPaid, LocalAdNetwork::Earnings(rewarded ? kRewardedMicros : kPlainMicros));
}

// Counts frames rather than the clock, so that time spent in the background earns nothing.
void LocalFullScreenAd::CountDown() {
    // Zero from the start for a plain ad, and after the reward for a rewarded one, so the reward
    // is given once.
    if (m_secondsLeft == 0)
        return;
    // The clamp makes the last step land on exactly 0, which the tests for equality need: 0.01
    // left less a frame of 0.02 gives 0, not -0.01.
    m_secondsLeft = std::max(0.0f, m_secondsLeft - Time::RealDelta());
    m_page.showCountdown(m_secondsLeft, kRewardSeconds);
    if (m_secondsLeft == 0)
        Notify(m_onRewardEarned, AdReward{"reward", 1});
}

} // namespace host
