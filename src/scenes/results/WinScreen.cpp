#include "platform/scene/Engine.h"
#include "platform/ui/UIParticles.h"
#include "scenes/results/Results.h"
#include "scenes/widgets/CurrencyBar.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/results/UIWinPhaseOne.h"
#include "screens/results/UIWinPhaseTwo.h"
#include "screens/results/UIWinTalk.h"

namespace scenes {
namespace {

/// A spark that is moved along a filling bar, from the left edge of `bar`.
ui::Node SparkTrail(ui::Node bar) {
    const ui::Node trail = ui::Sparkles(bar, 50).CenterAt(ui::kMidLeft);
    trail.Get<UIParticles>().settings.rate = 60;
    return trail;
}

void AddCelebration(UIWinTalk& win, ui::Node root) {
    const ui::Node phase = ui::Group(root, "Celebration");
    win.uIWinPhaseZero = phase;
    win.firework = ui::Confetti(phase);

    const ui::Node title = ui::Box(phase, "Title", 1024, 190).CenterAt(ui::kTop);
    ui::Surface(title, ui::Art("card", ui::Hue::Navy), 1024, 190);
    win.fill = ui::Surface(title, ui::Art("card", ui::Hue::Green), 1024, 190);
    ui::Label(title, "MISSION COMPLETE!", ui::Outlined(96, true))
        .Size(960, 140)
        .At(ui::kCenter, 0, 6);
    win.vfx = SparkTrail(title);
    win.title = title;

    const ui::Node talk = ui::Panel(phase, 1060, 260).Named("Talk").CenterAt(ui::kTop);
    ui::Picture(talk, "portrait_dessane").Size(280).At(ui::kBottomLeft, 20, 22);
    ui::Label(talk, "DESSANE", ui::kHeading).Tint(ui::kGold).At(ui::kTopLeft, 330, -34);
    win.txtMess = ui::Paragraph(talk, "", 690, 120)
                      .At(ui::kTopLeft, 330, -100)
                      .Align(TextAlign::Left, VerticalAlign::Top);
    win.talk = talk;
}

/// The dimmed screen and titled window of one of the later phases.
Popup Phase(ui::Node root, const std::string& name, const std::string& title, ui::Hue hue) {
    const ui::Node phase = ui::Group(root, name).Inactive();
    ui::Dimmer(phase);
    const ui::Node window =
        ui::Panel(ContentArea(phase), 1000, 780).At(ui::kCenter, kResultCenterX, -50);
    return {phase, window, ui::Ribbon(window, title, 820, hue).CenterAt(ui::kTop, 0, -8)};
}

UIWinPhaseOne& AddChest(ui::Node root) {
    const auto [phase, window, title] = Phase(root, "Chest", "MYSTERY PART", ui::Hue::Purple);
    auto& one = phase.Add<UIWinPhaseOne>();
    const ui::Node stage = ui::Box(window, "Stage", 400, 320).At(ui::kTop, 0, -80);
    ui::Rays(stage, 480);
    one.item = ui::Picture(stage).Size(340, 260);
    one.shiny = ui::Sparkles(stage, 200);
    const ui::Node chest = ui::Picture(stage, "chest_closed");
    chest.Add<CanvasGroup>();
    one.chest = chest;

    const ui::Node bar = ui::Bar(window, 620, 60, ui::Hue::Yellow).At(ui::kBottom, 0, 300);
    one.fill = bar["Fill"];
    one.txtPercent = ui::Label(bar, "", ui::kBody);

    const ui::Node video = ui::TextButton(window, "", ui::Hue::Purple)
                               .Named("Open chest")
                               .Size(600, 140)
                               .At(ui::kBottom, 0, 136)
                               .OnClick(one, &UIWinPhaseOne::Click_Ads);
    const auto caption = [&](const char* text) {
        return ui::Label(video, text, ui::Outlined(52, true))
            .WithArt("video")
            .At(ui::kCenter, 0, 7);
    };
    one.claim = caption("CLAIM IT");
    one.getmore = caption("OPEN NOW");
    one.btnAds = video;
    one.btnNoThanks = ui::LinkButton(window, "No thanks")
                          .At(ui::kBottom, 0, 30)
                          .OnClick(one, &UIWinPhaseOne::Click_Nothank)
                          .AsBack();
    return one;
}

UIWinPhaseTwo& AddPayment(ui::Node root) {
    const auto [phase, window, title] = Phase(root, "Payment", "YOUR REWARD", ui::Hue::Green);
    auto& two = phase.Add<UIWinPhaseTwo>();
    const ui::Node well = ui::Well(window, 860, 290).At(ui::kTop, 0, -110);
    ui::Rays(well, 290).CenterAt(ui::kMidLeft, 200);
    ui::Picture(well, "coin_pile").Size(250, 214).CenterAt(ui::kMidLeft, 200);
    two.txtTotalReward = ui::Label(well, "0", ui::kHero).Tint(ui::kGold).CenterAt(ui::kCenter, 160);

    const ui::Node triple = ui::Surface(window, ui::Art("button", ui::Hue::Navy), 794, 150)
                                .Named("Claim x3")
                                .At(ui::kBottom, 0, 200)
                                .OnClick(two, &UIWinPhaseTwo::ClickClaimX3);
    two.btnClaimX3 = ui::Surface(triple, ui::Art("button", ui::Hue::Purple), 794, 150);
    ui::Label(triple, "GET X3", ui::kTitle).WithArt("video").At(ui::kMidLeft, 50, 7);
    two.txtX3 = ui::Label(triple, "0", ui::kTitle).WithArt("coin").At(ui::kMidRight, -50, 7);
    two.parSpawn = SparkTrail(triple);

    // The next level pays nothing by itself, so its button takes the plain reward on the way.
    const ui::Node buttons = ui::Row(window, 34).Named("Claims").At(ui::kBottom, 0, 54);
    ui::TextButton(buttons, "CLAIM", ui::Hue::Yellow)
        .OnClick(two, &UIWinPhaseTwo::ClickClaim)
        .AsBack();
    ui::TextButton(buttons, "NEXT LEVEL")
        .OnClick(two, &UIWinPhaseTwo::ClickClaim)
        .OnClick(two, &UIWinPhaseTwo::ClickNext);
    two.claim = buttons;

    const ui::Node purse = CurrencyBar(phase, false);
    two.parCoin = ui::Burst(phase).At(ui::kCenter, kResultCenterX);
    two.parCoin->attractor = purse["Coins"];
    two.parCoin->onFinished.Add(two, &UIWinPhaseTwo::MoveScene);
    return two;
}

} // namespace

UIWinTalk& BuildWinScreen(ui::Node canvas) {
    const ui::Node root = FadingPanel(canvas, "Win");
    auto& win = root.Add<UIWinTalk>();
    ui::Solid(root, kClear).CatchTouches();
    AddCelebration(win, root);
    win.uIWinPhaseOne = AddChest(root);
    win.uIWinPhaseTwo = AddPayment(root);
    return win;
}

} // namespace scenes
