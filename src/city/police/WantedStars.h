#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <vector>

class Image;
class RectTransform;
struct Sprite;
class UISuggestCursor;

/// The wanted level of the free city and its stars on the HUD. Ten hits make a star, and each star
/// sends one police car after the player.
class WantedStars : public Component {
public:
    static constexpr int kMostStars = 5;

    std::vector<Ref<Image>> stars;
    Ref<GameObject> policeCarAi;
    Ref<RectTransform> wantedRect;    ///< The banner of the first star; it has a canvas group.
    Ref<RectTransform> wantedLv5Rect; ///< The banner of the fifth; so has this.
    Ref<GameObject> warning;
    Asset<Sprite> redStar, whiteStar;
    Ref<UISuggestCursor> uISuggestCursor;
    bool isMax = false;
    bool startCheckWanted = false; ///< The grace after a load is over.

    static bool IsAtMost();

    void Init();
    /// Counts one hit.
    void CaculateStar();
    Routine PoliceCarOnDelay();
    void PoliceCarOn();
    void ActiveNumberOfPoliceCar();
    void PoliceCarOff();
    /// Clears the level, repairs the car and calls the police off.
    void EndWanted();

    void OnDestroy() override { startCheckWanted = false; }

private:
    void ShowBanner(RectTransform& banner, float holdSeconds);
    void SetStarSprites(const Asset<Sprite>& sprite);
};
