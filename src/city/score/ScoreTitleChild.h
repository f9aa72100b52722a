#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class RectTransform;
class Text;

/// One score title: it takes the first free place in the column, counts, and slides away.
class ScoreTitleChild : public Component {
public:
    Ref<Text> txtTitle;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
    float value = 0;
    int index = kNoSlot; ///< The place that it holds.
    ScoreTitleType scoreTitle = ScoreTitleType::AirTime;

    /// Adds `amount` to the count.
    void Init(ScoreTitleType type, float amount);
    /// Does nothing when it is already shown, or when no place is free.
    void Show();
    void Done();
    Routine OffScoreObstacle();

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kNoSlot = -1;

    void RestartEndTimer();
    Tween Slide(float alpha, float x);

    RoutineHandle m_endTimer;
};
