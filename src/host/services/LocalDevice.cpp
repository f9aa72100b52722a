/*
 * Answers questions about the device from the service conditions at the time of the call, so a
 * change to them shows at once, and turns down both review steps with StoreNotFound.
 */
#include "host/services/LocalDevice.h"

#include "host/services/ServiceClock.h"
#include "host/services/ServiceConditions.h"
#include "platform/core/Log.h"

namespace host {

DevicePlatform LocalDevice::Platform() const {
    return Conditions().platform;
}

NetworkReachability LocalDevice::Reachability() const {
    return Conditions().offline ? NetworkReachability::NotReachable
                                : NetworkReachability::ViaLocalAreaNetwork;
}

std::string LocalDevice::UniqueIdentifier() const {
    // The identity follows the path of the data folder. It is padded to 16 hex digits, so a hash
    // of 255 gives 00000000000000ff.
    return fmt::format("{:016x}", std::filesystem::hash_value(Engine::Current().Config().dataDir));
}

void LocalDevice::OpenWebPage(const std::string& url) {
    Log::Info("{} {}", m_openWebPage ? "Opening" : "Would open", url);
    if (m_openWebPage)
        m_openWebPage(url);
}

void LocalStoreReview::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
    // Even with no delay the answer goes through the clock, so done does not run inside this call.
    Service<ServiceClock>().After(0, [done] { done(ReviewErrorCode::StoreNotFound, {}); });
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo&,
                                        std::function<void(ReviewErrorCode)> done) {
    Service<ServiceClock>().After(0, [done] { done(ReviewErrorCode::StoreNotFound); });
}

} // namespace host
