#pragma once

#include "Base/ui/UIAnim.h"
#include "platform/core/Math.h"
#include "platform/scene/PerRun.h"

/// Sits on the root of the UI: knows where "off the screen" is, and which panels have been shown.
class UIAnimManager : public Component {
public:
    static inline Ref<UIAnimManager> instance;
    static inline Ref<Transform> RootTransform;
    static inline Ref<Transform> SafeAreaTransform;
    static inline Ref<RectTransform> RootRectTransform;
    static inline PerRun<std::vector<Ref<UIAnim>>> ScreenList;
    static inline PerRun<std::vector<Ref<UIAnim>>> PopupList;

    /// The anchored position that puts `rect` at `position`; (0, 0), and an error, without a root.
    static Vec2 GetPosBy(const RectTransform& rect, MovePosition position);
    /// Runs `routine` on the current manager, when there is one.
    static void Run(Routine routine);

    void Awake() override;

private:
    void AdoptMissingRoots();
};
