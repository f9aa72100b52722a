/*
 * Puts the pieces of a loaded native ad into the game's widgets and registers those widgets with
 * the ad as the views of its assets. `Render` drives it: a list of steps runs one per frame, first
 * filling in texts and pictures, then registering, and the install group comes last. The picture
 * steps depend on each other, since the main image may stand in for a missing icon. Unset widgets
 * are skipped along the way, and several missing assets get a fallback text or sprite. Large
 * pictures are averaged down in memory before they become sprites.
 */
#include "ads/units/NativeAdView.h"

#include "ads/AdsManager.h"
#include "data/profile/GameConfig.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

using Base::Ads::OrDefault;

namespace {

// A texture object may exist and still have no pixels. Passing this test also means that
// `ShrunkSprite` can divide by the height.
bool IsUsable(const std::shared_ptr<Texture>& texture) {
    return texture && texture->Width() > 0 && texture->Height() > 0;
}

/// The mean of the pixels from `from` up to `to`, weighted by their opacity.
PackedColor Average(const Texture& texture, glm::ivec2 from, glm::ivec2 to) {
    // A block can come out empty when a side of the picture is not reduced; it is widened to one
    // pixel, so `count` below is at least 1.
    to = glm::max(to, from + 1);
    Vec4 sum{0};
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const Vec4 pixel(texture.Pixel(x, y));
            // Weighting by opacity keeps the hidden colour of transparent pixels from bleeding
            // into edges. A red pixel of alpha 200 beside a green one of alpha 0 gives pure red
            // with alpha 100.
            sum += Vec4(Vec3(pixel) * pixel.a, pixel.a);
        }
    const auto count = static_cast<float>((to.x - from.x) * (to.y - from.y));
    // A fully transparent block has an alpha sum of 0; dividing by 1 instead gives transparent
    // black.
    return PackedColor(glm::round(Vec4(Vec3(sum) / std::max(sum.a, 1.0f), sum.a / count)));
}

/// A sprite of the whole texture, redrawn smaller when it is larger than `maxSize`.
std::shared_ptr<Sprite> ShrunkSprite(const std::shared_ptr<Texture>& texture, glm::ivec2 maxSize) {
    const glm::ivec2 from(texture->Width(), texture->Height());
    if (from.x <= maxSize.x && from.y <= maxSize.y)
        return std::make_shared<Sprite>(texture);

    // The height becomes `maxSize.y` and the width follows: with a limit of 200x200, 300x600
    // becomes 100x200. Whole-number division takes the width of a 1x400 picture to 0, which the
    // lower bound turns into 1.
    const glm::ivec2 to = glm::max(glm::ivec2(from.x * maxSize.x / from.y, maxSize.y), 1);
    std::vector<PackedColor> pixels;
    // Each block ends where the next begins, so no source pixel is left out. From 600 rows to 200,
    // row 5 averages source rows 15 to 17.
    for (int y = 0; y < to.y; ++y)
        for (int x = 0; x < to.x; ++x)
            pixels.push_back(Average(*texture, glm::ivec2(x, y) * from / to,
                                     glm::ivec2(x + 1, y + 1) * from / to));
    const auto shrunk = std::make_shared<Texture>(to.x, to.y);
    shrunk->name = texture->name;
    shrunk->Write(0, 0, to.x, to.y, pixels);
    return std::make_shared<Sprite>(shrunk);
}

// The dots come on top of the limit: with a limit of 24, a longer text keeps its first 24 and
// gains three dots. A text that fits comes back unchanged.
std::string Shortened(const std::string& text, int maxLength) {
    const std::string start = Strings::Left(text, maxLength);
    return start == text ? text : start + "...";
}

void Write(const Ref<Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void SetRatio(const Ref<AspectRatioFitter>& fitter, float ratio) {
    if (fitter)
        fitter->aspectRatio = ratio;
}

// An unset widget gives null, which `Register` takes as nothing to do.
GameObject* ObjectOf(const Ref<Component>& widget) {
    return widget ? &widget->gameObject() : nullptr;
}

} // namespace

// Both arguments are taken by value because the routine is suspended between steps, and its frame
// has to own the ad and the id until the end. The steps capture the locals of that same frame by
// reference, and `this` as well, so the view must outlive the routine.
Routine NativeAdView::Render(std::shared_ptr<NativeAd> ad, std::string unitId) {
    const NativeAssets assets = ad->Assets();
    const std::string headline = OrDefault(assets.headline, "Thank for playing out game");
    const std::string body =
        OrDefault(assets.body, "We apologize for any inconvenience the advertisement may cause!");
    const std::vector<std::function<void()>> steps{
        [&] { ShowIcon(assets, unitId); },
        [&] { Write(adHeadLine, Strings::Upper(Shortened(headline, adHeadLineMaxLenght))); },
        [&] { Write(adBody, Shortened(body, adBodyMaxLenght)); },
        [&] { Write(advertiser, OrDefault(assets.advertiser, "Google AdMob")); },
        [&] { Write(callToActionText, Strings::Upper(assets.callToAction)); },
        [&] { ShowAdChoices(assets, unitId); },
        [&] { ShowImage(assets, unitId); },
        [&] { Register(*ad, NativeAsset::Icon, ObjectOf(adIcon), "Icon"); },
        [&] { Register(*ad, NativeAsset::Headline, ObjectOf(adHeadLine), "Headline"); },
        [&] { Register(*ad, NativeAsset::Body, ObjectOf(adBody), "Body"); },
        [&] { Register(*ad, NativeAsset::CallToAction, callToAction.Get(), "CallToAction"); },
        [&] { Register(*ad, NativeAsset::AdChoices, ObjectOf(adChoice), "AdChoice"); },
        [&] { Register(*ad, NativeAsset::Advertiser, ObjectOf(advertiser), "Advertiser"); },
        [&] { RegisterImage(*ad); },
    };

    containter->SetActive(true);
    // Fourteen steps mean fourteen waits, and the install group is filled only after the last of
    // them. If the routine is stopped midway, the remaining widgets keep what they showed before.
    for (const auto& step : steps) {
        step();
        co_await EndOfFrame{};
    }
    ShowInstallGroup(*ad);
}

void NativeAdView::ShowIcon(const NativeAssets& assets, const std::string& unitId) {
    if (!adIcon)
        return;
    if (IsUsable(assets.icon)) {
        // The name has to be set before the sprite is made, because a redrawn texture copies it.
        assets.icon->name = "iconTexture_" + unitId;
        adIcon->SetSprite(ShrunkSprite(assets.icon, iconMaxSize));
        adIcon->preserveAspect = true;
    } else {
        adIcon->SetSprite(adIconSprite);
    }
    // A square frame is only the default here: `ShowImage`, which runs later, changes the ratio
    // when it lends its picture to the icon.
    SetRatio(adIconAspectRatioFitter, 1);
}

void NativeAdView::ShowAdChoices(const NativeAssets& assets, const std::string& unitId) {
    if (!adChoice)
        return;
    // The widget is hidden when there is no logo and shown again for the next ad that has one,
    // which also undoes `ClearPictures`.
    adChoice->gameObject().SetActive(IsUsable(assets.adChoicesLogo));
    if (!IsUsable(assets.adChoicesLogo))
        return Log("AdChoice icon is null");
    assets.adChoicesLogo->name = "adChoiceTexture_" + unitId;
    adChoice->SetSprite(std::make_shared<Sprite>(assets.adChoicesLogo));
    adChoice->preserveAspect = true;
}

void NativeAdView::ShowImage(const NativeAssets& assets, const std::string& unitId) {
    if (!adImage)
        return;
    if (assets.images.empty())
        return LogWarning("AdImageTextures is null");
    // All images are named, though only the first is shown. Entries may be null and are passed
    // over.
    for (const auto& image : assets.images)
        if (image)
            image->name =
                fmt::format("adImageTexture_{}x{}_{}", image->Width(), image->Height(), unitId);

    const auto& first = assets.images.front();
    if (!IsUsable(first)) {
        if (adImageSprite) {
            SetRatio(adIconAspectRatioFitter, adImageSprite.Load()->AspectRatio());
            adImage->SetSprite(adImageSprite);
        }
        return;
    }

    const float ratio = first->Size().x / first->Size().y;
    Log(fmt::format("{} {}x{}px ratio {} total {}", first->name, first->Width(), first->Height(),
                    ratio, assets.images.size()));
    SetRatio(adImageAspectRatioFitter, ratio);
    adImage->SetSprite(ShrunkSprite(first, adImageMaxSize));
    // Without an icon of its own, the ad shows its main image there too, sharing the sprite
    // already reduced to `adImageMaxSize`. This must come after `ShowIcon`, which would put the
    // default sprite back.
    if (adIcon && !IsUsable(assets.icon)) {
        adIcon->SetSprite(adImage->sprite());
        SetRatio(adIconAspectRatioFitter, ratio);
    }
}

void NativeAdView::RegisterImage(NativeAd& ad) {
    // A configured height of 0 leaves the touch area as the scene made it; any other value
    // replaces the height and keeps the width.
    const int height = Base::Ads::AdsManager::GameConfig().adUseNativeBannerHeight();
    if (adImageCollider && height != 0)
        adImageCollider->SetSize({adImageCollider->Size().x, height});
    // The image widget is preferred as the registered view; the touch area takes its place only
    // when there is none.
    if (adImage)
        Register(ad, NativeAsset::Image, ObjectOf(adImage), "adImage");
    else
        Register(ad, NativeAsset::Image, ObjectOf(adImageCollider), "adImageCollider");
}

void NativeAdView::ShowInstallGroup(NativeAd& ad) {
    if (!installGroup)
        return;
    const NativeAssets& assets = ad.Assets();
    if (!assets.store.empty()) {
        installGroup->SetActive(true);
        Write(store, assets.store);
        Register(ad, NativeAsset::Store, ObjectOf(store), "store");
    }
    // The fill is a share of five stars, so a rating of 4.0 gives 0.8. An ad without a rating gets
    // a random fill between 0.8 and 0.9. Stars and price are filled in even when the ad names no
    // store and the group is not switched on.
    if (starRatingFill)
        starRatingFill->fillAmount =
            (assets.starRating > 0 ? assets.starRating : Random::Range(4.0f, 4.5f)) / 5;
    Write(price, OrDefault(assets.price, "FREE"));
    Register(ad, NativeAsset::Price, ObjectOf(price), "price");
}

void NativeAdView::Register(NativeAd& ad, NativeAsset asset, GameObject* view,
                            const std::string& name) {
    // A refused registration is only logged, so the remaining assets still get their turn.
    if (view && !ad.Register(asset, *view))
        LogWarning("Failed to register " + name);
}

// Resets the pictures only; texts, the install group and the container keep their state.
void NativeAdView::ClearPictures() {
    if (adIcon)
        adIcon->SetSprite(adIconSprite);
    if (adImage)
        adImage->SetSprite(adImageSprite);
    if (adChoice)
        adChoice->gameObject().SetActive(false);
}
