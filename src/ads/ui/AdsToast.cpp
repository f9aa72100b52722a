/*
 * Runs a single toast whose slider is also its timer. The static calls go through the instance set
 * in Awake; DOShow opens the content and runs the slider to 1, and completion calls Hide, which
 * closes it. SetUpdate moves the slider to a given value with no hiding at the end, so that toast
 * stays until something hides it.
 */
#include "ads/ui/AdsToast.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

namespace Base::Ads {

namespace {

const std::string& TakeNext(const std::vector<std::string>& list, int& index) {
    // Wrapped before use: with three entries, an index of 3 becomes 0. The list must not be empty,
    // or this divides by zero.
    index %= static_cast<int>(list.size());
    return list[index++];
}

} // namespace

void AdsToast::Awake() {
    instance = this;
    content->SetActive(false);
    loadingSlider->SetValue(0);
}

bool AdsToast::Announce(const char* operation) {
    if (instance)
        Log::Info("AdsToast {}", operation);
    else
        Log::Warning("AdsToast NULL");
    return static_cast<bool>(instance);
}

void AdsToast::ShowNotice(const std::string& text, float durationAutoHide) {
    if (Announce("ShowNotice"))
        instance->DOShow(text, durationAutoHide, false);
}

void AdsToast::ShowLoading(const std::string& text, float durationAutoHide) {
    if (Announce("ShowLoading"))
        instance->DOShow(text, durationAutoHide, true);
}

void AdsToast::HideLoading() {
    if (Announce("HideLoading"))
        instance->Hide();
}

void AdsToast::SetUpdate(const std::string& text, float process, float durationTime,
                         bool showLoadingImage) {
    if (!instance)
        return;
    instance->Open(text, showLoadingImage);
    TweenValue(*instance->loadingSlider, process, durationTime);
}

void AdsToast::DOShow(std::string text, float durationAutoHide, bool showLoadingImage) {
    if (showLoadingImage && !loadingSpriteInReoucesFolder.empty())
        loadingImage->SetSprite(
            Asset<Sprite>{TakeNext(loadingSpriteInReoucesFolder, loadingSpriteIndex)});
    if (loadingImage->sprite())
        aspectRatioFitter->aspectRatio = loadingImage->sprite()->AspectRatio();
    // The caller's text wins, then the next of messages, then messageDefault.
    if (text.empty() && !messages.empty())
        text = TakeNext(messages, messageIndex);

    // Open stops the previous toast's timer, so it must run before the new tween starts.
    Open(text.empty() ? messageDefault : text, showLoadingImage);
    Tween timer = TweenValue(*loadingSlider, 1, durationAutoHide);
    timer.OnComplete(this, [this] { Hide(); });
    // Under an ad it waits to be seen. Over a screen that stops the game it would never go.
    if (Time::Scale() == 0 && !AdsManager::IsPausedByAd())
        timer.SetRealTime();
}

void AdsToast::Hide(float durationTime) {
    Tween::KillAll(loadingSlider);
    // A finished timer leaves the slider at 1 and closes at once; hidden early, say at 0.4, it
    // first runs to the end in real time, so a stopped game cannot hold it.
    if (loadingSlider->value() >= 1)
        Close();
    else
        TweenValue(*loadingSlider, 1, durationTime).SetRealTime().OnComplete(this, [this] {
            Close();
        });
}

void AdsToast::Open(const std::string& text, bool showLoadingImage) {
    content->SetActive(true);
    loadingObject->SetActive(showLoadingImage);
    message->SetText(isToUpperCase ? Strings::Upper(text) : text);
    Tween::KillAll(loadingSlider);
}

void AdsToast::Close() {
    // Left at 1, the slider would make the next toast begin full.
    loadingSlider->SetValue(0);
    loadingObject->SetActive(false);
    content->SetActive(false);
}

} // namespace Base::Ads
