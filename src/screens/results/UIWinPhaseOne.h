#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

struct BaseItemData;
class Image;
class RectTransform;
class Text;
class UIParticles;

/// The chest of the win screen: every second win fills it, and a video opens it for a garage part.
class UIWinPhaseOne : public Component {
public:
    Ref<Image> fill;
    Ref<Image> item;
    Ref<RectTransform> chest; ///< Has a canvas group.
    Ref<UIParticles> shiny;
    Ref<Text> txtPercent;
    Ref<GameObject> btnNoThanks;
    Ref<GameObject> claim, getmore; ///< The video button's captions, for a full and a half chest.
    Ref<GameObject> btnAds;
    const BaseItemData* currentItem = nullptr;
    Event<const BaseItemData&> onItemShown;

    void Init();
    void Click_Ads();
    void Click_Nothank();

    void OnDisable() override { StopFilling(); }

private:
    Routine FillChest();
    Routine Offer();
    Routine TopUp();
    void StopFilling();
    void GrantItem();
    void MoveOn();
};
