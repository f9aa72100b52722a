#pragma once

#include "platform/ui/RectTransform.h"

#include <optional>

class Camera;

/// The root of a tree of UI objects; its rectangle is the whole screen. One inside another canvas
/// keeps its own rectangle, and only changes the order of drawing.
class Canvas : public UIComponent {
public:
    int sortOrder = 0; ///< Higher is drawn later and touched first.
    /// When set, the canvas shows only while this camera is the main one or in its stack.
    Ref<Camera> camera;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    bool IsShown() const;

    void Awake() override;
};

/// Sets how many pixels a unit of the canvas beside it takes.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    /// 0 keeps the reference width and 1 the reference height. With none, and in an upright window,
    /// the canvas grows along one axis and is never smaller than the reference.
    std::optional<float> matchWidthOrHeight;

    float ScaleFor(Vec2 screenSize) const;
};

/// Fades and gates an object together with its descendants.
class CanvasGroup : public Component {
public:
    float alpha = 1;            ///< At 0 nothing is drawn, but touches still land.
    bool interactable = true;   ///< When off, its controls do not react.
    bool blocksRaycasts = true; ///< When off, touches pass through.
};

/// Clips the drawing and the touches of its descendants to its rectangle.
class RectMask : public Component {};
