/*
 * Runs one banner: Load requests an ad, and each Tick then shows, places, refreshes or removes its
 * page. The network keeps ticking the banner while it is hidden and lets go once it is destroyed.
 * Taking a new ad drops the old page and restarts both the refresh clock and the payment.
 */
#include "host/services/LocalBanner.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"

namespace host {

namespace {

constexpr int64_t kMicros = 400;
/// The screen's shorter side over an adaptive banner's height.
constexpr float kAdaptiveRatio = 10.8f;

} // namespace

void LocalBanner::Load(const AdRequest&) {
    if (m_destroyed)
        return;
    // The callback shares ownership, so the banner outlives the request; it may have been
    // destroyed by then, hence the second check.
    m_network.Fill(m_unitId,
                   [self = shared_from_this()](const HouseAd& ad, const MaybeError& error) {
                       if (self->m_destroyed)
                           return;
                       if (error)
                           return Notify(self->onLoadFailed, *error);
                       self->Take(ad);
                       Notify(self->onLoaded);
                   });
}

void LocalBanner::Take(const HouseAd& ad) {
    RemovePage();
    m_ad = ad;
    m_secondsShown = 0;
    m_paid = false;
}

Vec2 LocalBanner::SizeInPixels() const {
    const float scale = m_network.DeviceScale();
    const Vec2 screen = Service<Screen>().Size();
    switch (m_size) {
    case AdSize::Banner: return Vec2(320, 50) * scale;
    case AdSize::MediumRectangle: return Vec2(300, 250) * scale;
    default:
        // The width is the whole safe width, back in pixels. A shorter side of 1080 gives a height
        // of 100.
        return {m_network.DeviceSafeWidth() * scale, std::min(screen.x, screen.y) / kAdaptiveRatio};
    }
}

Vec2 LocalBanner::Corner() const {
    const Screen& screen = Service<Screen>();
    const Vec2 origin(screen.safeInsets.x, screen.safeInsets.w);
    if (const Vec2* points = std::get_if<Vec2>(&m_position))
        return origin + *points * m_network.DeviceScale();

    // What is left of the safe area beside the banner. With 2400 pixels across, side insets of 100
    // and a banner 640 wide, 1560 are left, so the centred banner starts at 100 + 780 = 880.
    const Vec2 room =
        screen.Size() - origin - Vec2(screen.safeInsets.z, screen.safeInsets.y) - SizeInPixels();
    const AdPosition position = std::get<AdPosition>(m_position);
    return origin + room * Vec2(0.5f, position == AdPosition::Top      ? 0
                                      : position == AdPosition::Bottom ? 1
                                                                       : 0.5f);
}

bool LocalBanner::Tick() {
    // A hidden banner keeps its ad and its seconds, so it carries on from there when shown again.
    if (m_destroyed || !m_wanted || !m_ad) {
        RemovePage();
        return !m_destroyed;
    }

    // The refresh clock stands still while a full-screen ad covers the banner.
    if (!m_network.fullScreenPage)
        m_secondsShown += Time::RealDelta();
    if (m_secondsShown >= kRefreshSeconds)
        Take(Service<AdDisplay>().NextAd());

    // The network holds this view for as long as its page exists.
    if (!m_page.object)
        m_page = Service<AdDisplay>().ShowBanner(*m_ad, m_size, [this] {
            if (!m_destroyed)
                Notify(onClicked);
        });
    m_page.place(Corner(), SizeInPixels());
    // Pays once for each ad taken, on the first tick that shows it.
    if (!std::exchange(m_paid, true))
        Notify(onPaid, LocalAdNetwork::Earnings(kMicros));
    return true;
}

void LocalBanner::RemovePage() {
    // The page is forgotten before its object is destroyed, so a second call finds nothing to
    // remove.
    if (const Ref<GameObject> object = std::exchange(m_page, {}).object)
        ::Destroy(*object);
}

} // namespace host
