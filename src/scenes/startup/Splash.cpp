/*
 * Puts the opening screen together as a tree of UI nodes and returns the controller that runs it.
 * The skyline, logo, gate and two ad units go on one canvas; the settings pick the controller,
 * which then receives the gate, the update prompt and a handler for its finish event. The order
 * matters, since the controller has to exist before those three can be attached to it.
 */
#include "scenes/startup/Splash.h"

#include "ads/AdTypes.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "data/PlayerPreb.h"
#include "platform/ui/UITweens.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "startup/BootSplash.h"
#include "startup/InAppUpdate.h"

namespace scenes {
namespace {

InAppUpdate& BuildUpdatePanel() {
    // One above the splash, so 31: over the splash at 30 and still under the save notice at 40.
    const ui::Node canvas = FittedCanvas("Update prompt", kSplashOrder + 1);
    auto& update = canvas.Add<InAppUpdate>();
    const ui::Node content = ui::Group(canvas, "Content");
    ui::Dimmer(content);
    const ui::Node window = ui::Panel(content, 1000, 540).At(ui::kCenter, 0, 80);
    ui::Ribbon(window, "NEW VERSION").CenterAt(ui::kTop, 0, -8);
    ui::Icon(window, "download", 140).Tint(ui::kGold).At(ui::kTop, 0, -100);
    update.updateStatus = ui::Paragraph(window, "", 860, 80).At(ui::kCenter, 0, -20);
    const ui::Node buttons = ui::Row(window, 40).At(ui::kBottom, 0, 50);
    update.laterButton = ui::TextButton(buttons, "LATER", ui::Hue::Blue).AsBack();
    update.updateButton = ui::TextButton(buttons, "UPDATE");
    // The component sits on the canvas, outside this group, so hiding the group does not switch
    // the component off as well.
    update.content = content;
    return update;
}

/// It swallows every touch, so the city that loads behind it takes none.
void AddSkyline(ui::Node parent) {
    ui::Backdrop(parent);
    ui::Picture(parent, "splash_skyline").At(ui::kBottom).Size(2560, 480);
}

BootSplash& AddController(ui::Node canvas, ui::Node window, const Content& settings) {
    const std::string controller = settings["controller"].String();
    if (controller == "AdsSplash")
        return AddAgeGate(canvas, window);
    if (controller == "UIVoteCar")
        return AddCarVote(canvas, window, settings["voteCars"]);
    // An unknown name ends here. No return follows, so this relies on `Fail` not coming back.
    settings["controller"].Fail("must be \"AdsSplash\" or \"UIVoteCar\"");
}

/// A new player keeps the cover for the splash's last second, since the cut scene then begins.
void UncoverWhenFinished(BootSplash& splash, CanvasGroup& cover) {
    // The handler holds the cover by reference, so the cover must live for as long as the event
    // can fire.
    splash.onFinished.Add(cover, [&cover] {
        if (PlayerPreb::FirstTimeOpenGame() == 0)
            return;
        // Touches are let through before the fade starts, so the player need not wait out the
        // quarter second.
        cover.blocksRaycasts = false;
        TweenFade(cover, 0, 0.25f).SetRealTime();
    });
}

} // namespace

BootSplash& BuildSplash(const Content& settings) {
    const ui::Node canvas = FittedCanvas("Splash", kSplashOrder);
    AddSkyline(canvas);
    ui::Picture(canvas, "logo").Named("Logo").At(ui::kCenter, 0, 190);

    // The gate stands clear of the ad on its left and of the progress toast below it.
    const ui::Node gate = ui::Group(canvas, "Gate");
    AddSkyline(gate);
    const ui::Node window = ui::Panel(gate, 1160, 680).At(ui::kCenter, 330, 110);
    AdmobMrec& mrec = canvas.Add<AdmobMrec>();
    mrec.adType = Base::Ads::AdType::MrecOpen;
    mrec.adPosition = Base::Ads::BannerPos::Center;
    mrec.adPositionOffset = {-300, 55};
    canvas.Add<AdmobInterstitial>().adType = Base::Ads::AdType::InterOpen;

    BootSplash& splash = AddController(canvas, window, settings);
    splash.actionScreen = gate;
    splash.inAppUpdate = BuildUpdatePanel();
    // The group goes on the canvas itself, so one fade takes the skyline, logo and gate together.
    UncoverWhenFinished(splash, canvas.Add<CanvasGroup>());
    return splash;
}

} // namespace scenes
