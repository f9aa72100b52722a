/*
 * Builds the hidden reward card and fills in the `AnimCollect` that plays it. A shade behind the
 * card takes the tap, the front shows the picture and amount, and a back of the same size lies
 * over the front.
 */
#include "scenes/widgets/RewardCard.h"

#include "platform/ui/UIParticles.h"
#include "platform/ui/builder/Widgets.h"
#include "screens/hud/AnimCollect.h"

namespace scenes {

AnimCollect& RewardCard(ui::Node parent) {
    const ui::Node node = ui::Group(parent, "Reward card").Inactive();
    auto& reward = node.Add<AnimCollect>();
    reward.coin = ui::Art("coin_pile");
    reward.gem = ui::Art("gem_pile");
    reward.smallCoin = ui::Art("coin");
    reward.smallGem = ui::Art("gem");

    // Fully clear at first, yet it already catches touches, so nothing behind it can be tapped
    // while the card is up.
    const ui::Node shade = ui::Solid(node, WithAlpha(ui::kInk, 0))
                               .CatchTouches()
                               .OnClick(reward, &AnimCollect::Click)
                               .AsBack();
    // The shade is a button the size of the screen, and a scale of 1 keeps it from shrinking when
    // pressed.
    shade.AsButton().pressedScale = 1;
    reward.bg = shade;
    reward.spawPar = ui::Sparkles(node, 380);

    const ui::Node card = ui::Card(node, 440, 580, ui::Hue::Blue).Named("Card");
    ui::Rays(card, 420).At(ui::kCenter, 0, 60);
    // Coins are only the starting art here and in the small icon; both pictures are kept in the
    // component so that gems can replace them.
    reward.imgCard = ui::Picture(card, reward.coin).At(ui::kCenter, 0, 60);
    const ui::Node amount = ui::Row(card, 12).At(ui::kBottom, 0, 110);
    reward.iconSmall = ui::Picture(amount, reward.smallCoin).Size(76);
    reward.txtPrice = ui::Label(amount, "0", ui::kTitle);
    ui::Label(card, "TAP TO COLLECT", ui::kCaption).Tint(ui::kGold).At(ui::kBottom, 0, 50);

    // A child of the card, added after the front's contents, so it covers them and moves with the
    // card.
    const ui::Node back = ui::Card(card, 440, 580, ui::Hue::Purple);
    ui::Picture(back, "gift").Size(240);
    reward.backCard = back;
    reward.card = card;
    return reward;
}

} // namespace scenes
