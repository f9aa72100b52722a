/*
 * Reads prizes from the reward table, giving them the picture, caption and card colour to show,
 * and draws the covers and halo that reward cards share. Cars and skins are looked up in
 * GameDataManager, which must be loaded beforehand.
 */
#include "scenes/daily/Prize.h"

#include "Base/Find.h"
#include "data/design/GameDataManager.h"
#include "data/design/Tables.h"
#include "platform/storage/RecordJson.h"

namespace scenes {
namespace {

Prize ReadPrize(const Content& json) {
    const auto type = ReadEnum<RewardType>(json["rewardType"]);
    const int value = Tables::AtLeast(json["value"], 0);
    const GameDataManager& data = *GameDataManager::Instance;
    switch (type) {
    case RewardType::Coin:
        return {type, value, ui::Art("coin_pile"), std::to_string(value), ui::Hue::Blue};
    case RewardType::Gem:
        return {type, value, ui::Art("gem_pile"), std::to_string(value), ui::Hue::Purple};
    case RewardType::Car:
        if (const CarItemData* car = data.GetItemCarData(value))
            return {type, value, car->itemAvatar, car->name, ui::Hue::Orange};
        // An unknown car id leaves the switch and ends in the failure below, as do an unknown skin
        // and the type None.
        break;
    case RewardType::Skin:
        if (const SkinItemData* skin = FindById(data.garaCustomData.skin, value))
            return {type, value, skin->itemAvatar, "NEW SKIN", ui::Hue::Green};
        break;
    case RewardType::None: break;
    }
    json.Fail("must be coins, gems, or a car or skin that exists");
}

} // namespace

std::vector<Prize> ReadPrizes(const Content& json, size_t count) {
    // Checked here because callers use the entries by fixed position.
    if (json.Items().size() != count)
        json.Fail(fmt::format("must have {} entries", count));
    return Tables::List(json, count, ReadPrize);
}

ui::Node CardShade(ui::Node card) {
    return ui::Plate(card, 0, 0).Fill(2).Tint(WithAlpha(ui::kInk, 0.6f));
}

ui::Node TakenCover(ui::Node card) {
    const ui::Node cover = CardShade(card).Named("Taken");
    ui::Picture(cover, "tick").Size(130);
    return cover;
}

ui::Node CardHalo(ui::Node slot) {
    // The faint plate reaches 16 beyond the slot and the solid one 9. The card added afterwards
    // hides their middle, leaving a rim with a soft edge.
    const ui::Node halo = ui::Group(slot, "Halo").Pulse(0.015f);
    ui::Plate(halo, 0, 0).Fill(-16).Tint(WithAlpha(ui::kGold, 0.45f)).Get<Image>().borderScale =
        1.5f;
    ui::Plate(halo, 0, 0).Fill(-9).Tint(ui::kGold).Get<Image>().borderScale = 1.25f;
    return halo;
}

} // namespace scenes
