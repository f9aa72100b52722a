#include "screens/common/UISuggestCursor.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"

void UISuggestCursor::Init() {
    gameObject().SetActive(true);
    // A repeated hint starts over, or each would swing a shorter way than the one before.
    Tween::KillAll(cursor);
    m_home = m_home.value_or(cursor->anchoredPosition);
    cursor->anchoredPosition = *m_home;
    TweenAnchoredPosition(*cursor, target->anchoredPosition, 0.8f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}
