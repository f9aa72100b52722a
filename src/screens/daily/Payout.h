#pragma once

#include "data/Enums.h"

#include <string>

/// Handing over the rewards of the daily screens.
namespace Payout {

/// `value` is an amount of coins or gems, or the id of a car or skin.
void Give(RewardType type, int value);

/// Reports coins or gems to analytics, each under its own source. Other rewards are not reported.
void Report(RewardType type, int amount, const std::string& coinSource,
            const std::string& gemSource);

void PlayClaimSound();

} // namespace Payout
