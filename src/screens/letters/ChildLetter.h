/*
 * Holds one slot's letter, picture and collected flag, which the word bar reads and animates.
 */
#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Image;
class RectTransform;
struct Sprite;

/// One place in the word bar.
class ChildLetter : public Component {
public:
    // Resting anchored height; the reveal moves slots to -80 and back.
    static constexpr float kRestY = -50;

    LetterType letterType = LetterType::A;
    Ref<Image> letter;
    Ref<RectTransform> rectTransform;
    bool unlock = false; ///< Collected.

    void Init(LetterType type, const Asset<Sprite>& picture, bool collected);
};
