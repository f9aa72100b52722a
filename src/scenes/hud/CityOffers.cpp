/*
 * Adds the offers and the word bar to the city's HUD. AddCityOffers reads the coin rewards from
 * the tuning table and passes them to helpers for the gifts at the side, the notice before an ad
 * and the thanks after it. The helpers store their components in layers.hud, through which the HUD
 * reaches them. AddWordBar is a separate entry point that lays out one slot for each letter of the
 * current word.
 */
#include "data/design/RewardTables.h"
#include "data/design/Tables.h"
#include "scenes/hud/Hud.h"
#include "scenes/widgets/Panels.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/letters/ChildLetter.h"
#include "screens/letters/UIGroupWord.h"
#include "screens/offers/UICormercialGift.h"
#include "screens/offers/UIGameOtherGift.h"
#include "screens/offers/UIShowInterInCity.h"

namespace scenes {
namespace {

// The height of the centre line that the gift and the bonus card share. The card is placed by its
// top edge and is 136 high, so it starts half of that, 68 units, further up.
constexpr float kGiftY = -470;

// Draws two rings of the same size and returns the golden upper one, whose radial fill can shrink.
// The dark ring beneath stays whole and shows the part that has run out.
ui::Node CountdownRing(ui::Node parent, float size) {
    ui::Picture(parent, "ring").Size(size).Tint(ui::kShade);
    const ui::Node ring = ui::Picture(parent, "ring").Size(size).Tint(ui::kGold);
    ring.Get<Image>().fillMethod = FillMethod::Radial;
    return ring;
}

void AddGifts(const HudLayers& layers, int bonusCoins) {
    // Outside the fading layer, so that its cycle goes on behind a cut scene.
    auto& gifts = layers.behind.Add<UIGameOtherGift>();
    // A clear square of 160 takes the touch, so the target is larger than the 128 unit picture
    // inside it.
    const ui::Node gift = ui::Solid(layers.driving, kClear)
                              .Named("Gift")
                              .CatchTouches()
                              .CenterAt(ui::kTopLeft, -306, kGiftY)
                              .Size(160)
                              .OnClick(layers.hud, &UIGamePlayManager::ClickShop)
                              .Inactive();
    ui::Rays(gift, 230);
    gifts.giftBox = ui::Picture(gift, "gift").Size(128);
    ui::Tag(gift, "FREE").CenterAt(ui::kBottom, 0, 12);
    gifts.gift = gift;

    const ui::Node bonus = ui::Card(layers.driving, 380, 136, ui::Hue::Purple)
                               .Named("Bonus coins")
                               .CatchTouches()
                               .At(ui::kTopLeft, -395, kGiftY + 68)
                               .OnClick(gifts, &UIGameOtherGift::ClickCoin)
                               .Inactive();
    const ui::Node clock = ui::Box(bonus, "Clock", 104, 104).At(ui::kMidLeft, 28, 4);
    gifts.fill = CountdownRing(clock, 104);
    ui::Picture(clock, "video").Size(60);
    ui::Label(bonus, fmt::format("+{}", bonusCoins), ui::kHeading)
        .WithArt("coin")
        .Size(226, 70)
        .At(ui::kMidRight, -16, 4);
    gifts.bonusCoin = bonus;
    // The same amount goes into the label and the component, so the number on the card agrees with
    // the one that ClickCoin has at hand.
    gifts.bonusCoins = bonusCoins;

    layers.hud.btnGift = gift;
    layers.hud.uIGameOtherGift = gifts;
}

/// It catches no touches: the player drives on while it counts.
void AddAdBreak(const HudLayers& layers) {
    const ui::Node panel = FadingPanel(layers.front, "Ad break");
    auto& warning = panel.Add<UIShowInterInCity>();
    const ui::Node plate = ui::Pill(panel, 420, 112).At(ui::kTop, -20, -150);
    ui::Label(plate, "AD BREAK", ui::kHeading).At(ui::kMidRight, -48);
    const ui::Node clock = ui::Box(plate, "Clock", 92, 92).At(ui::kMidLeft, 12);
    warning.fill = CountdownRing(clock, 92);
    // The "5" is a starting text; the label is kept in txtTime so that the countdown can replace
    // it.
    warning.txtTime = ui::Label(clock, "5", ui::kHeading);
    layers.hud.uIShowInterInCity = warning;
}

// Offers a smaller gift at once or another one for a video. The plain button also answers the back
// action, so leaving the popup that way goes through Click_NoThanks.
void AddBreakGift(const HudLayers& layers, int coins, int videoCoins) {
    const Popup popup =
        BuildPopup(layers.front, "Break gift", "THANK YOU!", 1000, 600, ui::Hue::Purple);
    // High enough for its buttons to clear the toast that follows an ad.
    popup.window.At(ui::kCenter, 0, 70);
    auto& gift = popup.root.Add<UICormercialGift>();
    ui::Rays(popup.window, 380).At(ui::kCenter, 0, 90);
    ui::Picture(popup.window, "coin_pile").Size(230).At(ui::kCenter, 0, 100);
    ui::Label(popup.window, "A little something for your patience.").At(ui::kCenter, 0, -70);
    ui::TextButton(popup.window, std::to_string(coins), ui::Hue::Blue)
        .Named("No thanks")
        .WithArt("coin")
        .At(ui::kBottom, -230, 50)
        .OnClick(gift, &UICormercialGift::Click_NoThanks)
        .AsBack();
    ui::VideoButton(popup.window, fmt::format("GET {}", videoCoins))
        .Size(440, 120)
        .At(ui::kBottom, 200, 50)
        .OnClick(gift, &UICormercialGift::Click_Ads)
        .Pulse();
    layers.hud.uICormercialGift = gift;
    layers.hud.comercialCoins = coins;
    // Despite the field's name the amount is not computed as twice `coins`; it is a separate value
    // from the tuning table.
    layers.hud.comercialX2Coins = videoCoins;
}

} // namespace

void AddCityOffers(const HudLayers& layers) {
    const Content coins = Resources::Table("tuning/city")["coinRewards"];
    // The rewards are read with a lower limit of 0, so a negative entry in the table does not turn
    // a gift into a charge.
    AddGifts(layers, Tables::AtLeast(coins["bonusVideo"], 0));
    AddAdBreak(layers);
    AddBreakGift(layers, Tables::AtLeast(coins["adBreak"], 0),
                 Tables::AtLeast(coins["adBreakVideo"], 0));
    layers.hud.wantedCoins = Tables::AtLeast(coins["fiveStars"], 0);
}

// With no current word the bar is still created and registered, but it gets no letter slots.
void AddWordBar(const HudLayers& layers) {
    constexpr float kSlotSize = 128;
    const Word* word = UIGroupWord::CurrentWord();
    // Outside the fading layer, so that a pause cannot stop the reveal that ends in the reward.
    const ui::Node row = ui::Row(layers.behind).Named("Word").Size(0).At(ui::kTop, -20, -130);
    auto& bar = row.Add<UIGroupWord>();
    // The pictures are stored in alphabetical order, so a letter's index is its distance from 'a':
    // 'c' is found at 2.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        bar.imgLetters.push_back(ui::Art(std::string("letter_") + letter));
    for (size_t i = 0; word && i < word->letter.size(); ++i) {
        // Centres the slots on the row. With five letters the first sits at (0 - 2) * 128 = -256
        // and the last at 256. The index is converted to float before the subtraction, because an
        // unsigned difference would wrap around for the left half.
        const float x =
            (static_cast<float>(i) - static_cast<float>(word->letter.size() - 1) / 2) * kSlotSize;
        // The card is 10 units narrower than the slot, which leaves a gap between neighbours. It
        // starts hidden, so the word's length does not show at first.
        const ui::Node node =
            ui::Card(row, kSlotSize - 10, kSlotSize + 8).At(ui::kCenter, x).Inactive();
        auto& slot = node.Add<ChildLetter>();
        slot.letter = ui::Picture(node).Size(110).At(ui::kCenter, 0, 4);
        slot.rectTransform = node;
        // Slots are added in the order of the word, so the index in `letters` matches the position
        // in word->letter.
        bar.letters.emplace_back(slot);
    }
    layers.hud.uIGroupWord = bar;
}

} // namespace scenes
