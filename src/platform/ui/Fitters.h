#pragma once

#include "platform/ui/LayoutGroup.h"

/// Sizes its rectangle to what its layout group, or else its graphic, needs.
class ContentSizeFitter : public LayoutController {
public:
    bool horizontal = true;
    bool vertical = true;

    void ApplyLayout() override;
};

/// Keeps its rectangle's proportions.
class AspectRatioFitter : public LayoutController {
public:
    enum class Mode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

    Mode mode = Mode::FitInParent;
    float aspectRatio = 1; ///< Width over height.

    void ApplyLayout() override;
};

/// Keeps a rectangle that is stretched over the screen clear of notches and rounded corners.
class SafeArea : public LayoutController {
public:
    void ApplyLayout() override;
};
