#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Routine.h"
#include "platform/services/NativeAd.h"

class AspectRatioFitter;
class Image;
class RectTransform;
class Text;
struct Sprite;

/// The widgets that show a native ad, and how its pieces are put into them. All but `containter`
/// may be left unset.
class NativeAdView {
public:
    Ref<GameObject> containter;
    Ref<Text> adHeadLine;
    int adHeadLineMaxLenght = 24;
    Ref<Text> advertiser;
    Ref<Text> adBody;
    int adBodyMaxLenght = 256;

    Ref<Image> adIcon;
    Asset<Sprite> adIconSprite; ///< Shown while there is no ad.
    Ref<AspectRatioFitter> adIconAspectRatioFitter;
    glm::ivec2 iconMaxSize{50, 50};
    Ref<Image> adChoice;

    Ref<Image> adImage;
    Asset<Sprite> adImageSprite;
    Ref<AspectRatioFitter> adImageAspectRatioFitter;
    glm::ivec2 adImageMaxSize{200, 200};
    Ref<RectTransform> adImageCollider; ///< Where a touch counts as a click on the image.

    Ref<GameObject> callToAction;
    Ref<Text> callToActionText;

    Ref<GameObject> installGroup;
    Ref<Image> starRatingFill;
    Ref<Text> store;
    Ref<Text> price;

protected:
    virtual ~NativeAdView() = default;

    /// Fills in one piece per frame, so that no frame stalls.
    Routine Render(std::shared_ptr<NativeAd> ad, std::string unitId);
    void ClearPictures();

    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;

private:
    void ShowIcon(const NativeAssets& assets, const std::string& unitId);
    void ShowAdChoices(const NativeAssets& assets, const std::string& unitId);
    void ShowImage(const NativeAssets& assets, const std::string& unitId);
    void RegisterImage(NativeAd& ad);
    void ShowInstallGroup(NativeAd& ad);
    void Register(NativeAd& ad, NativeAsset asset, GameObject* view, const std::string& name);
};
