#pragma once

#include "data/Enums.h"
#include "platform/ui/builder/Widgets.h"

class Content;

namespace scenes {

/// What a day of the daily reward or a step of the free reward track gives.
struct Prize {
    RewardType type = RewardType::Coin;
    int value = 0; ///< Coins, gems, or the id of a car or skin.
    Asset<Sprite> picture;
    std::string caption;
    ui::Hue hue = ui::Hue::Blue; ///< Of its card.
};

/// A list of content/data/daily_rewards.json, which must have `count` entries.
std::vector<Prize> ReadPrizes(const Content& json, size_t count);

/// Darkens a whole card.
ui::Node CardShade(ui::Node card);
/// The shade and the tick on a prize that has been taken.
ui::Node TakenCover(ui::Node card);
/// A golden frame and halo that throb round a card. Add it to the card's slot before the card.
ui::Node CardHalo(ui::Node slot);

} // namespace scenes
