#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <optional>

class RectTransform;

/// A hand that keeps pointing at a button. Whoever answers the hint deactivates its object.
class UISuggestCursor : public Component {
public:
    Ref<RectTransform> cursor;
    Ref<RectTransform> target; ///< A sibling of `cursor`.

    void Init();

private:
    std::optional<Vec2> m_home;
};
