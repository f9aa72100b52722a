/*
 * Builds all that the HUD shows about the police and damage: the wanted stars with their banners,
 * the glows at the screen's edges, and the popups for a crash and a fine. Stars and banners fade
 * with the driving layer, glows lie behind it and popups in front. Both popups come from one
 * template that sells a thing for coins or a video, with prices read from the "tuning/city" table.
 * Components get their nodes here and are then stored in the HUD manager.
 */
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "city/police/UITrafficFine.h"
#include "city/police/WantedStars.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/hud/Hud.h"
#include "scenes/widgets/HintPointer.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/offers/UICrash.h"

namespace scenes {
namespace {

constexpr float kStarSize = 68;
constexpr float kExplosionSeconds = 0.9f;

// Banners lie across the upper part of the screen, so they let touches through to whatever is
// beneath them.
ui::Node Banner(ui::Node parent, const std::string& title, ui::Hue hue) {
    const ui::Node banner =
        ui::Ribbon(parent, title, 760, hue).CenterAt(ui::kTop, 0, -330).Inactive();
    banner.Add<CanvasGroup>().blocksRaycasts = false;
    return banner;
}

void AddStars(const HudLayers& layers) {
    UIGamePlayManager& hud = layers.hud;
    const ui::Node node = ui::Solid(layers.driving, kClear)
                              .Named("Wanted")
                              .CatchTouches()
                              .At(ui::kTop, -20, -22)
                              .Size(380, 104)
                              .OnClick(hud, &UIGamePlayManager::OpenTrafficFine)
                              .Inactive();
    auto& wanted = node.Add<WantedStars>();
    // Lies behind the pill that is added next. At 390 by 98 against 372 by 80 it shows as a
    // pulsing red rim, 9 units wide on each side.
    wanted.warning = ui::Surface(node, ui::Art("pill"), 390, 98).Tint(Rgb(0xff2a2a)).Pulse();
    ui::Pill(node, 372, 80);
    wanted.whiteStar = ui::Art("star_white");
    wanted.redStar = ui::Art("star_red");
    for (int i = 0; i < WantedStars::kMostStars; ++i) {
        // A faint star marks each place and stays there; the bright star is its child and can be
        // changed without leaving a hole in the row. The offset i - 2 centres a row of five: -136,
        // -68, 0, 68 and 136. With another number of stars the 2 has to change too.
        const ui::Node place = ui::Picture(node, wanted.whiteStar)
                                   .Tint(WithAlpha(ui::kMist, 0.25f))
                                   .Size(kStarSize)
                                   .At(ui::kCenter, static_cast<float>(i - 2) * kStarSize);
        // Pushed from left to right, so an index in `stars` is also a position in the row.
        wanted.stars.push_back(ui::Picture(place, wanted.whiteStar).Size(kStarSize));
    }
    wanted.wantedRect = Banner(layers.driving, "WANTED!", ui::Hue::Orange);
    wanted.wantedLv5Rect = Banner(layers.driving, "MOST WANTED!", ui::Hue::Red);
    wanted.uISuggestCursor = HintPointer(node, {0, -1}, 40);
    hud.wantedStars = wanted;
}

/// A glow that fades from one edge of the screen toward the middle.
ui::Node EdgeGlow(ui::Node parent, Vec2 edge, Color color) {
    const ui::Node glow =
        ui::Surface(parent, ui::Art("edge_glow"), 260, 0).At(edge).FillHeight().Tint(color);
    // The picture is drawn for the left edge, so the right one is turned round. Its centre is put
    // half of its 260 width inside the edge, because a half turn about the centre then leaves it
    // flush with the screen.
    if (edge == ui::kMidRight)
        glow.CenterAt(edge, -130).FillHeight().Rotate(180);
    return glow;
}

// The UICopChase sits on a node that stays active while its two groups start inactive, so the
// component is not switched off together with the glows it controls.
void AddFeelings(const HudLayers& layers) {
    const ui::Node node = ui::Group(layers.behind, "Feelings");
    auto& feelings = node.Add<UICopChase>();
    const ui::Node lights = ui::Group(node, "Police lights").Inactive();
    feelings.copeChase = lights;
    feelings.left = EdgeGlow(lights, ui::kMidLeft, Rgb(0xff2a2a, 0.6f));
    // The right light starts off and the left one on, so when the group is shown the two sides
    // begin out of step, as flashing lights do.
    feelings.right = EdgeGlow(lights, ui::kMidRight, Rgb(0x2a6bff, 0.7f)).Inactive();

    const ui::Node danger = ui::Group(node, "Low hit points").Inactive();
    for (const Vec2& edge : {ui::kMidLeft, ui::kMidRight})
        EdgeGlow(danger, edge, Rgb(0xe00010, 0.85f));
    // The CanvasGroup covers both red glows, so one alpha fades them together.
    feelings.lowHp = danger.Add<CanvasGroup>();
    layers.hud.uiCopChase = feelings;
}

/// A popup that sells one thing for coins or for a video, through the buttons of `Offer`.
template <class Offer>
Offer& AddPaidOffer(const Popup& popup, const char* art, const char* text, int price) {
    // `Offer` must be a component with a `coin` field and the handlers ClickCoin and ClickAds. The
    // price goes both into the field and onto the button, so the amount shown and the amount kept
    // agree when built; changing one later does not change the other.
    auto& offer = popup.root.Add<Offer>();
    offer.coin = price;
    ui::Picture(popup.window, art).Size(340, 240).At(ui::kCenter, 0, 110);
    ui::Paragraph(popup.window, text, 820, 110).At(ui::kCenter, 0, -70);
    ui::TextButton(popup.window, std::to_string(price), ui::Hue::Yellow)
        .Named("Pay coins")
        .WithArt("coin")
        .At(ui::kBottom, -210, 50)
        .OnClick(offer, &Offer::ClickCoin);
    ui::VideoButton(popup.window, "FREE")
        .Named("Watch video")
        .At(ui::kBottom, 210, 50)
        .OnClick(offer, &Offer::ClickAds);
    return offer;
}

/// Holds the popup back, unseen and deaf, while the car blows up where it is about to stand.
void WaitForExplosion(ui::Node popup) {
    // Needs a popup whose root already has a UIAnim and a CanvasGroup. Both handlers are attached
    // to that same UIAnim, which is why the first may hold a reference to it.
    UIAnim& anim = popup.Get<UIAnim>();
    anim.OnAnimStatusChanged.Add(anim, [&anim](UIAnimStatus status) {
        if (status != UIAnimStatus::IsShowing)
            return;
        // Asked anew at each showing, about the car that the player has at that moment.
        const bool exploding = Player::Vehicle()->gameObject().Get<CarHP>().exploVFX->IsPlaying();
        // Set in both cases, or the 0.9 seconds from one explosion would also delay the next popup
        // that comes without one.
        anim.timeDelayIn = exploding ? kExplosionSeconds : 0;
        // Touches are shut out from here until onShowStart, which opens the popup to them again
        // once the delay is over. Without that second handler its buttons would stay dead.
        anim.gameObject().Get<CanvasGroup>().blocksRaycasts = false;
    });
    anim.onShowStart.Add(anim, [popup] { popup.Get<CanvasGroup>().blocksRaycasts = true; });
}

void AddCrashPopup(const HudLayers& layers, int price) {
    const Popup popup = BuildPopup(layers.front, "Crash", "REPAIR", 960, 680);
    auto& crash = AddPaidOffer<UICrash>(
        popup, "repair", "Your car has taken a beating. Fix it and get back on the road!", price);
    // The wallet sits in a panel of its own that UICrash holds as `main`, so it can be faded apart
    // from the window.
    const ui::Node main = FadingPanel(popup.root, "Main");
    Wallet(ui::Safe(main));
    crash.main = main;
    WaitForExplosion(popup.root);
    ui::CloseButton(popup.window).OnClick(crash, &UICrash::ClickX);
    layers.hud.uICrash = crash;
}

void AddFinePopup(const HudLayers& layers, int price) {
    const Popup popup = BuildPopup(layers.front, "Fine", "TRAFFIC FINE", 960, 680, ui::Hue::Red);
    auto& fine = AddPaidOffer<UITrafficFine>(
        popup, "police_badge",
        "Pay the fine to clear your stars. The police will even repair your car.", price);
    // The close button is kept in the component, because whether the fine can be refused changes
    // with the number of stars.
    fine.btnX = ui::CloseButton(popup.window).OnClick(fine, &UITrafficFine::ClickX);
    // At five stars it cannot be closed, so a player with no coins and no video needs a way out.
    // It lies behind the window, so that Back prefers the close button when there is one.
    const ui::Node corner = ui::Safe(popup.root);
    // A new child would land in front of the window. Index 1 moves it back, just above the
    // rearmost child.
    corner.Object().SetSiblingIndex(1);
    PauseButton(corner, layers.hud);
    Wallet(corner);
    layers.hud.uITrafficFine = fine;
}

} // namespace

void AddPoliceWidgets(const HudLayers& layers) {
    const Content prices = Resources::Table("tuning/city");
    AddStars(layers);
    AddFeelings(layers);
    AddCrashPopup(layers, prices["repairPrice"].Int());
    AddFinePopup(layers, prices["finePrice"].Int());
}

} // namespace scenes
