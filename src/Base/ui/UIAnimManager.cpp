/*
 * Turns a named screen edge into an anchored position just outside the UI root, and keeps the
 * static root references that this needs. `Awake` makes the newest manager the current one, and
 * `GetPosBy` repairs the roots before it reads them.
 */
#include "Base/ui/UIAnimManager.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

Vec2 UIAnimManager::GetPosBy(const RectTransform& rect, MovePosition position) {
    if (instance)
        instance->AdoptMissingRoots();
    if (!RootRectTransform) {
        Log::Error("[UIAnimaion] GetPosition: {} there is no UI root", rect.gameObject().name);
        return Vec2(0);
    }

    // Half the root plus the part of the panel on the near side of its pivot. With a 1920 by 1080
    // root and a centred 400 by 200 panel this is (1160, 640), so the bottom edge gives (0, -640).
    const Vec2 offset = RootRectTransform->Size() * 0.5f + rect.Size() * rect.pivot;
    switch (position) {
    case MovePosition::ParentPosition: return RootRectTransform->anchoredPosition;
    case MovePosition::TopScreenEdge: return {0, offset.y};
    case MovePosition::RightScreenEdge: return {offset.x, 0};
    case MovePosition::BottomScreenEdge: return {0, -offset.y};
    case MovePosition::LeftScreenEdge: return {-offset.x, 0};
    }
    Log::Warning(
        "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return Vec2(0);
}

void UIAnimManager::Run(Routine routine) {
    if (instance)
        instance->StartRoutine(std::move(routine));
}

void UIAnimManager::Awake() {
    // The newcomer wins: the earlier manager's whole object is destroyed.
    if (instance)
        Destroy(instance->gameObject());
    instance = this;
    AdoptMissingRoots();
    SafeAreaTransform = transform();
}

void UIAnimManager::AdoptMissingRoots() {
    // A root whose object is already marked for destruction still reads as set, so it is replaced
    // as well. A live root is kept.
    if (!RootTransform || RootTransform->gameObject().IsDoomed())
        RootTransform = transform();
    if (!RootRectTransform || RootRectTransform->gameObject().IsDoomed())
        RootRectTransform = gameObject().GetComponent<RectTransform>();
}
