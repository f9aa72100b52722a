#pragma once

#include "platform/ui/RectTransform.h"

/// A UI object as it stands on the screen, with all that its ancestors do to it.
struct PlacedRect {
    RectTransform* rectTransform = nullptr;
    Rect rect; ///< In its own space.
    Affine toScreen;
    Rect clip; ///< In screen pixels.
    Color tint = kWhite;
    bool blocksRaycasts = true;

    /// The part of the screen on which it can show.
    Rect VisibleRect() const { return toScreen.Bounds(rect).Intersection(clip); }
};

/// Drawing shows controls pressed or dimmed and skips what has faded out. Touching does neither:
/// a button must not shrink away from the finger on its edge.
enum class WalkFor { Drawing, Touching };

/// Visits the active objects of every shown canvas, back to front. `visit` must not change them.
void WalkCanvases(WalkFor purpose, const std::function<void(const PlacedRect&)>& visit);
