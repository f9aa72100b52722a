/*
 * Draws ads and the consent form with the game's own widgets. The constructor turns the table of
 * house ads into `m_ads`, `NextAd` deals them out in turn, and each show method builds a page on
 * the layer for its kind. The pages outlive scene loads, and what the player does goes back
 * through the callbacks that the caller passed in. Removing a page is left to whoever receives it.
 */
#include "scenes/ads/HouseAdDisplay.h"

#include "data/design/Tables.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/builder/Widgets.h"
#include "scenes/ads/AdLayers.h"

#include <cmath>

namespace scenes {
namespace {

/// The top and bottom colours behind an ad. None is the blue of the game's own screens.
const std::pair<Color, Color> kLooks[] = {
    {Rgb(0x3b1a78), Rgb(0xe2508b)},
    {Rgb(0x063b4f), Rgb(0x19b8a2)},
    {Rgb(0x7a1f3d), Rgb(0xff9a3c)},
};

/// A canvas that outlives scene loads, as a view of the system would.
ui::Node Page(const std::string& name, int layer) {
    const auto page = ui::Root(name, layer);
    page.Object().KeepAcrossLoads();
    return page;
}

ui::Node Gradient(ui::Node parent, const HouseAd& ad) {
    // Catching touches here keeps them from reaching the screens underneath.
    const auto ground = ui::Solid(parent, kWhite).CatchTouches();
    auto& image = ground.Get<Image>();
    // The remainder keeps the index inside the table: with three pairs, a look of 4 takes the
    // second one.
    std::tie(image.topTint, image.bottomTint) = kLooks[ad.look % std::size(kLooks)];
    return ground;
}

ui::Node TestTag(ui::Node parent) {
    return ui::Tag(parent, "Test ad", ui::Hue::Navy, 170);
}

ui::Node Car(ui::Node parent, const HouseAd& ad, float width) {
    // Holds the picture to 16:9, so a width of 1040 gives a height of 585.
    return ui::Picture(parent, Asset<Sprite>{ad.picture}).Size(width, width * 9 / 16);
}

ui::Node Stars(ui::Node parent, const HouseAd& ad, float size) {
    const auto row = ui::Row(parent, size / 10);
    // The row is five long whatever the rating: 3 gives three full stars and two empty ones.
    for (int star = 0; star < 5; ++star)
        ui::Picture(row, star < ad.stars ? "star" : "star_empty").Size(size);
    return row;
}

void BuildPoster(ui::Node parent, const HouseAd& ad, const AdDisplay::Action& onClick) {
    ui::Rays(parent, 1300, WithAlpha(kWhite, 0.3f)).At(ui::kCenter, -380, -20);
    const auto car = Car(parent, ad, 1040).At(ui::kCenter, -900, -20);
    // The car slides 520 units to the right, from -900 to its place at -380. Real time keeps it
    // moving even if the game's clock is stopped behind the ad.
    TweenAnchoredX(car.rect(), -380, 0.6f).SetEase(Ease::OutCubic).SetRealTime();

    ui::Label(parent, "NOW IN OKANDRA", ui::kHeading).Tint(ui::kGold).At(ui::kCenter, 520, 250);
    ui::Label(parent, ad.title, ui::Outlined(104, true)).At(ui::kCenter, 520, 140).Size(740, 140);
    Stars(parent, ad, 76).At(ui::kCenter, 520, 20);
    ui::Label(parent, ad.tagline, ui::kHeading).At(ui::kCenter, 520, -90).Size(760, 70);

    const auto hint = ui::Label(parent, "It is waiting for you in the garage!")
                          .At(ui::kCenter, 520, -360)
                          .Inactive();
    ui::TextButton(parent, "I WANT IT", ui::Hue::Yellow)
        .Named("AdAction")
        .At(ui::kCenter, 520, -240)
        .Size(480, 136)
        .OnClick(hint.Object(), [hint, onClick] {
            // Shown before the callback runs, so nothing here touches the page after the caller's
            // code, which might close it.
            hint.Object().SetActive(true);
            onClick();
        });
}

auto BuildCountdown(ui::Node parent) {
    const auto pill = ui::Pill(parent, 480, 96).At(ui::kTopRight, -176, -ui::kMargin - 8);
    const Ref<Text> label = ui::Label(pill, "").Fill(12);
    const Ref<Image> bar = ui::Bar(parent, 100, 28, ui::Hue::Yellow)
                               .At(ui::kBottom, 0, ui::kMargin)
                               .FillWidth(ui::kMargin, ui::kMargin)["Fill"];
    // Nothing here counts by itself: the caller has to call this with the time left whenever the
    // display should change.
    return [label, bar](float secondsLeft, float secondsInAll) {
        // Rounding up makes 2.1 s read as 3, so the text does not show 0 while there is still time
        // to wait.
        label->SetText(secondsLeft > 0 ? fmt::format("Reward in {} s", std::ceil(secondsLeft))
                                       : "<icon=check> Reward earned");
        label->color = secondsLeft > 0 ? kWhite : ui::kLime;
        // The bar fills as time passes: with 5 of 20 s left it stands at 0.75. The total must be
        // above zero.
        bar->fillAmount = 1 - secondsLeft / secondsInAll;
    };
}

void BuildRectangle(ui::Node view, const HouseAd& ad) {
    ui::Picture(view, "glow").Tint(WithAlpha(kWhite, 0.45f)).At(ui::kCenter, 0, 50).Size(400);
    Car(view, ad, 520).At(ui::kCenter, 0, 45);
    TestTag(view).At(ui::kTopLeft, 14, -14);
    Stars(view, ad, 40).At(ui::kTopRight, -16, -18);
    ui::Label(view, ad.title, ui::kTitle).At(ui::kBottom, 0, 72).Size(560, 80);
    ui::Label(view, ad.tagline, ui::kCaption).At(ui::kBottom, 0, 24).Size(560, 44);
}

void BuildStrip(ui::Node view, const HouseAd& ad, bool wide) {
    const auto row = ui::Row(view, wide ? 36 : 12);
    TestTag(row);
    Car(row, ad, 170);
    const auto title = ui::Label(row, ad.title, wide ? ui::Outlined(48, true) : ui::kCaption);
    // A narrow strip ends with its title, held to 250 units, and goes without the tagline and the
    // stars.
    if (!wide) {
        title.Size(250, 60);
        return;
    }
    ui::Label(row, ad.tagline, ui::Plain(34));
    Stars(row, ad, 40);
}

const char* NameOfPage(FullScreenFormat format) {
    // Both rewarded formats fall to the default and share one name.
    switch (format) {
    case FullScreenFormat::Interstitial: return "InterstitialAd";
    case FullScreenFormat::AppOpen: return "AppOpenAd";
    default: return "RewardedAd";
    }
}

} // namespace

HouseAdDisplay::HouseAdDisplay() {
    const std::vector<Content> cars = Resources::Table("data/cars")["playerCar"].Items();
    int look = 0;
    m_ads = Tables::List(Resources::Table("data/house_ads"), 1, [&](const Content& row) {
        // A row names its car by position, and the bounds given are the valid indices: with 12
        // cars, 0 to 11. Reordering the cars therefore changes what the ads show.
        const Content& car = cars[static_cast<size_t>(
            Tables::Between(row["car"], 0, static_cast<float>(cars.size()) - 1))];
        // The look follows the order of the rows, so ads that are neighbours in the table differ
        // in colour.
        return HouseAd{car["name"].String(), row["tagline"].String(), car["itemAvatar"].String(),
                       car["star"].Int(), look++};
    });
}

HouseAd HouseAdDisplay::NextAd() {
    // Goes round the list: with three ads the fourth call gives the first again. It needs at least
    // one ad, as a remainder by zero is undefined. The caller gets a copy.
    return m_ads[m_served++ % m_ads.size()];
}

AdDisplay::FullScreenPage HouseAdDisplay::ShowFullScreen(const HouseAd& ad, FullScreenFormat format,
                                                         Action onClick, Action onClose) {
    const BuildScope scope;
    const auto page = Page("FullScreenAd", AdLayers::kFullScreen);
    // The gradient goes on the page itself and the rest into the safe area, so the colours reach
    // the edges of the screen while text and buttons keep clear of them.
    Gradient(page, ad).Named(NameOfPage(format));
    const auto safe = ui::Safe(page);
    BuildPoster(safe, ad, onClick);
    TestTag(safe).At(ui::kTopLeft, ui::kMargin, -ui::kMargin);

    const auto close = format == FullScreenFormat::AppOpen
                           ? ui::TextButton(safe, "BACK TO THE GAME", ui::Hue::Navy).Size(560, 112)
                           : ui::RoundButton(safe, "close", ui::Hue::Navy);
    // Both kinds of button share this name and handler. Closing only tells the caller, and the
    // page stays until its holder removes it.
    close.Named("AdClose")
        .At(ui::kTopRight, -ui::kMargin, -ui::kMargin)
        .AsBack()
        .OnClick(page.Object(), onClose);

    FullScreenPage shown{page};
    // For the other formats `showCountdown` is left unset, so it has to be tested before it is
    // called.
    if (format == FullScreenFormat::Rewarded || format == FullScreenFormat::RewardedInterstitial)
        shown.showCountdown = BuildCountdown(safe);
    return shown;
}

AdDisplay::BannerPage HouseAdDisplay::ShowBanner(const HouseAd& ad, AdSize size, Action onClick) {
    const BuildScope scope;
    const bool rectangle = size == AdSize::MediumRectangle;
    const auto page = Page("AdView", AdLayers::kBanners);
    const auto view =
        Gradient(page, ad).Named(rectangle ? "MrecAd" : "BannerAd").OnClick(page.Object(), onClick);
    // The whole banner is one button, so it is kept from shrinking and from making the click sound
    // when touched.
    view.AsButton().pressedScale = 1;
    view.AsButton().silent = true;
    if (rectangle)
        BuildRectangle(view, ad);
    else
        BuildStrip(view, ad, size == AdSize::AnchoredAdaptive);

    // Turns screen pixels into canvas units. At a scale of 2, a corner of (100, 40) and a size of
    // 640 x 100 become (50, -20) and 320 x 50. The y is negated because the corner is measured
    // downwards while the canvas counts upwards. The scale is read at each call, so a later change
    // of it is picked up.
    return {page, [page, view](Vec2 corner, Vec2 pixels) {
                const float scale = page.Get<Canvas>().ScaleFactor();
                view.At(ui::kTopLeft, corner.x / scale, -corner.y / scale)
                    .Size(pixels.x / scale, pixels.y / scale);
            }};
}

GameObject& HouseAdDisplay::ShowConsentForm(std::optional<bool> current,
                                            std::function<void(bool)> onAnswer) {
    const BuildScope scope;
    const auto page = Page("ConsentForm", AdLayers::kConsent);
    ui::Dimmer(page);
    const auto window = ui::Panel(page, 1240, 660).At(ui::kCenter, 0, 90);
    // An empty `current` means that there is no earlier answer, while a value of false is an
    // answer and is repeated to the player below. Test for presence here, not for truth.
    ui::Ribbon(window, current.has_value() ? "PRIVACY OPTIONS" : "YOUR PRIVACY").CenterAt(ui::kTop);
    ui::Label(window, "May we show you personalised ads?", ui::kHeading).At(ui::kTop, 0, -100);
    ui::Paragraph(
        window,
        "Okandra is free because it shows ads. With your consent they may be chosen by how you "
        "play. You can play the whole game either way, and in this version nothing leaves your "
        "device.",
        1060, 200)
        .At(ui::kTop, 0, -180);
    if (current.has_value())
        ui::Label(window,
                  *current ? "You have given your consent." : "You have not given your consent.",
                  ui::kCaption)
            .Tint(ui::kGold)
            .At(ui::kBottom, 0, 205);

    // Neither answer is made to look like the right one.
    const auto answers = ui::Row(window, 48).At(ui::kBottom, 0, 60);
    // Each button binds its own answer to a copy of the callback, so declining calls it with
    // false. The form stays open until the caller removes the returned page.
    for (const bool allow : {false, true})
        ui::TextButton(answers, allow ? "CONSENT" : "DO NOT CONSENT", ui::Hue::Green)
            .Named(allow ? "ConsentAccept" : "ConsentDecline")
            .Size(540, 124)
            .OnClick(page.Object(), std::bind_front(onAnswer, allow));
    return page;
}

} // namespace scenes
