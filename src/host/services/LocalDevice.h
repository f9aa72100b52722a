#pragma once

#include "platform/services/Device.h"
#include "platform/services/StoreReview.h"

namespace host {

/// This computer, as services.json describes it.
class LocalDevice : public Device {
public:
    explicit LocalDevice(std::function<void(const std::string&)> openWebPage)
        : m_openWebPage(std::move(openWebPage)) {}

    DevicePlatform Platform() const override;
    NetworkReachability Reachability() const override;
    std::string UniqueIdentifier() const override;

private:
    void OpenWebPage(const std::string& url) override;

    std::function<void(const std::string&)> m_openWebPage;
};

/// A computer has no app store, so no review flow is ever available.
class LocalStoreReview : public StoreReview {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info,
                          std::function<void(ReviewErrorCode)> done) override;
};

} // namespace host
