#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <vector>

class ChildLetter;
struct Sprite;
struct Word;

/// The word bar of the letter hunt. It shows for a moment after each letter, and pays for the word
/// when the last is in. It sits on an object with a horizontal layout group.
class UIGroupWord : public Component {
public:
    std::vector<Ref<ChildLetter>> letters;
    std::vector<Asset<Sprite>> imgLetters; ///< By `LetterType`.
    int count = 0;                         ///< The place that the reveal has reached.

    /// Null when every word has been found.
    static const Word* CurrentWord();

    void Init();
    void GetLetter(LetterType type);
    void Show();
    void PlayAnim();

private:
    Routine Reveal();
    void StopTweens();
    void CompleteWord();

    const Word* m_word = nullptr; ///< The word of this load, until it has been paid.
    RoutineHandle m_reveal;
};
