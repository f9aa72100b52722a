#pragma once

#include "platform/scene/Component.h"

#include <string>

class AspectRatioFitter;
class Image;
class Slider;
class Text;

namespace Base::Ads {

/// A line of text over everything, with a bar and a spinner: for short notices, for the wait
/// before an ad, and for the progress of start-up.
class AdsToast : public Component {
public:
    static constexpr auto messageDefault =
        "We apologize for any inconvenience the advertisement may cause!";

    Ref<Image> loadingImage;
    Ref<AspectRatioFitter> aspectRatioFitter;
    std::vector<std::string> loadingSpriteInReoucesFolder; ///< Spinner pictures, used in turn.
    Ref<Text> message;
    bool isToUpperCase = false;
    std::vector<std::string> messages; ///< Used in turn for a notice without a text.
    Ref<GameObject> content;
    Ref<GameObject> loadingObject;
    Ref<Slider> loadingSlider;

    static inline Ref<AdsToast> instance;

    static void ShowNotice(const std::string& text, float durationAutoHide = 0.5f);
    static void ShowLoading(const std::string& text, float durationAutoHide = 1.5f);
    static void HideLoading();
    /// Moves the bar to `process`, from 0 to 1. The overlay stays until `HideLoading`.
    static void SetUpdate(const std::string& text, float process, float durationTime,
                          bool showLoadingImage);

    void DOShow(std::string text, float durationAutoHide, bool showLoadingImage);
    void Hide(float durationTime = 0.25f);

    void Awake() override;

private:
    static bool Announce(const char* operation);
    void Open(const std::string& text, bool showLoadingImage);
    void Close();

    int loadingSpriteIndex = 0;
    int messageIndex = 0;
};

} // namespace Base::Ads
