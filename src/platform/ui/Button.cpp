/*
 * Raises the click event if the control can react, and shows the disabled sprite while it is not
 * interactable.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

Image& Button::image() const {
    return gameObject().Get<Image>();
}

void Button::Click() {
    if (!CanReact())
        return;
    AnnounceClick();
    onClick.Raise();
}

void Button::LateUpdate() {
    // Remembering the state last shown limits the sprite change to real switches.
    if (interactable == m_shownInteractable || !disabledSprite)
        return;
    m_shownInteractable = interactable;
    image().SetOverrideSprite(interactable ? Asset<Sprite>{} : disabledSprite);
}
