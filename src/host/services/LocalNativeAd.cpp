/*
 * Offers a house ad as separate pieces that the game lays out itself. The loader asks the network
 * for a house ad, wraps it, has the network keep it for its ticks and passes it to onLoaded. Taps
 * on registered views travel back to the loader's onClicked, while the payment is announced by the
 * ad itself.
 */
#include "host/services/LocalNativeAd.h"

#include "platform/graphics/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace host {

namespace {
constexpr int64_t kMicros = 900;
constexpr float kImpressionSeconds = 1;
} // namespace

LocalNativeAd::LocalNativeAd(const HouseAd& ad, std::function<void()> onClicked)
    : m_assets{.headline = ad.title,
               .body = ad.tagline,
               .advertiser = "Test ad",
               .callToAction = "Go",
               .store = "Garage",
               .starRating = static_cast<float>(ad.stars),
               .images = {Resources::Load<Texture>(ad.picture)}},
      m_onClicked(std::move(onClicked)) {}

bool LocalNativeAd::Register(NativeAsset, GameObject& view) {
    auto* graphic = view.GetComponent<Graphic>();
    if (!m_listener || !graphic)
        return false;
    graphic->raycastTarget = true;
    view.GetOrAddComponent<Button>().onClick.Add(m_listener.get(), m_onClicked);
    m_views.emplace_back(view);
    return true;
}

bool LocalNativeAd::Tick() {
    if (!m_listener)
        return false;
    // One active view is enough, and several count no faster. Time out of sight pauses the sum
    // without clearing it: 0.6 s, a break and 0.5 s more reach the limit. A view may have been
    // destroyed since, hence the test for null.
    if (std::ranges::any_of(m_views,
                            [](const auto& view) { return view && view->IsActiveInHierarchy(); }))
        m_secondsSeen += Time::RealDelta();
    if (m_secondsSeen < kImpressionSeconds)
        return true;
    // The sum is not cleared, so another tick would pay again; returning false is what ends the
    // ad's turn.
    Notify(onPaid, LocalAdNetwork::Earnings(kMicros));
    return false;
}

void LocalNativeAdLoader::Load(const AdRequest&) {
    // The answer may come after the loader is gone, and is then dropped. The loader must be owned
    // by a shared_ptr, or the lock fails every time.
    m_network.Fill(m_unitId, [weak = weak_from_this()](const HouseAd& ad, const MaybeError& error) {
        if (const auto self = weak.lock(); self && error)
            Notify(self->onFailed, *error);
        else if (self)
            self->Deliver(ad);
    });
}

void LocalNativeAdLoader::Deliver(const HouseAd& ad) {
    const auto native = std::make_shared<LocalNativeAd>(ad, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            Notify(self->onClicked);
    });
    m_network.Keep(native);
    Notify(onLoaded, native);
}

} // namespace host
