#pragma once

#include "platform/storage/EnumNames.h"

#include <functional>
#include <string>

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };
constexpr EnumNames NamesOf(ReviewErrorCode) {
    return {"ReviewErrorCode", "NoError ErrorRequestingFlow ErrorLaunchingFlow StoreNotFound"};
}

/// The store's permission to show its review dialog once.
struct ReviewInfo {
    std::string ticket;
};

/// The app store's in-app review flow. Callbacks run on the main thread, on a later frame.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info,
                                  std::function<void(ReviewErrorCode)> done) = 0;
};
