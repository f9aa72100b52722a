/*
 * Builds the screen for a failed mission: the reason, a consolation prize, and the choice to
 * retry, skip or claim and leave. What depends on the particular loss is set by two handlers on
 * onLost, so one built screen serves repeated losses with different reasons.
 */
#include "city/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "scenes/results/Results.h"
#include "screens/results/UILose.h"

namespace scenes {
namespace {

const char* Explanation(LoseReason reason) {
    switch (reason) {
    case LoseReason::TimeOut: return "You ran out of time!";
    case LoseReason::DeadZone: return "You went over the edge!";
    case LoseReason::CarBroke: return "The police wrecked your car!";
    }
    // A value outside the cases gives an empty text, so the caller never passes a null pointer to
    // SetText.
    return "";
}

/// Skipping comes in together with the retry: a thumb still on the pedals would hit it at once.
void AddChoices(UILose& lose, ui::Node window) {
    const ui::Node row = ui::Row(window, 20).Named("Choices").CenterAt(ui::kBottom, 0, 262);
    LockingInput(ui::TextButton(row, "TRY AGAIN"))
        .WithIcon("refresh")
        .Size(420, 136)
        .OnClick(lose, &UILose::ClickRestart);
    const ui::Node skip = LockingInput(ui::TextButton(row, "SKIP LEVEL", ui::Hue::Blue))
                              .Size(420, 136)
                              .OnClick(lose, &UILose::ClickNext);
    // btnRestart refers to the whole row and not to the retry button, so whatever is done to it
    // affects both choices.
    lose.btnRestart = row;
    // The state is worked out anew at each loss: skipping is disabled if isCarBreak is set at that
    // moment and enabled again if not.
    lose.onLost.Add(lose, [skip](LoseReason) {
        skip.AsButton().interactable = !GameManager::Instance->isCarBreak;
    });
}

} // namespace

UILose& BuildLoseScreen(ui::Node canvas) {
    const ui::Node root = FadingPanel(canvas, "Lose");
    auto& lose = root.Add<UILose>();
    const ui::Node window = ResultWindow(root, "MISSION FAILED", ui::Hue::Red).window;

    const Ref<Text> why = ui::Label(window, "", ui::kHeading).Size(860, 70).At(ui::kTop, 0, -78);
    // The handler copies the reference to the label, which outlives this function's local
    // variable.
    lose.onLost.Add(lose, [why](LoseReason reason) {
        why->SetText(Explanation(reason));
        // The camera stays behind instead of following the car under the sea.
        if (reason == LoseReason::DeadZone)
            Service<VehicleRegistry>().activePlayerCamera->SetEnabled(false);
    });

    const CoinPrize prize = AddCoinPrize(window, "FOR YOUR TROUBLE", 164, 256);
    // The group sits on the well, so caption, coins and amount can fade as one.
    lose.middle = prize.well.Add<CanvasGroup>();
    lose.txtTotalReward = prize.amount;

    AddChoices(lose, window);
    lose.claim = LockingInput(ui::TextButton(window, "CLAIM AND LEAVE", ui::Hue::Yellow))
                     .Size(560, 120)
                     .At(ui::kBottom, 0, 50)
                     .OnClick(lose, &UILose::ClickClaim)
                     .AsBack();
    return lose;
}

} // namespace scenes
