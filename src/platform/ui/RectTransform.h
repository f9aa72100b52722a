#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class LayoutController;
class RectMask;

/// Where a UI object lies inside its parent, in canvas units with y up.
///
/// The object's Transform still applies, about the pivot: its scale, its rotation (a positive roll
/// is anticlockwise; a yaw flips a card) and its local position as an extra offset.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f}; ///< Fractions of the parent's rectangle.
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};         ///< A fraction of its own rectangle.
    Vec2 anchoredPosition{0}; ///< Of the pivot, from the same fraction of the anchors' span.
    Vec2 sizeDelta{100};      ///< Added to the anchors' span.

    bool ignoreLayout = false; ///< The parent's layout group leaves it alone.
    bool concealed = false;    ///< It and its descendants stay active, but are not drawn or hit.
    bool locked = false;       ///< Its controls and its descendants' swallow touches unanswered.

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// Its rectangle with the pivot at the origin.
    Rect LocalRect() const { return RectOfSize(Size()); }

    /// The bottom left corner from the lower anchor, and the top right from the upper one.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Null for the root of a canvas.
    RectTransform* Parent() const;

    /// From its own space to screen pixels.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 pixel) const { return ToScreen().Undo(pixel); }

    // For walks down the tree, which already know the parent's rectangle.
    Rect RectIn(const Rect& parent) const;
    Affine ToParent(const Rect& parent) const;

    /// The UI components beside it, looked up again only when the object's components change.
    struct Roles {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Control> control;
        Ref<Graphic> graphic;
        Ref<RectMask> mask;
        std::vector<Ref<LayoutController>> layouts;
    };
    const Roles& roles() const;

private:
    Rect RectOfSize(Vec2 size) const { return {-size * pivot, size * (1.0f - pivot)}; }

    mutable Roles m_roles;
    mutable size_t m_componentCount = 0;
    mutable Ref<Component> m_lastComponent;
};

/// A component that works on the rectangle of its own object.
class UIComponent : public Component {
public:
    /// Throws when the object has none.
    RectTransform& rectTransform() const;

private:
    mutable Ref<RectTransform> m_rectTransform;
};
