/*
 * Answers ad requests with house ads or with the errors that the service conditions call for.
 * Full-screen, banner and native ads are given this network to request through. Ads handed to Keep
 * are held in a list that Step ticks in the Effects phase, until their Tick returns false.
 */
#include "host/services/LocalAdNetwork.h"

#include "host/services/LocalBanner.h"
#include "host/services/LocalFullScreenAd.h"
#include "host/services/LocalNativeAd.h"
#include "host/services/ServiceConditions.h"
#include "platform/scene/Screen.h"

namespace host {

namespace {

/// The screen is at least this many points wide and high, like a large phone's.
const Vec2 kMinScreenPoints{960, 540};
constexpr size_t kRequestsKept = 100;

} // namespace

void LocalAdNetwork::Initialize(Options, std::function<void(const AdapterStatus&)> done) {
    Conditions().ads.Answer([this, done](const MaybeError& error) {
        // Set on an error too, so later requests are not refused as made before the start.
        m_started = true;
        done({{"HouseAds", error ? "NotReady" : "Ready"}});
    });
}

void LocalAdNetwork::Fill(const std::string& unitId,
                          std::function<void(const HouseAd&, const MaybeError&)> done) {
    if (m_requests.size() == kRequestsKept)
        m_requests.erase(m_requests.begin());
    m_requests.push_back(unitId);

    const bool noFill = Conditions().ads.behaviour == Behaviour::NoFill;
    // Whether the network had started and whether it has no fill are settled when the request is
    // made, not when it is answered. The display is looked up at the answer.
    Conditions().ads.Answer([done, noFill, started = m_started](const MaybeError& error) {
        AdDisplay* display = Engine::Current().Find<AdDisplay>();
        if (!started)
            done({}, ServiceError("The ad network has not been started."));
        else if (error)
            done({}, error);
        else if (noFill || !display)
            done({}, ServiceError("No fill.", 3));
        else
            done(display->NextAd(), std::nullopt);
    });
}

void LocalAdNetwork::Load(FullScreenFormat format, const std::string& unitId, LoadCallback done) {
    Fill(unitId, [this, format, done](const HouseAd& ad, const MaybeError& error) {
        done(error ? nullptr : std::make_shared<LocalFullScreenAd>(*this, format, ad), error);
    });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                         AdPosition position) {
    const auto banner = std::make_shared<LocalBanner>(*this, unitId, size, position);
    Keep(banner);
    return banner;
}

std::shared_ptr<NativeAdLoader> LocalAdNetwork::CreateNativeLoader(const std::string& unitId) {
    return std::make_shared<LocalNativeAdLoader>(*this, unitId);
}

// Pixels to a point, from the tighter side: 2400 by 1080 gives 2.5 and 2, so 2.
float LocalAdNetwork::DeviceScale() const {
    const Vec2 scale = Service<Screen>().Size() / kMinScreenPoints;
    return std::min(scale.x, scale.y);
}

float LocalAdNetwork::DeviceSafeWidth() const {
    const Screen& screen = Service<Screen>();
    // In points: 2400 pixels less insets of 100 on either side, at a scale of 2, are 1100.
    const float pixels = screen.Size().x - screen.safeInsets.x - screen.safeInsets.z;
    return DeviceScale() > 0 ? pixels / DeviceScale() : 0;
}

void LocalAdNetwork::Step(Phase phase) {
    if (phase != Phase::Effects)
        return;
    // Goes through a copy, since a handler may add an ad and a finished one is erased from the
    // list meanwhile. The copy also keeps each ad alive through its own Tick.
    for (const std::shared_ptr<LiveAd>& ad : std::vector(m_live))
        Guarded("an ad's handler", [&] {
            if (!ad->Tick())
                std::erase(m_live, ad);
        });
}

} // namespace host
