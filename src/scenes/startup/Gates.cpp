/*
 * Builds the content of two start-up windows: one asks for the year of birth and consent, the
 * other for a favourite car. Each function adds its component to the splash node, fills the
 * component's fields with widgets placed in the window, and returns it as a BootSplash, so the
 * caller can treat both alike. AddConfirm gives both the same late confirm button.
 */
#include "scenes/startup/Splash.h"

#include "data/design/GameDataManager.h"
#include "platform/core/Content.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/builder/Widgets.h"
#include "startup/AdsSplash.h"
#include "startup/UIVoteCar.h"

namespace scenes {
namespace {

/// The confirm button, which is offered late, over a hollow that tells what to do until then.
ui::Node AddConfirm(ui::Node window, const std::string& prompt, float y) {
    // The button fills the hollow and so covers the prompt. The returned node is the button alone,
    // which means that hiding it uncovers the prompt without further work.
    const ui::Node hollow = ui::Well(window, 520, 120).At(ui::kBottom, 0, y);
    ui::Label(hollow, prompt, ui::kCaption).Tint(ui::kMist);
    return ui::TextButton(hollow, "CONFIRM").Fill();
}

void AddVoteCard(UIVoteCar& vote, ui::Node grid, const Content& carId,
                 void (UIVoteCar::*choose)()) {
    const CarItemData* car = GameDataManager::Instance->GetItemCarData(carId.Int());
    // An unknown id is reported against the entry that holds it. The lines below use `car` without
    // another check and so rely on Fail not returning.
    if (!car)
        carId.Fail("must be a car that exists");

    const ui::Node card =
        ui::Card(grid, 520, 200, ui::Hue::Navy).Named(fmt::format("Vote {}", car->id));
    auto& option = card.Add<ChildVoteCar>();
    // The card's own image is kept as imgState, next to the two sprites it can change between.
    option.imgState = card;
    option.select = ui::Art("card", ui::Hue::Yellow);
    option.unselect = ui::Art("card", ui::Hue::Navy);
    ui::Picture(card, car->itemAvatar).Size(288, 162).At(ui::kCenter, 0, 20);
    ui::Label(card, car->name, ui::Outlined(32, true)).At(ui::kBottom, 0, 16);
    option.ticker = ui::Picture(card, "tick").Size(84).At(ui::kTopRight, -10, -10).Inactive();
    // The order matters: the earlier vote is reset, then this card is switched on, then the choice
    // is passed on. A reset at the end would undo the other two.
    card.OnClick(vote, &UIVoteCar::ResetVote)
        .OnClick(option, &ChildVoteCar::On)
        .OnClick(vote, choose);
    vote.childVoteCars.emplace_back(option);
}

} // namespace

BootSplash& AddAgeGate(ui::Node splash, ui::Node window) {
    auto& gate = splash.Add<AdsSplash>();
    ui::Ribbon(window, "YEAR OF BIRTH", 800).CenterAt(ui::kTop, 0, -8);

    const ui::Node picker = ui::Row(window, 24).At(ui::kTop, 0, -130);
    const ui::Node earlier = ui::TextButton(picker, "", ui::Hue::Blue)
                                 .Named("Earlier year")
                                 .WithIcon("arrow-left-bold")
                                 .Size(290, 140);
    gate.yearSelectContent =
        ui::Label(ui::Well(picker, 400, 180), "", ui::Outlined(110)).Tint(ui::kGold);
    const ui::Node later = ui::TextButton(picker, "", ui::Hue::Blue)
                               .Named("Later year")
                               .WithIcon("arrow-right-bold")
                               .Size(290, 140);
    // One node is assigned to two fields, which lets the component reach the button and its
    // content separately.
    gate.yearPrevButton = earlier;
    gate.yearPrevButtonContent = earlier;
    gate.yearNextButton = later;
    gate.yearNextButtonContent = later;

    ui::Label(window, "Use the arrows to pick the year you were born.")
        .Tint(ui::kMist)
        .At(ui::kCenter, 0, -16);
    const ui::Node notice = ui::Row(window, 10).At(ui::kCenter, 0, -100);
    gate.igreeToogle = ui::Checkbox(notice, "I agree to the", 380).Named("Agree");
    gate.privacyPolicyButton = ui::LinkButton(notice, "<color=#ffd93b>Privacy Policy</color>")
                                   .Named("Privacy Policy")
                                   .Size(280, 96);
    // The checkbox and the policy link share one row, so the notice can be handled as a whole.
    gate.consentNotice = notice;
    gate.yearConfirmButton = AddConfirm(window, "Pick a year to go on", 56);
    return gate;
}

BootSplash& AddCarVote(ui::Node splash, ui::Node window, const Content& carIds) {
    // Cars and methods are matched by position: the first id in the list calls the first method
    // here. Reordering the list alone would send votes to the wrong method.
    constexpr std::array kChoices{&UIVoteCar::Click_FERRARI, &UIVoteCar::Click_KOENIGSEGG,
                                  &UIVoteCar::Click_LAMBORGHINI, &UIVoteCar::Click_BUGATI};
    const std::vector<Content> cars = carIds.Items();
    // The length is checked before anything is built. A fifth car would have no method to call,
    // and with three a method would be left without a card.
    if (cars.size() != kChoices.size())
        carIds.Fail("must list four cars");

    auto& vote = splash.Add<UIVoteCar>();
    ui::Ribbon(window, "PICK YOUR FAVOURITE", 940).CenterAt(ui::kTop, 0, -8);
    const ui::Node grid = ui::Grid(window, 2, 16).At(ui::kTop, 0, -90);
    for (size_t i = 0; i < cars.size(); ++i)
        AddVoteCard(vote, grid, cars[i], kChoices.at(i));
    vote.btnTick = AddConfirm(window, "Tap the car you like best", 36);
    return vote;
}

} // namespace scenes
