/*
 * Builds the screen for a completed mission as three phases under one root: a celebration, a
 * mystery part in a chest, and the payment. The celebration starts visible and the other two
 * inactive, and UIWinTalk receives a reference to each. The chest and the payment have components
 * of their own, whose fields are filled here and whose methods the buttons call. Texts and amounts
 * that depend on the mission are left empty or at zero.
 */
#include "data/design/BaseItemData.h"
#include "platform/ui/UIParticles.h"
#include "scenes/results/Results.h"
#include "scenes/widgets/CurrencyBar.h"
#include "scenes/widgets/Layers.h"
#include "screens/results/UIWinPhaseOne.h"
#include "screens/results/UIWinPhaseTwo.h"
#include "screens/results/UIWinTalk.h"

namespace scenes {
namespace {

/// A spark that is moved along a filling bar, from the left edge of `bar`.
ui::Node SparkTrail(ui::Node bar) {
    // Starting at the middle of the left edge lets the trail follow the bar by a change of x
    // alone.
    const ui::Node trail = ui::Sparkles(bar, 50).CenterAt(ui::kMidLeft);
    trail.Get<UIParticles>().settings.rate = 60;
    return trail;
}

/// It ends at (368, -300) from its track, which puts it above the car.
void AddTitle(UIWinTalk& win, ui::Node area) {
    // The offset cancels the end of the movement: x is 320 - 368 = -48, and -48 + 368 = 320, the
    // centre of the result windows. In height, 190 - 300 leaves the title 110 below the top. A new
    // end position needs new numbers here.
    const ui::Node track = ui::Box(area, "Track", 0, 0).At(ui::kTop, kResultCenterX - 368, 190);
    const ui::Node title = ui::Box(track, "Title", 1024, 170);
    // The navy and green surfaces have the same size, so the green one hides the navy to the
    // extent that it is filled.
    ui::Surface(title, ui::Art("card", ui::Hue::Navy), 1024, 170);
    win.fill = ui::Surface(title, ui::Art("card", ui::Hue::Green), 1024, 170);
    win.vfx = SparkTrail(title);
    ui::Label(title, "MISSION COMPLETE!", ui::Outlined(92, true))
        .Size(940, 130)
        .At(ui::kCenter, 0, 6);
    win.title = title;
}

/// It drops to (330, -600) from its track. Both are upside down, so it rises below the car instead.
void AddSpeaker(UIWinTalk& win, ui::Node area) {
    // Turned by 180 degrees, a move to (330, -600) acts as (-330, 600). From (320 + 330, -470)
    // that ends at x 320 and 130 above the bottom edge. The panel's own half turn brings portrait
    // and text upright again.
    const ui::Node track =
        ui::Box(area, "Track", 0, 0).At(ui::kBottom, kResultCenterX + 330, -470).Rotate(180);
    const ui::Node talk = ui::Panel(track, 1100, 210).Named("Talk").Rotate(180);
    ui::Picture(talk, "portrait_dessane").Size(260).At(ui::kBottomLeft, 20, 22);
    ui::Label(talk, "DESSANE", ui::kBody).Tint(ui::kGold).At(ui::kTopLeft, 310, -26);
    win.txtMess = ui::Paragraph(talk, "", 750, 104)
                      .At(ui::kTopLeft, 310, -76)
                      .Align(TextAlign::Left, VerticalAlign::Top);
    win.talk = talk;
}

void AddCelebration(UIWinTalk& win, ui::Node root) {
    const ui::Node phase = ui::Group(root, "Celebration");
    win.uIWinPhaseZero = phase;
    win.firework = ui::Confetti(phase);
    const ui::Node area = ContentArea(phase);
    AddTitle(win, area);
    AddSpeaker(win, area);
}

const char* PartName(ItemType type) {
    switch (type) {
    case ItemType::Tire: return "NEW TIRES";
    case ItemType::Rim: return "NEW RIMS";
    case ItemType::Color: return "NEW COLOR";
    case ItemType::Skin: return "NEW SKIN";
    case ItemType::Smoke: return "NEW SMOKE";
    case ItemType::DishBrake: return "NEW BRAKES";
    // Item types without a caption of their own still get a usable one.
    default: return "NEW PART";
    }
}

void AddChestStage(UIWinPhaseOne& one, ui::Node window) {
    const ui::Node stage = ui::Well(window, 860, 320).At(ui::kTop, 0, -84);
    ui::Rays(stage, 320);
    one.shiny = ui::Sparkles(stage, 170).At(ui::kCenter, 0, 34);
    // The name is a child of the item's picture, so it moves and hides together with it.
    const ui::Node item = ui::Picture(stage).Size(320, 210).At(ui::kCenter, 0, 34);
    const Ref<Text> name =
        ui::Label(item, "", ui::kHeading).Tint(ui::kGold).CenterAt(ui::kBottom, 0, -42);
    one.item = item;
    // The part is not known while the screen is built, so its caption is set when the component
    // reports the item it shows.
    one.onItemShown.Add(
        one, [name](const BaseItemData& part) { name->SetText(PartName(part.itemType)); });
    const ui::Node chest = ui::Picture(stage, "chest_closed");
    // The group lets the chest fade without touching the item or the sparkles, which are its
    // siblings.
    chest.Add<CanvasGroup>();
    one.chest = chest;
}

void AddChestButtons(UIWinPhaseOne& one, ui::Node window) {
    // Seen once the video button in front of it has done its work.
    ui::Label(window, "FITTED!", ui::kTitle).WithArt("tick").CenterAt(ui::kBottom, 0, 202);
    const ui::Node video = ui::TextButton(window, "", ui::Hue::Purple)
                               .Named("Open chest")
                               .Size(620, 140)
                               .At(ui::kBottom, 0, 128)
                               .OnClick(one, &UIWinPhaseOne::Click_Ads);
    // Both captions lie at the same spot on the video button, which has no text of its own. With
    // both visible, their words would overlap.
    const auto caption = [&](const char* text) {
        return ui::Label(video, text, ui::Outlined(52, true))
            .WithArt("video")
            .At(ui::kCenter, 0, 7);
    };
    one.claim = caption("CLAIM IT");
    one.getmore = caption("OPEN NOW");
    one.btnAds = video;
    one.btnNoThanks = ui::LinkButton(window, "No thanks")
                          .At(ui::kBottom, 0, 26)
                          .OnClick(one, &UIWinPhaseOne::Click_Nothank)
                          .AsBack();
}

UIWinPhaseOne& AddChest(ui::Node root) {
    // The phase is made inactive before its component is added, so nothing of it shows during the
    // celebration.
    const ui::Node phase = ui::Group(root, "Chest").Inactive();
    auto& one = phase.Add<UIWinPhaseOne>();
    const ui::Node window = ResultWindow(phase, "MYSTERY PART", ui::Hue::Purple).window;
    AddChestStage(one, window);
    // Measured from the bottom of the 780-high window, the well ends at 376, the bar takes 296 to
    // 356 and the video button 128 to 268. A change to one of them has to respect these gaps.
    const ui::Node bar = ui::Bar(window, 860, 60, ui::Hue::Yellow).At(ui::kBottom, 0, 296);
    one.fill = bar["Fill"];
    one.txtPercent = ui::Label(bar, "", ui::kBody);
    AddChestButtons(one, window);
    return one;
}

void AddClaimButtons(UIWinPhaseTwo& two, ui::Node window) {
    const ui::Node triple = ui::Surface(window, ui::Art("button", ui::Hue::Navy), 794, 150)
                                .Named("Claim x3")
                                .At(ui::kBottom, 0, 200)
                                .OnClick(two, &UIWinPhaseTwo::ClickClaimX3);
    // The click handler is on the navy surface and btnClaimX3 is the purple one above it, of equal
    // size. The purple part can therefore shrink or fill while the area that takes the click stays
    // whole.
    two.btnClaimX3 = ui::Surface(triple, ui::Art("button", ui::Hue::Purple), 794, 150);
    ui::Label(triple, "GET X3", ui::kTitle).WithArt("video").At(ui::kMidLeft, 50, 7);
    two.txtX3 = ui::Label(triple, "0", ui::kTitle).WithArt("coin").At(ui::kMidRight, -50, 7);
    two.parSpawn = SparkTrail(triple);

    // The next level pays nothing by itself, so its button takes the plain reward on the way.
    const ui::Node buttons = ui::Row(window, 34).Named("Claims").At(ui::kBottom, 0, 54);
    ui::TextButton(buttons, "CLAIM", ui::Hue::Yellow)
        .OnClick(two, &UIWinPhaseTwo::ClickClaim)
        .AsBack();
    const ui::Node next = LockingInput(ui::TextButton(buttons, "NEXT LEVEL"))
                              .OnClick(two, &UIWinPhaseTwo::ClickNextLevel);
    two.btnNext = next.AsButton();
    // The row stands for both buttons, so CLAIM and NEXT LEVEL can appear together.
    two.claim = buttons;
}

UIWinPhaseTwo& AddPayment(ui::Node root) {
    const ui::Node phase = ui::Group(root, "Payment").Inactive();
    auto& two = phase.Add<UIWinPhaseTwo>();
    const ui::Node window = ResultWindow(phase, "YOUR REWARD", ui::Hue::Green).window;
    two.txtTotalReward = AddCoinPrize(window, "YOU EARNED", 100, 296).amount;
    AddClaimButtons(two, window);

    // The purse belongs to the phase and not to the window, so it keeps to the corner of the
    // screen. Its "Coins" part is looked up by name and is the target that the burst flies to.
    const ui::Node purse = CurrencyBar(ui::Safe(phase), false).At(ui::kTopLeft, ui::kMargin, -24);
    two.parCoin = ui::Burst(phase).At(ui::kCenter, kResultCenterX);
    two.parCoin->attractor = purse["Coins"];
    // A video pays while it still covers the screen, so the coins wait for the game to run again.
    two.parCoin->settings.realTime = false;
    // MoveScene hangs on the end of the burst and not on a button, so the coins have finished
    // flying before it is called.
    two.parCoin->onFinished.Add(two, &UIWinPhaseTwo::MoveScene);
    return two;
}

} // namespace

UIWinTalk& BuildWinScreen(ui::Node canvas) {
    const ui::Node root = FadingPanel(canvas, "Win");
    auto& win = root.Add<UIWinTalk>();
    // The celebration has no dimmer, unlike the two later phases, so this invisible layer keeps
    // touches from reaching what lies behind. It is added first so that the buttons end up in
    // front of it.
    ui::Solid(root, kClear).CatchTouches();
    AddCelebration(win, root);
    win.uIWinPhaseOne = AddChest(root);
    win.uIWinPhaseTwo = AddPayment(root);
    return win;
}

} // namespace scenes
