#pragma once

#include "platform/ui/RectTransform.h"

class Painter;

/// Something drawn in a UI rectangle. An object has at most one.
class Graphic : public UIComponent {
public:
    Color color = kWhite;
    bool raycastTarget = false; ///< Catches touches, even while it is clear.

    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size that a content-size fitter gives it.
    virtual Vec2 PreferredSize() const { return rectTransform().Size(); }
    virtual void Paint(Painter& painter, const Rect& rect) = 0;
};
