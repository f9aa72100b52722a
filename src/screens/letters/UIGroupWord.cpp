/*
 * Runs the word bar: Init loads the current word and its saved letters, GetLetter records a pickup
 * and replays the bar, and CompleteWord pays when every letter is in. m_word is the shared gate:
 * it is null when no word is left or this one has been paid, and then pickups are ignored. Letters
 * are saved by place as they arrive, while the reward waits for the end of the reveal.
 */
#include "screens/letters/UIGroupWord.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/design/RewardTables.h"
#include "data/progress/UserDataManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UITweens.h"
#include "screens/hud/AnimCollect.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/letters/ChildLetter.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kShownY = -80;

// A negative stored number counts as the first word.
int WordIndex() {
    return std::max(PlayerPreb::WordNumber(), 0);
}

// Gifts other than gems and coins pay nothing and play no animation.
void PayGift(const Gift& gift) {
    if (gift.rewardType == RewardType::Gem)
        UserDataManager::Instance->SetUserGem(gift.reward);
    else if (gift.rewardType == RewardType::Coin)
        UserDataManager::Instance->SetUserCoin(gift.reward);
    else
        return;
    UIGamePlayManager::Instance->animCollect->Init(gift.rewardType, gift.reward);
}

// Fade and move run side by side. The returned tween is the longer one, 0.3 s against 0.2 s, so a
// callback on it also comes after the fade.
Tween Move(ChildLetter& slot, float alpha, float y) {
    TweenFade(*slot.letter, alpha, 0.2f).SetRealTime();
    return TweenAnchoredY(*slot.rectTransform, y, 0.3f).SetEase(Ease::OutBack).SetRealTime();
}

} // namespace

const Word* UIGroupWord::CurrentWord() {
    const auto& words = GameDataManager::Instance->letterData.words;
    return WordIndex() < std::ssize(words) ? &words[WordIndex()] : nullptr;
}

void UIGroupWord::Init() {
    m_word = CurrentWord();
    if (!m_word)
        return;
    // A live layout group could override the positions that the tweens set.
    gameObject().Get<HorizontalLayoutGroup>().SetEnabled(false);
    for (int i = 0; i < std::ssize(m_word->letter); ++i) {
        const LetterType type = m_word->letter[i];
        letters.at(i)->Init(type, imgLetters.at(static_cast<size_t>(type)),
                            PlayerPreb::GetLetterPos(i) == 1);
    }
    // The last scene may have ended between the last letter and its reward.
    CompleteWord();
}

void UIGroupWord::GetLetter(LetterType type) {
    if (!m_word)
        return;
    for (int i = 0; i < std::ssize(m_word->letter); ++i) {
        // A word may hold the same letter twice, so one pickup fills only the first open place
        // that matches.
        if (ChildLetter& slot = *letters.at(i); slot.letterType == type && !slot.unlock) {
            PlayerPreb::SetLetterPos(i, 1);
            slot.unlock = true;
            break;
        }
    }
    Show();
}

void UIGroupWord::Show() {
    // A pickup during a reveal starts it over. Left running, the old routine would hide the bar in
    // the middle of the new one.
    m_reveal.Stop();
    StopTweens();
    count = 0;
    for (const auto& slot : letters) {
        slot->rectTransform->anchoredPosition.y = ChildLetter::kRestY;
        slot->gameObject().SetActive(true);
        slot->letter->SetAlpha(0);
    }
    m_reveal = StartRoutine(Reveal());
}

Routine UIGroupWord::Reveal() {
    co_await WaitSeconds{0.1f};
    PlayAnim();
    co_await WaitSeconds{2};
    // At 0.3 s a slot, the chain gets through six whole slots in the 2 s wait. It has to end here,
    // or it would compete with the moves back to rest.
    StopTweens();
    for (const auto& slot : letters)
        Move(*slot, 0, ChildLetter::kRestY);
    co_await WaitSeconds{0.5f};
    for (const auto& slot : letters)
        slot->gameObject().SetActive(false);
    count = 0;
    CompleteWord();
}

// Animates the slot at count, then calls itself when the move ends, so the slots appear one after
// another.
void UIGroupWord::PlayAnim() {
    if (!m_word || count >= std::ssize(m_word->letter))
        return;
    const Ref<ChildLetter> slot = letters.at(count);
    // The current alpha is kept, so that turning white does not skip the fade-in from zero.
    if (slot->unlock)
        slot->letter->color = WithAlpha(kWhite, slot->letter->color.a);
    Move(*slot, slot->unlock ? 1 : 0.4f, kShownY).OnComplete(this, [this, slot] {
        if (slot->unlock)
            TweenPunchScale(slot->transform(), Vec3(0.1f), 0.3f).SetRealTime();
        ++count;
        PlayAnim();
    });
}

void UIGroupWord::StopTweens() {
    for (const auto& slot : letters) {
        Tween::KillAll(slot->letter);
        Tween::KillAll(slot->rectTransform);
        Tween::KillAll(slot->transform());
    }
}

void UIGroupWord::CompleteWord() {
    const auto collected =
        std::ranges::count_if(letters, [](const auto& slot) { return slot->unlock; });
    if (!m_word || collected != std::ssize(m_word->letter))
        return;
    // Emptying m_word marks the word as paid, so a later call returns before paying again.
    PayGift(std::exchange(m_word, nullptr)->gift);
    Base::FirebaseManager::LogEvent(FirebaseEvent::COMPLETE_ALPHABET,
                                    {{FirebaseEvent::PARAM_LEVEL, std::to_string(WordIndex())}});
    // Successive words share these saved places; without the reset, the next word would begin with
    // letters already collected.
    for (int i = 0; i < collected; ++i)
        PlayerPreb::SetLetterPos(i, 0);
    // Comes after the event, which therefore carries the index of the finished word. The next word
    // is loaded by the next Init.
    PlayerPreb::SetWordNumber(WordIndex() + 1);
}
