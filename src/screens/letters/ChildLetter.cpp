/*
 * Prepares one slot of the word bar for a letter.
 */
#include "screens/letters/ChildLetter.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

void ChildLetter::Init(LetterType type, const Asset<Sprite>& picture, bool collected) {
    rectTransform->anchoredPosition.y = kRestY;
    unlock = collected;
    letterType = type;
    // Black even when collected: the word bar's reveal turns unlocked slots white.
    letter->color = kBlack;
    letter->SetSprite(picture);
}
