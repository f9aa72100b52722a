#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/Sprite.h"

class Image;

/// A control that raises `onClick` when it is tapped.
class Button : public Control, public PointerClickHandler {
public:
    Event<> onClick;
    /// The Back key presses the topmost button of these that a finger could reach.
    bool isBack = false;
    Asset<Sprite> disabledSprite; ///< Shown on its image while it is not interactable.

    /// The image on its own object. Throws when there is none.
    Image& image() const;
    /// Does what a tap does.
    void Click();

    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    bool m_shownInteractable = true;
};
