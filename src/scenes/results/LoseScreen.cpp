#include "Base/ui/UIAnim.h"
#include "city/GameManager.h"
#include "scenes/results/Results.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/results/UILose.h"

namespace scenes {

UILose& BuildLoseScreen(ui::Node canvas) {
    const ui::Node root = FadingPanel(canvas, "Lose");
    auto& lose = root.Add<UILose>();
    ui::Dimmer(root);

    const ui::Node window =
        ui::Panel(ContentArea(root), 1000, 780).At(ui::kCenter, kResultCenterX, -30);
    ui::Ribbon(window, "MISSION FAILED", 820, ui::Hue::Red).CenterAt(ui::kTop, 0, -8);

    const ui::Node middle = ui::Well(window, 860, 290).At(ui::kTop, 0, -110);
    lose.middle = middle.Add<CanvasGroup>();
    ui::Picture(middle, "coin_pile").Size(250, 214).At(ui::kMidLeft, 70);
    ui::Label(middle, "FOR YOUR TROUBLE", ui::kBody).Tint(ui::kMist).CenterAt(ui::kCenter, 160, 60);
    lose.txtTotalReward =
        ui::Label(middle, "0", ui::kHero).Tint(ui::kGold).CenterAt(ui::kCenter, 160, -36);

    lose.btnRestart = ui::TextButton(window, "TRY AGAIN")
                          .WithIcon("refresh")
                          .Size(440, 136)
                          .CenterAt(ui::kBottom, -210, 270)
                          .OnClick(lose, &UILose::ClickRestart)
                          .Scale(0.6f);
    const ui::Node skip = ui::TextButton(window, "SKIP LEVEL", ui::Hue::Blue)
                              .Size(400, 136)
                              .CenterAt(ui::kBottom, 230, 270)
                              .OnClick(lose, &UILose::ClickNext);
    root.Get<UIAnim>().onShowStart.Add(lose, [&lose, skip] {
        lose.btnRestart->transform().SetLocalScale(Vec3(0.6f));
        skip.AsButton().interactable = GameManager::Instance && !GameManager::Instance->isCarBreak;
    });
    lose.claim = ui::TextButton(window, "CLAIM AND LEAVE", ui::Hue::Yellow)
                     .Size(560, 120)
                     .At(ui::kBottom, 0, 54)
                     .OnClick(lose, &UILose::ClickClaim)
                     .AsBack();
    return lose;
}

} // namespace scenes
