#pragma once

#include "platform/scene/Ref.h"

#include <functional>

/// The steps that every "watch a video" button shares.
namespace VideoReward {

/// Shows a rewarded video, and ignores all touches until it is up. `grant` runs once if it was
/// watched to its end and `owner` still exists.
void Request(Ref<Object> owner, const std::string& placement, std::function<void()> grant);

/// As `Request`, but a player who has removed the ads is granted at once.
void RequestOrGrant(Ref<Object> owner, const std::string& placement, std::function<void()> grant);

bool AreAdsRemoved();

/// Counts a video toward the daily goal and the daily achievement.
void CountWatched();

} // namespace VideoReward
