#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class RectTransform;

/// Counts 3, 2, 1, GO when its object is switched on, and then lets the mission begin.
class UIStartMission : public Component {
public:
    Ref<RectTransform> img3, img2, img1, imgGO;
    /// Raised as each picture comes in: with 3, 2 and 1, and with 0 for GO.
    Event<int> onCount;

    void StartGame();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SlideIn(RectTransform& picture, int count, float fromX, float toX);
};
