#pragma once

#include "platform/ui/Pointer.h"
#include "screens/common/DoubleTapDetector.h"

#include <vector>

class Image;

/// Reacts to a press that follows another within a quarter of a second.
class DoubleTap : public Component, public PointerDownHandler, public DoubleTapDetector {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    virtual void OnDoubleTap() = 0;
};

/// Hides and shows the canvas group on its own object, and the minimap with it.
class TouchInput : public DoubleTap {
public:
    Ref<GameObject> minimap;

private:
    void OnDoubleTap() override;
};

/// Hides and shows some images.
class HideSpecificUI : public DoubleTap {
public:
    std::vector<Ref<Image>> imgUi;

private:
    void OnDoubleTap() override;
};
